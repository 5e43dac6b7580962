/*
 * Draws the dragon's row, whose texts come from DragonSkillValue and whose price has two parts,
 * coins and stones. SetSkillData replaces the base version and is run again by the base class
 * after a level-up, then with levelUp set. Reaching one of two levels in that way also plays the
 * new dragon's show over the row.
 */
#include "screens/heroes/creature/LevelUpDragonControl.h"

#include "battle/units/dragon/DragonSkill.h"
#include "data/rules/CreatureRules.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "shell/GetString.h"
#include "shell/labels/PriceLabel.h"

REGISTER_COMPONENT(LevelUpDragonControl);

void LevelUpDragonControl::Bind(Binder& layout) {
    LevelUpTobbleControl::Bind(layout);
    BIND_FIELDS(layout, m_LevelUpStonePrice, m_EffectArea, m_ColoredObeject);
}

void LevelUpDragonControl::SetSkillData(Action onRaised, bool levelUp) {
    m_hDelegate = std::move(onRaised);
    DragonSkillValue dragon;
    // Has to run before the fields of dragon are read for the grade, texts and icon below.
    const int level = dragon.CalcSkill(false, false);
    if (level >= 1) m_TitleLabel->SetText(GetString("LABEL_DRAGON_SKILL", level));

    // Makes grades start at 1: the code kWhelp gives grade 1, kWhelp + 2 gives grade 3.
    const int grade = dragon.m_nDragonCode - DragonSkillValue::kWhelp + 1;
    m_DescLabel->SetText(
        GetString("MSG_DRAGON_SKILL_GRADE" + ToText(grade), dragon.m_nValue1, dragon.m_nValue2, dragon.m_nValue3));
    m_Icon->SetSprite("Dragon" + ToText(dragon.m_nDragonCode));
    ShowPrices();
    // Needs an exact level and a fresh level-up, so redrawing the row at that level doesn't repeat
    // the show.
    if (levelUp && (level == DragonSkillValue::kIceLevel || level == DragonSkillValue::kSunLevel)) ShowNewDragon();
}

void LevelUpDragonControl::ShowPrices() {
    const int stones = CreatureRules::StonePrice(m_nSkillCode, Level());
    // Besides telling whether the coins suffice, this call switches between the level-up button
    // and the top-level label.
    const bool hasCoins = ShowPrice(CreatureRules::DragonCoinPrice(Level()));
    const int64_t ownedStones = SessionData::Instance().PLAYER_INFO->STONE();
    PriceLabel::Show(*m_LevelUpStonePrice, stones, ownedStones);
    for (const auto& part : m_ColoredObeject) {
        // Both prices must be met: at a price of 10 stones, owning 12 with too few coins still
        // greys the parts.
        part->SetMaterial(hasCoins && ownedStones >= stones ? Material::Normal : Material::Grey);
    }
}

void LevelUpDragonControl::ShowNewDragon() {
    m_Icon->SetActive(false);
    const auto dragon = Util::CreatePrefab("Character/Dragon", *m_EffectArea).GetComponent<DragonSkill>();
    // The icon, hidden above, comes back through this callback when the show reports to it.
    dragon->ShowDragonSkill([this] { m_Icon->SetActive(true); }, false, false);
}

// A show that is cut short must neither hang in the air nor keep the icon away.
void LevelUpDragonControl::OnDisable() {
    if (m_EffectArea) m_EffectArea->DestroyChildren();
    if (m_Icon) m_Icon->SetActive(true);
}
