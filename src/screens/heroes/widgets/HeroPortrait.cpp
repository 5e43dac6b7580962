/*
 * Draws a hero's picture between the back and front sprites of a frame, both named after the same
 * tier.
 */
#include "screens/heroes/widgets/HeroPortrait.h"

#include "data/SessionData.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Sprite.h"

REGISTER_COMPONENT(HeroPortrait);

void HeroPortrait::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_CharacterSprite, m_FrameBack, m_Tier, m_HiddenMark);
}

void HeroPortrait::SetHero(const CHeroData& hero) {
    // Text that holds no number counts as 1, and values outside the range are pulled to its ends,
    // so 0 also becomes 1.
    const int rarity = std::clamp(Util::ToInt(hero.hr_rare, 1), 1, CHeroData::kTopRarity);
    const std::string tier = SessionData::GetTierName(rarity);
    m_CharacterSprite->SetSprite(SessionData::GetCharacterSpriteName(hero.hr_code_i(), hero.hr_costume_i()));
    m_FrameBack->SetSprite("Frame_Back_" + tier);
    m_Tier->SetSprite("Frame_Front_" + tier);
    m_HiddenMark->SetActive(hero.hr_hidden_poten == "1");
}
