#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "engine/core/Math.h"
#include "protocol/requests/StoryRequests.h"
#include "server/player/Loot.h"
#include "tests/support/server/TestClient.h"
#include "tests/support/server/TestServer.h"

namespace {

constexpr int kHeroes = 300;
constexpr int kItems = 500;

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

    std::vector<double> milliseconds;
    const auto time = [&](std::string_view type, const std::string& form) {
        const auto start = std::chrono::steady_clock::now();
        const std::string reply = client.Post(type, form).m_strBody;
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (reply.find(R"("RESULT":"SUCCESS")") == std::string::npos) state.SkipWithError("a request was refused");
    };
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
    std::ranges::sort(milliseconds);
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}
BENCHMARK(ServerRequests)->Iterations(100)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
