#include "server/storage/ProvedSessions.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "server/storage/Database.h"
#include "server/storage/Members.h"
#include "server/storage/Secrets.h"
#include "tests/support/engine/TempFolder.h"

using namespace server;

namespace {

constexpr size_t kMost = 8;
constexpr int kPlayers = static_cast<int>(kMost) - 1;
constexpr int kNewcomers = 200;
constexpr const char* kProvider = "guest";

// A device token or a session's key as the server hands it out, made from a number so that each run is the same.
std::string Key(int owner) {
    return Fingerprint(fmt::format("key {}", owner));
}

/// What the table is asked: whether it knows the key of player or newcomer `owner`, and to remember it as proved.
struct Table {
    std::function<bool(int owner)> m_Knows;
    std::function<void(int owner)> m_Prove;
};

/// Players who fill all the table but one place prove their keys over and over, and between each of their rounds a
/// newcomer comes, one account after another as from a crowd that registers. How many times a player's key was
/// gone when they came back.
int PlayersPushedOut(const Table& table) {
    for (int player = 0; player < kPlayers; ++player) table.m_Prove(player);
    int pushedOut = 0;
    for (int newcomer = kPlayers; newcomer < kPlayers + kNewcomers; ++newcomer) {
        table.m_Prove(newcomer);
        for (int player = 0; player < kPlayers; ++player) {
            pushedOut += !table.m_Knows(player);
            table.m_Prove(player);
        }
    }
    return pushedOut;
}

// A crowd of newcomers, each given a device token, never pushes out the device of an account that has been proved
// since the last of them came: the one forgotten to make room is the one proved longest ago, the newcomer before.
TEST(ProvedSessionsTest, NewcomersPushOutTheDeviceProvedLongestAgo) {
    ProvedSessions proved(kMost);
    const auto account = [](int owner) { return fmt::format("account {}", owner); };
    EXPECT_EQ(
        PlayersPushedOut({
            .m_Knows = [&](int owner) { return proved.KnowsDevice(kProvider, account(owner), Key(owner)); },
            .m_Prove = [&](int owner) { proved.RememberDevice(kProvider, account(owner), Fingerprint(Key(owner))); },
        }),
        0);
    // The last newcomer is kept, and the one before it was forgotten for it.
    EXPECT_TRUE(proved.KnowsDevice(kProvider, account(kPlayers + kNewcomers - 1), Key(kPlayers + kNewcomers - 1)));
    EXPECT_FALSE(proved.KnowsDevice(kProvider, account(kPlayers + kNewcomers - 2), Key(kPlayers + kNewcomers - 2)));
}

// The same for the members' sessions, which a crowd that signs in to accounts of its own would otherwise push out.
TEST(ProvedSessionsTest, NewSessionsPushOutTheSessionProvedLongestAgo) {
    ProvedSessions proved(kMost);
    EXPECT_EQ(PlayersPushedOut({
                  .m_Knows = [&](int owner) { return proved.Knows(1 + owner, Key(owner)); },
                  .m_Prove = [&](int owner) { proved.Remember(1 + owner, Fingerprint(Key(owner))); },
              }),
              0);
    EXPECT_TRUE(proved.Knows(kPlayers + kNewcomers, Key(kPlayers + kNewcomers - 1)));
    EXPECT_FALSE(proved.Knows(kPlayers + kNewcomers - 1, Key(kPlayers + kNewcomers - 2)));
}

}  // namespace

// A restart that finds more devices on record than it remembers forgets those that came longest ago, not those given
// their token first: a player who comes every day with an old token outlasts newcomers who came once.
TEST(ProvedSessionsTest, ARestartRemembersTheDevicesThatCameLatest) {
    TempFolder folder;
    Database database(folder.Path() + "/server.db");
    ProvedSessions proved(2);
    Members members(database, &proved);
    for (const char* account : {"player", "first newcomer", "second newcomer"}) {
        members.AddCredential(kProvider, account, {.m_nMember = members.Add(account), .m_strPasswordHash = "hash"});
    }
    const std::string player = members.AddDeviceToken(kProvider, "player", 100);
    const std::string first = members.AddDeviceToken(kProvider, "first newcomer", 200);
    const std::string second = members.AddDeviceToken(kProvider, "second newcomer", 300);
    ASSERT_TRUE(members.HoldsDeviceToken(kProvider, "player", player, 400));

    ProvedSessions restarted(2);
    Members(database, &restarted).RecallDeviceTokens();
    EXPECT_TRUE(restarted.KnowsDevice(kProvider, "player", player));
    EXPECT_TRUE(restarted.KnowsDevice(kProvider, "second newcomer", second));
    EXPECT_FALSE(restarted.KnowsDevice(kProvider, "first newcomer", first));
}
