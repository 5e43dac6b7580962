/*
 * Tries the questions that screens put to the session: sorted lists, icons, names, option texts,
 * level progress and area stars. A test plants records or table rows, asks, and compares the whole
 * answer. Several cases aim at bad input, such as lost heroes, erased rows or text that isn't a
 * number, where the session must answer with a fallback. Some loops depend on the order of their
 * cases, because the session or its records keep state from one to the next.
 */
#include <gmock/gmock.h>

#include "tests/support/data/StoreTest.h"
#include "tests/support/engine/ExpectedErrors.h"

using testing::ElementsAre;

namespace {

// Lets a failed comparison print the order as plain numbers.
std::vector<int64_t> Serials(const RecordList<CHeroData>& heroes) {
    std::vector<int64_t> serials;
    for (const auto& hero : heroes) serials.push_back(hero->hr_sid_i());
    return serials;
}

}  // namespace

using SessionQueriesTest = StoreTest;

TEST_F(SessionQueriesTest, ADeckListMarksItsLeaderAndSkipsLostHeroes) {
    SignIn(
        R"({"HERO_INFO": [{"hr_sid": "2", "hr_code": "1004", "hr_level": "1"}, {"hr_sid": "3", "hr_code": "2000", "hr_level": "9"}],
               "DECK_INFO": [{"hd_type": "1", "hd_leader": "2", "hr_sid1": "2", "hr_sid2": "0", "hr_sid3": "77",
                              "hr_sid4": "3", "hr_sid5": "0", "hr_sid6": "0"}]})");
    ExpectedErrors errors;
    // The last argument puts the leader first: hero 2 leads at level 1, ahead of hero 3 at level
    // 9. Without it the level decides. Serial 77 belongs to no hero and is skipped with an error,
    // while a 0 is just an empty place.
    EXPECT_THAT(Serials(Session().GetHeroDeckList(eGameType::Dungeon, eHeroSort::LV, false, true)), ElementsAre(2, 3));
    EXPECT_THAT(Serials(Session().GetHeroDeckList(eGameType::Dungeon, eHeroSort::LV, false, false)), ElementsAre(3, 2));
    EXPECT_TRUE(errors.Contain("Hero Not Found!"));

    const auto arenaDeck = Session().GetHeroDeck(eGameType::MainPVP);
    Session().SetHeroDeck(eGameType::MainPVP, Session().GetHeroDeck(eGameType::Dungeon));
    // The deck is copied into the record already held, so pointers to it stay good, but the leader
    // isn't taken along. Hero 3 is now in two decks.
    EXPECT_EQ(arenaDeck->hr_sid4, "3");
    EXPECT_EQ(arenaDeck->hd_leader, "0");
    EXPECT_EQ(Session().GetHeroUseCount(3), 2);
}

TEST_F(SessionQueriesTest, HeroesSortByTheirKeyThenByTheTieBreak) {
    Session().m_hHeroTable[1] = Read<HeroCode>(R"({"hr_position": "3"})");
    Session().m_hHeroTable[2] = Read<HeroCode>(R"({"hr_position": "1"})");
    // The serials differ only beyond the digits of a float.
    constexpr int64_t kFirst = 1 << 26;
    RecordList<CHeroData> heroes;
    for (const auto& [code, power, defence] : {std::tuple("2", 30, 1), {"1", 20, 9}, {"2", 10, 5}}) {
        const auto& hero = heroes.emplace_back(MakeShared<CHeroData>());
        // The list has already grown by this hero, hence the minus one. Near 1 << 26 a float moves
        // in steps of 8, so a comparison by float would see these three serials as equal.
        hero->hr_sid = ToText(kFirst + Count(heroes) - 1);
        hero->hr_code = code;
        hero->CP_Cache = power;
        hero->DP_Cache = defence;
    }
    const std::pair<eHeroSort, std::array<int, 3>> cases[] = {
        {eHeroSort::CP, {0, 1, 2}},         {eHeroSort::DT, {2, 1, 0}}, {eHeroSort::POSITION, {2, 0, 1}},
        {eHeroSort::TP_REVERSE, {1, 0, 2}}, {eHeroSort::LV, {0, 2, 1}}, {eHeroSort::POSITION_LEADERS, {0, 2, 1}},
    };
    for (const auto& [order, expected] : cases) {
        // The numbers are offsets from kFirst. DT puts the newest serial first. POSITION puts the
        // two heroes at position 1 before the one at position 3, and the newer of the two leads.
        EXPECT_THAT(Serials(Session().SortHero(heroes, order)),
                    ElementsAre(kFirst + expected[0], kFirst + expected[1], kFirst + expected[2]))
            << ToText(order);
    }
}

