#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "protocol/requests/StoryRequests.h"
#include "server/http/Form.h"
#include "server/http/HttpServer.h"
#include "server/http/Lanes.h"
#include "tests/support/server/ServerTest.h"
#include "tests/support/server/SlowClient.h"

using namespace server;
using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kResponders = 3;
constexpr int kCrowd = 12;
constexpr auto kPatience = 5s;

// Waits for `done`, for kPatience at most.
template <class Done>
bool Await(Done done) {
    for (const auto giveUp = Clock::now() + kPatience; !done();) {
        if (Clock::now() > giveUp) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

/// A gate that jobs wait at until it opens.
class Gate {
public:
    void Open() {
        {
            const std::lock_guard lock(m_Lock);
            m_bOpen = true;
        }
        m_Opened.notify_all();
    }
    void Pass() {
        std::unique_lock lock(m_Lock);
        m_Opened.wait(lock, [this] { return m_bOpen; });
    }

private:
    std::mutex m_Lock;
    std::condition_variable m_Opened;
    bool m_bOpen = false;
};

/// Jobs that wait at a gate until it opens, and how many of them have begun and how many are done.
class HeldJobs {
public:
    Lanes::Job Job() {
        return [this] {
            ++m_nStarted;
            m_Gate.Pass();
            ++m_nDone;
        };
    }
    void Open() { m_Gate.Open(); }

    std::atomic<int> m_nStarted = 0;
    std::atomic<int> m_nDone = 0;

private:
    Gate m_Gate;
};

/// A request for a lane: whose it is, and whether the lane should take it.
using Push = std::pair<int64_t, bool>;

/// Pushes each of `pushes` into `lane`, expecting each to be taken or turned away as it says. Says how many were taken.
template <size_t kCount>
int PushEach(Lanes& lanes, Lane lane, const Push (&pushes)[kCount], const Lanes::Job& job) {
    int taken = 0;
    for (size_t push = 0; push < kCount; ++push) {
        EXPECT_EQ(lanes.Push(lane, pushes[push].first, job), pushes[push].second) << push;
        taken += pushes[push].second;
    }
    return taken;
}

/// The order in which jobs began.
class Journal {
public:
    void Note(const std::string& name) {
        const std::lock_guard lock(m_Lock);
        m_Names.push_back(name);
    }
    std::vector<std::string> Names() {
        const std::lock_guard lock(m_Lock);
        return m_Names;
    }

private:
    std::mutex m_Lock;
    std::vector<std::string> m_Names;
};

}  // namespace

// One member's flood goes round with the other members' requests, one of each at a time, rather than ahead of them,
// one of its requests at work at a time, and past its bound that member alone is turned away.
TEST(HttpServerLanesTest, AMembersFloodHoldsUpAnotherMemberByOneRequest) {
    Gate gate;
    Journal journal;
    // Room in the lane for more than twice the flood, so that only the member's own bound turns it away.
    Lanes lanes(2, 4 * kCrowd, kCrowd);
    std::atomic<int> started = 0;
    std::atomic<int> floodAtWork = 0;
    std::atomic<int> mostFloodAtWork = 0;
    for (const int64_t member : {1, 3}) {
        lanes.Push(Lane::Member, member, [&] {
            ++started;
            gate.Pass();
        });
    }
    ASSERT_TRUE(Await([&] { return started == 2; }));
    const auto flood = [&] {
        const int atWork = ++floodAtWork;
        mostFloodAtWork = std::max(mostFloodAtWork.load(), atWork);
        std::this_thread::sleep_for(1ms);
        journal.Note("flood");
        --floodAtWork;
    };
    for (int request = 0; request < kCrowd; ++request) EXPECT_TRUE(lanes.Push(Lane::Member, 1, flood));
    EXPECT_FALSE(lanes.Push(Lane::Member, 1, flood));
    EXPECT_TRUE(lanes.Push(Lane::Member, 2, [&] { journal.Note("player"); }));
    EXPECT_EQ(lanes.Waiting(), static_cast<size_t>(kCrowd + 1));
    gate.Open();
    ASSERT_TRUE(Await([&] { return lanes.Waiting() == 0 && journal.Names().size() == kCrowd + 1; }));
    const std::vector<std::string> order = journal.Names();
    EXPECT_LE(std::find(order.begin(), order.end(), "player") - order.begin(), 1);
    EXPECT_EQ(mostFloodAtWork, 1);
}

// A member past what the game sends, with more requests on their way than the game has at once or with one that came
// behind another on its connection, waits behind every member within it, whoever came first; once none within waits,
// those past it are served in turn.
TEST(HttpServerLanesTest, AMemberPastWhatTheGameSendsWaitsBehindThoseWithinIt) {
    Gate held;
    Gate start;
    Journal journal;
    // Room in the lane for many more, so that no bound turns any away.
    Lanes lanes(2, 4 * kCrowd, kCrowd);
    // Lets the responders go before the lanes stop, however the test ends.
    const auto release = [](Gate* gate) { gate->Open(); };
    const std::unique_ptr<Gate, decltype(release)> releaseHeld(&held, release);
    const std::unique_ptr<Gate, decltype(release)> releaseStart(&start, release);
    std::atomic<int> started = 0;
    // One responder is held for the whole test, so that the other takes the requests one at a time, in order.
    lanes.Push(Lane::Member, 100, [&] {
        ++started;
        held.Pass();
    });
    lanes.Push(Lane::Member, 101, [&] {
        ++started;
        start.Pass();
    });
    ASSERT_TRUE(Await([&] { return started == 2; }));
    const auto note = [&](const char* name) { return [&journal, name] { journal.Note(name); }; };
    const int64_t kThreeAtOnce = 1;
    const int64_t kPipelined = 2;
    const int64_t kOneAtATime = 3;
    const int64_t kWithItsCheck = 4;
    for (int request = 0; request < 3; ++request) EXPECT_TRUE(lanes.Push(Lane::Member, kThreeAtOnce, note("three")));
    EXPECT_TRUE(lanes.Push(Lane::Member, kPipelined, note("pipelined"), true));
    EXPECT_TRUE(lanes.Push(Lane::Member, kOneAtATime, note("one")));
    EXPECT_TRUE(lanes.Push(Lane::Member, kWithItsCheck, note("request")));
    EXPECT_TRUE(lanes.Push(Lane::Member, kWithItsCheck, note("check")));
    start.Open();
    ASSERT_TRUE(Await([&] { return journal.Names().size() == 7; }));
    // Once one of its three is done, the first member has no more than the game on its way, and is within it again.
    const std::vector<std::string> expected = {"one", "request", "check", "three", "three", "three", "pipelined"};
    EXPECT_EQ(journal.Names(), expected);
}

// A game with its check waiting sends its next request the moment it has the answer to the last, which may be before
// that answer's responder is back at the lanes: it is still within what the game sends, and not turned away from a
// lane that turns away those past it.
TEST(HttpServerLanesTest, AGameThatSendsItsNextOnTheAnswerIsWithinWhatTheGameSends) {
    Gate other;
    Gate back;
    std::promise<void> answered;
    std::atomic<int> started = 0;
    // Half of what waits is two: past it, a member past what the game sends, with one waiting, is turned away.
    Lanes lanes(2, 4, 4);
    const auto release = [](Gate* gate) { gate->Open(); };
    const std::unique_ptr<Gate, decltype(release)> releaseOther(&other, release);
    const std::unique_ptr<Gate, decltype(release)> releaseBack(&back, release);
    lanes.Push(Lane::Member, 50, [&] {
        ++started;
        other.Pass();
    });
    lanes.Push(
        Lane::Member, 7, [&] { ++started; }, false,
        [&] {
            answered.set_value();
            back.Pass();
        });
    answered.get_future().wait();
    ASSERT_EQ(started, 2);
    EXPECT_TRUE(lanes.Push(Lane::Member, 60, [] {}));
    // Its check, and then its next.
    EXPECT_TRUE(lanes.Push(Lane::Member, 7, [] {}));
    EXPECT_TRUE(lanes.Push(Lane::Member, 7, [] {}));
}

// A member's request that comes on its connection with their next behind it, sent before its answer as the game never
// does, waits behind another member's that came alone, though it came first.
TEST(HttpServerLanesTest, ARequestWithTheNextBehindItWaitsBehindOneThatCameAlone) {
    Gate held;
    Gate start;
    Journal journal;
    std::atomic<int> started = 0;
    HttpServer server(
        0,
        [&](const WebRequest& request) {
            if (request.m_strQuery.empty()) {
                journal.Note(request.m_strPath);
            } else {
                ++started;
                (request.m_strQuery == "held" ? held : start).Pass();
            }
            return WebResponse{.m_nStatus = 200, .m_strBody = "game"};
        },
        {.m_nResponders = 2},
        [](const WebRequest& request) {
            return Route{.m_Lane = Lane::Member, .m_nMember = std::stoll(request.m_strPath.substr(1))};
        });
    // Lets the responders go before the server stops, however the test ends.
    const auto release = [](Gate* gate) { gate->Open(); };
    const std::unique_ptr<Gate, decltype(release)> releaseHeld(&held, release);
    const std::unique_ptr<Gate, decltype(release)> releaseStart(&start, release);
    const auto get = [](std::string_view target) {
        return fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", target);
    };
    std::vector<std::unique_ptr<SlowClient>> clients;
    const auto send = [&](const std::string& requests) {
        clients.push_back(std::make_unique<SlowClient>(server.Port(), requests, requests.size()));
    };
    // One responder is held for the whole test, so that the other takes the requests one at a time, in order.
    send(get("/100?held"));
    send(get("/101?start"));
    ASSERT_TRUE(Await([&] { return started == 2; }));
    send(get("/7") + get("/7"));
    ASSERT_TRUE(Await([&] { return server.Waiting() == 1; }));
    send(get("/8"));
    ASSERT_TRUE(Await([&] { return server.Waiting() == 2; }));
    start.Open();
    ASSERT_TRUE(Await([&] { return journal.Names().size() >= 2; }));
    const std::vector<std::string> first = {journal.Names()[0], journal.Names()[1]};
    EXPECT_EQ(first, (std::vector<std::string>{"/8", "/7"}));
}

// However slow its work, a crowd of newcomers or of pages leaves a responder to the members, and past its bound a
// newcomer to a full lane is turned away while the other lanes still take requests.
TEST(HttpServerLanesTest, NoCrowdOfNewcomersOrPagesTakesEveryResponder) {
    constexpr size_t kWaiting = 4;
    HeldJobs held;
    std::atomic<bool> memberServed = false;
    Lanes lanes(kResponders, kWaiting, kWaiting);
    const Lanes::Job slow = held.Job();
    EXPECT_TRUE(lanes.Push(Lane::Pages, 0, slow));
    EXPECT_TRUE(lanes.Push(Lane::Open, 0, slow));
    ASSERT_TRUE(Await([&] { return held.m_nStarted == kResponders - 1; }));
    for (const Lane lane : {Lane::Pages, Lane::Open}) {
        for (size_t job = 0; job < kWaiting; ++job) EXPECT_TRUE(lanes.Push(lane, 0, slow));
        EXPECT_FALSE(lanes.Push(lane, 0, slow));
    }
    EXPECT_TRUE(lanes.Push(Lane::Member, 7, [&] { memberServed = true; }));
    EXPECT_TRUE(Await([&] { return memberServed.load(); }));
    EXPECT_EQ(held.m_nStarted, kResponders - 1);
    held.Open();
}

// A crowd that signs in to one account takes no more than half of the open lane: past its share, once the lane is half
// full, that account alone is turned away, while a sign-in to another account, and a request that names none, still
// wait their turn; and the account has its share again once its sign-ins have gone.
TEST(HttpServerLanesTest, SignInsToOneAccountTakeNoMoreThanHalfOfTheOpenLane) {
    constexpr size_t kWaiting = 8;
    constexpr size_t kShare = 2;
    constexpr int64_t kGuessedAt = 5;
    constexpr int64_t kOther = 6;
    HeldJobs held;
    Lanes lanes(kResponders, kWaiting, kShare);
    const Lanes::Job slow = held.Job();
    // Every responder that the open lane may take is kept busy, so that what follows waits.
    for (int busy = 0; busy < kResponders - 1; ++busy) EXPECT_TRUE(lanes.Push(Lane::Open, 0, slow));
    ASSERT_TRUE(Await([&] { return held.m_nStarted == kResponders - 1; }));
    const Push pushes[] = {
        // Past its share while the lane is less than half full.
        {kGuessedAt, true},
        {kGuessedAt, true},
        {kGuessedAt, true},
        {0, true},
        {kGuessedAt, false},
        {kOther, true},
        {kOther, true},
        {kOther, false},
        {0, true},
        {0, true},
        // The lane is full.
        {0, false},
        {kOther + 1, false},
    };
    PushEach(lanes, Lane::Open, pushes, slow);
    EXPECT_EQ(lanes.Waiting(), kWaiting);
    held.Open();
    ASSERT_TRUE(Await([&] { return lanes.Waiting() == 0 && held.m_nDone == held.m_nStarted; }));
    for (size_t guess = 0; guess < kShare; ++guess) EXPECT_TRUE(lanes.Push(Lane::Open, kGuessedAt, slow));
}

// Floods take no more than half of the members' lane: past it, a member past what the game sends with a request
// waiting is turned away, while one within it still has room for its second. Past the lane's size in members, a
// member past what the game sends is turned away, while one within it with none waiting is turned away only once
// twice as many members within it as the lane holds each have one waiting, so that however many accounts flood
// together, a player who sends one request at a time still waits their turn; and every request taken is served once,
// after which the lane is as it was.
TEST(HttpServerLanesTest, FloodsNeverTurnAwayAMemberWithNothingWaiting) {
    constexpr size_t kWaiting = 8;
    constexpr size_t kPerMember = 4;
    HeldJobs held;
    Lanes lanes(kResponders, kWaiting, kPerMember);
    const Lanes::Job slow = held.Job();
    // Every responder is kept busy by members who then have nothing waiting, so that what follows waits.
    for (int64_t busy = 100; busy < 100 + kResponders; ++busy) EXPECT_TRUE(lanes.Push(Lane::Member, busy, slow));
    ASSERT_TRUE(Await([&] { return held.m_nStarted == kResponders; }));
    const Push pushes[] = {
        // A flood fills half of the lane, and past it has no more.
        {1, true},
        {1, true},
        {1, true},
        {1, true},
        {1, false},
        // A member's second request is what the game sends; a third is past it.
        {2, true},
        {2, true},
        {2, false},
        {100, true},
    };
    int taken = kResponders + PushEach(lanes, Lane::Member, pushes, slow);
    // Members 1, 2 and 100 wait besides these, and all but 1 are within what the game sends.
    constexpr int64_t kFirst = 3;
    constexpr int64_t kLaneFull = kFirst + kWaiting - 3;
    constexpr int64_t kLast = kFirst + 2 * kWaiting - 2;
    constexpr int64_t kPipelined = 50;
    for (int64_t member = kFirst; member < kLast; ++member) {
        if (member == kLaneFull) EXPECT_FALSE(lanes.Push(Lane::Member, kPipelined, slow, true));
        EXPECT_TRUE(lanes.Push(Lane::Member, member, slow)) << member;
        ++taken;
    }
    EXPECT_FALSE(lanes.Push(Lane::Member, kLast, slow));
    EXPECT_FALSE(lanes.Push(Lane::Member, 101, slow));
    EXPECT_EQ(lanes.Waiting(), static_cast<size_t>(taken - kResponders));
    held.Open();
    ASSERT_TRUE(Await([&] { return lanes.Waiting() == 0 && held.m_nDone == taken; }));
    EXPECT_EQ(held.m_nStarted, taken);
    for (size_t flood = 0; flood < kPerMember; ++flood) EXPECT_TRUE(lanes.Push(Lane::Member, 1, slow));
}

// Members whose requests all wait for the game never hold every place between them: past half of the members' lane,
// one with a request waiting already is turned away at once, and its connection goes with the refusal, so that a
// newcomer still finds a place and is answered while the game is busy.
TEST(HttpServerLanesTest, MembersWaitingForTheGameLeaveRoomForNewcomers) {
    constexpr int kPlaces = 48;
    constexpr int kMembers = 4;
    constexpr size_t kWaiting = 16;
    Gate gate;
    HttpServer server(
        0,
        [&](const WebRequest&) {
            gate.Pass();
            return WebResponse{.m_nStatus = 200, .m_strBody = "game"};
        },
        {.m_nMostConnections = kPlaces,
         .m_nResponders = 2,
         .m_nWaitingInLane = kWaiting,
         .m_nWaitingForAMember = kWaiting},
        [](const WebRequest& request) {
            if (request.m_strPath == "/quick")
                return Route{.m_Answer = WebResponse{.m_nStatus = 200, .m_strBody = "quick"}};
            return Route{.m_Lane = Lane::Member, .m_nMember = std::stoll(request.m_strQuery)};
        });
    // Lets the responders go before the server stops, however the test ends.
    const std::unique_ptr<Gate, void (*)(Gate*)> release(&gate, [](Gate* opened) { opened->Open(); });
    // Each member sends as many as one member may have waiting, together more than there are places.
    std::vector<std::unique_ptr<SlowClient>> requests;
    for (int member = 1; member <= kMembers; ++member) {
        for (size_t request = 0; request < kWaiting; ++request) {
            const std::string form = fmt::format("GET /game?{} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", member);
            requests.push_back(std::make_unique<SlowClient>(server.Port(), form, form.size()));
        }
    }
    // Every request has been taken, and those past the lane's bound have been turned away and let go.
    ASSERT_TRUE(Await([&] {
        const auto refused = std::ranges::count_if(requests, [](const std::unique_ptr<SlowClient>& one) {
            return !one->Read(1 << 10) && one->Answer().starts_with("HTTP/1.1 503");
        });
        return static_cast<size_t>(refused) + server.Waiting() + 2 >= requests.size();
    }));
    EXPECT_LE(server.Waiting(), kWaiting);
    // The refused let go of their places once their clients have taken the refusal, a moment after they hear it.
    httplib::Client newcomer("127.0.0.1", server.Port());
    newcomer.set_read_timeout(kPatience);
    std::string heard;
    EXPECT_TRUE(Await([&] {
        const httplib::Result answer = newcomer.Get("/quick");
        heard = answer ? std::to_string(answer->status) + " " + answer->body : "nothing";
        return heard == "200 quick";
    })) << heard;
}

/// A server with a few responders, a player signed in, another member who floods it, and others who keep every
/// responder busy.
class ServerLanesTest : public ServerTest {
protected:
    ServerLanesTest() : m_Flooder(SignIn("beginner")) {
        for (int other = 0; other < kResponders; ++other) m_Others.push_back(SignIn("beginner"));
        m_Server.UseResponders(kResponders);
        // The restart forgot which sessions were proved; each member's first request proves its own again.
        for (TestClient* client : Everyone()) client->Ok<CCheckServerDataInfo>();
    }

    std::vector<TestClient*> Everyone() {
        std::vector<TestClient*> everyone = {&m_Client, &m_Flooder};
        for (TestClient& other : m_Others) everyone.push_back(&other);
        return everyone;
    }

    /// Each of `forms` posted at once, from a thread of its own.
    std::vector<std::future<TestClient::Answer>> PostAll(const std::string& type,
                                                         const std::vector<std::string>& forms) {
        std::vector<std::future<TestClient::Answer>> answers;
        for (const std::string& form : forms) {
            answers.push_back(std::async(std::launch::async, [this, type, form] { return m_Client.Post(type, form); }));
        }
        return answers;
    }
    std::vector<std::string> FloodForms(int count) {
        std::vector<std::string> forms;
        for (int form = 0; form < count; ++form) forms.push_back(m_Flooder.Encode<CCheckServerDataInfo>());
        return forms;
    }
    /// One request from each of the others, which take every responder while the game is busy.
    std::vector<std::future<TestClient::Answer>> KeepEveryResponderBusy() {
        std::vector<std::future<TestClient::Answer>> answers;
        for (TestClient& other : m_Others) {
            answers.push_back(std::async(std::launch::async, [&other, form = other.Encode<CCheckServerDataInfo>()] {
                return other.Post("checkserverdata", form);
            }));
        }
        return answers;
    }
    /// The player's own request, sent at once, as an honest game sends it.
    std::future<TestClient::Answer> PostPlayerInfo() {
        return std::async(std::launch::async, [this, form = m_Client.Encode<CPlayerInfoInfo>({{"m_nServerSID", 1}})] {
            return m_Client.Post("playerinfo", form);
        });
    }
    static bool IsAnsweredSoon(std::future<TestClient::Answer>& answer) {
        return answer.wait_for(kPatience) == std::future_status::ready;
    }

    TestClient m_Flooder;
    std::vector<TestClient> m_Others;
};

// While every responder waits for the game's turn, a form that cannot prove its digest or its type is refused all the
// same, as it would be in its turn.
TEST_F(ServerLanesTest, AFormThatCannotProveItselfIsRefusedWhileEveryResponderWaits) {
    std::string tampered = m_Client.Encode<CGameStartInfo>({{"m_nGameType", 1},
                                                            {"m_nTargetPlace", 1},
                                                            {"m_nTargetID", 1},
                                                            {"m_nLevel", 1},
                                                            {"m_nCP", 900},
                                                            {"m_strHeroList", HeroList(2)}});
    tampered.replace(tampered.find("m_nCP=900"), 9, "m_nCP=901");
    const std::pair<std::string, std::string> forms[] = {
        {"gamestart", tampered},
        {"bakebread", m_Client.Encode<CCheckServerDataInfo>()},
    };
    std::vector<std::string> idle;
    for (const auto& [type, form] : forms) idle.push_back(m_Client.Post(type, form).m_strBody);

    std::vector<std::future<TestClient::Answer>> busy;
    std::vector<std::future<TestClient::Answer>> flood;
    EXPECT_TRUE(DoneWhileTheGameIsBusy([&] {
        flood = KeepEveryResponderBusy();
        ASSERT_TRUE(Await([&] { return m_Server.Answering() == kResponders; }));
        for (int crowd = 0; crowd < kCrowd; ++crowd) {
            const auto& [type, form] = forms[crowd % std::size(forms)];
            std::vector<std::future<TestClient::Answer>> one = PostAll(type, {form});
            busy.push_back(std::move(one.front()));
        }
        for (auto& answer : busy) answer.wait();
    }));
    for (size_t answer = 0; answer < busy.size(); ++answer) {
        EXPECT_EQ(busy[answer].get().m_strBody, idle[answer % idle.size()]) << answer;
    }
    for (auto& answer : flood) EXPECT_EQ(answer.get().m_nStatus, 200);
}

// A member's requests wait in turn with the other members', one at work at a time: the player is answered before
// another member's flood, sent first, has been half served.
TEST_F(ServerLanesTest, APlayerIsAnsweredAheadOfAnotherMembersFlood) {
    std::vector<std::future<TestClient::Answer>> flood;
    std::future<TestClient::Answer> mine;
    int floodServed = 0;
    const int served = m_Server.RequestCount("checkserverdata");
    DoneWhileTheGameIsBusy([&] {
        flood = PostAll("checkserverdata", FloodForms(kCrowd));
        ASSERT_TRUE(Await([&] { return m_Server.Answering() + m_Server.Waiting() == kCrowd; }));
        mine = PostPlayerInfo();
        ASSERT_TRUE(Await([&] { return m_Server.Answering() + m_Server.Waiting() == kCrowd + 1; }));
    });
    ASSERT_TRUE(IsAnsweredSoon(mine));
    floodServed = m_Server.RequestCount("checkserverdata") - served;
    EXPECT_EQ(mine.get().m_nStatus, 200);
    EXPECT_LT(floodServed, kCrowd / 2);
    for (auto& answer : flood) EXPECT_EQ(answer.get().m_nStatus, 200);
}

// A member's flood, once it fills half of the members' lane, and other members with one request waiting each, who
// together fill the rest, never turn away the player, who has nothing waiting: their request waits its turn beside
// theirs and is answered, rather than heard as a failed connection that the game waits seconds to send again.
TEST_F(ServerLanesTest, AFloodAndOtherMembersFillingTheLaneNeverTurnAwayAPlayerWithNothingWaiting) {
    constexpr size_t kWaitingInLane = 8;
    constexpr size_t kHalf = kWaitingInLane / 2;
    m_Server.UseResponders(kResponders, kWaitingInLane);
    std::vector<TestClient> members;
    for (size_t member = 0; member < kWaitingInLane - kHalf; ++member) members.push_back(SignIn("beginner"));
    for (TestClient* client : Everyone()) client->Ok<CCheckServerDataInfo>();
    std::vector<std::future<TestClient::Answer>> busy;
    std::vector<std::future<TestClient::Answer>> flood;
    std::vector<std::future<TestClient::Answer>> others;
    std::future<TestClient::Answer> mine;
    DoneWhileTheGameIsBusy([&] {
        busy = KeepEveryResponderBusy();
        ASSERT_TRUE(Await([&] { return m_Server.Answering() == kResponders; }));
        flood = PostAll("checkserverdata", FloodForms(kCrowd));
        ASSERT_TRUE(Await([&] {
            const auto refused = std::ranges::count_if(flood, [](const std::future<TestClient::Answer>& answer) {
                return answer.wait_for(0s) == std::future_status::ready;
            });
            return m_Server.Waiting() == kHalf && static_cast<size_t>(refused) == kCrowd - kHalf;
        }));
        for (TestClient& member : members) {
            others.push_back(std::async(std::launch::async, [&member, form = member.Encode<CCheckServerDataInfo>()] {
                return member.Post("checkserverdata", form);
            }));
        }
        ASSERT_TRUE(Await([&] { return m_Server.Waiting() == kWaitingInLane; }));
        mine = PostPlayerInfo();
        ASSERT_TRUE(Await([&] {
            return mine.wait_for(0s) == std::future_status::ready || m_Server.Waiting() == kWaitingInLane + 1;
        }));
    });
    ASSERT_TRUE(IsAnsweredSoon(mine));
    EXPECT_EQ(mine.get().m_nStatus, 200);
    for (auto& answer : others) EXPECT_EQ(answer.get().m_nStatus, 200);
    for (auto& answer : busy) EXPECT_EQ(answer.get().m_nStatus, 200);
    int floodRefused = 0;
    for (auto& answer : flood) floodRefused += answer.get().m_nStatus == 503;
    EXPECT_EQ(floodRefused, kCrowd - static_cast<int>(kHalf));
}

// A crowd of page fetches, however slowly each is drawn, never takes the responders that a starting game's
// configuration and the player's own requests need.
TEST_F(ServerLanesTest, ACrowdOfPagesLeavesRoomForTheGame) {
    m_Server.HoldPages();
    std::vector<std::future<TestClient::Answer>> pages;
    for (int crowd = 0; crowd < kCrowd; ++crowd) {
        pages.push_back(std::async(std::launch::async, [this] { return m_Client.Get("gateway.dev?page=heroratio"); }));
    }
    ASSERT_TRUE(Await([&] { return m_Server.Answering() + m_Server.Waiting() == kCrowd; }));
    std::future<TestClient::Answer> mine = PostPlayerInfo();
    std::future<TestClient::Answer> config = std::async(
        std::launch::async, [this, form = m_Client.Encode<CConfigInfo>()] { return m_Client.Post("config", form); });
    const bool answered = IsAnsweredSoon(mine) && IsAnsweredSoon(config);
    m_Server.LetPagesGo();
    EXPECT_TRUE(answered);
    EXPECT_EQ(mine.get().m_nStatus, 200);
    EXPECT_EQ(config.get().m_nStatus, 200);
    for (auto& page : pages) EXPECT_EQ(page.get().m_nStatus, 200);
}

// The game's turn goes to the members and to everyone else by turns: a player who comes to it behind a crowd of
// newcomers already waiting for it, as many as may be at work, is served ahead of them rather than after them all. The
// order within the turn is TurnTest's; here the player's answer need only come before those of the last newcomers.
TEST_F(ServerLanesTest, APlayerComesToTheGamesTurnAheadOfACrowdOfNewcomersWaitingForIt) {
    constexpr int kMany = 8;
    constexpr size_t kNewcomers = kMany - 1;
    m_Server.UseResponders(kMany);
    m_Client.Ok<CCheckServerDataInfo>();
    std::atomic<int> answered = 0;
    const auto ask = [&](TestClient& client, const std::string& type, const std::string& form) {
        return std::async(std::launch::async, [&client, &answered, type, form] {
            const int status = client.Post(type, form).m_nStatus;
            return std::pair(status, ++answered);
        });
    };
    std::vector<TestClient> games(kNewcomers, TestClient(m_Server.Url()));
    std::vector<std::future<std::pair<int, int>>> newcomers;
    std::future<std::pair<int, int>> mine;
    DoneWhileTheGameIsBusy([&] {
        for (TestClient& game : games) newcomers.push_back(ask(game, "config", game.Encode<CConfigInfo>()));
        ASSERT_TRUE(Await([&] { return m_Server.WaitingForTheTurn() == kNewcomers; }));
        mine = ask(m_Client, "playerinfo", m_Client.Encode<CPlayerInfoInfo>({{"m_nServerSID", 1}}));
        ASSERT_TRUE(Await([&] { return m_Server.WaitingForTheTurn() == kNewcomers + 1; }));
    });
    ASSERT_TRUE(mine.valid());
    const auto [status, place] = mine.get();
    EXPECT_EQ(status, 200);
    EXPECT_LT(place, static_cast<int>(kNewcomers));
    for (auto& newcomer : newcomers) EXPECT_EQ(newcomer.get().first, 200);
}

// A key that this server has not seen proved, a forged one, another member's or one that a second sign-in has ended,
// never waits among the requests of the member that it names, where it would stand in that player's way: it waits in
// the open lane, and is refused there against the stored sessions, with the refusal of its turn, and without the
// game's turn.
TEST_F(ServerLanesTest, AKeyThatWasNotProvedHereWaitsInTheOpenLaneAndIsRefusedThere) {
    const Route own = m_Server.RouteOf("checkserverdata", m_Client.Encode<CCheckServerDataInfo>());
    EXPECT_FALSE(own.m_Answer);
    EXPECT_EQ(own.m_Lane, Lane::Member);
    EXPECT_EQ(own.m_nMember, m_Client.Serial());

    const std::string othersKey = Form(m_Flooder.Encode<CCheckServerDataInfo>()).Get("m_strAuth_key").Str();
    TestClient again(m_Server.Url());
    again.SignIn(m_Account);
    const std::string forms[] = {
        m_Client.Encode<CCheckServerDataInfo>({{"m_strAuth_key", "guessed"}}),
        m_Client.Encode<CCheckServerDataInfo>({{"m_strAuth_key", othersKey}}),
        m_Client.Encode<CCheckServerDataInfo>(),
    };
    for (const std::string& form : forms) {
        const Route route = m_Server.RouteOf("checkserverdata", form);
        EXPECT_FALSE(route.m_Answer) << form;
        EXPECT_EQ(route.m_Lane, Lane::Open) << form;
    }

    std::vector<std::future<TestClient::Answer>> answers;
    EXPECT_TRUE(DoneWhileTheGameIsBusy([&] {
        for (int crowd = 0; crowd < kCrowd; ++crowd) {
            answers.push_back(std::move(PostAll("checkserverdata", {forms[crowd % std::size(forms)]}).front()));
        }
        for (auto& answer : answers) answer.wait();
    }));
    for (size_t answer = 0; answer < answers.size(); ++answer) {
        const std::string body = answers[answer].get().m_strBody;
        const char* expected = answer % std::size(forms) == 2 ? Errors::kSignedInElsewhere : Errors::kSessionExpired;
        EXPECT_NE(body.find(expected), std::string::npos) << answer << ": " << body;
    }
    // The second sign-in's key, and the other member's own, wait in their members' lanes.
    EXPECT_EQ(m_Server.RouteOf("checkserverdata", again.Encode<CCheckServerDataInfo>()).m_nMember, m_Client.Serial());
    EXPECT_EQ(m_Server.RouteOf("checkserverdata", m_Flooder.Encode<CCheckServerDataInfo>()).m_Lane, Lane::Member);
}

// A restart forgets which sessions were proved: the player's next request is checked in the open lane and served,
// and those after it wait in the player's own lane again.
TEST_F(ServerLanesTest, AfterARestartAPlayerIsServedAndThenWaitsInTheirOwnLane) {
    m_Server.Restart();
    const std::string first = m_Client.Encode<CCheckServerDataInfo>();
    EXPECT_EQ(m_Server.RouteOf("checkserverdata", first).m_Lane, Lane::Open);
    EXPECT_FALSE(m_Server.RouteOf("checkserverdata", first).m_Answer);
    const TestClient::Answer answer = m_Client.Post("checkserverdata", first);
    EXPECT_EQ(answer.m_nStatus, 200);
    EXPECT_NE(answer.m_strBody.find("SUCCESS"), std::string::npos) << answer.m_strBody;
    const Route next = m_Server.RouteOf("checkserverdata", m_Client.Encode<CCheckServerDataInfo>());
    EXPECT_EQ(next.m_Lane, Lane::Member);
    EXPECT_EQ(next.m_nMember, m_Client.Serial());
}

// A crowd of guesses at an account, more than its share of the open lane and of half the lane, waits while the game
// is busy; its owner, who brings the device's token, still waits their turn and gets in, and is never turned away
// behind the guesses.
TEST_F(ServerTest, AnOwnerWithTheirDeviceIsNotTurnedAwayBehindACrowdOfGuessesAtTheirAccount) {
    constexpr int kGuesses = 24;
    // Twice an account's share, so that the guesses past it are turned away once they fill half of it.
    constexpr size_t kWaitingInLane = 2 * HttpOptions{}.m_nWaitingForAMember;
    constexpr int kGuestLogin = 4;
    const auto login = [&](const std::string& password, const std::string& token) {
        return TestClient(m_Server.Url())
            .Encode<CLoginInfo>({{"m_strMemberID", m_Account.m_strId},
                                 {"m_strPassword", password},
                                 {"m_nLoginType", kGuestLogin},
                                 {"m_strDeviceToken", token}});
    };
    const auto first = TestClient(m_Server.Url())
                           .Send<CLoginInfo>({{"m_strMemberID", m_Account.m_strId},
                                              {"m_strPassword", m_Account.m_strPassword},
                                              {"m_nLoginType", kGuestLogin}});
    ASSERT_TRUE(first->IsSuccess());
    const std::string token = first->DATA->RESULT_DATA->DEVICE_TOKEN.Str();
    m_Server.UseResponders(kResponders, kWaitingInLane);
    std::vector<std::future<TestClient::Answer>> guesses;
    std::future<TestClient::Answer> owner;
    EXPECT_TRUE(DoneWhileTheGameIsBusy([&] {
        for (int guess = 0; guess < kGuesses; ++guess) {
            guesses.push_back(std::async(std::launch::async, [this, form = login("guess", "")] {
                return TestClient(m_Server.Url()).Post("login", form);
            }));
        }
        // Those past the account's share have been turned away by now, and the rest wait for the game.
        ASSERT_TRUE(Await([&] {
            return std::ranges::count_if(guesses,
                                         [](const std::future<TestClient::Answer>& guess) {
                                             return guess.wait_for(0s) == std::future_status::ready;
                                         }) +
                       static_cast<long>(m_Server.Waiting()) + m_Server.Answering() >=
                   kGuesses;
        }));
        const auto held = [this] { return static_cast<int>(m_Server.Waiting()) + m_Server.Answering(); };
        const int guessesHeld = held();
        owner = std::async(std::launch::async, [this, form = login(m_Account.m_strPassword, token)] {
            return TestClient(m_Server.Url()).Post("login", form);
        });
        ASSERT_TRUE(Await([&] { return owner.wait_for(0s) == std::future_status::ready || held() > guessesHeld; }));
    }));
    // Those past the account's share were turned away, as the share is still kept for guesses.
    int refused = 0;
    for (auto& guess : guesses) refused += guess.get().m_nStatus == 503;
    EXPECT_GT(refused, 0);
    const TestClient::Answer answer = owner.get();
    EXPECT_EQ(answer.m_nStatus, 200);
    EXPECT_NE(answer.m_strBody.find("SUCCESS"), std::string::npos) << answer.m_strBody;
}

// A sign-in that brings a device's token waits apart from the other sign-ins to its account only once the token is
// proved one that the server gave a device of that account, and after a restart too, as it is on record: a made-up
// token, or another account's, waits with those that bring none, so that a crowd that makes up a token each shares the
// account's one share of the open lane rather than taking a share each.
TEST_F(ServerTest, OnlyATokenThatTheServerGaveTheAccountsDeviceWaitsApart) {
    constexpr int kGuestLogin = 4;
    const auto signIn = [&](const std::string& token) {
        return m_Server.RouteOf("login", TestClient(m_Server.Url())
                                             .Encode<CLoginInfo>({{"m_strMemberID", m_Account.m_strId},
                                                                  {"m_strPassword", "guess"},
                                                                  {"m_nLoginType", kGuestLogin},
                                                                  {"m_strDeviceToken", token}}));
    };
    const auto first = TestClient(m_Server.Url())
                           .Send<CLoginInfo>({{"m_strMemberID", m_Account.m_strId},
                                              {"m_strPassword", m_Account.m_strPassword},
                                              {"m_nLoginType", kGuestLogin}});
    ASSERT_TRUE(first->IsSuccess());
    const auto other = TestClient(m_Server.Url())
                           .Send<CRegisterInfo>({{"m_strExternalID", "#GUEST#"}, {"m_strPassword", "0123456789ab"}});
    ASSERT_TRUE(other->IsSuccess());
    struct Case {
        const char* m_strName;
        std::string m_strToken;
        bool m_bApart;
    };
    const Case cases[] = {
        {"made up", std::string(64, 'a'), false},
        {"another account's", other->DATA->RESULT_DATA->DEVICE_TOKEN.Str(), false},
        {"the device's", first->DATA->RESULT_DATA->DEVICE_TOKEN.Str(), true},
    };
    for (const bool restarted : {false, true}) {
        if (restarted) m_Server.Restart();
        const Route none = signIn("");
        EXPECT_EQ(none.m_Lane, Lane::Open);
        EXPECT_NE(none.m_nMember, 0);
        for (const Case& one : cases) {
            const Route route = signIn(one.m_strToken);
            EXPECT_FALSE(route.m_Answer) << one.m_strName;
            EXPECT_EQ(route.m_Lane, Lane::Open) << one.m_strName;
            EXPECT_EQ(route.m_nMember != none.m_nMember, one.m_bApart) << one.m_strName << ", restarted " << restarted;
        }
    }
}
