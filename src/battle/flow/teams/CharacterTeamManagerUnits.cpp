// Filling a team with units made from monster rows or from a deck of heroes.

#include <algorithm>

#include "battle/flow/teams/CharacterTeamManager.h"
#include "battle/flow/teams/TeamRatios.h"
#include "battle/units/BattleHost.h"
#include "battle/units/record/CharacterData.h"
#include "data/SessionData.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace {

// The costume number that CreateCharacterData gives a monster Rowan in place of
// HeroCodes::kURCostume.
constexpr int kRowanURCostume = 9;
// Caps a grade that rises by two with each difficulty: 1, 3, 5 and 7 for difficulties 1 to 4, then
// 8 instead of 9 for the fifth.
constexpr int64_t kTopMonsterGrade = 8;
/// The areas from which a monster in a top-rarity costume has that rarity's skill, and then the rarity itself.
constexpr int kURSkillArea = 46;
constexpr int kURRarityArea = 53;
/// From this area on monsters resist status effects: a percentage for each difficulty.
constexpr int kResistanceArea = 75;
// Indexed by difficulty minus one, so difficulty 1 gives 20 and difficulty 4 gives 65.
constexpr std::array<float, 4> kResistance{20, 35, 50, 65};
constexpr float kAshkaAttackBonus = 0.2f;
constexpr float kRowanDefenceBonus = 0.3f;

/// The three ordinary skills of a row, in the order of their slots.
using Skills = std::array<SkillData, 3>;
// The lowest hero grade that opens each slot. AddHeroSkills lets the first slot through without
// consulting its entry.
constexpr std::array<int, 3> kSkillGrades{1, 4, 7};

// In UR form only the first skill changes its value, to the one in hr_skill_value1_ur; its type
// and the other two skills stay as they are.
Skills SkillsOf(const HeroCode& row, bool ur) {
    return {{{1, row.hr_skill1_e(), ur ? Util::ToFloat(row.hr_skill_value1_ur, -1) : row.hr_skill_value1_f()},
             {2, row.hr_skill2_e(), row.hr_skill_value2_f()},
             {3, row.hr_skill3_e(), row.hr_skill_value3_f()}}};
}

// Both callers add this skill ahead of the ordinary three, so it comes before them in the unit's
// skills.
void AddURSkill(CharacterData_Base& base, const HeroCode& row) {
    base.AddSkillData(1, row.hr_skill_ur_e(), Util::ToFloat(row.hr_skill_ur_value, -1));
}

// A slot without a skill leaves no gap in m_SkillList, so a position in that list does not tell
// the slot number.
void AddSkill(CharacterData_Base& base, const SkillData& skill) {
    if (skill.SKILL_TYPE != eSkillType::None) base.m_SkillList.push_back(skill);
}

// Monsters get all the skills of their row whatever their grade; the grade limits apply to heroes.
void AddMonsterSkills(CharacterData_Base& base, const HeroCode& row, bool ur) {
    if (ur) AddURSkill(base, row);
    for (const SkillData& skill : SkillsOf(row, ur)) AddSkill(base, skill);
}

// Needs base.Grade and base.m_nSoulGrade to be set already, since they decide which skills are
// open and how strong the soul bonus is.
void AddHeroSkills(CharacterData_Base& base, const HeroCode& row, bool ur) {
    if (ur) AddURSkill(base, row);

    Skills skills = SkillsOf(row, ur);
    const eSkillType soulSkill{Util::ToInt(row.hr_soulskill_code, -1)};
    // The soul skill is not a fourth skill: it strengthens the first of the three that has the
    // same type, and does nothing if none matches.
    if (const auto found = std::ranges::find(skills, soulSkill, &SkillData::SKILL_TYPE); found != skills.end()) {
        // Each soul grade adds a tenth of the soul value: a value of 5 at soul grade 3 adds 1.5.
        found->m_fSkillValue += Util::ToFloat(row.hr_soulskill_value, -1) * static_cast<float>(base.m_nSoulGrade) / 10;
    }
    // At grade 5 a hero has slots 1 and 2 but not 3. A soul bonus given to a slot that is still
    // closed is dropped along with it.
    for (size_t i = 0; i < skills.size(); ++i) {
        if (i == 0 || base.Grade >= kSkillGrades[i]) AddSkill(base, skills[i]);
    }
}

void CopyKind(CharacterData_Base& base, const HeroCode& row) {
    base.m_CharacterType = row.hr_type_e();
    base.m_CharacterPositionType = row.hr_position_e();
    base.m_CharacterClass = row.hr_class_e();
    base.m_CharacterRange = row.hr_range_e();
    base.m_CharacterEffectType = row.hr_weapon_e();
    base.m_CharacterWeaponLevel = Util::ToInt(row.hr_weapon_level, -1);
    base.m_CharacterAttackTargetType = eCharacterAttackTargetType::Normal;
}

