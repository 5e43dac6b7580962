/*
 * Compares the computed power of heroes with figures worked out by hand. A test adds table rows,
 * heroes and items, sets session state such as towers or creature skills, then runs CalcCP on one
 * hero or CalcAllCP on the whole session, and reads the stored results. Everything a result
 * depends on must be set before that run. In CalcCP a first argument of true leaves out skills and
 * costume options, and the second says whether costume options count. A plain knight has 2,500 LP,
 * so one percent of energy is 25.
 */
#include <fmt/format.h>

#include "data/power/PowerSource.h"
#include "tests/data/power/PowerTest.h"
#include "tests/support/engine/ExpectedErrors.h"

namespace {

using HeroPowerTest = PowerTest;
using enum eEquipItemType;

TEST_F(HeroPowerTest, AFreshHeroInBothModes) {
    const auto hero = AddHero(kKnight, R"({"hr_rare": "2", "hr_level": "1"})");
    Session().CalcAllCP();

    EXPECT_NEAR(hero->BP(), 341.56, 0.005);
    EXPECT_NEAR(hero->CP(), 364.97, 0.005);
    EXPECT_FLOAT_EQ(hero->fAttackNormal, 1228.8f);
    EXPECT_FLOAT_EQ(hero->AP(), 2228.8f);
    EXPECT_FLOAT_EQ(hero->DP(), 156.975f);
    EXPECT_FLOAT_EQ(hero->LP(), 2730);

    // The server has no session store, and must come to the same number.
    PowerSource nothingElse(Session());
    // A copy is calculated with a source passed in by hand, so the stored result of the original
    // stays as the value to compare with. The match is exact, not approximate.
    EXPECT_EQ(CHeroData(*hero).CalcCP(false, true, nothingElse), hero->CP());
}

// Worked out apart from this code, rounding to a float after every step; a reordered or widened sum changes the end.
TEST_F(HeroPowerTest, AFullyGrownLeaderIsRightToTheLastDigit) {
    AddHeroRow(2002, R"({"hr_type": "1", "hr_attack_skill": "83.7", "hr_attack_magic": "41.3",
        "hr_defence_skill": "37.1", "hr_defence_magic": "29.9", "hr_critical": "7.7", "hr_speed": "11.3",
        "hr_skill1": "1201", "hr_skill_value1": "3.3", "hr_skill3": "2001", "hr_skill_value3": "17"})");
    const auto leader = AddHero(2002, R"({"hr_level": "47", "hr_grade": "8", "hr_rare": "6", "hr_poten": "83",
        "hr_extra_poten": "3", "hr_soul": "4", "hr_option_type1": "3001", "hr_option_value1": "137"})");
    // Grade 7 is the lowest at which a partner adds to its leader, so this partner takes part in
    // the sums.
    leader->hr_second = AddHero(kKnight, R"({"hr_grade": "7", "hr_rare": "4"})")->hr_sid;
    const auto sword = AddItem(Sword, R"({"im_level": "43", "im_rare": "6", "im_poten": "37", "im_evolution": "13",
        "im_costume": "2002", "im_option_code": "1102", "im_option_value": "71"})",
                               leader);
    // The enchantment is kept in the session under the item's sid, not in the item. Like the tower
    // values it has to be in place before CalcAllCP.
    Session().ENCHANT_INFO[sword->im_sid_i()] = Read<CEnchantData>(
        R"({"ec_slot1_type": "8", "ec_slot1_value": "59", "ec_slot1_grade": "4", "ec_slot1_jewel_value": "35"})");
    Session().MAGIC_TOWER_VALUE = 13;
    Session().KNIGHT_TOWER_VALUE = 21;

    Session().CalcAllCP();
    // EXPECT_EQ demands the very same float. EXPECT_FLOAT_EQ would accept a few units in the last
    // place and so miss a changed order of additions.
    EXPECT_EQ(sword->CP(), 1276.99512f);
    EXPECT_EQ(leader->BP(), 1130.5946f);
    EXPECT_EQ(leader->CP(), 32376.9141f);
    EXPECT_EQ(leader->AP(), 102678.562f);
    EXPECT_EQ(leader->DP(), 53043.3164f);
    EXPECT_EQ(leader->LP(), 341406.281f);
}

