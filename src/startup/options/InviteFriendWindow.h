#pragma once

#include "shell/window/CWindow.h"

class Label;

/// Shows the player's invite code, and shares it through the native host.
class InviteFriendWindow : public CWindow {
public:
    void Init();

    void Bind(Binder& layout) override;

private:
    void OnSendCoupon();

    Ref<Label> m_CouponLabel;
};
