/*
 * Fills a battle card with a hero's name, class icon and three skill texts. ShowSkillTooltip looks
 * the rows up in SessionData, and GetSkillText works each skill's value into its description. Bind
 * has to connect the labels and the icon first.
 */
#include "battle/units/skills/SkillTooltip.h"

#include "data/SessionData.h"
#include "engine/core/Log.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

REGISTER_COMPONENT(SkillTooltip);

void SkillTooltip::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_TitleLabel, m_DescLabel, m_RangeIcon);
    BIND_ACTIONS(layout, OnHideTooltip);
}

bool SkillTooltip::ShowSkillTooltip(int heroCode) {
    const SessionData& session = SessionData::Instance();
    const Shared<HeroCode> hero = session.GetHeroCode(heroCode);
    if (!hero) return true;

    // The title changes before the skills are looked up, so after a false return it may no longer
    // match the description.
    m_TitleLabel->SetText(hero->hr_name());
    std::string description;
    for (const auto& [code, value] :
         {std::pair(hero->hr_skill1, hero->hr_skill_value1), std::pair(hero->hr_skill2, hero->hr_skill_value2),
          std::pair(hero->hr_skill3, hero->hr_skill_value3)}) {
        const Shared<SkillCode> skill = session.GetSkillCode(Util::ToInt(code, -1), heroCode);
        if (!skill) {
            // Half a card would leave a skill out without a word, so there is none.
            Log::Error("The hero {} has no skill {}", heroCode, code);
            return false;
        }
        description += GetSkillText(skill->sk_name(), skill->sk_desc(), value) + "\n\n";
    }
    m_DescLabel->SetText(description);
    m_RangeIcon->SetSprite(SessionData::GetHeroClassIcon(hero));
    return true;
}

std::string SkillTooltip::GetSkillText(const Text& name, const Text& description, const Text& value) {
    // The value fills the description's pattern first; the result is then a mere argument, so
    // braces in it are not parsed again. The tags colour the name alone.
    return fmt::format("[88FF88]{}[-] : {}", name, Util::Format(description, value));
}
