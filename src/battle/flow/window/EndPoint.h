#pragma once

#include "engine/scene/Component.h"

class Sprite;

/// The treasure chest that waits behind the last wave.
class EndPoint : public Component {
public:
    void Open();
    void Close();
    void ShowAppearEffect();
    void OnTouchBox();

    void Bind(Binder& layout) override;

private:
    Ref<Sprite> m_JewelBox;
    Ref<Node> m_BlinkEffect;
    Ref<Node> m_AppearEffect;
};
