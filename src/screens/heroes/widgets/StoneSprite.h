#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

class Label;
class Sprite;

/// The icon of a hero stone, or of some other gain, with a count.
class StoneSprite : public Component {
public:
    /// Without a count the counter keeps its text.
    void SetStoneInfo(const std::string& sprite, std::optional<int> count);
    void PlaceCounter(float scale, Vec2 position);
    Label& Counter() const { return *m_Counter; }

    void Bind(Binder& layout) override;

private:
    Ref<Sprite> m_Sprite;
    Ref<Label> m_Counter;
};
