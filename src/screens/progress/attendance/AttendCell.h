#pragma once

#include "engine/scene/Component.h"

/// Taken; today's and not yet taken; still to come.
enum class AttendState { Blue, White, Gray };

/// One day on the attendance board, with a background for each state.
class AttendCell : public Component {
public:
    virtual void SetState(AttendState hState);

    void Bind(Binder& layout) override;

private:
    Ref<Node> m_BackColor_Blue;
    Ref<Node> m_BackColor_White;
    Ref<Node> m_BackColor_Gray;
};
