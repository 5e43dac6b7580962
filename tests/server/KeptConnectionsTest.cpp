#include <fmt/format.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/HttpClient.h"
#include "server/http/HttpServer.h"
#include "tests/support/engine/SceneTest.h"
#include "tests/support/engine/StubHttpServer.h"
#include "tests/support/server/SlowClient.h"

using namespace server;
using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

/// "/member/7" proves member 7's session; anything else waits in the open lane. "?heavy" is a form that takes a while
/// to sort, as one of the longest does, on whichever thread has read it; "?heavier" one that takes ten times as long,
/// for a test that needs that thread busy for longer than a loaded machine may keep the test itself waiting.
Route SortByPath(const WebRequest& request) {
    constexpr std::string_view kMember = "/member/";
    if (!request.m_strPath.starts_with(kMember)) return {};
    if (request.m_strQuery == "heavy") std::this_thread::sleep_for(30ms);
    if (request.m_strQuery == "heavier") std::this_thread::sleep_for(300ms);
    return {.m_Lane = Lane::Member, .m_nMember = std::stoll(request.m_strPath.substr(kMember.size()))};
}

/// A server that answers each request with its path.
class Server {
public:
    explicit Server(HttpOptions options = {})
        : m_Server(
              0,
              [](const WebRequest& request) { return WebResponse{.m_nStatus = 200, .m_strBody = request.m_strPath}; },
              options, &SortByPath) {}
    int Port() const { return m_Server.Port(); }
    std::string Url() const { return m_Server.Url(); }

private:
    HttpServer m_Server;
};

std::string Get(std::string_view path) {
    return fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", path);
}

/// A connection that sends requests one after another and reads each answer by its length, as a client that keeps its
/// connection does.
class KeptClient {
public:
    explicit KeptClient(int port) : m_nSocket(Connect(port)) {}
    ~KeptClient() { close(m_nSocket); }
    KeptClient(const KeptClient&) = delete;
    KeptClient& operator=(const KeptClient&) = delete;

