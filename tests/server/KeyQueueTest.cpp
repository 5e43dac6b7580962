#include "server/frame/KeyQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace server;
using namespace std::chrono_literals;

namespace {

// Long enough that nobody in these tests gives up waiting.
constexpr auto kPatience = 60s;

/// One key at a time, held by `m_strHolding`, while the others come one after another and wait for it.
struct LineCase {
    const char* m_strName;
    size_t m_nInLine;
    /// Holders that had a key before, the longest ago first.
    std::vector<std::string> m_HadKeys;
    std::string m_strHolding;
    std::vector<std::string> m_Arrivals;
    /// Whom the key goes to once it is free, in turn.
    std::vector<std::string> m_Served;
    std::vector<std::string> m_TurnedAway;
};

class KeyLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(KeyLineTest, TheKeyGoesToWhoHadOneLongestAgo) {
    const LineCase& line = GetParam();
    KeyQueue keys(1, line.m_nInLine, kPatience);
    for (const std::string& holder : line.m_HadKeys) {
        ASSERT_TRUE(keys.Enter(holder));
        keys.Leave();
    }
    ASSERT_TRUE(keys.Enter(line.m_strHolding));

    std::mutex lock;
    std::vector<std::string> served;
    std::vector<std::string> turnedAway;
    const auto answered = [&] {
        const std::lock_guard guard(lock);
        return turnedAway.size();
    };
    std::vector<std::thread> waiting;
    for (const std::string& holder : line.m_Arrivals) {
        waiting.emplace_back([&keys, &lock, &served, &turnedAway, &holder] {
            const bool entered = keys.Enter(holder);
            const std::lock_guard guard(lock);
            (entered ? served : turnedAway).push_back(holder);
            if (entered) keys.Leave();
        });
        // Each arrives once the one before has its place in line or has been told to come back.
        const size_t arrived = waiting.size();
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (keys.Waiting() + answered() < arrived && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::yield();
        }
    }
    keys.Leave();
    for (std::thread& thread : waiting) thread.join();

    EXPECT_EQ(served, line.m_Served);
    EXPECT_EQ(turnedAway, line.m_TurnedAway);
}

INSTANTIATE_TEST_SUITE_P(
    KeyQueue, KeyLineTest,
    testing::Values(
        // A crowd that signs in over and over to a few accounts keeps the line full; another account passes it, and
        // the one whose account had a key last is told to come back.
        LineCase{"ANewcomerPassesACrowdThatKeepsComingBack",
                 2,
                 {"crowd b", "crowd a"},
                 "crowd a",
                 {"crowd a", "crowd b", "newcomer"},
                 {"newcomer", "crowd b"},
                 {"crowd a"}},
        // Different accounts that had no key lately, as after a restart, are served as they came, and a full line
        // turns away whoever comes next.
        LineCase{"ACrowdOfDifferentAccountsInArrivalOrder",
                 3,
                 {},
                 "first",
                 {"second", "third", "fourth", "fifth"},
                 {"second", "third", "fourth"},
                 {"fifth"}},
        // Among those who had keys, the one that had it longest ago goes first, whenever it came.
        LineCase{"WhoHadAKeyLongestAgoGoesFirst",
                 3,
                 {"old", "middle", "recent"},
                 "holder",
                 {"recent", "middle", "old"},
                 {"old", "middle", "recent"},
                 {}},
        // Two sign-ins to one account: once the first has its key, the second waits behind another account.
        LineCase{"ASecondSignInToAnAccountWaitsBehindAnother",
                 3,
                 {},
                 "holder",
                 {"twice", "twice", "once"},
                 {"twice", "once", "twice"},
                 {}},
        // A newcomer that ranks no better than the last in line is told to come back, and the line is kept.
        LineCase{"ANewcomerThatHadAKeyLatelyIsTurnedAway",
                 2,
                 {"early", "late"},
                 "holder",
                 {"early", "late", "holder"},
                 {"early", "late"},
                 {"holder"}}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.m_strName); });

// A holder is forgotten once as many others have had keys since, so that the memory stays bounded, and then ranks
// with those that never had one.
TEST(KeyQueueTest, ForgetsTheHoldersOfTheOldestKeys) {
    KeyQueue keys(1, 1, kPatience);
    ASSERT_TRUE(keys.Enter("forgotten"));
    keys.Leave();
    for (size_t holder = 0; holder < KeyQueue::kRemembered; ++holder) {
        ASSERT_TRUE(keys.Enter("holder " + std::to_string(holder)));
        keys.Leave();
    }
    ASSERT_TRUE(keys.Enter("holder 0"));
    std::atomic<int> answered = 0;
    const auto enter = [&](const char* holder, bool& served) {
        served = keys.Enter(holder);
        ++answered;
        if (served) keys.Leave();
    };
    bool forgottenServed = false;
    bool neverServed = false;
    std::thread forgotten(enter, "forgotten", std::ref(forgottenServed));
    while (keys.Waiting() == 0) std::this_thread::yield();
    // It came first, and whoever never had a key ranks no better and is told to come back.
    std::thread never(enter, "never", std::ref(neverServed));
    while (answered == 0) std::this_thread::yield();
    keys.Leave();
    forgotten.join();
    never.join();
    EXPECT_TRUE(forgottenServed);
    EXPECT_FALSE(neverServed);
}

}  // namespace
