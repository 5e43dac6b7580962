/*
 * Feeds server results written as JSON into the session store, then checks what the store holds
 * and what it asked of outside services. Most tests sign in first to lay down a known state, then
 * call the store directly or through Apply, which gathers the rewards that UpdateItem reports.
 * Requests to services such as notifications, achievements and spending are recorded by m_Services
 * as lines of text. Take() hands those lines over and empties the record, so each check sees just
 * what happened since the previous one.
 */
#include <gmock/gmock.h>

#include "data/TimeManager.h"
#include "data/records/player/CPlayerInfoInfoResultData.h"
#include "tests/support/data/RecordingServices.h"
#include "tests/support/data/StoreTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

class SessionResultsTest : public StoreTest {
protected:
    /// Applies an item result and returns its rewards as "category:code x count".
    std::vector<std::string> Apply(std::string_view json) {
        std::vector<std::string> rewards;
        // The callback writes to a local list by reference, so the returned list holds the rewards
        // reported before UpdateItem returns, in the order of reporting.
        Session().UpdateItem(Read<CItemObject>(json), [&](const CommonItemInfo& reward) {
            rewards.push_back(
                fmt::format("{}:{} x {}", ToText(reward.m_ItemCategory), reward.m_nItemCode, reward.m_nItemCount));
        });
        return rewards;
    }

    // As a member it exists before the body of a test runs, and so before SignIn.
    RecordingServices m_Services;
};

TEST_F(SessionResultsTest, PlayerInfoSetsTheClockAndFillsTheStore) {
    // The hero's id of 5000000000 does not fit in 32 bits, so ids must be kept wider on the whole
    // way from the text to the lookup. Item 8 names that hero and ends up in its ITEM_LIST. Item 9
    // names hr_sid 1, which is not the hero listed here, and goes to PELLOW_ITEM_INFO instead.
    SignIn(R"({"PLAYER_INFO": {"pl_logindate": "1800000000"},
               "HERO_INFO": [{"hr_sid": "5000000000", "hr_code": "1004", "hr_level": "3", "hr_grade": "1", "hr_rare": "2"}],
               "ITEM_OBJECT_INFO": [{"im_sid": "8", "im_code": "30001", "hr_sid": "5000000000"},
                                    {"im_sid": "9", "im_code": "40000", "hr_sid": "1"}],
               "DUNGEON_INFO": [{"dn_id": "7", "dn_level": "1", "dn_rate": "2"}]})");

    EXPECT_TRUE(Session().m_bIsLogin);
    EXPECT_EQ(TimeManager::GetCurrentTimestamp(), 1'800'000'000);
    EXPECT_EQ(Session().MEMBER_DATA->server_time, "1800000000");
    const auto hero = Session().GetHeroData(5'000'000'000);
    EXPECT_GT(hero->CP(), 0);
    EXPECT_THAT(hero->ITEM_LIST, testing::Contains(Session().GetItemData(8)));
    EXPECT_THAT(Session().PELLOW_ITEM_INFO, ElementsAre(Session().GetItemData(9)));
    EXPECT_EQ(Session().GetDungeonAreaData(2)->m_nRateSum, 2);
}

TEST_F(SessionResultsTest, PlayerInfoWithoutAProfileSignsNobodyIn) {
    // A result without a player profile throws before the login flag is set. PLAYER_INFO stays
    // non-null even then, so readers of it do not meet a null after a failed sign-in.
    EXPECT_THROW(Session().SetPlayerInfo(CPlayerInfoInfoResultData()), NullError);
    EXPECT_FALSE(Session().m_bIsLogin);
    EXPECT_TRUE(Session().PLAYER_INFO);
}

TEST_F(SessionResultsTest, ResetForgetsThePlayerAndEveryTableButKeepsTheMail) {
    SignIn(R"({"HERO_INFO": [{"hr_sid": "2", "hr_code": "1004"}], "CMS_ENCRYPT_KEY": "key",
               "MAIL_INFO": {"MAIL_LIST": [{"mi_sid": "3"}]}})");
    Session().ResetSession();

    EXPECT_FALSE(Session().m_bIsLogin);
    EXPECT_THAT(Session().HERO_INFO, IsEmpty());
    EXPECT_TRUE(Session().CMS_ENCRYPT_KEY.IsNull());
    // The reset leaves a player object with 1000 coins in place, not a null.
    EXPECT_EQ(Session().PLAYER_INFO->COIN(), 1000);
    EXPECT_THAT(Session().m_hRingTable, IsEmpty());
    EXPECT_THAT(Session().m_hTaticsTable, IsEmpty());
    EXPECT_THAT(Session().m_hPendantTable, IsEmpty());
    EXPECT_THAT(Session().m_hInsigniaTable, IsEmpty());
    EXPECT_THAT(Session().GetLeaderList(), IsEmpty());
    // Mail 3 came with the sign-in above and is still found, so the mail list outlives the
    // session.
    EXPECT_TRUE(Session().GetMailData(3, 0));
}