TEST_F(HeroPowerTest, GrowsWithGradeRarityAndPotential) {
    constexpr int kLeader = 501, kPartner = 502;
    AddHeroRow(kLeader, R"({"hr_type": "1"})");
    AddHeroRow(kPartner, R"({"hr_second": "1000"})");
    // A knight gains 1,500 for each grade above the first, and more on top from grade 5: grade 4
    // gives 2,500 + 3 × 1,500 = 7,000. Grade 11 is past the extra amounts and has only the steps,
    // 2,500 + 10 × 1,500 = 17,500. Rarity 7 adds nothing. Potential is worth 25 a point up to 90,
    // which makes 2,250, but 95 adds 2,750, and only 1,250 once hr_hidden_poten is 1.
    const std::tuple<int, const char*, float> energies[] = {
        {kKnight, R"({"hr_grade": "4"})", 7000},
        {kKnight, R"({"hr_grade": "5"})", 11500},
        {kKnight, R"({"hr_grade": "10"})", 67000},
        {kKnight, R"({"hr_grade": "11"})", 17500},
        {kLeader, R"({"hr_grade": "4"})", 10000},
        {kLeader, R"({"hr_grade": "10"})", 79000},
        {kPartner, R"({"hr_grade": "5"})", 14500},
        {kKnight, R"({"hr_rare": "3"})", 4250},
        {kKnight, R"({"hr_rare": "6"})", 8750},
        {kKnight, R"({"hr_rare": "7"})", 2500},
        {kKnight, R"({"hr_level": "x"})", 1900},
        {kKnight, R"({"hr_poten": "90"})", 4750},
        {kKnight, R"({"hr_poten": "95"})", 5250},
        {kKnight, R"({"hr_poten": "95", "hr_hidden_poten": "1"})", 3750},
        {kKnight, R"({"hr_poten": "10", "hr_extra_poten": "2", "hr_soul": "2"})", 3000},
    };
    for (const auto& [code, json, energy] : energies) {
        const auto hero = AddHero(code, json);
        hero->CalcCP(false, true);
        EXPECT_FLOAT_EQ(hero->LP(), energy) << code << json;
    }
}

TEST_F(HeroPowerTest, SkillsCountFromTheirGradeAndTheSoulStrengthensOne) {
    AddHeroRow(kKnight, R"({"hr_skill1": "1008", "hr_skill_value1": "10", "hr_skill2": "1007", "hr_skill_value2": "20",
                            "hr_skill3": "1007", "hr_skill_value3": "40",
                            "hr_soulskill_code": "1007", "hr_soulskill_value": "3", "hr_soulskill2": "3001"})");
    const auto hero = AddHero(kKnight, R"({"hr_soul": "10"})");
    // The second skill counts from grade 3 and the third from grade 7. The soul adds its 3 to one
    // of them only, although both have code 1007: 20 + 3 = 23, then 23 + 40 = 63. The same hero is
    // calculated again each time, so a run must start from zero, or grade 6 would show 46.
    for (const auto& [grade, percent] : {std::pair{"2", 0}, {"3", 23}, {"6", 23}, {"7", 63}}) {
        hero->hr_grade = grade;
        hero->CalcCP(false, true);
        EXPECT_EQ(hero->Special_Energy, percent) << grade;
    }
    EXPECT_EQ(hero->Special_Speed, 10);
    EXPECT_EQ(hero->fDecreaseSplashDamage, 50);
    EXPECT_FLOAT_EQ(hero->CP(), hero->WeightedPower() * 1.015f);

    // The first argument is now true, and even at grade 7 the skills add nothing.
    hero->CalcCP(true, true);
    EXPECT_EQ(hero->Special_Energy, 0);
}

