#pragma once

#include <cstdint>

#include "engine/core/Shared.h"
#include "engine/scene/Component.h"

class Label;
class SimpleProgressBar;
class Sprite;
struct CHeroData;

/// One hero on the victory screen, with its share of the damage and the experience that it gained.
class HeroItem_Result : public Component {
public:
    /// Without a hero the row is hidden.
    void SetHeroInfo(const Shared<CHeroData>& hero, float allDamage);
    void SetHeroInfo(int64_t heroSid, float allDamage);

    void Bind(Binder& layout) override;

private:
    void ShowExp(const CHeroData& hero);

    Ref<Node> m_Contents;
    Ref<Sprite> m_Sprite;
    Ref<Label> m_NameLabel;
    Ref<Label> m_DamageLabel;
    Ref<Label> m_ExpLabel;
    Ref<SimpleProgressBar> m_ExpProgress;
};
