#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "app/LocalServer.h"
#include "bench/ServerLoad.h"
#include "engine/core/Math.h"
#include "protocol/requests/StoryRequests.h"
#include "server/player/Loot.h"
#include "tests/support/engine/TempFolder.h"
#include "tests/support/server/TestServer.h"

namespace {

using namespace std::chrono_literals;

constexpr int kHeroes = 300;
constexpr int kItems = 500;
constexpr int kSlowClients = 16;
constexpr int kPasswordGuessers = 4;

/// Times `client`'s server check every `pause` while `people` others do `work` beside it.
void TimeCheckBeside(benchmark::State& state, TestClient& client, std::chrono::milliseconds pause, int people,
                     const std::function<void(const std::atomic<bool>& over)>& work) {
    const Crowd crowd(people, work);
    std::this_thread::sleep_for(100ms);
    Timings timings(state);
    for (auto _ : state) {
        timings.TimeCheck(client);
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
    Connections connections(host.Port(), static_cast<int>(state.range(0)),
                            Request(host.Port(), "POST /protocol/?type=checkserverdata"), interval);
    TimeCheckBeside(state, client, 50ms, 1, [&](const std::atomic<bool>& over) { connections.Keep(over); });
    state.counters["cut_off"] = connections.Ended();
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
    TimeCheckBeside(state, client, 50ms, static_cast<int>(state.range(0)),
                    [&](const std::atomic<bool>& over) { Download(host.Url(), address, downloads, over); });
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
    TimeCheckBeside(state, client, 20ms, static_cast<int>(state.range(0)),
                    [&](const std::atomic<bool>& over) { GuessWrong(host.Url(), target.m_strId, guesses, over); });
    state.counters["guesses"] = guesses.load();
}
BENCHMARK(ServerBesideWrongPasswords)
    ->Arg(0)
    ->Arg(kPasswordGuessers)
    ->Iterations(100)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

enum Abuse { kSilent = 1, kHeaderFloods = 2, kRanges = 4, kLongBodies = 8 };

/// The real server's peak memory (`peak_mib`) under the argument's abuse, for 4 s, and whether it still answers after
/// (`stays_up`): 1000 connections that say nothing, 64 connections that send header lines without end as fast as the
/// server takes them, 64 requests of the table bundle in 1200 ranges, read as fast as they come, all of those at
/// once, or 1000 connections that each send a body of 1 MiB in pieces. The goal for `peak_mib` is under 256.
void ServerMemory(benchmark::State& state) {
    const int abuse = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const TempFolder folder;
        const LocalServer server(folder.Path() + "/server.db");
        const int port = PortOf(server.Url());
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
        state.counters["peak_mib"] = static_cast<double>(Mebibytes(server.ProcessId(), "VmHWM:"));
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