TEST_F(HeroPowerTest, CostumeOptionsCountOnlyInFullModeWhenAskedFor) {
    const auto hero = AddHero(kKnight, R"({"hr_option_type1": "1201", "hr_option_value1": "40",
        "hr_option_type2": "2005", "hr_option_value2": "90", "hr_option_type3": "4002", "hr_option_value3": "35"})");
    // Option values are in tenths of a percent: 40 is 4 percent, so LP is 2,500 × 1.04 = 2,600.
    // The same 4 also goes into the skill defence, where the third option adds 3.5 to make 7.5.
    hero->CalcCP(false, true);
    EXPECT_EQ(hero->LP(), 2600);
    EXPECT_EQ(hero->Special_AllAbility, 4);
    EXPECT_EQ(hero->Special_DefenceSkill, 7.5);

    hero->CalcCP(false, false);
    EXPECT_EQ(hero->LP(), 2500);
    hero->CalcCP(true, true);
    EXPECT_EQ(hero->Special_AllAbility, 0);
}

TEST_F(HeroPowerTest, EachSideHasItsOwnTowersAndCreatureSkills) {
    const auto energySkill = Session().GetTobbleSkillCode(10);
    energySkill->rs_base_value = "5";
    energySkill->rs_inc_value = "2";
    Session().PLAYER_INFO->pl_tobble_skill10 = "3";
    // The opponent gets a copy of the player's record. If both sides shared one, the level set
    // next would replace the player's own 3.
    Session().PLAYER_INFO_OPPONENT = MakeShared<CPlayerInfoResultData_PlayerInfo>(*Session().PLAYER_INFO);
    Session().PLAYER_INFO_OPPONENT->pl_tobble_skill10 = "10";
    // The other creature skills lose their base value, so that only the energy skill shows in the
    // figures below.
    for (const auto& skill : Session().m_hTobbleSkillodeTable) {
        if (skill != energySkill) skill->rs_base_value = "0";
    }
    // A creature skill is worth its base plus its increment for each level. The player's side has
    // 5 + 2 × 3 = 11 percent, which makes 2,775 LP, and the opponent's has 5 + 2 × 10 = 25
    // percent, which makes 3,125.
    Session().CalcTobbleSkillValue(true);
    Session().CalcTobbleSkillValue(false);
    Session().KNIGHT_TOWER_VALUE = 20;
    Session().MAGIC_TOWER_VALUE_OPPONENT = 30;

    const auto hero = AddHero(kKnight);
    hero->CalcCP(false, true);
    EXPECT_EQ(hero->LP(), 2775);
    EXPECT_EQ(hero->fAttackNormal, 1260);  // the tower's 20 percent and the class's 10
    EXPECT_EQ(hero->Special_AttackMagic, 0);

    // The side is looked up during the calculation, so turning the flag and calculating again is
    // enough to change towers and creature skills. The player's knight tower no longer counts, and
    // the opponent's magic tower now does.
    hero->m_bOpponent = true;
    hero->CalcCP(false, true);
    EXPECT_EQ(hero->LP(), 3125);
    EXPECT_EQ(hero->fAttackNormal, 1220);
    EXPECT_EQ(hero->Special_AttackMagic, 30);
}

TEST_F(HeroPowerTest, BattleOptionsRaisePowerByTheirOwnWeights) {
    // The knight's power is 358.88919 without options; each of these options is worth 30, given in tenths.
    const std::pair<int, float> cases[] = {
        {2001, 366.06696f}, {2002, 369.65585f}, {2003, 358.88919f}, {2004, 358.88919f},
        {2006, 364.27252f}, {2007, 358.88919f}, {3001, 369.65585f}, {3002, 369.65585f},
        {3003, 369.65585f}, {3004, 369.65585f}, {3005, 369.65585f}, {3006, 369.65585f},
    };
    for (const auto& [option, power] : cases) {
        const auto hero =
            AddHero(kKnight, fmt::format(R"({{"hr_option_type1": "{}", "hr_option_value1": "300"}})", option));
        EXPECT_FLOAT_EQ(hero->CalcCP(false, true), power) << option;
    }
}