TEST_F(SessionQueriesTest, ItemsSortByWholeSerialsAndWornOnesWinTies) {
    SignIn();
    auto items = ReadList<CItemData>(R"([{"im_sid": "67108864", "im_code": "30001", "hr_sid": "4"},
                                         {"im_sid": "67108865", "im_code": "30001"}])");
    // By date the higher serial wins although the two differ by one; by level they tie, and the
    // worn item comes first.
    EXPECT_EQ(SessionData::SortItem(items, eItemSort::DT).front()->im_sid, "67108865");
    EXPECT_EQ(SessionData::SortItem(items, eItemSort::LV).front()->im_sid, "67108864");
}

TEST_F(SessionQueriesTest, IconsFollowTheItemCode) {
    Session().m_hConsumableItemTable[10705] = Read<ConsumableItemCode>(R"({"im_desc_type": "10020"})");
    // Makes sure that this code has no row, so that its icon is the fallback Items_10999.
    Session().m_hConsumableItemTable.erase(10706);
    const std::tuple<int, int, int, const char*> cases[] = {
        {30101, 12, 3, "Bow_G7"},        {30001, 13, 3, "Armor_G12"},   {30100, 1005, 6, "Weapon_1005_1"},
        {30100, 1005, 5, "Weapon_1005"}, {4, 0, 1, "Icon_TobbleStone"}, {6, 0, 1, "Unknown(6)"},
        {10705, 0, 0, "Items_10020"},    {10706, 0, 0, "Items_10999"},  {10101, 0, 0, "Items_10101"},
    };
    for (const auto& [code, costume, grade, icon] : cases) EXPECT_EQ(Session().GetItemIcon(code, costume, grade), icon);
}

TEST_F(SessionQueriesTest, NamesFollowTheItemCodeAndItsCostume) {
    const auto name = [](int code, int costume, int rarity) {
        const auto item = MakeShared<CItemData>();
        item->set_im_code_i(code);
        item->set_im_rare_i(rarity);
        item->im_costume = ToText(costume);
        return Session().GetItemName(item, false);
    };
    // Each language joins the grade and the kind in its own order, with or without a space.
    const std::pair<LanguageType, const char*> joined[] = {{LanguageType::Japanese, "普通の剣"},
                                                           {LanguageType::Russian, "Меч селянина"},
                                                           {LanguageType::English, "Plain Sword"}};
    Session().LoadLocalSetting();  // where the chosen language is kept
    for (const auto& [language, expected] : joined) {
        Session().LOCAL_LANGUAGE->LANGUAGE = language;
        // The texts are those of the language loaded last, so a new choice needs the table loaded
        // again. English stands last in the list because the names expected below are English.
        Session().LoadStringTable();
        EXPECT_EQ(name(30100, 2, 1), expected);
    }
    EXPECT_EQ(name(30100, 1000, 6), Session().GetString("ITEM_GRADE_1000_1"));
    EXPECT_EQ(name(30200, 999, 1), "");
    EXPECT_EQ(Session().GetItemName(2), "Gold");
    EXPECT_EQ(Session().GetItemName(6), "Unknown(6)");
    EXPECT_EQ(SessionData::GetTierName(6, 1, true), "UR[00ff00]?[-]");
    EXPECT_EQ(SessionData::GetTierName(7), "");
}

TEST_F(SessionQueriesTest, OptionValuesRoundHalfToEvenBeforeTheyAreDivided) {
    const auto row =
        Read<ItemOptionCode>(R"({"im_option_name_en": "Luck", "im_option_unit": "%", "im_option_divid": "10"})");
    // The four codes share one row, so the change of divisor further down reaches them all; only
    // the colour depends on the code.
    for (const int code : {1100, 1101, 3999, 4000}) Session().m_hItemOptionTable[code] = row;
    EXPECT_EQ(Session().GetItemOptionName(1100, 25), "[ffffff]Luck +2.5%[-]");
    // 2.5 rounds to 2 and 3.5 to 4, giving 0.2 and 0.4. Dividing first would show 0.25 and 0.35.
    EXPECT_EQ(Session().GetItemOptionName(1101, 2.5f), "[00ee00]Luck +0.2%[-]");
    EXPECT_EQ(Session().GetItemOptionName(3999, 3.5f), "[ffff00]Luck +0.4%[-]");
    EXPECT_EQ(Session().GetItemOptionName(4000, 100), "[00ee00]Luck +10%[-]");
    EXPECT_EQ(Session().GetItemOptionName(0, 1), "No option");

    row->im_option_divid = "3";
    EXPECT_EQ(Session().GetItemOptionName(1100, 10), "[ffffff]Luck +3.333333%[-]");
}