    void Send(const std::string& bytes) const { send(m_nSocket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// The next answer's head and body, or "" if the connection ends first or nothing comes within `patience`.
    std::string Answer(std::chrono::milliseconds patience = 1s) {
        for (;;) {
            if (const size_t head = m_strRead.find("\r\n\r\n"); head != std::string::npos) {
                const size_t length = m_strRead.find("Content-Length: ");
                const size_t size = head + 4 + std::stoul(m_strRead.substr(length + 16));
                if (m_strRead.size() >= size) {
                    std::string answer = m_strRead.substr(0, size);
                    m_strRead.erase(0, size);
                    return answer;
                }
            }
            if (!ReadSome(patience)) return "";
        }
    }

    /// Whether the server closes the connection within `patience`, having sent nothing more.
    bool IsClosedWithin(std::chrono::milliseconds patience) {
        pollfd source{.fd = m_nSocket, .events = POLLIN, .revents = 0};
        if (poll(&source, 1, static_cast<int>(patience.count())) != 1) return false;
        char byte = 0;
        const ssize_t read = recv(m_nSocket, &byte, 1, 0);
        m_bReset |= read < 0 && errno == ECONNRESET;
        return read <= 0;
    }
    bool WasReset() const { return m_bReset; }

private:
    bool ReadSome(std::chrono::milliseconds patience) {
        pollfd source{.fd = m_nSocket, .events = POLLIN, .revents = 0};
        if (poll(&source, 1, static_cast<int>(patience.count())) != 1) return false;
        char bytes[4096];
        const ssize_t read = recv(m_nSocket, bytes, sizeof bytes, 0);
        m_bReset |= read < 0 && errno == ECONNRESET;
        if (read <= 0) return false;
        m_strRead.append(bytes, static_cast<size_t>(read));
        return true;
    }

    int m_nSocket;
    std::string m_strRead;
    bool m_bReset = false;
};

bool IsKept(const std::string& answer) {
    return answer.starts_with("HTTP/1.1 200") && answer.find("Connection: close") == std::string::npos;
}

}  // namespace

// A member's connection stays open for their next requests, even sent together, while anyone else's, and a member's
// past their two, closes with its answer.
TEST(KeptConnectionsTest, AMembersConnectionIsKeptForTheirNextRequestsAlone) {
    const Server server;
    KeptClient member(server.Port());
    member.Send(Get("/member/7"));
    EXPECT_TRUE(IsKept(member.Answer()));
    member.Send(Get("/member/7") + Get("/member/7?again"));
    for (int answer = 0; answer < 2; ++answer) EXPECT_TRUE(IsKept(member.Answer())) << answer;

    struct Case {
        const char* m_strPath;
        bool m_bKept;
    };
    // Member 7 has one kept connection already.
    const Case cases[] = {{"/member/7", true}, {"/member/7", false}, {"/member/8", true}, {"/pages/odds", false}};
    std::vector<std::unique_ptr<KeptClient>> clients;
    for (const Case& one : cases) {
        KeptClient& client = *clients.emplace_back(std::make_unique<KeptClient>(server.Port()));
        client.Send(Get(one.m_strPath));
        const std::string answer = client.Answer();
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 200")) << one.m_strPath << "\n" << answer;
        EXPECT_EQ(answer.find("Connection: close") == std::string::npos, one.m_bKept) << one.m_strPath;
        EXPECT_EQ(client.IsClosedWithin(200ms), !one.m_bKept) << one.m_strPath;
    }
    // A member's connection that asks to be closed is.
    KeptClient closing(server.Port());
    closing.Send("GET /member/9 HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    EXPECT_NE(closing.Answer().find("Connection: close"), std::string::npos);
    EXPECT_TRUE(closing.IsClosedWithin(200ms));
}

// Past the most connections at once, a crowd of newcomers cuts off the silent connections to make room, but not the
// one kept for a member, until the member's next request stands still on its way like any other.
TEST(KeptConnectionsTest, AKeptConnectionOutlastsACrowdUntilItStandsStill) {
    const Server server({.m_nMostConnections = 4});
    KeptClient member(server.Port());
    member.Send(Get("/member/7"));
    ASSERT_TRUE(IsKept(member.Answer()));

    std::vector<std::unique_ptr<SlowClient>> crowd;
    for (int newcomer = 0; newcomer < 12; ++newcomer) {
        crowd.push_back(std::make_unique<SlowClient>(server.Port(), Get("/silent")));
        std::this_thread::sleep_for(15ms);
    }
    int cut = 0;
    for (const auto& silent : crowd) cut += silent->IsCut();
    EXPECT_GE(cut, 9);
    member.Send(Get("/member/7"));
    EXPECT_TRUE(IsKept(member.Answer()));

    // Half a request, and then nothing more.
    member.Send(Get("/member/7").substr(0, 10));
    std::this_thread::sleep_for(30ms);
    std::vector<std::unique_ptr<SlowClient>> more;
    for (int newcomer = 0; newcomer < 4; ++newcomer) {
        const std::string request = Get("/silent");
        more.push_back(std::make_unique<SlowClient>(server.Port(), request, request.size()));
    }
    EXPECT_TRUE(member.IsClosedWithin(1s));
}

// A member's next request that has come whole on their kept connection is answered, however busy the kept connections'
// thread is with others' forms while a crowd wants room, as a newcomer's whole request would be.
TEST(KeptConnectionsTest, AWholeRequestOnAKeptConnectionIsNeverCutOffToMakeRoom) {
    const Server server({.m_nMostConnections = 48});
    std::atomic<bool> crowding = false;
    std::atomic<bool> over = false;
    std::thread crowd([&] {
        std::vector<std::unique_ptr<SlowClient>> silent;
        while (!over) {
            if (!crowding) silent.clear();
            if (crowding) silent.push_back(std::make_unique<SlowClient>(server.Port(), Get("/silent")));
            std::this_thread::sleep_for(500us);
        }
    });
    constexpr int kRounds = 3;
    int answered = 0;
    for (int round = 0; round < kRounds; ++round) {
        // Others kept beside the player's, each with a heavy form to come.
        std::vector<std::unique_ptr<KeptClient>> others;
        for (int member = 100; member < 104; ++member) {
            others.push_back(std::make_unique<KeptClient>(server.Port()));
            others.back()->Send(Get(fmt::format("/member/{}", member)));
            ASSERT_TRUE(IsKept(others.back()->Answer())) << round << " " << member;
        }
        KeptClient player(server.Port());
        player.Send(Get("/member/7"));
        ASSERT_TRUE(IsKept(player.Answer()));
        crowding = true;
        std::this_thread::sleep_for(40ms);
        // The thread is busy with the first heavy form when the player's request comes among the others'.
        others[0]->Send(Get("/member/100?heavy"));
        std::this_thread::sleep_for(5ms);
        others[1]->Send(Get("/member/101?heavy"));
        player.Send(Get("/member/7"));
        others[2]->Send(Get("/member/102?heavy"));
        others[3]->Send(Get("/member/103?heavy"));
        answered += IsKept(player.Answer(2s));
        crowding = false;
        // Until the heavy forms are through and the connections are closed.
        for (const auto& other : others) other->Answer();
        others.clear();
        std::this_thread::sleep_for(50ms);
    }
    over = true;
    crowd.join();
    EXPECT_EQ(answered, kRounds);
}

// A crowd's long forms on kept connections, however slow to sort, keep a member's short one on theirs waiting only a
// moment.
TEST(KeptConnectionsTest, LongFormsOnKeptConnectionsHoldUpNoMembersShortOne) {
    const Server server;
    std::vector<std::unique_ptr<KeptClient>> others;
    for (int member = 100; member < 104; ++member) {
        others.push_back(std::make_unique<KeptClient>(server.Port()));
        others.back()->Send(Get(fmt::format("/member/{}", member)));
        ASSERT_TRUE(IsKept(others.back()->Answer()));
    }
    KeptClient player(server.Port());
    player.Send(Get("/member/7"));
    ASSERT_TRUE(IsKept(player.Answer()));
    // Longer than any of the game's forms.
    const std::string body(20 << 10, 'a');
    for (int member = 100; member < 104; ++member) {
        others[static_cast<size_t>(member - 100)]->Send(
            fmt::format("POST /member/{}?heavy HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n{}", member,
                        body.size(), body));
    }
    std::this_thread::sleep_for(5ms);
    const Clock::time_point sent = Clock::now();
    player.Send(Get("/member/7"));
    EXPECT_TRUE(IsKept(player.Answer()));
    // Behind all four, it would wait more than 100 ms.
    EXPECT_LT(Clock::now() - sent, 50ms);
    for (const auto& other : others) EXPECT_TRUE(IsKept(other->Answer()));
}

// A next request that begins just as its kept connection's while runs out has as long as any other for the rest.
TEST(KeptConnectionsTest, ARequestBegunAsTheKeptWhileEndsHasItsTime) {
    // The while is long enough for the test to begin the other's form within it on a loaded machine, and the form
    // keeps the kept connections' thread busy past both the while's end and the player's beginning.
    const Server server({.m_KeptOpen = 150ms});
    int cut = 0;
    constexpr int kRounds = 5;
    for (int round = 0; round < kRounds; ++round) {
        KeptClient other(server.Port());
        KeptClient player(server.Port());
        other.Send(Get("/member/100"));
        player.Send(Get("/member/7"));
        ASSERT_TRUE(IsKept(other.Answer()));
        ASSERT_TRUE(IsKept(player.Answer()));
        // The kept connections' thread is busy while the player's while runs out and their request begins.
        other.Send(Get("/member/100?heavier"));
        std::this_thread::sleep_for(3ms);
        const std::string request = Get("/member/7");
        player.Send(request.substr(0, 10));
        // Until the thread is free again and has looked at both.
        std::this_thread::sleep_for(400ms);
        player.Send(request.substr(10));
        cut += !IsKept(player.Answer());
    }
    EXPECT_EQ(cut, 0) << "of " << kRounds;
}

// A kept connection that its member leaves unused is closed gently after a while, and its place is free again.
TEST(KeptConnectionsTest, AnUnusedKeptConnectionIsClosedAndMakesRoom) {
    // Long enough for the test to be turned away within it on a loaded machine.
    const Server server({.m_nMostConnections = 1, .m_KeptOpen = 1s});
    KeptClient member(server.Port());
    member.Send(Get("/member/7"));
    ASSERT_TRUE(IsKept(member.Answer()));
    // Until then, it holds the only place.
    SlowClient early(server.Port(), Get("/pages"), Get("/pages").size());
    ASSERT_TRUE(early.ReadToEnd(1s));
    EXPECT_TRUE(early.Answer().starts_with("HTTP/1.1 503")) << early.Answer();

    EXPECT_TRUE(member.IsClosedWithin(3s));
    EXPECT_FALSE(member.WasReset());
    // Its place is free once the server has let the connection go, a moment after its client saw it close.
    std::string later;
    for (const auto giveUp = Clock::now() + 2s; !later.starts_with("HTTP/1.1 200") && Clock::now() < giveUp;) {
        SlowClient next(server.Port(), Get("/pages"), Get("/pages").size());
        later = next.ReadToEnd(1s) ? next.Answer() : "";
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_TRUE(later.starts_with("HTTP/1.1 200")) << later;
}

namespace {

class GameClientKeptTest : public SceneTest {
protected:
    HttpResponse Fetch(const std::string& url) {
        std::optional<HttpResponse> result;
        HttpClient::Instance().Send({.m_strUrl = url}, [&](const HttpResponse& response) { result = response; });
        FinishHttpRequests();
        return result.value();
    }
};

}  // namespace

// The game sends a signed-in player's requests over the connection that the server keeps for them, which holds the one
// place there is, and over a new one once the server has closed it.
TEST_F(GameClientKeptTest, SendsOverTheKeptConnectionWhileItLasts) {
    const Server server({.m_nMostConnections = 1, .m_KeptOpen = 300ms});
    for (int request = 0; request < 5; ++request) {
        EXPECT_EQ(Fetch(server.Url() + "member/7").m_strBody, "/member/7") << request;
    }
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(Fetch(server.Url() + "member/7").m_strBody, "/member/7");
}

// A server that stops while a long form from a kept connection waits for a network thread, each of them busy sorting
// others' forms, leaves nothing of it behind.
TEST(KeptConnectionsTest, StopsWithALongFormFromAKeptConnectionWaitingToBeSorted) {
    std::optional<Server> server(std::in_place);
    KeptClient member(server->Port());
    member.Send(Get("/member/7"));
    ASSERT_TRUE(IsKept(member.Answer()));
    std::vector<std::unique_ptr<SlowClient>> heavy;
    for (int other = 0; other < 16; ++other) {
        const std::string request = Get(fmt::format("/member/{}?heavy", 100 + other));
        heavy.push_back(std::make_unique<SlowClient>(server->Port(), request, request.size()));
    }
    std::this_thread::sleep_for(5ms);
    const std::string body(20 << 10, 'a');
    member.Send(
        fmt::format("POST /member/7 HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n{}", body.size(), body));
    std::this_thread::sleep_for(5ms);
    server.reset();
    // Its answer may have gone out first, when a network thread came free in time.
    bool closed = false;
    for (const auto giveUp = Clock::now() + 1s; !closed && Clock::now() < giveUp;)
        closed = member.IsClosedWithin(100ms);
    EXPECT_TRUE(closed);
}