/// The partner that comes along with a hero, unless a boss has felled it in an earlier attempt.
Shared<CHeroData> PartnerOf(const CHeroData& hero, bool opponent) {
    const int64_t partnerSid = Util::ToLong(hero.hr_second, -1);
    if (partnerSid < 1 || hero.hr_code_i() < HeroCodes::kFirstLeader) return {};

    const auto partner = SessionData::Instance().GetHeroData(partnerSid, opponent);
    const bool boss = SessionData::IsBossDungeonType(BattleHost::Get().GetGameType());
    // Outside the boss modes the partner's HP is not looked at. Within them a negative value means
    // felled; exactly 0 does not.
    return partner && boss && Util::ToLong(partner->hr_hp, -1) < 0 ? nullptr : partner;
}

// The player's own team is always Ordinary. For the opponent the empty clan mode is asked first,
// so it wins over the clan war's defender role.
TeamRatios::Role RoleOf(bool opponent, eGameType gameType) {
    if (!opponent) return TeamRatios::Role::Ordinary;
    if (BattleHost::Get().GetEmptyClanMode()) return TeamRatios::Role::EmptyClan;
    return gameType == eGameType::CLAN_WAR_ATTACK ? TeamRatios::Role::ClanDefender : TeamRatios::Role::Ordinary;
}

}  // namespace

// Builds one unit for each monster row, with its rarity and skills settled before Init_EnemyData
// runs. m_nDungeonArea must be set by then, as it decides about UR skills, rarity and resistance.
void CharacterTeamManager::FillWithMonsters(const std::vector<Shared<MonsterSetCode>>& monsters, int64_t dungeonLevel) {
    m_bHuman = false;
    for (const auto& monster : monsters) {
        const auto row = SessionData::Instance().GetHeroCode(monster->hr_code());
        if (!row) {
            Log::Error("No hero row for monster {}", monster->hr_code());
            // Only this monster is left out; the rest of the team is still built.
            continue;
        }

        const Unit unit = CreateCharacterData(*row, *monster, dungeonLevel);
        CharacterData_Base& base = unit->BASE_DATA;
        const bool ur = m_nDungeonArea >= kURSkillArea && monster->hr_costume() >= HeroCodes::kURCostume;
        // These two have the top rarity as soon as they have the UR skill. In area 50 any other
        // monster in the costume gets the skill but keeps its rarity until area 53.
        const bool earlyUR = base.Code == HeroCodes::kMirabel || base.Code == HeroCodes::kKestrel;
        if (ur && (earlyUR || m_nDungeonArea >= kURRarityArea)) base.Rare = CHeroData::kTopRarity;
        AddMonsterSkills(base, *row, ur);

        unit->Init_EnemyData(1, dungeonLevel);
        // In area 80 at difficulty 3 the unit resists with 50. A difficulty beyond the table, such
        // as 5, leaves the field as it was.
        if (m_nDungeonArea >= kResistanceArea && HasIndex(kResistance, dungeonLevel - 1)) {
            base.m_fAntiAbnormalCondition = kResistance[dungeonLevel - 1];
        }
        AddSlot(unit);
    }
}

// Joins two rows: the hero row supplies kind and defence, the monster row code, level, scale and
// costume. Skills, rarity and enemy stats are left to FillWithMonsters.
Unit CharacterTeamManager::CreateCharacterData(const HeroCode& row, const MonsterSetCode& monster,
                                               int64_t dungeonLevel) const {
    const Unit unit = MakeShared<CharacterData>();
    CharacterData_Base& base = unit->BASE_DATA;
    base.Code = monster.hr_code();
    base.Grade = static_cast<int>(std::min(2 * dungeonLevel - 1, kTopMonsterGrade));
    base.DP = row.hr_defence_magic_f() + row.hr_defence_normal_f() + row.hr_defence_skill_f() + row.hr_speed_f();
    base.CP = static_cast<float>(monster.hr_level());
    // Half the row's level is added for each difficulty: level 20 becomes 30 at difficulty 1 and
    // 40 at difficulty 2. CP keeps the row's level without this increase.
    base.Level = monster.hr_level() + ToInt64(base.CP * 0.5f * static_cast<float>(dungeonLevel));
    CopyKind(base, row);
    base.m_fScale = static_cast<float>(monster.hr_scale());
    base.Costume = monster.hr_costume();
    // FillWithMonsters tests the costume of the monster row, not this replaced number, so Rowan
    // still counts as UR there.
    if (base.Code == HeroCodes::kRowan && base.Costume == HeroCodes::kURCostume) base.Costume = kRowanURCostume;
    base.InitTatics(IsOpponent());
    // All monsters share this serial, and DurabilityInfo::Hurt depends on that when it compares
    // serials.
    base.SID = 0;
    return unit;
}

