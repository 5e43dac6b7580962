/*
 * Plays the opening move that a unit owes to its partner. FireSecondHeroSkill finds the partner's
 * record through the second serial, FirePartnerBonus picks the move by the partner's hero code,
 * and its answer decides whether the partner's effect is shown. The moves work on m_Parent and the
 * two teams alone, so they do not need the target and hit that FireSkillList stores.
 */
#include "battle/flow/creature/TobbleSkillButton.h"
#include "battle/flow/teams/CharacterTeamManager.h"
#include "battle/units/Chance.h"
#include "battle/units/actor/CharacterAnimator.h"
#include "battle/units/skills/SkillController.h"
#include "data/SessionData.h"

namespace {

constexpr float kFullCreatureGauge = 1000;
constexpr int kScarecrowCount = 2;
constexpr float kTuuliIcePercent = 50;
constexpr float kDynamoDrain = 30;
constexpr int kHighestSparingRoll = 5000;

// Gives one value for each matching skill, in list order, and an empty list when there is none.
std::vector<float> ValuesOf(const CharacterAnimator& actor, eSkillType type) {
    std::vector<float> values;
    for (const SkillData& skill : actor.CHAR_DATA()->BASE_DATA.m_SkillList) {
        if (skill.SKILL_TYPE == type) values.push_back(skill.m_fSkillValue);
    }
    return values;
}

}  // namespace

void SkillController::FireSecondHeroSkill(const Unit& unit) {
    if (!unit || !unit->ANIMATOR() || !unit->PLAYING_DATA.m_Team || unit->BASE_DATA.m_nSecondSID <= 0) return;
    const Shared<CHeroData> partner =
        SessionData::Instance().GetHeroData(unit->BASE_DATA.m_nSecondSID, OwnTeam().IsOpponentTeam());
    if (partner && FirePartnerBonus(*partner)) m_Parent->ShowSecondHeroEffect();
}

bool SkillController::FirePartnerBonus(const CHeroData& partner) {
    // Moves against the enemy team test this before they call EnemyTeam, and without foes they
    // count as not made.
    const bool hasFoes = m_Parent->CHAR_DATA()->IsValidate();
    switch (partner.hr_code_i()) {
        case HeroCodes::kWren: m_Parent->SetShield(true, true, 0, eShieldType::Red); return true;
        case HeroCodes::kShade: m_Parent->SetInvisible(true); return true;
        case HeroCodes::kMaud:
            OwnTeam().SetGlobalShield();
            // The values come from the unit's own Shield skills, not the partner's; without one,
            // only the team-wide shield is set.
            for (const float value : ValuesOf(*m_Parent, eSkillType::Shield)) {
                m_Parent->SetShield(true, true, value, eShieldType::White);
            }
            return true;
        case HeroCodes::kDolly: return SummonPartnerDeath();
        case HeroCodes::kToadflax:
            if (OwnTeam().m_TobbleSkillButton) OwnTeam().m_TobbleSkillButton->AddPoint(kFullCreatureGauge, false);
            return true;
        case HeroCodes::kTuuli:
            if (hasFoes) EnemyTeam().SetItem_Ice(kTuuliIcePercent, IceType());
            return hasFoes;
        case HeroCodes::kPatch: return hasFoes && partner.hr_grade_i() >= PartnerGrade::kSecond && TurnIntoScarecrows();
        case HeroCodes::kDynamo: return hasFoes && DrainEnemyGauges();
        default: return false;
    }
}

// False only when a Death is already out and this side does not move first. A unit without the
// skill, or a summon that yields no figure, still counts as having acted.
bool SkillController::SummonPartnerDeath() {
    for (const float value : ValuesOf(*m_Parent, eSkillType::DeathSummon)) {
        // There is one Death for both sides, and it serves the side that moves first.
        if (OwnTeam().IsExistDeathCharacterAllTeam() && !OwnTeam().m_bFirstAttackTeam) return false;
        const Unit death = DeathSummon(value);
        if (!death) continue;
        death->ANIMATOR()->SetInvisible(true);
        death->ANIMATOR()->GoBasePosition();
    }
    return true;
}

bool SkillController::TurnIntoScarecrows() {
    auto foes = EnemyTeam().GetLiveActors();
    const auto immune = std::ranges::find_if(foes, [](const auto& foe) { return foe->IsURAgnes(); });
    // Taken out before the draw, so if no other foe is alive the move fails and no effect is
    // shown.
    if (immune != foes.end()) foes.erase(immune);
    if (foes.empty()) return false;

    for (int i = 0; i < kScarecrowCount && !foes.empty(); ++i) {
        // The last in the line is picked only when no one else is left.
        const auto victim = foes.begin() + Random::Game().Range(0, Count(foes) - 1);
        (*victim)->SetScarecrow(true);
        // Erased only after its last use, since erasing invalidates the iterator. It also keeps
        // the second draw from picking the same foe.
        foes.erase(victim);
    }
    return true;
}

// Each foe gets a roll of its own. The move counts as made even if every roll spares its foe.
bool SkillController::DrainEnemyGauges() {
    const auto foes = EnemyTeam().GetLiveActors();
    for (const auto& foe : foes) {
        if (Chance::Roll() > kHighestSparingRoll) foe->DecreaseSP(kDynamoDrain);
    }
    return !foes.empty();
}
