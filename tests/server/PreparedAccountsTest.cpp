#include "tests/support/data/StoreTest.h"
#include "tests/support/server/TestClient.h"
#include "tests/support/server/TestServer.h"

namespace {

using PreparedAccountsTest = StoreTest;

// The store logs an error for a member that is absent or a code that has no row, which fails the test.
TEST_F(PreparedAccountsTest, TheClientTakesThemInAndCanFieldTheirDecks) {
    struct Case {
        const char* kind;
        int level;
        size_t deckSize;
    };
    TestServer host;
    for (const Case& account : {Case{"beginner", 1, 2}, Case{"veteran", 40, 6}}) {
        TestClient client(host.Url());
        client.SignIn(host.Prepare(account.kind));
        SessionData& store = SessionData::Instance();
        store.CONFIG_DATA = MakeShared<CConfigInfoResult_Data>(client.Ok<CConfigInfo>());
        store.SetPlayerInfo(client.PlayerInfo());

        EXPECT_EQ(store.PLAYER_INFO->pl_level_i(), account.level);
        EXPECT_TRUE(store.GetDungeonCode(Util::ToInt(store.CONFIG_DATA->MAX_DUNGEON, 0)));
        const auto deck = store.GetHeroDeckList(eGameType::Dungeon, eHeroSort::None, false, false);
        EXPECT_EQ(deck.size(), account.deckSize);
        for (const auto& hero : deck) EXPECT_GT(hero->CP(), 0);
    }
}

}  // namespace