TEST_F(HeroPowerTest, CreatureSkillValuesWithoutAnOpponentOrATable) {
    const auto energySkill = Session().GetTobbleSkillCode(10);
    energySkill->rs_base_value = "5";
    energySkill->rs_inc_value = "2";
    energySkill->m_nEnemyValue = 40;
    Session().PLAYER_INFO_OPPONENT = nullptr;

    ExpectedErrors errors;
    Session().CalcTobbleSkillValue(false);
    // Without an opponent the level counts as 0, which leaves the base value of 5. The old 40 must
    // be overwritten, or the last opponent's strength would carry over.
    EXPECT_EQ(energySkill->m_nEnemyValue, 5);
    EXPECT_TRUE(errors.Contain("PLAYER_INFO_OPPONENT is null!"));

    Session().m_hTobbleSkillodeTable = nullptr;
    // A missing table is logged and the call returns. It must not reach for a row.
    Session().CalcTobbleSkillValue(true);
    EXPECT_TRUE(errors.Contain("TobbleSkillTable is null!"));
}

TEST_F(HeroPowerTest, CreatureSkillsComeFromTheRebuiltTableAfterARestart) {
    // This first calculation gives any row that is kept between runs a chance to be stored. If the
    // old row with 50 were still used after the restart, LP would be 3,750 instead of 2,500 × 1.04
    // = 2,600.
    Session().GetTobbleSkillCode(10)->m_nAllyValue = 50;
    AddHero(kKnight)->CalcCP(false, true);

    Session().ResetSession();
    Session().LoadAllTextAssets();
    // The reset drops the rows added by hand, so the knight's has to be added again before a hero
    // can use it.
    AddHeroRow(kKnight);
    Session().GetTobbleSkillCode(10)->m_nAllyValue = 4;
    const auto hero = AddHero(kKnight);
    hero->CalcCP(false, true);
    EXPECT_EQ(hero->LP(), 2600);
}

TEST_F(HeroPowerTest, MissingRowsAreLoggedAndCountAsNothing) {
    ExpectedErrors errors;
    const auto stranger = AddHero(4242);
    // Leftovers from an earlier run are set on purpose. Without a row the calculation must clear
    // them, not just return 0.
    stranger->fEnergy = stranger->CP_Cache = 5;
    AddItem(Armor);
    Session().MakeBestItemList();
    EXPECT_EQ(stranger->CalcCP(false, true), 0);
    EXPECT_EQ(stranger->CP() + stranger->fEnergy, 0);
    EXPECT_EQ(stranger->POSITION(), eCharacterPositionType::Back);
    EXPECT_TRUE(stranger->CheckAutoEquipable(false).empty());
    EXPECT_TRUE(errors.Contain("4242"));

    // An empty table is a different case from a null one: each missing creature skill is logged,
    // and the hero keeps its plain 2,500 LP.
    Session().m_hTobbleSkillodeTable.clear();
    const auto hero = AddHero(kKnight);
    hero->CalcCP(false, true);
    EXPECT_EQ(hero->LP(), 2500);
    EXPECT_TRUE(errors.Contain("Invalid TobbleSkillCode : 14"));
}

TEST_F(HeroPowerTest, ALeaderSharesInAPartnerOfGradeSeven) {
    AddHeroRow(3000);
    const auto leader = AddHero(3000);
    const auto partner = AddHero(kKnight, R"({"hr_grade": "6"})");
    leader->hr_second = partner->hr_sid;
    leader->CalcCP(false, true);
    EXPECT_EQ(leader->LP(), 2500);

    partner->hr_grade = "7";
    leader->CalcCP(false, true);
    // Only the leader was calculated, yet the partner has its own result, so the leader's run
    // calculates the partner too. The leader then gets 40 percent of it: 20,500 × 0.4 = 8,200.
    EXPECT_EQ(partner->LP(), 20500);
    EXPECT_FLOAT_EQ(leader->LP(), 2500 + 8200);
    EXPECT_EQ(leader->fAttackNormal, 1220);
}

