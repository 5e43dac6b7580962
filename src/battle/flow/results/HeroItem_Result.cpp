/*
 * Fills one hero row with its share of the team's damage, its gained experience and its progress
 * within the level. The tooltip is kept in step with the row, so an empty row has an empty
 * tooltip.
 */
#include "battle/flow/results/HeroItem_Result.h"

#include "engine/core/Math.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "shell/GetString.h"
#include "shell/widgets/SimpleProgressBar.h"
#include "shell/widgets/TooltipLauncher.h"

REGISTER_COMPONENT(HeroItem_Result);

namespace {

/// The total experience with which a level ends.
int64_t ExpAtEndOf(int level) {
    // A level without a row ends at 0, which lets the first level start from 0 when the table has
    // no level before it.
    const auto row = SessionData::Instance().GetLevelCode(level);
    return row ? Util::ToLong(row->hr_level_exp, 0) : 0;
}

}  // namespace

void HeroItem_Result::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_Contents, m_Sprite, m_NameLabel, m_DamageLabel, m_ExpLabel, m_ExpProgress);
}

void HeroItem_Result::SetHeroInfo(int64_t heroSid, float allDamage) {
    SetHeroInfo(SessionData::Instance().GetHeroData(heroSid), allDamage);
}

void HeroItem_Result::SetHeroInfo(const Shared<CHeroData>& hero, float allDamage) {
    TooltipLauncher& tooltip = *GetComponent<TooltipLauncher>();
    m_Contents->SetActive(static_cast<bool>(hero));
    if (!hero) {
        // The launcher sits on this component and not in the hidden contents, so it has to be
        // emptied separately.
        tooltip.SetEmpty();
        return;
    }
    tooltip.m_ItemCategory = eItemCategory::HERO;
    tooltip.m_nSID = hero->hr_sid_i();

    m_Sprite->SetSprite(SessionData::GetCharacterSpriteName(hero->hr_code_i(), hero->hr_costume_i()));
    m_NameLabel->SetText(GetString("LABEL_HERO_NAME_LV", hero->hr_level, hero->GetHeroCode()->hr_name()));

    const int64_t damage = ToInt64(hero->GAMERESULT_DAMAGE);
    // 150 damage out of 600 reads "25% (150)". The check avoids a division by zero when no hero
    // did damage.
    const int share = allDamage > 0 ? ToInt32(static_cast<float>(damage) / allDamage * 100) : 0;
    m_DamageLabel->SetText(ToText(share) + "% (" + ToText(damage) + ")");
    ShowExp(*hero);
}

void HeroItem_Result::ShowExp(const CHeroData& hero) {
    // Experience is a running total, while the bar shows the current level only. If level 4 ends
    // at 1000, level 5 ends at 1500 and the hero has 1200, the range is 500 and the value 200.
    const int64_t levelStart = ExpAtEndOf(hero.hr_level_i() - 1);
    m_ExpLabel->SetText(ToText(hero.GAMERESULT_ADD_EXP));
    m_ExpProgress->SetRange(static_cast<float>(ExpAtEndOf(hero.hr_level_i()) - levelStart));
    m_ExpProgress->SetValue(static_cast<float>(hero.hr_exp_i() - levelStart));
}
