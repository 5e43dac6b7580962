/*
 * Computes a hero's power from its table row, level, grade, equipment and bonuses, and leaves the
 * stats and options behind in the hero. Compute clears the last results, grows the row's stats,
 * gathers percentages as options and applies them together, then adds the partner's share and
 * weighs the sum. The steps pass their results on through the hero itself, so their order is part
 * of the formula. Base power takes the same path at level 1 and grade 1, without equipment,
 * partner or tactics, and has its own cache.
 */
#include "data/power/HeroPower.h"

#include <algorithm>
#include <array>
#include <map>

#include "data/enums/eBossCharacter.h"
#include "data/records/hero/CHeroData.h"
#include "data/records/hero/CTaticsData.h"
#include "data/rules/HeroRules.h"
#include "data/rules/UpgradeRules.h"
#include "data/tables/CodeTables.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace {

using Option = eSpecialOptionCode;

// The creature's skills that strengthen every hero.
constexpr int TOBBLE_SKILL_ATTACK = 8;
constexpr int TOBBLE_SKILL_DEFENCE = 9;
constexpr int TOBBLE_SKILL_ENERGY = 10;
constexpr int TOBBLE_SKILL_SPEED = 11;
constexpr int TOBBLE_SKILL_CRITICAL = 12;
constexpr int TOBBLE_SKILL_ALL = 13;
constexpr int TOBBLE_SKILL_1YEAR = 14;

// A hero of level 1 grows as if it were level 6; base power does without this.
constexpr int kHeadStartLevels = 5;
// One entry for each skill slot: the first is open at any grade, the others from 3 and 7. The
// grades must not fall from slot to slot, because AddSkillOptions stops at the first locked one.
constexpr std::array kSkillUnlockGrades = {std::numeric_limits<int>::min(), 3, 7};
constexpr int kPartnerShareGrade = 7;
constexpr int kSecondSoulSkillLevel = 10;
constexpr float kSecondSoulSkillValue = 15;
constexpr float kClassAttackBonus = 10;
constexpr float kClassDefenceBonus = 15;
constexpr float kFlatAttack = 1000;
// Each point of potential above this counts four times.
constexpr int kOrdinaryPotential = 90;

// A rarity outside the table, such as the -1 of unreadable text, counts as 1.
float RarityFactor(int rarity) {
    constexpr std::array kFactors = {1.0f, 1.0f, 1.3f, 1.7f, 2.2f, 3.0f, 3.5f};
    return HasIndex(kFactors, rarity) ? kFactors[rarity] : 1;
}

/// What a grade is worth: the high ones count for far more than their number, above all for leaders and partners.
int GradeStep(const HeroCode& row, int grade) {
    constexpr std::array kLeaderSteps = {0, 1, 2, 3, 6, 9, 12, 15, 23, 34, 52};
    constexpr std::array kOrdinarySteps = {0, 1, 2, 3, 4, 7, 10, 13, 17, 26, 44};
    const bool leads = row.IsLeader() || Util::ToInt(row.hr_second, -1) >= HeroRules::kFirstLeaderCode;
    const auto& steps = leads ? kLeaderSteps : kOrdinarySteps;
    // Grade 6 is worth 12 to a leader or partner and 10 to others; a grade outside the table is
    // worth its own number.
    return HasIndex(steps, grade) ? steps[grade] : grade;
}

float GrowthFactor(int steps, float rarityFactor) {
    return static_cast<float>(double{static_cast<float>(steps) / 10} * rarityFactor);
}

/// The stats of its partner of which a leader gets a share.
struct PartnerShare {
    float share;
    std::vector<CombatStats::Member> stats;
};

// Keyed by the leader's hero code. A leader without an entry here gets nothing from a partner.
const std::map<int, PartnerShare>& PartnerSharesByLeader() {
    using S = CombatStats;
    static const PartnerShare guard{0.4f, {&S::fDefenceNormal, &S::fDefenceSkill, &S::fDefenceMagic, &S::fEnergy}};
    static const PartnerShare skill{0.4f, {&S::fAttackSkill, &S::fDefenceSkill, &S::fEnergy}};
    static const PartnerShare magic{0.4f, {&S::fAttackMagic, &S::fDefenceMagic, &S::fEnergy}};
    static const std::map<int, PartnerShare> shares = {
        {1000, guard},
        {1001, {0.4f, {&S::fEnergy, &S::fAttackNormal}}},
        {1002, guard},
        {2000, {0.4f, {&S::fEnergy, &S::fAttackSkill}}},
        {2001, skill},
        {2002,
         {0.25f,
          {&S::fAttackNormal, &S::fAttackSkill, &S::fAttackMagic, &S::fDefenceNormal, &S::fDefenceSkill,
           &S::fDefenceMagic, &S::fCritical, &S::fSpeed, &S::fEnergy}}},
        {2003, skill},
        {3000, {0.4f, {&S::fEnergy}}},
        {3001, magic},
        {3002, magic},
    };
    return shares;
}

