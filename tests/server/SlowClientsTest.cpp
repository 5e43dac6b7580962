#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "server/http/HttpServer.h"
#include "tests/support/server/SlowClient.h"

using namespace server;
using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kDeadline = 400ms;
constexpr auto kByteInterval = 50ms;
constexpr auto kGivingUp = 3s;

const std::string kHead = "POST /protocol/?type=config HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 40\r\n\r\n";
const std::string kPost = kHead + std::string(40, '7');

/// Answers `answer` to anything after `delay`, and counts what it answers.
class Listener {
public:
    explicit Listener(std::chrono::milliseconds delay = 0ms, std::string answer = "ok")
        : m_Server(0,
                   [this, delay, answer](const WebRequest&) {
                       ++m_nAnswered;
                       std::this_thread::sleep_for(delay);
                       return WebResponse{.m_nStatus = 200, .m_strBody = answer};
                   },
                   {.m_RequestDeadline = kDeadline}) {}

    int Port() const { return m_Server.Port(); }
    int Answered() const { return m_nAnswered; }

    /// An ordinary request, and how long its answer took.
    Clock::duration TimeAnswer() const {
        httplib::Client client("127.0.0.1", Port());
        client.set_read_timeout(10s);
        const auto start = Clock::now();
        const httplib::Result result = client.Get("/");
        const auto lasted = Clock::now() - start;
        EXPECT_TRUE(result && result->status == 200 && result->body == "ok");
        return lasted;
    }

private:
    std::atomic<int> m_nAnswered = 0;
    HttpServer m_Server;
};

// Some send nothing at all, some their request a byte at a time, and some their head at once and then the body a byte
// at a time. Every one of them would take longer than the deadline, the last kind more than twice as long but less
// than kGivingUp, after which the others give up.
TEST(SlowClientsTest, AreCutOffAtTheDeadlineAndHoldUpNobodyElse) {
    const Listener listener;
    std::vector<std::unique_ptr<SlowClient>> slow;
    const auto connecting = Clock::now();
    for (int client = 0; client < 16; ++client) {
        slow.push_back(std::make_unique<SlowClient>(listener.Port(), kPost, client % 3 == 2 ? kHead.size() : 0));
    }
    // Had any of them found the queue of new connections full, it would have tried again only after a second.
    EXPECT_LT(Clock::now() - connecting, 900ms);
    std::atomic<bool> over = false;
    std::thread trickle([&] {
        for (const auto giveUp = Clock::now() + kGivingUp; !over && Clock::now() < giveUp;) {
            for (size_t client = 0; client < slow.size(); ++client) {
                if (client % 3 != 0) slow[client]->Trickle();
            }
            std::this_thread::sleep_for(kByteInterval);
        }
    });
    std::this_thread::sleep_for(100ms);

    EXPECT_LT(listener.TimeAnswer(), 1s);
    std::this_thread::sleep_for(kDeadline + 500ms);
    over = true;
    trickle.join();
    for (size_t client = 0; client < slow.size(); ++client) {
        EXPECT_FALSE(slow[client]->IsSent()) << client;
        EXPECT_TRUE(slow[client]->IsCut()) << client;
    }
    EXPECT_EQ(listener.Answered(), 1);
}

// An answer far larger than what the connection holds on its way, such as the table bundle, to clients that take it in
// a little at a time or not at all: each is cut off once the answer has taken as long as a request may.
TEST(SlowClientsTest, AClientThatWillNotTakeItsAnswerIsCutOff) {
    const Listener listener(0ms, std::string(8 << 20, 'k'));
    SlowClient sipping(listener.Port(), kPost, kPost.size());
    const SlowClient deaf(listener.Port(), kPost, kPost.size());
    for (const auto end = Clock::now() + 3 * kDeadline; Clock::now() < end && sipping.Read(4096);) {
        std::this_thread::sleep_for(kByteInterval);
    }
    // Then the rest at once: only what was on its way when the server gave up.
    for (const auto giveUp = Clock::now() + kGivingUp; Clock::now() < giveUp && sipping.Read(1 << 20);) {
    }
    EXPECT_LT(sipping.Received(), 8u << 20);
    EXPECT_EQ(listener.Answered(), 2);
}

// The deadline is for the request's arrival: an answer that takes longer is still sent.
TEST(SlowClientsTest, AnAnswerMayTakeLongerThanTheDeadline) {
    const Listener listener(3 * kDeadline);
    EXPECT_GE(listener.TimeAnswer(), 3 * kDeadline);
    EXPECT_EQ(listener.Answered(), 1);
}

}  // namespace