TEST_F(HeroPowerTest, PartnersThatLeadBackToEachOtherAreCountedOnce) {
    AddHeroRow(3000);
    const auto first = AddHero(3000, R"({"hr_grade": "7"})");
    const auto second = AddHero(3000, R"({"hr_grade": "7"})");
    first->hr_second = second->hr_sid;
    second->hr_second = first->hr_sid;
    // Each hero names the other, so the partner has to be calculated without its own partner or
    // the run would not end. Counting the first hero again inside the second would give 20,500 +
    // 0.4 × 28,700 = 31,980.
    first->CalcCP(false, true);
    EXPECT_FLOAT_EQ(first->LP(), 20500 + 8200);
}

TEST_F(HeroPowerTest, TacticsRaiseALeaderFromGradeThree) {
    AddHeroRow(kKnight, R"({"hr_type": "1"})");
    Session().m_hTaticsTable[1] = Read<TaticsCode>(R"({"tt_value3_min": "100", "tt_value3_max": "300"})");
    // Lowest and highest are the same here, so the place of a value between them cannot be found
    // by dividing by their distance. The hero's third tactic, 999, has no row at all. Neither may
    // spoil the sum.
    Session().m_hTaticsTable[2] = Read<TaticsCode>(R"({"tt_value3_min": "5", "tt_value3_max": "5"})");
    const auto leader = AddHero(kKnight, R"({"hr_grade": "2"})");
    Session().TATICS_INFO[leader->hr_sid_i()] = Read<CTaticsData>(R"({"tt_type1": "1", "tt_value1_3": "200",
        "tt_type2": "2", "tt_value2_3": "5", "tt_type3": "999", "tt_type5": "1", "tt_value5_3": "300"})");

    leader->CalcCP(false, true);
    // At grade 2 the tactics are left out, and power is exactly the weighted sum. From grade 3
    // they raise it by 1.5 percent in all.
    EXPECT_EQ(leader->CP(), leader->WeightedPower());
    leader->hr_grade = "3";
    leader->CalcCP(false, true);
    EXPECT_FLOAT_EQ(leader->CP(), leader->WeightedPower() * 1.015f);
}

TEST_F(HeroPowerTest, TopRarityAndBossBonuses) {
    AddHeroRow(2000);
    const auto hero = AddHero(2000, R"({"hr_rare": "6"})");
    hero->CalcCP(false, true);
    EXPECT_FLOAT_EQ(hero->fAttackNormal, 2070.9f);  // (700 × 1.1 + 1000) × 1.17
    EXPECT_FLOAT_EQ(hero->fAttackSkill, 1170);

    AddHeroRow(10000);
    const auto boss = AddHero(10000, R"({"hr_soul": "2"})");
    // The boss has the same power as a knight with the same soul, although the four fields below
    // hold its bonuses. They must therefore stay out of the power figure.
    EXPECT_EQ(boss->CalcCP(false, true), AddHero(kKnight, R"({"hr_soul": "2"})")->CalcCP(false, true));
    EXPECT_EQ(boss->Special_Stun, 30);
    EXPECT_EQ(boss->fDecreaseSplashDamage, 80);
    EXPECT_EQ(boss->fCountHPRatio, 30);
    EXPECT_EQ(boss->Special_AttackToSP, 30);
}

