// The battle items, and the skills that act on a whole team at once.

#include <algorithm>

#include "battle/flow/teams/CharacterTeamManager.h"
#include "battle/units/Chance.h"
#include "battle/units/actor/CharacterAnimator.h"
#include "engine/core/Math.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"

namespace {

// The creature's skills that give the items their strength
constexpr int kPotionSkill = 3;
constexpr int kFurySkill = 4;
constexpr int kIceSkill = 5;
constexpr int kShieldSkill = 7;

/// The percentage of a hit that gets through a shield of the whole team.
constexpr float kSimpleShield = 15;
constexpr float kLightningStunPercent = 40;
constexpr float kLightningInterval = 0.2f;
constexpr float kLowestDefence = 0.7f;
constexpr float kLowestDefenceUR = 0.55f;

}  // namespace

void CharacterTeamManager::SetItem_Hilling(float percent) {
    // A value below 1 stands for the creature's own strength, so callers can pass 0 to use the
    // skill table.
    if (percent < 1) percent = GetTobbleSkillValue(kPotionSkill);
    for (const auto& actor : GetLiveActors()) actor->Hilling_Percent(percent);
}

void CharacterTeamManager::SetItem_Fury(float points) {
    if (points < 1) points = GetTobbleSkillValue(kFurySkill);
    for (const auto& actor : GetLiveActors()) {
        // A unit in the middle of its turn has the points put in reserve instead of set at once.
        if (actor->m_bStartTurn) {
            actor->SetFury_Reserv(points);
        } else {
            actor->SetFury(points);
        }
    }
}

// Runs on the team that is being frozen. A missing percentage is therefore looked up through the
// target team, whose side decides which column of the creature's skill applies. Without a target
// team nothing happens.
void CharacterTeamManager::SetItem_Ice(float percent, int iceType) {
    if (percent < 1) {
        if (!m_TargetTeam) return;
        percent = m_TargetTeam->GetTobbleSkillValue(kIceSkill);
    }
    PlaceEffect("UI/SnowParticle", Midst());

    // The chance is counted in hundredths of a percent, so 12.5 becomes 1250. If the skill gives
    // 0, ICE_RATIO takes over.
    const int chance = percent > 0 ? ToInt32(percent * 100) : ICE_RATIO;
    for (const auto& actor : GetLiveActors()) {
        const bool freezes = Chance::Roll() < chance;
        // A unit that escapes freezing still gets the call, with the normal ice type in place of
        // the requested one.
        actor->SetIce(true, freezes, true, freezes ? iceType : CharacterAnimator::kNormalIce);
    }
}

bool CharacterTeamManager::SetItem_Lightning() {
    // The bolts fall on this team's own units, so both sides need someone alive: the target team
    // to strike and this one to be struck.
    const bool canStrike =
        m_TargetTeam && m_TargetTeam->m_TeamStatus != eTeamStatus::Moving && m_TargetTeam->GetLiveCount() > 0;
    if (!canStrike || GetLiveCount() < 1) {
        MainScene::Instance().ShowSimpleMessage(GetString("MSG_UNABLE_TOBBLE_SKILL"));
        return false;
    }
    StartRoutine(&CharacterTeamManager::LightningProcess);
    return true;
}

Routine CharacterTeamManager::LightningProcess() {
    // Loops over a copy, because the routine pauses after each unit and a swap or a removal may
    // change the list meanwhile. Death is tested at each unit's own moment, so one that falls
    // during the wait is passed over. Three living units take 0.6 seconds.
    for (const Unit& unit : CharacterList(m_hCharacterList)) {
        if (unit->IsDead() || !unit->ANIMATOR()) continue;
        unit->ANIMATOR()->SetLightning(true, Chance::Percent(kLightningStunPercent));
        co_await Seconds(kLightningInterval);
    }
}

void CharacterTeamManager::SetItem_Shield() {
    // Here the skill value is the chance of a shield, not its strength. Units that lose the roll
    // get a white one with a value of 0.
    const float percent = GetTobbleSkillValue(kShieldSkill);
    for (const auto& actor : GetLiveActors()) {
        if (Chance::Percent(percent)) {
            actor->SetShield(true, true, kSimpleShield, eShieldType::Simple);
        } else {
            actor->SetShield(true, false, 0, eShieldType::White);
        }
    }
}

void CharacterTeamManager::SetShieldAll() {
    for (const auto& actor : GetLiveActors()) actor->SetShield(true, true, kSimpleShield, eShieldType::Simple);
}

void CharacterTeamManager::SetEMP(float points) {
    PlaceEffect("Effect/Particle/EmpEffect", {60 * GetDirectionValue(), GetDrop()});
    for (const auto& actor : GetLiveActors()) actor->DecreaseSP(points);
}

void CharacterTeamManager::SetPoisonRain(float percent, bool ur) {
    PlaceEffect("Effect/Particle/RainEffect", Midst() + Vec2{0, 310});
    for (const Unit& unit : GetCharacterList()) {
        float& defence = unit->BASE_DATA.DEFENCE_RATIO;
        // Repeated rains add up until the floor. From 1.0, a rain of 20 leaves 0.8, and a second
        // stops at 0.7, or reaches 0.6 with ur, whose floor is 0.55.
        defence = std::max(defence - percent * 0.01f, ur ? kLowestDefenceUR : kLowestDefence);
    }
}

void CharacterTeamManager::SetLockSkill(float percent, const Unit& target) {
    const int chance = ToInt32(percent * 100);
    for (const auto& actor : GetLiveActors()) {
        const bool rolled = Chance::Roll() < chance;
        // The chosen target is locked without luck as long as the chance is above zero; its team
        // mates depend on their roll.
        actor->SetLock(true, rolled || (chance > 0 && actor->CHAR_DATA() == target));
    }
}