/// The two stats that a leader raises on reaching the top rarity.
struct TopRarityBonus {
    int heroCode;
    float percent;
    std::array<Option, 2> stats;
};

// The percentage goes to each of the two stats in full, not split between them.
constexpr TopRarityBonus kTopRarityBonuses[] = {
    {1001, 15, {Option::NormalAttack, Option::SkillAttack}},
    {2000, 17, {Option::NormalAttack, Option::SkillAttack}},
    {2002, 18, {Option::NormalAttack, Option::NormalDefence}},
};

bool IsBoss(const HeroCode& row) {
    const eBossCharacter code{row.hr_code_i()};
    return code == eBossCharacter::Hades || code == eBossCharacter::Poseidon;
}

}  // namespace

float HeroPower::Compute() {
    m_Hero.m_nStoneCount = m_Source.StoneCount(m_Hero.hr_code_i());
    // Clearing comes before the row is looked up, so a hero with an unknown code ends with zero
    // stats instead of those of an earlier run.
    Clear();
    if (!m_Hero.m_hHeroCode) m_Hero.m_hHeroCode = m_Source.Tables().GetHeroCode(m_Hero.hr_code_i());
    if (!m_Hero.m_hHeroCode) {
        Log::Error("Invalid HeroCode : {}", m_Hero.hr_code);
        return Store(0);
    }

    SetGrownStats();
    // Equipment has to follow the grown stats, which are assigned and not added, and would
    // overwrite whatever it had put there.
    if (!IsBase()) m_Hero.CalcItemPower(m_Source);
    AddSkillOptions();
    if (m_eMode == Mode::Full) AddCostumeOptions();
    AddTowerOptions();
    AddCreatureOptions();
    AddSoulAndClassOptions();
    ApplyPercentages();
    // The share comes after the percentages, so the leader's own options and potential do not
    // raise it a second time.
    if (!IsBase()) AddPartnerShare();

    const float power = m_Hero.WeightedPower() * m_Hero.OptionMultiplier();
    // Only now, because a boss's strengths count in battle but not in its power.
    if (IsBoss(Row())) m_Hero.AddBossOption();
    // With a power of 2000, tactics worth 5 percent give 2100.
    return Store(power + power * TacticsPercent() / 100);
}

const HeroCode& HeroPower::Row() const {
    return *m_Hero.m_hHeroCode;
}

// Base power counts as grade 1 both for growth and for unlocking, which leaves it the first skill
// alone.
int HeroPower::SkillGrade() const {
    return IsBase() ? 1 : m_Hero.hr_grade_i();
}

// Each cast resets one base part of the hero, while the record's own fields, such as level and
// soul, stay. Without this, options would pile up with each new computation.
void HeroPower::Clear() {
    m_Hero.ClearStats();
    static_cast<SpecialOptions&>(m_Hero) = {};
    static_cast<InsigniaBonuses&>(m_Hero) = {};
    static_cast<BattleRatios&>(m_Hero) = {};
}

void HeroPower::SetGrownStats() {
    const HeroCode& row = Row();
    const int level = IsBase() ? 1 : m_Hero.hr_level_i() + kHeadStartLevels;
    const int gradeStep = GradeStep(row, SkillGrade());
    const float rarityFactor = RarityFactor(Util::ToInt(m_Hero.hr_rare, -1));
    // For an ordinary hero of level 15, grade 5 and rarity 3, the level counts as 20 and the grade
    // as 7 steps. Attack grows by (20 + 70) / 10 * 1.7 = 15.3 and defence by (20 + 105) / 10 * 1.7
    // = 21.25.
    const float attack = GrowthFactor(level + 10 * gradeStep, rarityFactor);
    const float defence = GrowthFactor(level + 15 * gradeStep, rarityFactor);

    m_Hero.fAttackNormal = row.hr_attack_normal_f() * attack;
    m_Hero.fAttackSkill = row.hr_attack_skill_f() * attack;
    m_Hero.fAttackMagic = row.hr_attack_magic_f() * attack;
    m_Hero.fCritical = row.hr_critical_f() * attack;
    m_Hero.fSpeed = row.hr_speed_f() * attack;
    m_Hero.fDefenceNormal = row.hr_defence_normal_f() * defence;
    m_Hero.fDefenceSkill = row.hr_defence_skill_f() * defence;
    m_Hero.fDefenceMagic = row.hr_defence_magic_f() * defence;
    m_Hero.fEnergy = row.hr_energy_f() * defence;
}

