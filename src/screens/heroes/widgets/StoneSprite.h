#pragma once

#include <string>

#include "engine/scene/Component.h"

class Label;
class Sprite;

/// The icon of a hero stone, or of some other gain, with a count.
class StoneSprite : public Component {
public:
    void SetStoneInfo(const std::string& sprite, int count);

    void Bind(Binder& layout) override;

private:
    Ref<Sprite> m_Sprite;
    Ref<Label> m_Counter;
};