TEST_F(SessionQueriesTest, LevelProgressIsZeroOutsideTheTable) {
    SignIn(R"({"PLAYER_INFO": {"pl_exp": "150"}})");
    Session().m_hLevelTable[9]->hr_level_exp = "100";
    Session().m_hLevelTable[10]->hr_level_exp = "300";
    // The fields are the span 300 − 100, the 150 − 100 gained within it, and that share in
    // percent.
    EXPECT_THAT(Session().GetLevelProgress(), testing::FieldsAre(200, 50, 25));
    Session().m_hLevelTable.erase(9);
    EXPECT_THAT(Session().GetLevelProgress(), testing::FieldsAre(0, 0, 0));
}

TEST_F(SessionQueriesTest, AreaStarsCountTheDifficultyWhoseBoxesAreOnOffer) {
    SignIn(
        R"({"DUNGEON_INFO": [{"dn_id": "1", "dn_level": "2", "dn_rate": "2"}, {"dn_id": "2", "dn_level": "1", "dn_rate": "1"},
                                {"dn_id": "7", "dn_level": "2", "dn_rate": "3"}]})");
    const auto area = Session().GetDungeonAreaData(1);
    area->dn_area_level = "2";
    // With difficulty 2 on offer only the 2 stars of dungeon 1 count. Dungeon 7 has 3 at the same
    // difficulty but is left out, or the sum would be 5. With difficulty 1 the sum is 6, more than
    // the 2 + 1 on record.
    for (const auto& [rewardLevel, stars] : {std::pair("1", 6), {"2", 2}, {"3", 0}}) {
        area->dn_area_reward_level = rewardLevel;
        Session().MakeDungeonStarSumTable(0);
        EXPECT_EQ(area->m_nRateSum, stars);
        EXPECT_EQ(Session().GetDungeonStarRateSum(1), stars);
    }

    ExpectedErrors errors;
    // An unknown dungeon gives a record with no stars, never null. The lookup logs one error, and
    // making the table again must not add another.
    EXPECT_EQ(Session().GetDungeonData(99999)->dn_rate, "0");
    Session().MakeDungeonStarSumTable(0);
    EXPECT_EQ(Count(errors.Lines()), 1);
}

TEST_F(SessionQueriesTest, TheCreaturesSkillsGoByCode) {
    CPlayerInfoResultData_PlayerInfo player;
    player.SetTobbleSkillLevel(*Read<CTobbleSkillInfo>(R"({"pl_tobble_mainskill": "3", "pl_tobble_skill14": "8"})"));
    // Code 100 stands for the main skill; the others go by their number, and one not in the reply
    // is at level 0.
    EXPECT_EQ(player.GetTobbleSkillLevel(100), 3);
    EXPECT_EQ(player.GetTobbleSkillLevel(14), 8);
    EXPECT_EQ(player.GetTobbleSkillLevel(15), 0);
    EXPECT_EQ(player.COIN(), 1000);
}

TEST_F(SessionQueriesTest, TheHighestAreaIsLookedForUntilItIsFound) {
    const auto config = Session().CONFIG_DATA;
    // The order matters: a failed search gives 0 and isn't remembered, but once stage 13 has given
    // area 3, that answer stays even for stage 1.
    for (const auto& [stage, area] : {std::pair("99999", 0), {"13", 3}, {"1", 3}}) {
        config->MAX_DUNGEON = stage;
        EXPECT_EQ(config->GetMaxAreaCode(), area);
    }
}

TEST_F(SessionQueriesTest, ATableVersionThatIsNotANumberIsNewerThanAny) {
    CConfigInfoResult_Data config;
    // Text that can't be read as a number becomes the largest version, so it never looks older
    // than a stored one.
    for (const auto& [text, version] : {std::pair("126", 126u), {"127", 127u}, {"", UINT32_MAX}, {"new", UINT32_MAX}}) {
        config.TEXTASSET_VERSION = text;
        EXPECT_EQ(config.GetTextAssetVersion(), version) << text;
    }
}