void HeroPower::AddSkillOptions() {
    const HeroCode& row = Row();
    const std::array skills = {row.hr_skill1_e(), row.hr_skill2_e(), row.hr_skill3_e()};
    std::array values = {row.hr_skill_value1_f(), row.hr_skill_value2_f(), row.hr_skill_value3_f()};

    const auto soul = static_cast<float>(Util::ToInt(m_Hero.hr_soul, -1));
    m_Hero.fDecreaseSplashDamage = 5 * soul;
    // The soul skill strengthens the first slot that has the same skill, and does nothing if there
    // is none. A value of 8 at soul 5 adds 8 * 5 / 10 = 4. A slot that is still locked keeps the
    // gain to itself.
    const auto soulSkill = std::ranges::find(skills, eSkillType{Util::ToInt(row.hr_soulskill_code, -1)});
    if (soulSkill != skills.end()) {
        values[soulSkill - skills.begin()] += Util::ToFloat(row.hr_soulskill_value, -1) * soul / 10;
    }

    // A skill that is fired in battle is no option, and adds nothing here.
    for (int slot = 0; slot < Count(skills); ++slot) {
        if (SkillGrade() < kSkillUnlockGrades[slot]) break;
        m_Hero.AddSpecialOption(static_cast<int>(skills[slot]), values[slot]);
    }
}

void HeroPower::AddCostumeOptions() {
    // Costume values are stored in tenths: "125" stands for 12.5.
    const auto add = [this](Option option, const Text& tenths) {
        m_Hero.AddSpecialOption(option, static_cast<float>(Util::ToInt(tenths, -1)) / 10);
    };
    add(m_Hero.hr_option_type1_e(), m_Hero.hr_option_value1);
    add(m_Hero.hr_option_type2_e(), m_Hero.hr_option_value2);
    add(m_Hero.hr_option_type3_e(), m_Hero.hr_option_value3);
}

void HeroPower::AddTowerOptions() {
    // A tower value below 0 counts as no bonus, not as a penalty.
    m_Hero.AddSpecialOption(Option::MagicAbility, std::max(m_Source.MagicTowerValue(), 0.0f));
    m_Hero.AddSpecialOption(Option::NormalAbility, std::max(m_Source.KnightTowerValue(), 0.0f));
}

void HeroPower::AddCreatureOptions() {
    m_Hero.AddSpecialOption(Option::AllAttack, CreatureSkill(TOBBLE_SKILL_ATTACK));
    m_Hero.AddSpecialOption(Option::AllDefence, CreatureSkill(TOBBLE_SKILL_DEFENCE));
    m_Hero.AddSpecialOption(Option::Energy, CreatureSkill(TOBBLE_SKILL_ENERGY));
    m_Hero.AddSpecialOption(Option::Speed, CreatureSkill(TOBBLE_SKILL_SPEED));
    m_Hero.AddSpecialOption(Option::Critical, CreatureSkill(TOBBLE_SKILL_CRITICAL));
    // Two of the creature's skills feed the same option, so their values are added first.
    m_Hero.AddSpecialOption(Option::AllAbility, CreatureSkill(TOBBLE_SKILL_ALL) + CreatureSkill(TOBBLE_SKILL_1YEAR));
}

// The row is looked up every time: one that was kept would go stale when a restart rebuilds the table.
float HeroPower::CreatureSkill(int skillCode) const {
    const Shared<TobbleSkillCode> skill = m_Source.Tables().GetTobbleSkillCode(skillCode);
    if (skill) return static_cast<float>(m_Source.CreatureSkillValue(*skill));
    Log::Error("Invalid TobbleSkillCode : {}", skillCode);
    return 0;
}

