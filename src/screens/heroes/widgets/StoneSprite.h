#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

class Label;
class Sprite;

/// The icon of a hero stone, or of some other gain, over its count. It keeps its room while it waits to be shown.
class StoneSprite : public Component {
public:
    /// Without a count the counter keeps its text.
    void SetStoneInfo(const std::string& sprite, std::optional<int> count);
    /// Shows the icon and its count, which grows into place.
    void Reveal();
    Label& Counter() const { return *m_Counter; }

    void Bind(Binder& layout) override;

private:
    Ref<Node> m_Face;
    Ref<Sprite> m_Sprite;
    Ref<Label> m_Counter;
};
