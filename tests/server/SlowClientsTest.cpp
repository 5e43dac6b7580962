#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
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

/// Answers `answer` to anything after `delay`, and counts what it answers. While held, it answers nothing until let go.
class Listener {
public:
    explicit Listener(std::chrono::milliseconds delay = 0ms, std::string answer = "ok",
                      HttpOptions options = {.m_RequestDeadline = kDeadline})
        : m_Server(
              0,
              [this, delay, answer](const WebRequest& request) {
                  ++m_nAnswered;
                  {
                      std::unique_lock lock(m_Lock);
                      m_LastRequest = request;
                      m_nLastHeld = request.m_strBody.capacity();
                      m_LetGo.wait(lock, [this] { return !m_bHeld; });
                  }
                  std::this_thread::sleep_for(delay);
                  return WebResponse{.m_nStatus = 200, .m_strBody = answer};
              },
              options) {}

    int Port() const { return m_Server.Port(); }
    int Answered() const { return m_nAnswered; }
    void Hold() {
        const std::lock_guard lock(m_Lock);
        m_bHeld = true;
    }
    void LetGo() {
        {
            const std::lock_guard lock(m_Lock);
            m_bHeld = false;
        }
        m_LetGo.notify_all();
    }
    /// Waits until `count` requests have come in whole, for at most `patience`.
    bool AwaitRequests(int count, std::chrono::milliseconds patience = 5s) const {
        for (const auto giveUp = Clock::now() + patience; m_nAnswered < count;) {
            if (Clock::now() > giveUp) return false;
            std::this_thread::sleep_for(5ms);
        }
        return true;
    }
    WebRequest LastRequest() const {
        const std::lock_guard lock(m_Lock);
        return m_LastRequest;
    }
    /// What the last request's body held as it was answered, which a copy does not tell.
    size_t LastHeld() const {
        const std::lock_guard lock(m_Lock);
        return m_nLastHeld;
    }

