/*
 * Checks how player records turn their text fields into answers, from deck slots and item codes to
 * chest states and dungeon order. Members hold text as it was read, so several cases set
 * unreadable text such as "x" beside numbers at the two sides of a limit. The deck test signs in
 * first and puts its hero into the session, since the use count is written to the hero found
 * there.
 */
#include "data/records/player/CArenaRewardInfo.h"
#include "data/records/player/CSpecialDungeonInfo.h"
#include "tests/support/data/StoreTest.h"

namespace {

using RecordsTest = StoreTest;

TEST_F(RecordsTest, ADeckClearsOnlyTheFirstPositionOfAHeroAndCountsEveryOne) {
    SignIn();
    const auto hero = Session().HERO_INFO[9] = MakeShared<CHeroData>();
    CHeroDeckData deck;
    deck.Create(eGameType::MainPVP, "9");
    deck.hr_sid2 = deck.hr_sid5 = "9";
    deck.hr_sid3 = "404";
    deck.CalcHeroUseCount();
    // Slots 2 and 5 make the two uses. The leader is hero 9 as well, but hd_leader is not a slot
    // and adds nothing.
    EXPECT_EQ(hero->nHeroUseCount, 2);

    deck.ClearSID(9);
    EXPECT_TRUE(deck.ContainsSID(9));
    EXPECT_EQ(Json::Write(deck),
              R"({"hd_sid":null,"mb_sid":"5","sv_sid":"1","hd_type":"2","hr_sid1":"0","hr_sid2":"0","hr_sid3":"404",)"
              R"("hr_sid4":"0","hr_sid5":"9","hr_sid6":"0","hd_date":"1799982000","hd_cp":"0","hd_leader":"9"})");
}

TEST_F(RecordsTest, SelectingAHeroThatIsInUseTurnsItsCellRed) {
    CHeroData hero;
    hero.hr_sid = "9";
    std::vector<bool> marks;
    const auto setRed = [&](bool red) { marks.push_back(red); };

    EXPECT_TRUE(hero.Select(true, setRed));
    EXPECT_TRUE(marks.empty());
    hero.hr_second = "10";
    EXPECT_TRUE(hero.IsSelectable());
    // A hero in use gives false both ways, yet stays selected after the first call. The callback
    // gets the same flag as the call, so deselecting takes the red off again.
    EXPECT_FALSE(hero.Select(true, setRed));
    EXPECT_TRUE(hero.m_bSelect);
    EXPECT_FALSE(hero.Select(false, setRed));
    EXPECT_EQ(marks, (std::vector{true, false}));
}

TEST_F(RecordsTest, AConsumablesCodeSaysWhatItIs) {
    using enum eConsumableType;
    // Codes 10701 to 10899 are special and exchangers, 10900 to 10950 are special only, and at
    // 10951 exchangers begin again.
    const std::tuple<int, eConsumableType, bool> cases[] = {{10700, Normal, false},  {10701, Special, true},
                                                            {10899, Special, true},  {10900, Special, false},
                                                            {10950, Special, false}, {10951, Special, true}};
    for (const auto& [code, type, exchanger] : cases) {
        CConsumableItemData item;
        item.set_im_code_i(code);
        EXPECT_EQ(item.ITEM_TYPE(), type) << code;
        EXPECT_EQ(item.IsExchanger(), exchanger) << code;
    }
}

TEST_F(RecordsTest, NumberedMembersAreCheckedAtBothEnds) {
    const auto area = Read<CDungeonAreaData>(R"({"dn_area_reward_level": "3", "dn_area_reward2": "3"})");
    EXPECT_TRUE(area->IsReceiveReward(2));
    EXPECT_FALSE(area->IsReceiveReward(3));
    EXPECT_EQ(area->GetRewardValue(4), -1);

    const auto village = Read<CVillageData>(R"({"vl_carrot_value1": "4", "vl_carrot_date9": "5000000000"})");
    EXPECT_EQ(village->GetCarrotValue(1), 4);
    EXPECT_EQ(village->GetCarrotDate(9), 5'000'000'000);
    EXPECT_EQ(village->GetCarrotValue(0) + village->GetCarrotDate(10), 0);
}

TEST_F(RecordsTest, AnArenaChestIsFullThenOpeningThenOpen) {
    struct Case {
        const char* league;
        const char* gotAt;
        const char* openedAt;
        int64_t now;
        bool full, opening, open;
    };
    // The chest opens at 200 + 60 = 260, so 259 is too early. It is full once the got date has
    // reached the opened date, equal dates included, and opening before that or when the got date
    // is unreadable. League 0 or "x" means no chest, whatever the dates.
    const Case cases[] = {
        {"0", "100", "200", 1000, false, false, false}, {"x", "100", "200", 1000, false, false, false},
        {"1", "100", "200", 259, false, true, false},   {"1", "100", "200", 260, false, true, true},
        {"2", "200", "200", 1000, true, false, false},  {"2", "300", "200", 1000, true, false, false},
        {"3", "x", "200", 259, false, true, false},
    };
    for (const Case& test : cases) {
        CArenaRewardInfo chest;
        chest.ar_league = test.league;
        chest.ar_getdate = test.gotAt;
        chest.ar_opendate = test.openedAt;
        chest.ar_interval = "60";
        SCOPED_TRACE(
            fmt::format("league {} got {} opened {} now {}", test.league, test.gotAt, test.openedAt, test.now));
        EXPECT_EQ(chest.IS_FULL(), test.full);
        EXPECT_EQ(chest.IS_OPNING(), test.opening);
        EXPECT_EQ(chest.IsCompleteAt(test.now), test.open);
    }
}

TEST_F(RecordsTest, TheSpecialDungeonThatOpensFirstComesFirstAndTiesKeepTheirSlots) {
    const auto schedule = Read<CSpecialDungeonInfo>(R"({"sd_type1": "4", "sd_type2": "7", "sd_type3": "2",
        "sd_type4": "x", "sd_date1": "500", "sd_date2": "0", "sd_date3": "x", "sd_date4": "500"})");
    std::vector<std::pair<int, int64_t>> slots;
    for (const auto& slot : schedule->GetDataList()) slots.emplace_back(slot.sd_type_i, slot.sd_date_i);
    // An unreadable date counts as -1 and so sorts before 0. Slots 1 and 4 tie at 500 and keep
    // their order, and the record keeps its "x".
    EXPECT_EQ(slots, (std::vector<std::pair<int, int64_t>>{{2, -1}, {7, 0}, {4, 500}, {-1, 500}}));
    EXPECT_EQ(schedule->sd_date3, "x");
}

}  // namespace
