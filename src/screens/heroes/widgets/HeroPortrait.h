#pragma once

#include "engine/scene/Component.h"

class Sprite;
struct CHeroData;

/// A hero's picture in the frame of its rarity, with a question mark while its potential is hidden.
class HeroPortrait : public Component {
public:
    void SetHero(const CHeroData& hero);

    void Bind(Binder& layout) override;

    Ref<Sprite> m_CharacterSprite;

private:
    Ref<Sprite> m_FrameBack;
    /// The front of the frame, whose flag names the tier.
    Ref<Sprite> m_Tier;
    Ref<Node> m_HiddenMark;
};
