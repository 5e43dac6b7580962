#pragma once

#include <functional>

#include "engine/core/Shared.h"
#include "engine/scene/Component.h"

class HeroPortrait;
class Label;
class SpriteAnimator;
struct CHeroData;

/// The card of a hero who has just arrived: it steps out of the dark, in a glow that suits its rarity.
class HeroItem_Simple : public Component {
public:
    using OnClick = std::function<void(HeroItem_Simple&)>;

    void SetHero(const Shared<CHeroData>& hero, OnClick onClick = {}, bool isNew = false);
    const Shared<CHeroData>& GetHeroData() const { return m_hHeroData; }
    void OnClickItem();
    void Hide();
    void HideEffect();
    void ShowNewMark(bool show);

    void Bind(Binder& layout) override;

private:
    void OnDisable() override;
    void PlaySummon();
    Routine ColorAnimation();

    Ref<HeroPortrait> m_Portrait;
    Ref<Label> m_NameLabel;
    Ref<Node> m_NewLabel;
    Ref<Node> m_Contents;
    Ref<Node> m_LightEffect;
    Ref<Node> m_SpecialEffect;
    Ref<SpriteAnimator> m_SpriteAnimator;
    OnClick OnClickDelegate;
    Shared<CHeroData> m_hHeroData;
};
