/*
 * Fills a unit from one of three sources: a player's hero, a monster's code, or a copied row. Each
 * path first sets a private stat row and the maximum points, then the current points, and only
 * then the adjustments that scale or replace them. InitSkillPoint is shared by all three and tells
 * them apart by whether it is given a hero. The game mode, read from BattleHost, decides on saved
 * boss state, barred heroes and area bonuses.
 */
#include <array>

#include "battle/units/BattleHost.h"
#include "battle/units/record/CharacterData.h"
#include "data/SessionData.h"

namespace {

constexpr float kStartingSP = 50;
/// The share of its health that each soul grade adds to a hero's barrier.
constexpr float kBarrierPerSoulGrade = 0.2f;
constexpr int kLastPlainArea = 40;

/// What the monsters of the late story areas get; the arrays go by difficulty.
struct AreaBonus {
    int firstArea;
    float hpFactor;
    std::array<float, 4> barrier;
    std::array<int, 4> soulGrade;
};

// Ordered from the highest area down, because the first row whose firstArea is reached wins: area
// 50 takes the row of 48. An empty soulGrade list is all zeros, which leaves the unit's grade as
// it was.
constexpr AreaBonus kAreaBonuses[] = {
    {52, 1.3f, {0.6f, 0.8f, 1.0f, 1.2f}, {2, 4, 8, 10}},
    {48, 1.3f, {0.4f, 0.6f, 0.8f, 1.0f}, {}},
    {46, 1.0f, {0.2f, 0.4f, 0.6f, 0.8f}, {}},
};

bool IsBossWar() {
    return SessionData::IsBossDungeonType(BattleHost::Get().GetGameType());
}

bool IsBarredFromClanWar(const CHeroData& hero) {
    const eGameType mode = BattleHost::Get().GetGameType();
    const bool clanWar = mode == eGameType::CLAN_WAR_ATTACK || mode == eGameType::CLAN_WAR_DEFENSE;
    return clanWar && hero.hr_code_i() == SessionData::Instance().m_nExceptHeroCode;
}

/// The server keeps 0 for a value that was never saved, and a negative one for nothing left.
std::optional<float> ReadSaved(const Text& saved) {
    // "0" gives an empty result, so callers keep their full value; "-1" gives 0, and "45" gives
    // 45.
    const int64_t value = Util::ToLong(saved, -1);
    if (value == 0) return {};
    return value < 0 ? 0 : Util::ToFloat(saved, 0);
}

Shared<HeroCode> MakeFightingRow(CHeroData& hero, float defenceRatio, float attackRatio) {
    // Works on a clone, so that the ratios of one battle do not leak into the hero's own row.
    const Shared<HeroCode> row = hero.GetHeroCode()->Clone();
    row->hr_code = hero.hr_code;
    row->hr_attack_normal = Util::ToFloatText(hero.fAttackNormal * attackRatio);
    row->hr_attack_skill = Util::ToFloatText(hero.fAttackSkill * attackRatio);
    row->hr_attack_magic = Util::ToFloatText(hero.fAttackMagic * attackRatio);
    row->hr_defence_normal = Util::ToFloatText(hero.fDefenceNormal * defenceRatio);
    row->hr_defence_skill = Util::ToFloatText(hero.fDefenceSkill * defenceRatio);
    row->hr_defence_magic = Util::ToFloatText(hero.fDefenceMagic * defenceRatio);
    row->hr_critical = Util::ToFloatText(hero.fCritical);
    row->hr_speed = Util::ToFloatText(hero.fSpeed);
    row->hr_energy = Util::ToFloatText(hero.fEnergy);
    // Copies only the BattleRatios part of the hero; the fields set above are left as they are.
    static_cast<BattleRatios&>(*row) = hero;
    return row;
}

}  // namespace

