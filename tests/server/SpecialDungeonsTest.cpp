/*
 * Plays special dungeon battles through the client against a server whose player is the "veteran"
 * one, then checks the rules behind them directly. A battle takes two requests: a start naming a
 * hero, then a result carrying the token found in the player's state at that moment. The fixture
 * builds both requests, and the tests chain them to follow level, progress, coins and closed
 * dungeons.
 */
#include "data/rules/SpecialDungeonRules.h"
#include "data/tables/rows/HeroCode.h"
#include "protocol/requests/SpecialDungeonRequests.h"
#include "server/player/Player.h"
#include "tests/support/server/ServerTest.h"

using namespace server;

namespace {

constexpr const char* kClosed = "IDS_ERROR_SPECIAL_DUNGEON_CLOSED";

struct SpecialDungeonsTest : ServerTest {
    SpecialDungeonsTest() : ServerTest("veteran") {}

    TestClient::Fields Start(int dungeon, bool admitted = true) {
        Text serial;
        // The last hero whose admission equals `admitted` wins, so passing false picks one that
        // the dungeon's mode turns away. If none matches, the serial stays empty.
        Edit([&](Player& player) {
            for (const auto& hero : player.Heroes()) {
                const auto row = player.Tables().GetHeroCode(AsInt(hero->hr_code));
                if (SpecialDungeonRules::Admits(SpecialDungeonRules::ModeOf(dungeon), *row) == admitted)
                    serial = hero->hr_sid;
            }
        });
        return {{"m_nDungeonType", dungeon}, {"m_strHeroList", serial}, {"m_nCP", 1}};
    }

    TestClient::Fields Victory(int dungeon) {
        // A result names its dungeon with 10000 added, so dungeon 2 is sent as 10002. The token is
        // read afresh on each call, so build this after the start it belongs to.
        return {{"m_nDungeonType", 10000 + dungeon}, {"m_nToken", State().PLAYER_INFO->pl_update_token}};
    }

    CSpecialGameResultInfoResultData Win(int dungeon) {
        EXPECT_EQ(m_Client.Ok<CStartSpecialDungeonInfo>(Start(dungeon)).HERO_LIST.size(), 3u);
        return m_Client.Ok<CSpecialGameResultInfo>(Victory(dungeon));
    }
};

TEST_F(SpecialDungeonsTest, FiveWinsEndARoundAndAnotherDungeonOpensAfterARest) {
    const int64_t coins = Balance(eItemType::Coin);
    for (int step = 1; step <= 4; ++step) EXPECT_EQ(Win(1).SPECIAL_DUNGEON_LEVEL->sd_level_progress, ToText(step));
    const auto last = Win(1);
    // Four wins pay 200 more each time and the fifth pays 6000, which makes 12000 in all.
    EXPECT_EQ(Balance(eItemType::Coin) - coins, 1200 + 1400 + 1600 + 1800 + 6000);
    EXPECT_EQ(last.ITEM_RESULT->ConsumableRet.size(), 3u);
    EXPECT_EQ(last.SPECIAL_DUNGEON_LEVEL->sd_level_level, "6");
    EXPECT_EQ(last.SPECIAL_DUNGEON_LEVEL->sd_level_progress, "0");

    const int next = AsInt(last.SPECIAL_DUNGEON_DATA->sd_type1);
    EXPECT_THAT(next, testing::AnyOf(5, 6, 7, 8));
    EXPECT_EQ(m_Client.Error<CStartSpecialDungeonInfo>(Start(1)), kClosed);
    // The next dungeon is already named here but stays shut until the clock has moved on three
    // hours.
    EXPECT_EQ(m_Client.Error<CStartSpecialDungeonInfo>(Start(next)), kClosed);
    m_Server.Advance(3 * 60 * 60);
    EXPECT_EQ(m_Client.Error<CStartSpecialDungeonInfo>(Start(next)), "");
}

TEST_F(SpecialDungeonsTest, RefusesTheWrongHeroesAndAResultWithoutABattle) {
    EXPECT_EQ(m_Client.Error<CStartSpecialDungeonInfo>(Start(2, false)), "IDS_ERROR_SPECIAL_DUNGEON_HERO");
    EXPECT_EQ(m_Client.Error<CSpecialGameResultInfo>(Victory(2)), "IDS_ERROR_NO_BATTLE");
    Win(2);
    // The win above used up its battle, so a second result finds none.
    EXPECT_EQ(m_Client.Error<CSpecialGameResultInfo>(Victory(2)), "IDS_ERROR_NO_BATTLE");
}

TEST_F(SpecialDungeonsTest, GivingUpLowersTheLevelAndClosesTheSlot) {
    Win(3);
    const TestClient::Fields giveUp = {{"m_nDungeonType", 10003}, {"m_nResult", 100}};
    const auto reply = m_Client.Ok<CSpecialGameResultInfo>(giveUp);
    EXPECT_EQ(reply.SPECIAL_DUNGEON_LEVEL->sd_level_level, "1");
    EXPECT_EQ(reply.SPECIAL_DUNGEON_LEVEL->sd_level_progress, "0");
    EXPECT_EQ(m_Client.Error<CSpecialGameResultInfo>(giveUp), kClosed);
}

TEST(SpecialDungeonRulesTest, EnemiesAndRewardsGrowWithTheLevel) {
    EXPECT_EQ(SpecialDungeonRules::EnemyLevel(100), 310);
    EXPECT_EQ(SpecialDungeonRules::EnemyLevel(101), 313);
    // Growth is not even: three a level from 310 would give only 340 here.
    EXPECT_EQ(SpecialDungeonRules::EnemyLevel(110), 423);

    const auto listed = [](int level, int step) {
        std::string text;
        for (const auto& reward : SpecialDungeonRules::Rewards(11301, level, step)) {
            text += fmt::format("{}x{} ", reward.code, reward.count);
        }
        return text;
    };
    // Each reward is written as code, "x", count and a space, so the order of the rewards and the
    // trailing space count too.
    EXPECT_EQ(listed(5, 5), "11301x6 11002x5 2x6000 5x4500 ");
    EXPECT_EQ(listed(120, 5), "11301x18 10790x1 2x75000 5x39000 ");
    EXPECT_EQ(listed(160, 2), "11301x15 11001x2 2x33000 5x17000 ");
}

}  // namespace
