#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "engine/core/Math.h"
#include "protocol/requests/StoryRequests.h"
#include "server/player/Loot.h"
#include "tests/support/server/SlowClient.h"
#include "tests/support/server/TestClient.h"
#include "tests/support/server/TestServer.h"

namespace {

using namespace std::chrono_literals;

constexpr int kHeroes = 300;
constexpr int kItems = 500;
constexpr int kSlowClients = 16;
constexpr int kPasswordGuessers = 4;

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

/// Times `client`'s server check every `pause` while the benchmark's argument's count of others do `work` beside it.
void TimeCheckBeside(benchmark::State& state, TestClient& client, std::chrono::milliseconds pause,
                     const std::function<void(const std::atomic<bool>& over)>& work) {
    const Crowd crowd(static_cast<int>(state.range(0)), work);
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

/// A player's server check while the argument's count of other connections send their requests at a byte a second,
/// each opened again as soon as the server closes it (`cut_off`). They give up after 20 s. The goal for `p99_ms` with
/// 16 of them is under 1000.
void ServerBesideSlowClients(benchmark::State& state) {
    TestServer host;
    TestClient client(host.Url());
    client.SignIn(host.Prepare("veteran"));
    const int port = std::stoi(host.Url().substr(host.Url().rfind(':') + 1));
    const std::string request = fmt::format(
        "POST /protocol/?type=checkserverdata HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nContent-Length: 0\r\n\r\n", port);

    std::atomic<int> cutOff = 0;
    TimeCheckBeside(state, client, 50ms, [&](const std::atomic<bool>& over) {
        std::unique_ptr<SlowClient> connection;
        for (auto giveUp = std::chrono::steady_clock::now() + 20s; !over && std::chrono::steady_clock::now() < giveUp;
             std::this_thread::sleep_for(1s)) {
            if (connection && !connection->Trickle()) ++cutOff;
            if (!connection || connection->IsCut()) connection = std::make_unique<SlowClient>(port, request);
        }
    });
    state.counters["cut_off"] = cutOff.load();
}
BENCHMARK(ServerBesideSlowClients)
    ->Arg(0)
    ->Arg(kSlowClients)
    ->Iterations(150)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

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
    TimeCheckBeside(state, client, 20ms, [&](const std::atomic<bool>& over) {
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

}  // namespace
