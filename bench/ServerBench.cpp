#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <limits>
#include <memory>
#include <thread>

#include "app/LocalServer.h"
#include "engine/core/Math.h"
#include "protocol/requests/StoryRequests.h"
#include "server/player/Loot.h"
#include "tests/support/engine/TempFolder.h"
#include "tests/support/server/SlowClient.h"
#include "tests/support/server/TestClient.h"
#include "tests/support/server/TestServer.h"

namespace {

using namespace std::chrono_literals;

constexpr int kHeroes = 300;
constexpr int kItems = 500;
constexpr int kSlowClients = 16;
constexpr int kPasswordGuessers = 4;
constexpr int kManyConnections = 1000;
constexpr int kDownloaders = 64;
constexpr const char* kBundle = "assetbundle/Android/textasset?v=127";

/// The lasting of requests, in milliseconds, and their median, 99th percentile and longest at the end.
class Timings {
public:
    explicit Timings(benchmark::State& state) : m_State(state) {}
    ~Timings() {
        std::ranges::sort(m_Milliseconds);
        m_State.counters["median_ms"] = m_Milliseconds[m_Milliseconds.size() / 2];
        m_State.counters["p99_ms"] = m_Milliseconds[m_Milliseconds.size() * 99 / 100];
        m_State.counters["max_ms"] = m_Milliseconds.back();
    }
    Timings(const Timings&) = delete;