void CharacterData::InitWithHeroData(const Shared<CHeroData>& hero, float hpRatio, float defenceRatio,
                                     float attackRatio) {
    hero->CalcCP(false, true);
    BASE_DATA.m_HeroCode = MakeFightingRow(*hero, defenceRatio, attackRatio);
    // Here hpRatio raises the maximum itself, whereas SetFullPoints applies it to the current
    // health only.
    BASE_DATA.SetMaxHP(ToInt64(BASE_DATA.m_HeroCode->hr_energy_f() * hpRatio));
    const auto maxHP = static_cast<float>(BASE_DATA.MaxHP());
    // With a soul of 3 and 1000 health the barrier is 3 * 0.2 * 1000 = 600.
    BASE_DATA.MaxTP = ToInt64(Util::ToFloat(hero->hr_soul, -1) * kBarrierPerSoulGrade * maxHP);

    PLAYING_DATA.m_fHP = maxHP;
    PLAYING_DATA.m_fTP = static_cast<float>(BASE_DATA.MaxTP);
    PLAYING_DATA.m_bUseBoosWar = false;
    // Comes after the points are filled, since the saved percentages are multiplied into them.
    if (IsBossWar()) RestoreBossWarState(*hero);
    // Must follow the restore, so that a barred hero ends with no health and no barrier.
    if (IsBarredFromClanWar(*hero)) PLAYING_DATA.m_fHP = PLAYING_DATA.m_fTP = 0;

    InitSkillPoint(hero);
    CopySpecialOptions(*hero);
}

void CharacterData::RestoreBossWarState(const CHeroData& hero) {
    // The flag is raised only if a barrier value was saved. A saved 50 halves the barrier, a
    // negative one empties it.
    if (const std::optional<float> percent = ReadSaved(hero.hr_tp)) {
        PLAYING_DATA.m_bUseBoosWar = true;
        PLAYING_DATA.m_fTP *= *percent / 100;
    }
    if (const std::optional<float> percent = ReadSaved(hero.hr_hp)) PLAYING_DATA.m_fHP *= *percent / 100;
}

void CharacterData::CopySpecialOptions(const CHeroData& hero) {
    BASE_DATA.m_fExtraAttackToEnergy = hero.Special_AttackToEnergy;
    BASE_DATA.m_fExtraStun = hero.Special_Stun;
    BASE_DATA.m_fFireSkillRatio = hero.Special_FireSkill;
    BASE_DATA.m_fClosedDamage = hero.Special_ClosedDamage;
    BASE_DATA.m_fCriticalDamage = hero.Special_CriticalDamage;
    BASE_DATA.m_fDecreaseDamage = hero.Special_DecreaseDamage;
    BASE_DATA.m_fAllDamage = hero.Special_AllDamage;
    BASE_DATA.m_fLongDistDamage = hero.Special_LongDistDamage;
    BASE_DATA.m_fAntiAbnormalCondition = hero.Special_AntiAbnormalCondition;
}

void CharacterData::Init_EnemyData(float hpRatio, int64_t dungeonLevel) {
    SessionData& session = SessionData::Instance();
    // The level and grade must be set by now, as both ratios are computed from them.
    BASE_DATA.m_HeroCode = session.GetHeroCode(BASE_DATA.Code)->GetCalcStat(STAT_RATIO(), ATTCK_RATIO());
    SetFullPoints(hpRatio);

    if (BASE_DATA.IsBoss()) {
        const float percentLeft = Util::ToFloat(session.m_strBossHP, -1);
        // Values outside the open range from 0 to 100 leave the boss at its starting health. With
        // 25, a boss of 8000 starts at 2000.
        if (percentLeft > 0 && percentLeft < 100) PLAYING_DATA.m_fHP = PLAYING_DATA.m_fHP * percentLeft / 100;
        SetMonsterProcs(30, 90, 40);
    }
    if (BattleHost::Get().GetGameType() == eGameType::Dungeon) {
        const Shared<DungeonCode> stage = session.GetDungeonCode(BattleHost::Get().GetDungeonCode());
        // Runs after the boss values, so in areas past 40 its chances replace them.
        if (stage) AddAreaData(Util::ToInt(stage->dn_area, -1), dungeonLevel);
    }
    // Adds to the skill points that SetFullPoints has set, so it has to come later.
    AddDungeonLevelData(dungeonLevel);
}

