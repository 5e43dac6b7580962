#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>

#include "battle/units/record/eCharacterStatus.h"
#include "battle/units/record/eShieldType.h"
#include "engine/core/Shared.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Ref.h"

class CharacterAnimator;
class CharacterData;
class CharacterTeamManager;
struct CHeroData;

/// The part of a battle unit that changes as it fights.
struct CharacterData_Playing {
    static constexpr float kFullSP = 100;

    Ref<CharacterAnimator> m_CharaterAnimator;
    Ref<CharacterTeamManager> m_Team;
    eCharacterStatus m_Status = eCharacterStatus::Idle;
    int m_nSlot = 0;

    float m_fHP = 0;
    /// The soul barrier, which takes hits before the hit points do.
    float m_fTP = 0;
    /// The skill gauge.
    float m_fSP = 0;
    bool m_bDie = false;
    /// The barrier was carried over from an earlier boss battle.
    bool m_bUseBoosWar = false;

    /// Its place in the formation, relative to its team; the backup is its own place while it stands elsewhere.
    Vec2 m_BasePosition;
    Vec2 m_BasePosition_Backup;
    Vec2 m_BaseWorldPosition;

    /// 1 to 3: how many equal commands called this attack.
    int m_nAttackLevel = 1;
    /// Scales its next hit only.
    float m_fTemporaryDamageRatio = 1;
    bool m_bFirstAttack = false;
    bool m_bFirstHit = false;
    bool m_bFirstDefense = false;
    bool m_bFirstSkill = false;

    bool m_bIce = false;
    bool m_bLockSkill = false;
    bool m_bStun = false;
    bool m_bChaos = false;
    bool m_bInvisible = false;
    bool m_bPlantBomb = false;
    bool m_bShield = false;
    eShieldType m_ShieldType = eShieldType::None;
    /// The share of a hit that gets through the shield.
    float m_fShieldValue = 0;
    /// Turns left as a scarecrow.
    int m_nScarecrowMode = 0;

    Shared<CharacterData> TARGET() const { return Shared<CharacterData>(m_CurrentTarget.lock()); }
    void SetTARGET(const Shared<CharacterData>& target) { m_CurrentTarget = target.Owner(); }
    float SP_POINT() const { return m_fSP; }
    void SetSP_POINT(float points) { m_fSP = std::clamp(points, 0.0f, kFullSP); }
    bool IS_FURY() const { return m_fSP >= kFullSP; }
    bool IS_FULL_SP() const { return IS_FURY() && !m_bLockSkill; }
    bool IsActive() const { return !m_bDie && !m_bIce && !m_bStun && !m_bLockSkill; }

    /// The record of the hero behind this unit, looked up once.
    Shared<CHeroData> GetHeroData(int64_t heroSid);

private:
    /// Weak, since two units may aim at each other.
    std::weak_ptr<CharacterData> m_CurrentTarget;
    Shared<CHeroData> m_hHeroData;
};