void CharacterTeamManager::FillWithHeroes() {
    SessionData& session = SessionData::Instance();
    const bool opponent = IsOpponent();
    // An opponent's deck names its own type in its first record, so DECK_INFO_OPPONENT must have
    // an entry before this runs.
    const eGameType deckType =
        opponent ? eGameType{Util::ToInt(session.DECK_INFO_OPPONENT[0]->hd_type, -1)} : m_hDungeonType;

    const auto deck = session.GetHeroDeckList(deckType, eHeroSort::POSITION, opponent, true);
    const auto byPower = session.GetHeroDeckList(deckType, eHeroSort::CP, opponent, false);
    const auto byDefence = session.GetHeroDeckList(deckType, eHeroSort::DP, opponent, false);
    // The strongest hero is taken from the front of one list and the weakest defender from the
    // back of the other, so both must run from high to low.
    if (!byPower.empty()) m_nStrongestHeroSID = byPower.front()->hr_sid_i();
    if (!byDefence.empty()) m_nWeakestDefenseHeroSID = byDefence.back()->hr_sid_i();

    m_bHuman = true;
    TeamRatios ratios = TeamRatios::Of(deck, deckType, RoleOf(opponent, m_hDungeonType));
    // The gauge belongs to the whole team, so its ratio is kept here, while the other three go to
    // each unit.
    m_fAddDragonSkillPointRatio = ratios.gauge;

    // Carried by reference through every InitHeroData call, so that the leader with the highest CP
    // is found across heroes and partners alike.
    float bestLeaderCp = 0;
    for (const auto& hero : deck) {
        // The partner goes in before its hero and with the ratios as they stand, so Ashka's
        // partner misses the bonus that she adds just below.
        if (const auto partner = PartnerOf(*hero, opponent)) InitHeroData(partner, bestLeaderCp, ratios, true);

        // Ashka spurs on herself and those who stand behind her; Rowan's bonus is his alone.
        if (hero->hr_code_i() == HeroCodes::kAshka) ratios.attack += kAshkaAttackBonus;
        // A copy, so that Rowan's bonus does not reach the heroes after him. A UR Rowan gets 0.3
        // twice, from TeamRatios::Of for the whole team and again here: 1 becomes 1.6.
        TeamRatios own = ratios;
        if (hero->hr_code_i() == HeroCodes::kRowan) own.defence += kRowanDefenceBonus;
        InitHeroData(hero, bestLeaderCp, own, false);
    }
}

void CharacterTeamManager::InitHeroData(const Shared<CHeroData>& hero, float& bestLeaderCp, const TeamRatios& ratios,
                                        bool second) {
    const auto row = SessionData::Instance().GetHeroCode(hero->hr_code_i());
    if (!row) {
        Log::Error("No hero row for hero {}", hero->hr_code_i());
        return;
    }
    // Must come before the leader comparison and the copy into base.CP, which both read the CP
    // worked out here.
    if (IsOpponent()) hero->CalcCP(false, true);
    // On equal CP the earlier leader stays, and a leader whose CP is 0 is not chosen.
    if (row->IsLeader() && bestLeaderCp < hero->CP()) {
        bestLeaderCp = hero->CP();
        m_nBestLeaderCode = row->hr_code_i();
    }

    const Unit unit = MakeShared<CharacterData>();
    CharacterData_Base& base = unit->BASE_DATA;
    base.Code = hero->hr_code_i();
    base.Grade = hero->hr_grade_i();
    base.Level = hero->hr_level_i();
    base.Rare = Util::ToInt(hero->hr_rare, -1);
    base.Costume = hero->hr_costume_i();
    base.DP = hero->DP();
    base.CP = hero->CP();
    base.SID = base.m_nHeroSID = hero->hr_sid_i();
    base.m_nSecondSID = Util::ToLong(hero->hr_second, -1);
    base.m_nSoulGrade = Util::ToInt(hero->hr_soul, -1);
    base.m_bAlly = !IsOpponent();
    CopyKind(base, *row);
    AddHeroSkills(base, *row, hero->IsUR());
    unit->InitWithHeroData(hero, ratios.hp, ratios.defence, ratios.attack);

    // A barred hero still takes his slot in the team, but with empty tactics.
    if (IsBarred(unit)) {
        Log::Info("ExceptHeroTatics:{}", base.Code);
        base.CreateEmptyTatics();
    } else {
        base.InitTatics(IsOpponent());
    }

    if (second) {
        AddSecondSlot(unit);
    } else {
        AddSlot(unit);
    }
}

// The side is not checked: a hero with the excepted code is barred in either team of a clan war
// attack.
bool CharacterTeamManager::IsBarred(const Unit& unit) const {
    return m_hDungeonType == eGameType::CLAN_WAR_ATTACK &&
           unit->BASE_DATA.Code == SessionData::Instance().m_nExceptHeroCode;
}
