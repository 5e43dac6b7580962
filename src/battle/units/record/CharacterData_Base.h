#pragma once

#include <cstdint>
#include <vector>

#include "battle/units/HeroCodes.h"
#include "battle/units/record/SkillData.h"
#include "battle/units/record/eCharacterAttackTargetType.h"
#include "battle/units/tactics/TaticsCalculator.h"
#include "data/tables/rows/HeroCode.h"

/// The part of a battle unit that is settled when it is built: who it is, its stats, its skills and its tactics.
struct CharacterData_Base {
    int Code = 0;
    int Grade = 1;
    int64_t Level = -1;
    int Rare = 1;
    int Costume = -1;
    int64_t SID = -1;
    int64_t m_nHeroSID = 0;
    int64_t m_nLeaderSID = 0;
    /// The serial of its partner or, on a partner, of its leader.
    int64_t m_nSecondSID = 0;
    int m_nSoulGrade = 0;
    bool m_bAlly = false;
    float CP = 0;
    float DP = 0;

    eCharacterPositionType m_CharacterPositionType = eCharacterPositionType::None;
    eCharacterType m_CharacterType = eCharacterType::None;
    eCharacterClass m_CharacterClass = eCharacterClass::None;
    eCharacterRange m_CharacterRange = eCharacterRange::None;
    eWeaponEffectType m_CharacterEffectType = eWeaponEffectType::None;
    int m_CharacterWeaponLevel = 0;
    eCharacterAttackTargetType m_CharacterAttackTargetType = eCharacterAttackTargetType::None;
    /// In tenths.
    float m_fScale = 10;

    /// Its own copy of its table row, with the stats that it fights with.
    Shared<HeroCode> m_HeroCode;
    std::vector<SkillData> m_SkillList;
    TaticsCalculator m_hTaticsCalculator;
    int64_t m_nMaxHP = 1000;
    float m_MaxHPRatio = 1;
    /// The most that the soul barrier holds.
    int64_t MaxTP = -1;
    /// The weight with which its defences count.
    float DEFENCE_RATIO = 1;

    /// Tens of gauge points for each attack made, and for each hit taken.
    float m_fExtraAttackSkillPoint = 0;
    float m_fExtraHitSkillPoint = 0;

    // Percentages
    float m_fExtraAttackToEnergy = 0;
    float m_fExtraStun = 0;
    float m_fFireSkillRatio = 0;
    float m_fCriticalDamage = 0;
    float m_fClosedDamage = 0;
    float m_fLongDistDamage = 0;
    float m_fAllDamage = 0;
    float m_fAntiAbnormalCondition = 0;
    float m_fDecreaseDamage = 0;
    /// Built up by a skill during a wave; only the part above 20 counts.
    float m_fIncreaseDamagePlus = 0;

    int64_t MaxHP() const;
    void SetMaxHP(int64_t points) { m_nMaxHP = points; }

    bool IsBoss() const { return Code == HeroCodes::kGravemaw || Code == HeroCodes::kMaelstrom; }
    bool IsSecondHero() const { return m_nSecondSID > 0 && Code < HeroCodes::kFirstLeader; }
    bool HasSecondHero() const { return m_nSecondSID > 0 && Code >= HeroCodes::kFirstLeader; }

    void AddSkillData(int slot, eSkillType type, float value) { m_SkillList.push_back({slot, type, value}); }
    void InitTatics(bool opponent) { m_hTaticsCalculator.Init(m_nHeroSID, opponent); }
    void CreateEmptyTatics() { m_hTaticsCalculator.InitEmpty(m_nHeroSID); }
};