void CharacterData::InitByCopyData(const Shared<HeroCode>& row, float hpRatio) {
    BASE_DATA.m_HeroCode = row->Clone();
    SetFullPoints(hpRatio);
}

void CharacterData::SetFullPoints(float hpRatio) {
    BASE_DATA.SetMaxHP(ToInt64(BASE_DATA.m_HeroCode->hr_energy_f()));
    BASE_DATA.MaxTP = 0;
    PLAYING_DATA.m_fHP = static_cast<float>(BASE_DATA.MaxHP()) * hpRatio;
    PLAYING_DATA.m_fTP = 0;
    // Without a hero only the 50 starting points are set.
    InitSkillPoint({});
}

void CharacterData::InitSkillPoint(const Shared<CHeroData>& hero) {
    // A Special_BaseSP of 2 makes 50 + 20 = 70.
    PLAYING_DATA.SetSP_POINT(kStartingSP + (hero ? hero->Special_BaseSP * 10 : 0));
    if (!hero) return;

    BASE_DATA.m_fExtraAttackSkillPoint = hero->Special_AttackToSP;
    BASE_DATA.m_fExtraHitSkillPoint = hero->Special_HitToSP;
    // Unlike health and barrier, the saved value is taken as points, not as a percentage; if none
    // was saved, the start value stays.
    if (IsBossWar()) PLAYING_DATA.m_fSP = ReadSaved(hero->hr_sp).value_or(PLAYING_DATA.m_fSP);
}

void CharacterData::SetMonsterProcs(float chance, float stunResistance, float splashResistance) {
    HeroCode& row = *BASE_DATA.m_HeroCode;
    row.fDecreaseDamageRatio = chance;
    row.fCriticalOverRatio = chance;
    row.fAddSkillPointRatio = chance;
    row.fCountAttackRatio = chance;
    row.fMissingAttackRatio = chance;
    row.fIgnoreArmorRatio = chance;
    row.fDecreaseStun = stunResistance;
    row.fDecreaseSplashDamage = splashResistance;
}

void CharacterData::AddAreaData(int area, int64_t dungeonLevel) {
    if (area <= kLastPlainArea) return;
    // Area 41 gives 10, area 45 gives 30, and from area 48 on the cap of 45 holds, which makes the
    // two resistances 95 and 70.
    const auto chance = static_cast<float>(std::min(5 * (area - kLastPlainArea) + 5, 45));
    SetMonsterProcs(chance, chance + 50, chance + 25);

    const auto* bonus = std::ranges::find_if(kAreaBonuses, [&](const AreaBonus& row) { return area >= row.firstArea; });
    if (bonus == std::end(kAreaBonuses)) return;
    // Raised before the barrier is derived from it: in area 52 at level 2, 1000 health become 1300
    // and the barrier 1300 * 0.8 = 1040.
    PLAYING_DATA.m_fHP *= bonus->hpFactor;

    // Levels count from 1 and the arrays from 0. A level outside 1 to 4 keeps the health bonus but
    // gets no barrier or soul grade.
    const int64_t difficulty = dungeonLevel - 1;
    if (!HasIndex(bonus->barrier, difficulty)) return;
    PLAYING_DATA.m_fTP = PLAYING_DATA.m_fHP * bonus->barrier[difficulty];
    BASE_DATA.MaxTP = ToInt64(PLAYING_DATA.m_fTP);
    if (bonus->soulGrade[difficulty] > 0) BASE_DATA.m_nSoulGrade = bonus->soulGrade[difficulty];
}

void CharacterData::AddDungeonLevelData(int64_t dungeonLevel) {
    // Indexed by the level itself: levels 0 and 1 add nothing, level 2 adds 15, level 4 adds 50,
    // and a level beyond the list changes nothing.
    constexpr std::array<float, 5> kHeadStart{0, 0, 15, 30, 50};
    if (HasIndex(kHeadStart, dungeonLevel)) PLAYING_DATA.SetSP_POINT(PLAYING_DATA.m_fSP + kHeadStart[dungeonLevel]);
}
