// Hits that land on several units of a team.

#include "battle/flow/teams/CharacterTeamManager.h"
#include "battle/units/BattleHost.h"
#include "battle/units/Chance.h"
#include "battle/units/actor/CharacterAnimator.h"
#include "battle/units/dragon/DragonSkillValue.h"
#include "data/rules/GameModeRules.h"
#include "engine/core/Log.h"

namespace {

constexpr float kChaosPercent = 50;
constexpr float kVersusDragonFactor = 0.3f;
/// Until the tutorial reaches this group of steps, the dragon is sure to impress.
constexpr int kShowyDragonUntilGroup = 4;
constexpr float kShowyDragonFactor = 3;

void Strike(CharacterAnimator& actor, const Shared<DamageProcessor>& hit, float ratio) {
    actor.DecreaseHP(hit, ratio, CharacterAnimator::kHitGaugePoints, true);
}

}  // namespace

// By value, as the list walked may be the team's own, which a hit can change.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void CharacterTeamManager::AttackToCharacterList(CharacterList units, const Unit& target,
                                                 const Shared<DamageProcessor>& hit, float ratio, eSkillType addedSkill,
                                                 bool includeTarget, float ratioStep) {
    for (const Unit& unit : units) {
        // A skipped unit does not move the ratio on: from 1 with a step of 0.1, three units with
        // the second dead take 1 and 1.1.
        if (unit->IsDead() || !unit->ANIMATOR()) continue;
        CharacterAnimator& actor = *unit->ANIMATOR();
        const auto copy = hit->CloneAgainst(unit);

        // A target left out takes no blow, yet it can still catch the added skill, and its place
        // still adds ratioStep.
        if (unit != target || includeTarget) {
            if (copy->m_bMiss) {
                actor.ShowMissEffect();
            } else {
                Strike(actor, copy, ratio);
            }
        }
        // Chaos asks only for its own 50 percent roll, even after a miss, while a stun needs a
        // blow that landed as a critical.
        if (addedSkill == eSkillType::Chaos && Chance::Percent(kChaosPercent)) actor.SetChaos(true, false);
        if (addedSkill == eSkillType::Stun && !copy->m_bMiss && copy->m_bCritical) actor.SetStun(true, true);
        ratio += ratioStep;
    }
}

CharacterList CharacterTeamManager::AttackToAllArea(const Unit& target, const Shared<DamageProcessor>& hit, float ratio,
                                                    eSkillType addedSkill, bool includeTarget, float ratioStep) {
    AttackToCharacterList(m_hCharacterList, target, hit, ratio, addedSkill, includeTarget, ratioStep);
    // The team as it stands after the blows, the dead included.
    return m_hCharacterList;
}

CharacterList CharacterTeamManager::AttackToClassArea(const Unit& target, const Shared<DamageProcessor>& hit,
                                                      float ratio, eSkillType addedSkill, bool includeTarget) {
    // Chosen before the blows, with the dead kept in, so the caller gets the same list whether or
    // not a hit was given.
    const CharacterList units = GetClassArea(target->BASE_DATA.m_CharacterClass, false);
    if (hit) AttackToCharacterList(units, target, hit, ratio, addedSkill, includeTarget);
    return units;
}

Unit CharacterTeamManager::LastSnipe(const Shared<DamageProcessor>& hit, float ratio, eSkillType addedSkill) {
    const CharacterList living = GetCharacterList();
    // An empty result tells the caller that nobody was struck.
    if (!hit || living.empty() || !living.back()->ANIMATOR()) return {};

    const Unit& last = living.back();
    Strike(*last->ANIMATOR(), hit->CloneAgainst(last), ratio);
    if (addedSkill == eSkillType::Stun) last->ANIMATOR()->SetStun(true, true);
    return last;
}

void CharacterTeamManager::AttackDragonSkill(const Ref<CharacterTeamManager>& attackers,
                                             const DragonSkillValue& values) {
    if (!attackers) return;
    if (attackers->GetLiveCount() < 1) {
        Log::Info("Unable Dragon Attack(Die)");
        return;
    }
    // The strongest hero may be dead and still serve as the striker; the live count above is what
    // demands a survivor.
    const Unit rider = attackers->GetStrongestCharacter();
    const Unit first = GetFirstCharacter();
    if (!rider || !first) return;

    const auto hit = MakeShared<DamageProcessor>();
    hit->m_bDragonSkill = hit->m_bExtraHit = hit->m_bIgnoreMiss = true;
    hit->SetCharacter(rider, first);
    // Cleared again after SetCharacter, and after each CloneAgainst below, so that no copy goes in
    // as a miss.
    hit->m_bMiss = false;
    // Called on the struck team, this revives one of the attackers, and before any blow falls.
    if (values.m_nValue3 > 0) RivialCharacter(values.m_nValue3);

    BattleHost& host = BattleHost::Get();
    // A value of 150 gives a ratio of 1.5, cut to 0.45 in PVP.
    float ratio = static_cast<float>(values.m_nValue1) / 100;
    if (GameModeRules::IsPVPMode(host.GetGameType())) ratio *= kVersusDragonFactor;

    // Walks a copy, as a blow can change the team's own list.
    for (const Unit& unit : CharacterList(m_hCharacterList)) {
        if (unit->IsDead()) continue;
        if (!unit->ANIMATOR()) return;

        const auto copy = hit->CloneAgainst(unit);
        copy->m_bMiss = false;
        if (host.IsUnderStory(kShowyDragonUntilGroup)) {
            copy->m_bCritical = true;
            copy->m_fDamage *= kShowyDragonFactor;
        }
        Strike(*unit->ANIMATOR(), copy, ratio);
        // With m_nValue2 at 30, about three in ten units freeze and the others show the freeze
        // missing; at 0 SetIce is not called at all.
        const bool freezes = Chance::Percent(static_cast<float>(values.m_nValue2));
        // A dragon too young to freeze must not show a freeze that missed over the blow that it has just landed.
        if (values.m_nValue2 > 0) unit->ANIMATOR()->SetIce(true, freezes, true, CharacterAnimator::kNormalIce);
    }
}
