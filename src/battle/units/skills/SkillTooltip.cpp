#include "battle/units/skills/SkillTooltip.h"

#include "data/SessionData.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

REGISTER_COMPONENT(SkillTooltip);

void SkillTooltip::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_TitleLabel, m_DescLabel, m_RangeIcon);
    BIND_ACTIONS(layout, OnHideTooltip);
}

void SkillTooltip::ShowSkillTooltip(int heroCode) {
    const SessionData& session = SessionData::Instance();
    const Shared<HeroCode> hero = session.GetHeroCode(heroCode);
    if (!hero) return;

    const auto describe = [&](const Text& skillCode, const Text& value) {
        const Shared<SkillCode> skill = session.GetSkillCode(Util::ToInt(skillCode, -1), heroCode);
        return skill ? GetSkillText(skill->sk_name(), skill->sk_desc(), value) + "\n\n" : "";
    };
    m_TitleLabel->SetText(hero->hr_name());
    m_DescLabel->SetText(describe(hero->hr_skill1, hero->hr_skill_value1) +
                         describe(hero->hr_skill2, hero->hr_skill_value2) +
                         describe(hero->hr_skill3, hero->hr_skill_value3));
    m_RangeIcon->SetSprite(SessionData::GetHeroClassIcon(hero));
}

std::string SkillTooltip::GetSkillText(const Text& name, const Text& description, const Text& value) {
    return fmt::format("[88FF88]{}[-] : {}", name, Util::Format(description, value));
}