TEST_F(HeroPowerTest, EvolvedItemsFeedTheBattleRatios) {
    // Each case names the ratio it checks by a pointer to member, so one loop serves them all. The
    // fire value appears only where im_costume is set. The last option starts at evolution 12 and
    // grows by 2 a level: 12 gives 2 and 15 gives 8. A ring of rarity 6 has a lower ratio than one
    // of rarity 5.
    const struct {
        eEquipItemType type;
        const char* json;
        float BattleRatios::* ratio;
        float expected, fire, lastOption;
    } cases[] = {
        {Glove, R"({"im_evolution": "4"})", &BattleRatios::fCriticalOverRatio, 8, 0, 0},
        {Shoes, R"({"im_evolution": "5"})", &BattleRatios::fMissingAttackRatio, 16, 0, 0},
        {Armor, R"({"im_evolution": "12"})", &BattleRatios::fDecreaseDamageRatio, 24, 0, 2},
        {Helmet, R"({"im_evolution": "15", "im_costume": "1000"})", &BattleRatios::fAddSkillPointRatio, 26, 33, 8},
        {Bow, R"({"im_evolution": "1", "im_costume": "2000"})", &BattleRatios::fIgnoreArmorRatio, 2, 5, 0},
        {Wand, R"({"im_evolution": "10", "im_costume": "3000"})", &BattleRatios::fIgnoreArmorRatio, 26, 25, 0},
        {Sword, R"({"im_evolution": "15", "im_costume": "1004", "im_rare": "6"})", &BattleRatios::fIgnoreArmorRatio, 28,
         33, 8},
        {Ring, R"({"im_evolution": "1", "im_rare": "5"})", &BattleRatios::fIncreaseDamageRatio, 3, 0, 0},
        {Ring, R"({"im_evolution": "1", "im_rare": "6"})", &BattleRatios::fIncreaseDamageRatio, 2, 0, 0},
    };
    for (const auto& [type, json, ratio, expected, fire, lastOption] : cases) {
        SCOPED_TRACE(json);
        // A new hero for each case keeps the items of earlier cases out of its sums.
        const auto hero = AddHero(kKnight);
        AddItem(type, json, hero);
        Session().CalcAllCP();
        EXPECT_EQ((*hero).*ratio, expected);
        EXPECT_EQ(hero->Special_FireSkill, fire);
        EXPECT_EQ(hero->Special_Stun, lastOption);
    }
}

TEST_F(HeroPowerTest, AnItemBringsItsStatsOptionsBindingAndInsignia) {
    Session().m_hInsigniaTable[1] = Read<InsigniaCode>(R"({"is_avail": "10"})");
    const auto hero = AddHero(kKnight);
    // The option value is in tenths, so 200 is 20 percent more energy and makes the factor 1.2 in
    // the last check.
    AddItem(Shield, R"({"im_evolution": "20", "im_insignia": "1", "im_belong": "9",
                        "im_option_code3": "1007", "im_option_value3": "200"})",
            hero);
    Session().CalcAllCP();

    EXPECT_FLOAT_EQ(hero->fAttackNormal, 1506.25f);    // (200 + 205) × (1 + 0.10 + 0.15) + 1000
    EXPECT_FLOAT_EQ(hero->fDefenceNormal, 150.9375f);  // 125 × 1.15 × 1.05
    EXPECT_FLOAT_EQ(hero->fEnergy, 3300);              // 2500 × 1.2 × 1.1
}

TEST_F(HeroPowerTest, EveryHeroCarriesTheCreaturesGearOnce) {
    const auto hero = AddHero(kKnight);
    AddItem(PellowItem1, R"({"hr_sid": "1", "im_evolution": "10"})");
    Session().CalcAllCP();
    // CalcAllCP has already handled this hero. A second run must not put the creature's item into
    // ITEM_LIST again, or its attack would count twice.
    hero->CalcCP(false, true);

    EXPECT_EQ(hero->ITEM_LIST.size(), 1u);
    EXPECT_FLOAT_EQ(hero->fAttackNormal, 1401.5f);  // (200 + 165) × 1.1 + 1000
    EXPECT_EQ(Session().m_fInceaseDragonAttack, 30);
    EXPECT_EQ(Session().m_fInceaseDragonAttack_Opponent, 0);
}

TEST_F(HeroPowerTest, AMonsterRowIsScaledInACopy) {
    const auto row = Session().GetHeroCode(kKnight);
    // The first factor applies to attack and defence, the second only to attack here: 100 × 3 ×
    // 1.005 = 301.5, but 50 × 3 = 150.
    const auto scaled = row->GetCalcStat(3, 1.005f);
    EXPECT_EQ(scaled->hr_attack_normal, "301.5");
    EXPECT_EQ(scaled->hr_defence_normal, "150");

    // The battle unit reads back seven significant digits, not the float's every digit.
    row->hr_defence_skill = "12.3456789";
    EXPECT_EQ(row->GetCalcStat(3, 1)->hr_defence_skill, "37.03704");
    // Two scaled rows were made by now, and the table's own row still has its 100. Scaling it in
    // place would make each later monster stronger than the last.
    EXPECT_EQ(row->hr_attack_normal, "100");
}

}  // namespace
