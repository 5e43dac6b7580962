/*
 * Derives values from the base and playing records of a unit: its figure path, stat ratios, health
 * share and partner checks. Nothing here changes the unit.
 */
#include "battle/units/record/CharacterData.h"

#include "battle/flow/teams/CharacterTeamManager.h"
#include "battle/units/actor/CharacterAnimator.h"
#include "data/SessionData.h"

std::string CharacterData::path() const {
    return SessionData::GetCharacterPrefabPath(BASE_DATA.m_CharacterType, BASE_DATA.Code, BASE_DATA.Costume);
}

std::string CharacterData::name() const {
    return PLAYING_DATA.m_Team ? PLAYING_DATA.m_Team->GetNode().Name() + "::" + path() : path();
}

float CharacterData::STAT_RATIO() const {
    const int64_t levelsPerGrade = BASE_DATA.IsBoss() ? 12 : 10;
    // Level 30 and grade 2 give (30 + 20) / 5 + 1 = 11. A boss counts 12 levels per grade and is
    // doubled: (30 + 24) / 5 + 1 = 11.8, so 23.6.
    const float ratio = static_cast<float>(BASE_DATA.Level + levelsPerGrade * BASE_DATA.Grade) / 5 + 1;
    return BASE_DATA.IsBoss() ? ratio * 2 : ratio;
}

float CharacterData::ATTCK_RATIO() const {
    return BASE_DATA.IsBoss() ? std::max(static_cast<float>(BASE_DATA.Level) / 150 * 0.05f, 1.0f) : 1;
}

bool CharacterData::IsValidate() const {
    return PLAYING_DATA.m_Team && PLAYING_DATA.m_Team->GetTargetTeam();
}

float CharacterData::GetHPRatio() const {
    return PLAYING_DATA.m_fHP / static_cast<float>(BASE_DATA.MaxHP());
}

bool CharacterData::HasGradeSecondHero(int grade) const {
    // The partner is reached through the figure, so a unit without one reports no partner.
    if (!ANIMATOR() || !BASE_DATA.HasSecondHero()) return false;
    const Unit partner = ANIMATOR()->GetSecondCharacterData();
    return partner && partner->BASE_DATA.Grade >= grade && !partner->IsDead();
}

bool CharacterData::HasGradeSecondHeroInTeam(int heroCode, int secondCode, int grade) const {
    return ANIMATOR() && PLAYING_DATA.m_Team &&
           PLAYING_DATA.m_Team->HasGradeSecondHeroInTeam(heroCode, secondCode, grade);
}