TEST_F(SessionResultsTest, TotalsAreTakenOverAndGainsReported) {
    SignIn();
    // Fields ending in Ret carry the new total and those ending in Add the change; totals go into
    // the player and changes become rewards. Coins pass 32 bits on both sides. No -1 appears in
    // the JSON: that count comes from a total that arrived without its change. The rewards follow
    // the store's own order, with dust before coins, not the order of the JSON.
    EXPECT_THAT(Apply(R"({"CoinRet": "9000000000", "CoinAdd": "5000000000", "DustRet": "4", "DustAdd": "4",
                          "StoneRet": "6", "CashAdd": "3", "ExpRet": "70", "LevelRet": "11", "TokenRet": "t2"})"),
                ElementsAre("3:7 x 4", "3:2 x 5000000000", "3:5 x -1"));

    const auto player = Session().PLAYER_INFO;
    EXPECT_EQ(player->COIN(), 9'000'000'000);
    EXPECT_EQ(player->STONE(), 6);
    // CashAdd came without CashRet, so cash keeps its 100: a change alone is not added to the
    // total.
    EXPECT_EQ(player->CASH(), 100);
    EXPECT_EQ(player->STRENGTH(), 20);
    EXPECT_EQ(player->pl_level_i(), 11);
    EXPECT_EQ(player->pl_update_token, "t2");
}

TEST_F(SessionResultsTest, HeldResultsAreAppliedBeforeAnyLaterOne) {
    SignIn();
    const auto prize = Read<CItemObject>(R"({"CashRet": "150", "CashAdd": "50"})");
    const auto harvest = Read<CItemObject>(R"({"CashRet": "160", "CashAdd": "10"})");
    // Holding a result changes nothing yet, which is why cash is still 100 after both calls.
    Session().HoldItem(prize);
    Session().HoldItem(harvest);
    EXPECT_EQ(Session().PLAYER_INFO->CASH(), 100);

    // A dig paid after both came back: its total is the newest, and the held ones no longer count.
    Apply(R"({"CashRet": "140", "CashAdd": "-20"})");
    EXPECT_EQ(Session().PLAYER_INFO->CASH(), 140);
    // Both results were used up by the Apply above. Were the prize applied only now, its older
    // total would put cash back to 150.
    Session().TakeHeldItems(prize);
    Session().TakeHeldItems(harvest);
    EXPECT_EQ(Session().PLAYER_INFO->CASH(), 140);

    // Taken in turn, the later one brings the earlier along.
    Session().HoldItem(prize);
    Session().HoldItem(harvest);
    // Results are applied in the order they were held: the prize sets 150, then the harvest sets
    // 160. Taking the prize afterwards finds it gone and does not bring 150 back.
    Session().TakeHeldItems(harvest);
    EXPECT_EQ(Session().PLAYER_INFO->CASH(), 160);
    Session().TakeHeldItems(prize);
    EXPECT_EQ(Session().PLAYER_INFO->CASH(), 160);
}

