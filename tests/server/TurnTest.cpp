#include "server/frame/Turn.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

using namespace server;
using namespace std::chrono_literals;

namespace {

constexpr auto kPatience = 10s;

template <class Done>
bool Await(Done done) {
    for (const auto giveUp = std::chrono::steady_clock::now() + kPatience; !done();) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

Turn::Line LineOf(const std::string& name) {
    return name[0] == 'm' ? Turn::Line::Members : Turn::Line::Others;
}

/// One holds the turn until the others, members ("m...") and others ("o..."), have come to wait for it one after
/// another; the order in which their work is then done.
struct OrderCase {
    const char* m_strName;
    std::string m_strHolder;
    std::vector<std::string> m_Arrivals;
    std::vector<std::string> m_Served;
};

class TurnOrderTest : public testing::TestWithParam<OrderCase> {};

TEST_P(TurnOrderTest, EachLineFirstComeFirstServedAndTheLinesByTurns) {
    const OrderCase& order = GetParam();
    Turn turn;
    std::atomic<bool> isHeld = false;
    std::atomic<bool> mayGo = false;
    std::atomic<int> inTurn = 0;
    std::vector<std::string> served;
    std::vector<std::thread> threads;
    threads.emplace_back([&] {
        const Turn::Held held(turn, LineOf(order.m_strHolder));
        isHeld = true;
        while (!mayGo) std::this_thread::sleep_for(1ms);
    });
    ASSERT_TRUE(Await([&] { return isHeld.load(); }));
    for (const std::string& name : order.m_Arrivals) {
        threads.emplace_back([&, name] {
            const Turn::Held held(turn, LineOf(name));
            // Nobody else is in the turn meanwhile, so the list needs no lock of its own.
            EXPECT_EQ(++inTurn, 1) << name;
            served.push_back(name);
            --inTurn;
        });
        const size_t waiting = threads.size() - 1;
        ASSERT_TRUE(Await([&] { return turn.Waiting() == waiting; })) << name;
    }
    mayGo = true;
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(served, order.m_Served);
    EXPECT_EQ(turn.Waiting(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Turn, TurnOrderTest,
    testing::Values(
        OrderCase{"APlayerBehindACrowdOfNewcomers",
                  "o0",
                  {"o1", "o2", "o3", "o4", "o5", "o6", "o7", "m1"},
                  {"m1", "o1", "o2", "o3", "o4", "o5", "o6", "o7"}},
        OrderCase{"TheLinesByTurns", "o0", {"o1", "o2", "o3", "m1", "m2", "m3"}, {"m1", "o1", "m2", "o2", "m3", "o3"}},
        OrderCase{"ANewcomerBehindACrowdOfMembers", "m0", {"m1", "m2", "m3", "o1"}, {"o1", "m1", "m2", "m3"}},
        OrderCase{"OneLineAlone", "m0", {"m1", "m2", "m3", "m4"}, {"m1", "m2", "m3", "m4"}}),
    [](const testing::TestParamInfo<OrderCase>& info) { return info.param.m_strName; });

// Whoever comes while the turn is free takes it at once, whatever line they stand in.
TEST(TurnTest, AFreeTurnIsTakenAtOnce) {
    Turn turn;
    for (const Turn::Line line : {Turn::Line::Others, Turn::Line::Members, Turn::Line::Members, Turn::Line::Others}) {
        const Turn::Held held(turn, line);
        EXPECT_EQ(turn.Waiting(), 0u);
    }
}

}  // namespace
