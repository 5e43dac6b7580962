/*
 * Fills a card with a hero, fades the portrait in from black and reports clicks to whoever
 * supplied the hero. SetHero writes the contents first and starts the fade and summon animation
 * only if the card is active in the scene. Hide and HideEffect undo parts of this, but the hero
 * stays readable through GetHeroData.
 */
#include "screens/heroes/widgets/HeroItem_Simple.h"

#include "data/records/hero/CHeroData.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/layout/Binder.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "screens/heroes/widgets/HeroPortrait.h"

REGISTER_COMPONENT(HeroItem_Simple);

namespace {

constexpr int kFirstSpecialRarity = 4;
constexpr float kFadeRate = 3;
constexpr float kNearlyWhite = 0.95f;

}  // namespace

void HeroItem_Simple::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_Portrait, m_NameLabel, m_Contents);
    // Layouts may leave these out, so each use of them is guarded by a null check.
    BIND_OPTIONAL(layout, m_NewLabel, m_LightEffect, m_SpecialEffect, m_SpriteAnimator);
    BIND_ACTIONS(layout, OnClickItem);
}

void HeroItem_Simple::SetHero(const Shared<CHeroData>& hero, OnClick onClick, bool isNew) {
    OnClickDelegate = std::move(onClick);
    m_hHeroData = hero;
    // A null hero replaces the stored one but leaves the visible contents as they were; Hide is
    // what clears the card from view.
    if (!hero) return;

    m_Portrait->SetHero(*hero);
    // The hero's code must be known here. SummonProcess skips unknown ones before it fills a card.
    m_NameLabel->SetText(hero->GetHeroCode()->hr_name());
    // A rarity that cannot be read counts as 0 and gets no special effect; 4 and above do.
    if (m_SpecialEffect) m_SpecialEffect->SetActive(Util::ToInt(hero->hr_rare, 0) >= kFirstSpecialRarity);
    if (m_LightEffect) m_LightEffect->SetActive(true);
    m_Contents->SetActive(true);
    ShowNewMark(isNew);
    if (!IsActiveInScene()) return;
    RestartRoutine(&HeroItem_Simple::ColorAnimation);
    if (m_SpriteAnimator) PlaySummon();
}

void HeroItem_Simple::PlaySummon() {
    m_SpriteAnimator->SetActive(true);
    // The animation's node hides itself when it has played through, so it is switched on again for
    // each summon.
    m_SpriteAnimator->SetOnComplete([this](const std::string&) { m_SpriteAnimator->SetActive(false); });
    m_SpriteAnimator->PlayFrom("Summon", 0);
}

// The step that brings it near white makes it white.
Routine HeroItem_Simple::ColorAnimation() {
    // Each step covers a fixed share of what is left to white, so the fade slows down as it goes.
    // With a step of 0.02 seconds that share is 0.06: red goes from 0.06 to 0.1164. It would never
    // quite reach white, hence the limit.
    for (Color color = Lerp(Color::Black, Color::White, kFadeRate * Time::kFixedDelta); color.r <= kNearlyWhite;
         color = Lerp(color, Color::White, kFadeRate * Time::kFixedDelta)) {
        m_Portrait->m_CharacterSprite->SetColor(color);
        co_await FixedStep();
    }
    m_Portrait->m_CharacterSprite->SetColor(Color::White);
}

// Hiding ends the fade, which must not leave the hero in the dark.
void HeroItem_Simple::OnDisable() {
    if (m_Portrait && m_Portrait->m_CharacterSprite) m_Portrait->m_CharacterSprite->SetColor(Color::White);
}

void HeroItem_Simple::OnClickItem() {
    Invoke(OnClickDelegate, *this);
}

void HeroItem_Simple::Hide() {
    // The old callback is dropped so that an empty card no longer answers clicks.
    OnClickDelegate = nullptr;
    m_Contents->SetActive(false);
}

void HeroItem_Simple::HideEffect() {
    // The special effect is left as SetHero put it, since it follows the rarity.
    if (m_LightEffect) m_LightEffect->SetActive(false);
    if (m_SpriteAnimator) m_SpriteAnimator->SetActive(false);
}

void HeroItem_Simple::ShowNewMark(bool show) {
    if (m_NewLabel) m_NewLabel->SetActive(show);
}