    void Time(TestClient& client, std::string_view type, const std::string& form) {
        const auto start = std::chrono::steady_clock::now();
        const std::string reply = client.Post(type, form).m_strBody;
        m_Milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (reply.find(R"("RESULT":"SUCCESS")") == std::string::npos) m_State.SkipWithError("a request was refused");
    }

private:
    benchmark::State& m_State;
    std::vector<double> m_Milliseconds;
};

/// Runs `work` over and over on threads of its own until the benchmark is over.
class Crowd {
public:
    Crowd(int people, const std::function<void(const std::atomic<bool>& over)>& work) {
        for (int person = 0; person < people; ++person) m_People.emplace_back([this, work] { work(m_bOver); });
    }
    ~Crowd() {
        m_bOver = true;
        for (std::thread& person : m_People) person.join();
    }
    Crowd(const Crowd&) = delete;

private:
    std::atomic<bool> m_bOver = false;
    std::vector<std::thread> m_People;
};

/// Times `client`'s server check every `pause` while `people` others do `work` beside it.
void TimeCheckBeside(benchmark::State& state, TestClient& client, std::chrono::milliseconds pause, int people,
                     const std::function<void(const std::atomic<bool>& over)>& work) {
    const Crowd crowd(people, work);
    std::this_thread::sleep_for(100ms);
    Timings timings(state);
    for (auto _ : state) {
        timings.Time(client, "checkserverdata", client.Encode<CCheckServerDataInfo>());
        std::this_thread::sleep_for(pause);
    }
}

void FillBags(server::Player& player) {
    while (Count(player.Heroes()) < kHeroes) player.Goods().GiveHero(MakeHero(player.GetWorld(), {.m_nCode = 3000}));
    while (Count(player.Items()) < kItems) player.Goods().GiveItem(RollItemFor(player));
    player.Goods().Give(eItemType::Strength, 100'000);
}

/// The state, story, deck and server-check requests in turn, over HTTP, for an account with full bags. The budget for
/// `p99_ms` is 20.
void ServerRequests(benchmark::State& state) {
    TestServer host;
    host.Configure([](server::Configuration& config) { config.m_Published.MAX_ITEM_BAG = "100000"; });
    const TestAccount account = host.Prepare("veteran");
    host.Edit(account.m_nSerial, FillBags);
    TestClient client(host.Url());
    client.SignIn(account);
    const Text hero = client.PlayerInfo().HERO_INFO[0]->hr_sid;

    Timings timings(state);
    const auto time = [&](std::string_view type, const std::string& form) { timings.Time(client, type, form); };
    int token = 0;
    for (auto _ : state) {
        time("playerinfo", client.Encode<CPlayerInfoInfo>({{"m_nServerSID", 1}}));
        time("gamestart", client.Encode<CGameStartInfo>({{"m_nGameType", 1},
                                                         {"m_nTargetPlace", 1},
                                                         {"m_nTargetID", 60},
                                                         {"m_nLevel", 1},
                                                         {"m_nCP", 1},
                                                         {"m_strHeroList", hero}}));
        time("respin", client.Encode<CRespinInfo>({{"m_strMode", "CASH"}}));
        time("gameresult", client.Encode<CGameResultInfo>({{"m_nTargetID", 60},
                                                           {"m_nTargetValue", 1},
                                                           {"m_nResult", 3},
                                                           {"m_nTargetPlace", 0},
                                                           {"m_nBonusRate", 0},
                                                           {"m_nToken", ++token}}));
        time("checkserverdata", client.Encode<CCheckServerDataInfo>());
        time("herodeck", client.Encode<CHeroDeckInfo>({{"m_nDeckType", 1}, {"m_strHeroList", hero}, {"m_nCP", 1}}));
        time("deckleader", client.Encode<CDeckLeaderInfo>({{"m_nGameType", 1}, {"m_nHeroSID", hero}}));
    }
}
BENCHMARK(ServerRequests)->Iterations(100)->UseRealTime()->Unit(benchmark::kMillisecond);

/// A player's server check while the argument's count of other connections, all kept by one thread, send their
/// requests a byte each `interval`, or say nothing at all when it is zero. Each is opened again as soon as the server
/// closes it (`cut_off`).
void TimeCheckBesideConnections(benchmark::State& state, std::chrono::milliseconds interval) {
    TestServer host;
    TestClient client(host.Url());
    client.SignIn(host.Prepare("veteran"));
    const std::string request =
        fmt::format("POST /protocol/?type=checkserverdata HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nContent-Length: 0\r\n\r\n",
                    host.Port());
    std::vector<std::unique_ptr<SlowClient>> connections;
    for (int64_t count = 0; count < state.range(0); ++count) {
        connections.push_back(std::make_unique<SlowClient>(host.Port(), request));
    }

    std::atomic<int> cutOff = 0;
    TimeCheckBeside(state, client, 50ms, 1, [&](const std::atomic<bool>& over) {
        while (!over) {
            for (std::unique_ptr<SlowClient>& connection : connections) {
                if (interval.count() > 0) connection->Trickle();
                if (!connection->IsCut()) continue;
                ++cutOff;
                connection = std::make_unique<SlowClient>(host.Port(), request);
            }
            std::this_thread::sleep_for(interval.count() > 0 ? interval : 100ms);
        }
    });
    state.counters["cut_off"] = cutOff.load();
}

/// A player's server check beside the argument's count of connections that send nothing. The goal for `p99_ms` is
/// under 50, and for `max_ms` under 1000.
void ServerBesideSilentConnections(benchmark::State& state) {
    TimeCheckBesideConnections(state, 0ms);
}
BENCHMARK(ServerBesideSilentConnections)
    ->Arg(64)
    ->Arg(256)
    ->Arg(kManyConnections)
    ->Iterations(150)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// The same beside connections that send their request at a byte a second. The goal for `p99_ms` is under 50 with
/// 1000 of them.
void ServerBesideSlowClients(benchmark::State& state) {
    TimeCheckBesideConnections(state, 1s);
}
BENCHMARK(ServerBesideSlowClients)
    ->Arg(0)
    ->Arg(kSlowClients)
    ->Arg(kManyConnections)
    ->Iterations(150)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// A player's server check while the argument's count of others fetch `address` over and over (`downloads`).
void TimeCheckBesideDownloads(benchmark::State& state, const char* address) {
    TestServer host;
    TestClient client(host.Url());
    client.SignIn(host.Prepare("veteran"));
    std::atomic<int> downloads = 0;
    TimeCheckBeside(state, client, 50ms, static_cast<int>(state.range(0)), [&](const std::atomic<bool>& over) {
        const TestClient downloader(host.Url());
        while (!over) {
            if (downloader.Get(address).m_nStatus == 200) ++downloads;
        }
    });
    state.counters["downloads"] = downloads.load();
}

/// How both kinds of download are timed: beside 64 downloaders, over 150 checks.
void AsDownloads(benchmark::internal::Benchmark* timing) {
    timing->Arg(kDownloaders)->Iterations(150)->UseRealTime()->Unit(benchmark::kMillisecond);
}

/// The same beside downloads of the table bundle. The goal for `p99_ms` is under 50.
void ServerBesideBundleDownloads(benchmark::State& state) {
    TimeCheckBesideDownloads(state, kBundle);
}
BENCHMARK(ServerBesideBundleDownloads)->Apply(AsDownloads);

/// The same beside fetches of an event's banner, a picture read from the game's files.
void ServerBesideBannerDownloads(benchmark::State& state) {
    TimeCheckBesideDownloads(state, "banners/SUMMON?v=1");
}
BENCHMARK(ServerBesideBannerDownloads)->Apply(AsDownloads);

/// A player's server check while the argument's count of others guess at another account's password as fast as the
/// server answers (`guesses`), with the game's own count of rounds.
void ServerBesideWrongPasswords(benchmark::State& state) {
    TestServer host;
    host.Configure(
        [](server::Configuration& config) { config.m_nPasswordRounds = server::Configuration().m_nPasswordRounds; });
    const TestAccount target = host.Prepare("beginner");
    TestClient client(host.Url());
    client.SignIn(host.Prepare("veteran"));

    std::atomic<int> guesses = 0;
    TimeCheckBeside(state, client, 20ms, static_cast<int>(state.range(0)), [&](const std::atomic<bool>& over) {
        TestClient guesser(host.Url());
        while (!over) {
            guesser.Error<CLoginInfo>(
                {{"m_strMemberID", target.m_strId}, {"m_strPassword", "not it"}, {"m_nLoginType", 4}});
            ++guesses;
        }
    });
    state.counters["guesses"] = guesses.load();
}
BENCHMARK(ServerBesideWrongPasswords)
    ->Arg(0)
    ->Arg(kPasswordGuessers)
    ->Iterations(100)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// The real server's peak memory, in its own process, from its start to the end of a few seconds of abuse.
int64_t PeakMebibytes(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stoll(line.substr(6)) / 1024;
    }
    return -1;
}

enum Abuse { kSilent = 1, kHeaderFloods = 2, kRanges = 4, kLongBodies = 8 };

/// From `count` connections, sends `start` and then `filler` over and over, a little to each in turn and no more than
/// the server takes, until `most` bytes have followed `start` or until `end`.
void Flood(int port, int count, std::string_view start, std::string_view filler, size_t most,
           std::chrono::steady_clock::time_point end) {
    constexpr size_t kAtATime = 16 << 10;
    std::vector<int> sockets;
    for (int flood = 0; flood < count; ++flood) {
        sockets.push_back(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connect(sockets.back(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
        send(sockets.back(), start.data(), start.size(), MSG_NOSIGNAL);
    }
    std::vector<size_t> sent(sockets.size(), 0);
    while (std::chrono::steady_clock::now() < end) {
        for (size_t flood = 0; flood < sockets.size(); ++flood) {
            const size_t at = sent[flood] % filler.size();
            const size_t size = std::min({filler.size() - at, kAtATime, most - sent[flood]});
            if (size == 0) continue;
            const ssize_t more = send(sockets[flood], filler.data() + at, size, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (more > 0) sent[flood] += static_cast<size_t>(more);
        }
        std::this_thread::sleep_for(1ms);
    }
    for (const int socket : sockets) close(socket);
}

/// Lines of a head that never ends, as fast as the server takes them.
void FloodHeads(int port, int count, std::chrono::steady_clock::time_point end) {
    std::string lines;
    while (lines.size() < (64 << 10)) lines += "a:b\r\n";
    Flood(port, count, "GET / HTTP/1.1\r\n", lines, std::numeric_limits<size_t>::max(), end);
}

/// Crash reports of 1 MiB, the longest body the server keeps, all but their last byte, 16 KiB at a time.
void SendLongBodies(int port, int count, std::chrono::steady_clock::time_point end) {
    constexpr size_t kLong = 1 << 20;
    const std::string head =
        fmt::format("POST /protocol/?type=errorreporting HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nContent-Length: {}\r\n\r\n",
                    port, kLong);
    Flood(port, count, head, std::string(64 << 10, '7'), kLong - 1, end);
}

/// The real server's peak memory (`peak_mib`) under the argument's abuse, for 4 s, and whether it still answers after
/// (`stays_up`): 1000 connections that say nothing, 64 connections that send header lines without end as fast as the
/// server takes them, 64 requests of the table bundle in 1200 ranges, read as fast as they come, all of those at
/// once, or 1000 connections that each send a body of 1 MiB in pieces. The goal for `peak_mib` is under 256.
void ServerMemory(benchmark::State& state) {
    const int abuse = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const TempFolder folder;
        const LocalServer server(folder.Path() + "/server.db");
        const int port = std::stoi(server.Url().substr(server.Url().rfind(':') + 1));
        const auto end = std::chrono::steady_clock::now() + 4s;

        std::vector<std::unique_ptr<SlowClient>> silent;
        for (int count = 0; count < ((abuse & kSilent) ? kManyConnections : 0); ++count) {
            silent.push_back(std::make_unique<SlowClient>(port, ""));
        }
        std::thread floods([&] { FloodHeads(port, (abuse & kHeaderFloods) ? kDownloaders : 0, end); });
        std::thread bodies([&] { SendLongBodies(port, (abuse & kLongBodies) ? kManyConnections : 0, end); });
        std::string ranges = "bytes=0-";
        for (int part = 1; part < 1200; ++part) ranges += ",0-";
        const std::string request =
            fmt::format("GET /{} HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nRange: {}\r\n\r\n", kBundle, port, ranges);
        std::vector<std::unique_ptr<SlowClient>> readers;
        for (int count = 0; count < ((abuse & kRanges) ? kDownloaders : 0); ++count) {
            readers.push_back(std::make_unique<SlowClient>(port, request, request.size()));
        }
        while (std::chrono::steady_clock::now() < end) {
            for (const std::unique_ptr<SlowClient>& reader : readers) reader->Read(1 << 20);
            std::this_thread::sleep_for(1ms);
        }
        floods.join();
        bodies.join();
        state.counters["peak_mib"] = static_cast<double>(PeakMebibytes(server.ProcessId()));
        state.counters["stays_up"] = TestClient(server.Url()).Get("gateway.dev?page=daily").m_nStatus == 200;
    }
}
BENCHMARK(ServerMemory)
    ->Arg(kSilent)
    ->Arg(kHeaderFloods)
    ->Arg(kRanges)
    ->Arg(kSilent | kHeaderFloods | kRanges)
    ->Arg(kLongBodies)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