    /// An ordinary request, and how long its answer took; none that comes after `patience` counts.
    Clock::duration TimeAnswer(std::chrono::seconds patience = 10s) const {
        httplib::Client client("127.0.0.1", Port());
        client.set_read_timeout(patience);
        const auto start = Clock::now();
        const httplib::Result result = client.Get("/");
        const auto lasted = Clock::now() - start;
        EXPECT_TRUE(result && result->status == 200 && result->body == "ok");
        return lasted;
    }

private:
    std::atomic<int> m_nAnswered = 0;
    mutable std::mutex m_Lock;
    std::condition_variable m_LetGo;
    bool m_bHeld = false;
    WebRequest m_LastRequest;
    size_t m_nLastHeld = 0;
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

// What a client leaves unread is dropped with its connection, rather than left queued for it in the kernel for as
// long as the client holds on: when the client reads at last, it finds little more than its own small buffer held,
// and then a reset. So it goes whether or not the whole answer had left the server by the time it gave up.
TEST(SlowClientsTest, AnAnswerLeftUnreadIsDropped) {
    for (const size_t size : {size_t(512) << 10, size_t(8) << 20}) {
        const Listener listener(0ms, std::string(size, 'k'));
        SlowClient deaf(listener.Port(), kPost, kPost.size(), 16 << 10);
        std::this_thread::sleep_for(3 * kDeadline);
        EXPECT_TRUE(deaf.ReadToEnd(kGivingUp)) << size;
        EXPECT_TRUE(deaf.WasReset()) << size;
        EXPECT_LT(deaf.Received(), size / 4) << size;
    }
}

// An open connection costs the server a little memory and no thread, so that hundreds of silent ones, far more than
// there are threads, leave an ordinary request to be answered at once, long before their deadline.
TEST(SlowClientsTest, ManySilentConnectionsHoldUpNobody) {
    const Listener listener(0ms, "ok", {.m_RequestDeadline = 5s});
    std::vector<std::unique_ptr<SlowClient>> silent;
    for (int client = 0; client < 300; ++client) silent.push_back(std::make_unique<SlowClient>(listener.Port(), kPost));
    std::this_thread::sleep_for(100ms);
    EXPECT_LT(listener.TimeAnswer(2s), 2s);
    EXPECT_FALSE(silent.back()->IsCut());
}

// Past the most connections that may be open at once, the one that has waited longest for its request is cut off to
// make room for a newcomer, so that a silent crowd keeps nobody out. Only when every one of them has its request in
// already is a newcomer told at once to come back later, rather than kept waiting; and it is served again as soon as
// some have gone.
TEST(SlowClientsTest, PastTheMostConnectionsTheOldestSilentOneMakesRoom) {
    const Listener listener(0ms, "ok", {.m_RequestDeadline = 5s, .m_nMostConnections = 8});
    std::vector<std::unique_ptr<SlowClient>> silent;
    for (int client = 0; client < 8; ++client) silent.push_back(std::make_unique<SlowClient>(listener.Port(), kPost));
    std::this_thread::sleep_for(100ms);
    EXPECT_LT(listener.TimeAnswer(2s), 2s);
    std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(silent.front()->IsCut());
    EXPECT_FALSE(silent.back()->IsCut());
    EXPECT_EQ(listener.Answered(), 1);
}

// Past the most connections at once, an answer whose client takes none of it, or a byte at a time, gives its place
// to a newcomer long before its deadline, even while its client opens another connection as soon as one is cut off;
// the one that has stood still longest goes first.
TEST(SlowClientsTest, PastTheMostConnectionsAnAnswerThatStandsStillMakesRoom) {
    constexpr int kMost = 8;
    for (const bool sipping : {false, true}) {
        SCOPED_TRACE(sipping ? "a client that takes a byte at a time" : "a client that takes nothing");
        const Listener listener(0ms, std::string(8 << 20, 'k'), {.m_RequestDeadline = 5s, .m_nMostConnections = kMost});
        std::vector<std::unique_ptr<SlowClient>> holders;
        const auto hold = [&] {
            holders.push_back(std::make_unique<SlowClient>(listener.Port(), kPost, kPost.size(), 4 << 10));
        };
        const auto sipFor = [&](std::chrono::milliseconds span) {
            for (const auto end = Clock::now() + span; Clock::now() < end;) {
                if (sipping) {
                    for (const std::unique_ptr<SlowClient>& holder : holders) holder->Read(1);
                }
                std::this_thread::sleep_for(20ms);
            }
        };
        for (int client = 0; client < kMost; ++client) hold();
        ASSERT_TRUE(listener.AwaitRequests(kMost));
        sipFor(300ms);
        for (int newcomer = 0; newcomer < kMost; ++newcomer) {
            const auto start = Clock::now();
            SlowClient client(listener.Port(), kPost, kPost.size());
            EXPECT_TRUE(client.ReadToEnd(2s)) << newcomer;
            EXPECT_EQ(client.Answer().substr(0, 12), "HTTP/1.1 200") << newcomer;
            EXPECT_LT(Clock::now() - start, 1s) << newcomer;
            // The place is taken again once it is free, by a client of the same kind.
            hold();
            ASSERT_TRUE(listener.AwaitRequests(kMost + 2 * (newcomer + 1)));
            sipFor(100ms);
        }
        // Each newcomer took the place of one of the first, which had stood still longer than those that came since.
        for (int client = 0; client < kMost; ++client) {
            EXPECT_TRUE(holders[client]->ReadToEnd(1s)) << client;
            EXPECT_TRUE(holders[client]->WasReset()) << client;
        }
    }
}

// Its requests are held until the newcomer has heard, however slowly they come in. There are never fewer than four
// threads to answer with.
TEST(SlowClientsTest, PastTheMostConnectionsAwaitingAnswersANewcomerIsToldToComeBack) {
    constexpr int kMost = 4;
    Listener listener(0ms, "ok", {.m_RequestDeadline = 5s, .m_nMostConnections = kMost});
    listener.Hold();
    std::vector<std::unique_ptr<SlowClient>> waiting;
    for (int client = 0; client < kMost; ++client) {
        waiting.push_back(std::make_unique<SlowClient>(listener.Port(), kPost, kPost.size()));
    }
    ASSERT_TRUE(listener.AwaitRequests(kMost));
    SlowClient newcomer(listener.Port(), kPost, kPost.size());
    EXPECT_TRUE(newcomer.ReadToEnd(2s));
    EXPECT_EQ(newcomer.Answer().substr(0, 12), "HTTP/1.1 503");
    listener.LetGo();
    for (const std::unique_ptr<SlowClient>& client : waiting) EXPECT_TRUE(client->ReadToEnd(2s));
    // The last of them may still be on its way out when its client has heard the end.
    bool served = false;
    for (const auto giveUp = Clock::now() + 2s; !served && Clock::now() < giveUp;) {
        httplib::Client client("127.0.0.1", listener.Port());
        const httplib::Result result = client.Get("/");
        served = result && result->status == 200;
        if (!served) std::this_thread::sleep_for(10ms);
    }
    EXPECT_TRUE(served);
    EXPECT_EQ(listener.Answered(), kMost + 1);
}

// A client that sends its request and goes without reading its answer resets the connection, and its place is free
// at once rather than at the answer's deadline: were it not, a few hundred such a second would keep everyone out.
TEST(SlowClientsTest, AClientThatGoesWithoutItsAnswerLeavesItsPlaceAtOnce) {
    const Listener listener(0ms, "ok", {.m_RequestDeadline = 5s, .m_nMostConnections = 8});
    for (int client = 0; client < 8; ++client) SlowClient(listener.Port(), kPost, kPost.size());
    std::this_thread::sleep_for(300ms);
    EXPECT_LT(listener.TimeAnswer(2s), 2s);
}

// Header lines cost the server memory for each, however short: past a few dozen of them, or 8 KiB of head in all, the
// request is refused at once, long before its deadline, even while more lines are still coming. A body too long to
// keep is read to its end, so that its sender hears the refusal, but only its first 1 MiB is kept.
TEST(SlowClientsTest, AFloodedHeadIsRefusedAtOnce) {
    const auto repeat = [](std::string_view line, int count) {
        std::string lines;
        for (int copy = 0; copy < count; ++copy) lines += line;
        return lines;
    };
    const std::string start = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    const std::string oversized = std::string(2 << 20, '7');
    const struct {
        const char* name;
        std::string request;
        const char* status;
    } cases[] = {
        {"an ordinary head", start + repeat("X-Field: some value\r\n", 30) + "\r\n", "200"},
        {"many short lines", start + repeat("a:b\r\n", 2000) + "\r\n", "431"},
        {"lines without end", start + repeat("a:b\r\n", 200'000), "431"},
        {"one long line", start + "X-Long: " + std::string(20'000, 'x') + "\r\n\r\n", "431"},
        {"an oversized body",
         fmt::format("POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n{}", oversized.size(), oversized),
         "200"},
    };
    const Listener listener(0ms, "ok", {.m_RequestDeadline = 5s});
    for (const auto& [name, request, status] : cases) {
        SlowClient client(listener.Port(), request, request.size());
        EXPECT_TRUE(client.ReadToEnd(2s)) << name;
        EXPECT_EQ(client.Answer().substr(0, 12), fmt::format("HTTP/1.1 {}", status)) << name;
    }
    EXPECT_EQ(listener.Answered(), 2);
    EXPECT_TRUE(listener.LastRequest().m_bOversized);
    EXPECT_LE(listener.LastRequest().m_strBody.size(), size_t(1) << 20);
}

// Long bodies on their way share a little memory beyond what each may keep of its own, which is more than any form of
// the game's: once they have taken it, the next long one is told to come back, but a short form is still served, and
// so is a long one once the others have gone.
TEST(SlowClientsTest, LongBodiesOnTheirWayShareALittleMemory) {
    constexpr size_t kLong = 320 << 10;
    constexpr size_t kOwn = 16 << 10;
    const Listener listener(0ms, "ok", {.m_RequestDeadline = 5s, .m_nSharedBodyBytes = 4 * (kLong - kOwn)});
    const auto post = [](size_t size) {
        return fmt::format("POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n{}", size,
                           std::string(size, '7'));
    };
    const auto answer = [&](size_t size) {
        SlowClient client(listener.Port(), post(size), post(size).size());
        EXPECT_TRUE(client.ReadToEnd(2s)) << size;
        return client.Answer().substr(0, 12);
    };
    // All but their last byte, which is all that the server may have of them while they share all there is.
    std::vector<std::unique_ptr<SlowClient>> slow;
    for (int client = 0; client < 4; ++client) {
        slow.push_back(std::make_unique<SlowClient>(listener.Port(), post(kLong), post(kLong).size() - 1));
    }
    std::this_thread::sleep_for(300ms);
    bool refused = false;
    for (const auto giveUp = Clock::now() + 2s; !refused && Clock::now() < giveUp;) {
        refused = answer(kOwn + 1024) == "HTTP/1.1 503";
    }
    EXPECT_TRUE(refused);
    EXPECT_EQ(answer(kOwn), "HTTP/1.1 200");
    for (const std::unique_ptr<SlowClient>& client : slow) {
        client->Trickle();
        EXPECT_TRUE(client->ReadToEnd(2s));
        EXPECT_EQ(client->Answer().substr(0, 12), "HTTP/1.1 200");
    }
    EXPECT_EQ(answer(kLong), "HTTP/1.1 200");
    EXPECT_EQ(listener.LastRequest().m_strBody.size(), kLong);
}

// What a body holds is what it is charged for among the others, and it is made in as few steps, rather than left to
// double as it grows. A body declared longer than may be kept is refused whole, so none of it is kept, and a crowd of
// those takes none of the room from a long body that may.
TEST(SlowClientsTest, ABodyHoldsWhatItIsChargedFor) {
    constexpr size_t kLimit = 1 << 20;
    const Listener listener(0ms, "ok", {.m_RequestDeadline = 5s, .m_nSharedBodyBytes = kLimit});
    const auto post = [](size_t declared, size_t sent) {
        return fmt::format("POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n{}", declared,
                           std::string(sent, '7'));
    };
    for (const size_t size : {size_t(1000), (size_t(16) << 10) + 1, size_t(97'000), size_t(700'001), kLimit}) {
        SlowClient client(listener.Port(), post(size, size), post(size, size).size());
        EXPECT_TRUE(client.ReadToEnd(2s)) << size;
        EXPECT_EQ(client.Answer().substr(0, 12), "HTTP/1.1 200") << size;
        EXPECT_EQ(listener.LastRequest().m_strBody.size(), size);
        EXPECT_EQ(listener.LastHeld(), size);
    }
    std::vector<std::unique_ptr<SlowClient>> oversized;
    for (int client = 0; client < 4; ++client) {
        // All but its last byte.
        oversized.push_back(std::make_unique<SlowClient>(listener.Port(), post(kLimit + 1, kLimit + 1),
                                                         post(kLimit + 1, kLimit + 1).size() - 1));
    }
    std::this_thread::sleep_for(300ms);
    SlowClient client(listener.Port(), post(kLimit / 2, kLimit / 2), post(kLimit / 2, kLimit / 2).size());
    EXPECT_TRUE(client.ReadToEnd(2s));
    EXPECT_EQ(client.Answer().substr(0, 12), "HTTP/1.1 200");
    for (const std::unique_ptr<SlowClient>& sender : oversized) {
        sender->Trickle();
        EXPECT_TRUE(sender->ReadToEnd(2s));
        EXPECT_EQ(sender->Answer().substr(0, 12), "HTTP/1.1 200");
    }
    EXPECT_TRUE(listener.LastRequest().m_bOversized);
    EXPECT_EQ(listener.LastRequest().m_strBody, "");
}

// The game sends only GETs and POSTs, and another method is not taken for one.
TEST(SlowClientsTest, AnUnknownMethodIsRefused) {
    const Listener listener(0ms, "ok", {.m_RequestDeadline = 5s});
    for (const char* method : {"FROB", "DELETE", "PUT", "OPTIONS"}) {
        const std::string request = fmt::format("{} / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", method);
        SlowClient client(listener.Port(), request, request.size());
        EXPECT_TRUE(client.ReadToEnd(2s)) << method;
        EXPECT_EQ(client.Answer().substr(0, 12), "HTTP/1.1 405") << method;
    }
    for (const char* method : {"GET", "HEAD"}) {
        const std::string request = fmt::format("{} / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", method);
        SlowClient client(listener.Port(), request, request.size());
        EXPECT_TRUE(client.ReadToEnd(2s)) << method;
        EXPECT_EQ(client.Answer().substr(0, 12), "HTTP/1.1 200") << method;
    }
    EXPECT_EQ(listener.Answered(), 2);
}

// The deadline is for the request's arrival: an answer that takes longer is still sent.
TEST(SlowClientsTest, AnAnswerMayTakeLongerThanTheDeadline) {
    const Listener listener(3 * kDeadline);
    EXPECT_GE(listener.TimeAnswer(), 3 * kDeadline);
    EXPECT_EQ(listener.Answered(), 1);
}

}  // namespace

// A request whose sorting takes long, as a crowd's forms of a thousand fields may, keeps no newcomer waiting for its
// connection to be taken and its answer: sorting waits for nothing that the accepting does.
TEST(SlowClientsTest, ARequestThatIsSlowToSortHoldsUpNoNewcomer) {
    std::mutex lock;
    std::condition_variable letGo;
    bool isLetGo = false;
    std::atomic<int> sorting = 0;
    HttpServer server(
        0, [](const WebRequest&) { return WebResponse{.m_nStatus = 200, .m_strBody = "ok"}; },
        {.m_RequestDeadline = kGivingUp},
        [&](const WebRequest& request) {
            if (request.m_strPath == "/slow") {
                ++sorting;
                std::unique_lock held(lock);
                letGo.wait(held, [&] { return isLetGo; });
            }
            return Route{};
        });
    // Lets the sorting go before the server stops, however the test ends.
    const std::unique_ptr<void, std::function<void(void*)>> release(&server, [&](void*) {
        {
            const std::lock_guard held(lock);
            isLetGo = true;
        }
        letGo.notify_all();
    });
    const std::string slowRequest = "GET /slow HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    SlowClient slow(server.Port(), slowRequest, slowRequest.size());
    for (const auto giveUp = Clock::now() + kGivingUp; sorting == 0 && Clock::now() < giveUp;)
        std::this_thread::sleep_for(5ms);
    ASSERT_EQ(sorting, 1);

    httplib::Client client("127.0.0.1", server.Port());
    client.set_connection_timeout(1s);
    client.set_read_timeout(1s);
    const httplib::Result result = client.Get("/");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->body, "ok");
}