TEST_F(SessionResultsTest, SpendingIsTrackedEvenWhenTheTotalIsLeftOut) {
    SignIn();
    // The total of -1 is not taken over, so cash stays at 100, but the change of -50 is still
    // tracked as 50 spent under reason 12.
    EXPECT_THAT(Apply(R"({"Reason": "12", "CashRet": "-1", "CashAdd": "-50"})"), IsEmpty());
    EXPECT_EQ(Session().PLAYER_INFO->CASH(), 100);
    EXPECT_THAT(m_Services.Take(), ElementsAre("spend_virtual_currency P12 MoonStone 50"));

    // Cash is a 32-bit amount: a total or change beyond it is as unreadable as any other bad number.
    EXPECT_THAT(
        Apply(R"({"CashRet": "3000000000", "CashAdd": "3000000000", "DustRet": "1", "DustAdd": "-3000000000"})"),
        IsEmpty());
    // 3000000000 is above the 32-bit limit of 2147483647, so neither the total is taken over nor a
    // gain reported. The dust change of -3000000000 likewise yields no reward, though its total of
    // 1 is readable.
    EXPECT_EQ(Session().PLAYER_INFO->CASH(), 100);
    EXPECT_THAT(m_Services.Take(), IsEmpty());
}

TEST_F(SessionResultsTest, StacksAreEditedInPlaceAndVanishWhenUsedUp) {
    SignIn(R"({"ITEM_CONSUMABLE_INFO": [{"im_sid": "1", "im_code": "10101", "im_cnt": "2"},
                                        {"im_sid": "2", "im_code": "10102", "im_cnt": "2"}],
               "STONE_INFO": [{"hr_code": "4", "hs_count": "1"}]})");
    // Both objects are fetched before the update. Reading the new counts through these same
    // pointers shows that the entries were edited and not replaced, which matters to anyone who
    // keeps hold of one.
    const auto stack = Session().GetConsumableItemData(10101);
    const auto stones = Session().GetHeroStone(4);

    // im_cnt is the new count and im_add the change: 2 + 3 gives 5 for item 10101. Item 10102
    // falls to 0, so it leaves the store, and its negative change is not reported. Item 10103 has
    // a change of 0 and is still reported, as x 0.
    EXPECT_THAT(Apply(R"({"StoneList": [{"hr_code": "4", "hs_count": "6", "hs_add": "5"}], "ConsumableRet": [
                          {"im_code": "10101", "im_cnt": "5", "im_add": "3"},
                          {"im_code": "10102", "im_cnt": "0", "im_add": "-2"},
                          {"im_sid": "3", "im_code": "10103", "im_cnt": "0", "im_add": "0"}]})"),
                ElementsAre("5:4 x 5", "2:10101 x 3", "2:10103 x 0"));
    EXPECT_EQ(stack->im_cnt_i(), 5);
    EXPECT_EQ(stones->hs_count, "6");
    EXPECT_FALSE(Session().GetConsumableItemData(10102));
}

TEST_F(SessionResultsTest, AStoredWeaponIsReportedButNotReplaced) {
    SignIn(R"({"ITEM_OBJECT_INFO": [{"im_sid": "8", "im_code": "30001", "im_level": "4"}]})");
    // Weapon 8 is already stored with level 4, and the incoming row has no level. Keeping the
    // stored object preserves that level, while the reward is reported for both weapons.
    EXPECT_THAT(Apply(R"({"WeaponRet": [{"im_sid": "8", "im_code": "30001"}, {"im_sid": "9", "im_code": "30100"}]})"),
                ElementsAre("1:30001 x 1", "1:30100 x 1"));
    EXPECT_EQ(Session().GetItemData(8)->im_level, "4");
    // Weapon 9 is new, so it is stored and also entered as the best item under its code 30100.
    EXPECT_EQ(Lookup(Session().m_hBestItemList, 30100), Session().GetItemData(9));
}