void HeroPower::AddSoulAndClassOptions() {
    if (Util::ToInt(m_Hero.hr_soul, -1) >= kSecondSoulSkillLevel) {
        m_Hero.AddSpecialOption(Util::ToInt(Row().hr_soulskill2, -1), kSecondSoulSkillValue);
    }

    const auto addClassBonus = [this](Option attack, Option defence) {
        m_Hero.AddSpecialOption(attack, kClassAttackBonus);
        m_Hero.AddSpecialOption(defence, kClassDefenceBonus);
    };
    // Each class gains 10 attack and 15 defence in its own channel: normal for knights, skill for
    // archers, magic for magicians.
    switch (Row().hr_class_e()) {
        case eCharacterClass::Knight: return addClassBonus(Option::NormalAttack, Option::NormalDefence);
        case eCharacterClass::Archer: return addClassBonus(Option::SkillAttack, Option::SkillDefence);
        case eCharacterClass::Magician: return addClassBonus(Option::MagicAttack, Option::MagicDefence);
        default: return;
    }
}

void HeroPower::ApplyPercentages() {
    // The hero carries both the options and the stats that they raise, so it stands on both sides
    // of the call.
    m_Hero.ApplyStatOptions(m_Hero);

    int potential = IsBase() ? m_Hero.POTEN_BASE() : m_Hero.POTEN();
    // A potential of 90 stays 90 and multiplies the stats by 1.9; 100 becomes 100 + 10 * 3 = 130
    // and multiplies them by 2.3.
    if (potential > kOrdinaryPotential) potential += (potential - kOrdinaryPotential) * 3;
    m_Hero.ScaleStats(static_cast<float>(potential) / 100 + 1);

    // Added after the scaling, so it is the same 1000 for every potential. Magic attack gets none.
    m_Hero.fAttackNormal += kFlatAttack;
    m_Hero.fAttackSkill += kFlatAttack;

    // The bonus is entered as insignias, so it has to be there before they are applied.
    if (m_Hero.IsUR()) AddTopRarityBonus();
    m_Hero.ApplyInsignias(m_Hero);
}

void HeroPower::AddTopRarityBonus() {
    for (const TopRarityBonus& bonus : kTopRarityBonuses) {
        if (bonus.heroCode != m_Hero.hr_code_i()) continue;
        for (const Option stat : bonus.stats) m_Hero.AddInsignia(stat, bonus.percent);
    }
}

void HeroPower::AddPartnerShare() {
    const int64_t partnerSid = Util::ToLong(m_Hero.hr_second, -1);
    const auto rule = PartnerSharesByLeader().find(m_Hero.hr_code_i());
    if (partnerSid < 1 || rule == PartnerSharesByLeader().end()) return;
    const Shared<CHeroData> partner = m_Source.FindHero(partnerSid);
    // Two heroes may name each other as partners. The last test ends that circle: while A waits
    // for B, B finds A being computed and goes without its share.
    if (!partner || partner->hr_grade_i() < kPartnerShareGrade || IsBeingComputed(*partner)) return;

    // The partner is computed in full whatever the leader's mode, which also renews the stats and
    // caches held in the partner's own record.
    HeroPower partnerPower(*partner, Mode::Full, m_Source);
    // Must be set before Compute, which follows this chain to see who is waiting. The pointer
    // stays valid because the inner computation ends within this call.
    partnerPower.m_hWaiting = this;
    partnerPower.Compute();
    // With a share of 0.4, a partner's 500 defence adds 200 to the leader.
    for (const CombatStats::Member stat : rule->second.stats) m_Hero.*stat += (*partner).*stat * rule->second.share;
}

// Heroes are compared by address, up the whole chain of waiting computations, so the source must
// hand out the same object for the same hero.
bool HeroPower::IsBeingComputed(const CHeroData& hero) const {
    return &hero == &m_Hero || (m_hWaiting && m_hWaiting->IsBeingComputed(hero));
}

float HeroPower::TacticsPercent() const {
    if (IsBase() || !Row().IsLeader() || m_Hero.hr_grade_i() < UpgradeRules::kTacticsGrade) return 0;
    const Shared<CTaticsData> tactics = m_Source.FindTactics(m_Hero.hr_sid_i());
    return tactics ? tactics->GetCPRatio(m_Source.Tables()) : 0;
}

float HeroPower::Store(float power) {
    // A base run leaves the other caches alone, but the stats now in the hero are the base ones
    // until the next full computation.
    if (IsBase()) return m_Hero.BP_Cache = power;
    // For an unknown hero code the stats were just cleared, so these caches drop to 0 together
    // with the power.
    m_Hero.AP_Cache = m_Hero.AttackSum();
    m_Hero.DP_Cache = m_Hero.DefenceSum();
    m_Hero.LP_Cache = m_Hero.fEnergy;
    return m_Hero.CP_Cache = power;
}