TEST_F(SessionResultsTest, NewHeroesAreMarkedAndExperienceRaisesPower) {
    SignIn();
    Session().AddHeroList(
        ReadList<CHeroData>(R"([{"hr_sid": "2", "hr_code": "1004", "hr_level": "1", "hr_rare": "2"}])"));
    EXPECT_TRUE(Session().IsFirstHero(1004));
    const float power = Session().GetHeroData(2)->CP();

    // Hero 99 is not in the store. Its entry is passed over without stopping the one for hero 2,
    // whose level goes from 1 to 5 and lifts its power.
    Apply(R"({"HeroExpRet": [{"hr_sid": "99", "hr_level": "5"}, {"hr_sid": "2", "hr_level": "5"}],
              "StoneList": [{"hr_code": "1004", "hs_count": "1", "hs_add": "1"}]})");
    EXPECT_GT(Session().GetHeroData(2)->CP(), power);
    EXPECT_FALSE(Session().IsFirstHero(1004));
}

TEST_F(SessionResultsTest, MilestoneQuestsUnlockAchievements) {
    // Quest 1 unlocks at 40 but not at 35, 70 or 0, and quest 2 at 10. Quest 12 unlocks nothing at
    // 10, so a count that is a milestone for one quest need not be one for another.
    for (const auto& [code, count] : {std::pair(1, 35), {1, 40}, {1, 70}, {1, 0}, {12, 10}, {12, 11}, {2, 10}}) {
        Session().SetQuestInfo(Read<CQuestData>(fmt::format(R"({{"qe_code": "{}", "qe_count": "{}"}})", code, count)));
    }
    EXPECT_THAT(m_Services.Take(), ElementsAre("achievement 1 40", "achievement 2 10"));
}

TEST_F(SessionResultsTest, AChestSchedulesItsNotificationUntilItIsOpen) {
    const auto chest = [](int gameType, int64_t openedAt) {
        return Read<CArenaRewardInfo>(
            fmt::format(R"({{"ar_gametype": "{}", "ar_slot": "3", "ar_league": "1", "ar_grade": "2",
                                                       "ar_interval": "100", "ar_opendate": "{}"}})",
                        gameType, openedAt));
    };
    // The chest takes 100 seconds and was opened 40 seconds ago, so its notification is due in 60.
    // The second chest has the same game type and slot with its 100 seconds used up: it is
    // scheduled with 0 left and then cancelled.
    const auto stored = chest(2, kNow - 40);
    Session().SetArenaRewardInfo(stored);
    EXPECT_FALSE(stored->IS_COMPLETE());
    Session().SetArenaRewardInfo(chest(2, kNow - 100));
    Session().SetArenaRewardInfo(chest(1004, kNow));

    EXPECT_THAT(m_Services.Take(),
                ElementsAre("notify 10003 60", "notify 10003 0", "cancel 10003 0", "notify 11004 100"));
    // One entry remains for game type 2, and it is the first object, now complete: a result for a
    // known slot updates the stored chest in place.
    EXPECT_THAT(Session().GetArenaRewardInfo(2), ElementsAre(stored));
    EXPECT_TRUE(stored->IS_COMPLETE());
}

TEST_F(SessionResultsTest, OnlyAChangeOfLeagueIsAnnounced) {
    // The first call only sets the starting league, and the second changes points within league 1.
    // The third moves to league 2 and is the one announced. Points are stored either way, so the
    // last value is 310.
    Session().SetArenaPoint(2, 250, 1);
    Session().SetArenaPoint(2, 280, 1);
    Session().SetArenaPoint(2, 310, 2);
    EXPECT_THAT(m_Services.Take(), ElementsAre("LeagueAlert [115E72]League 2[-]"));
    EXPECT_EQ(Session().GetArenaPoint(2)->ap_point, "310");
    EXPECT_FALSE(Session().GetArenaPoint(3));
}

TEST_F(SessionResultsTest, WonHeroesAreShownOneAfterAnother) {
    Session().ShowHeroRewardList(ReadList<CHeroData>(R"([{"hr_sid": "4"}, {"hr_sid": "6"}])"));
    // Closing a popup brings the next one after a short delay, so time has to run after each
    // close. The loop closes the second popup too, which shows that no third follows.
    for (int popup = 0; popup < 2; ++popup) {
        Invoke(m_Services.m_OnClose);
        RunSeconds(0.3f);
    }
    EXPECT_THAT(m_Services.Take(), ElementsAre("hero 4 1 of 2", "hero 6 2 of 2"));
}
