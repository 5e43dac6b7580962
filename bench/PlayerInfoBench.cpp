#include <benchmark/benchmark.h>

#include "data/SessionData.h"
#include "data/Settings.h"
#include "engine/scene/Scene.h"
#include "protocol/InternetData.h"
#include "protocol/requests/AccountRequests.h"

namespace {

constexpr int kHeroes = 300;
constexpr int kItems = 500;
constexpr int kFirstHeroSerial = 2;

template <class Table>
std::string NthCode(const Table& table, int index) {
    return ToText(table.nth(index % table.size())->first);
}

/// A veteran's state, in which every item is worn.
std::string MakeReply(const CodeTables& tables) {
    const auto state = MakeShared<CPlayerInfoInfoResultData>();
    state->PLAYER_INFO = MakeShared<CPlayerInfoResultData_PlayerInfo>();
    for (const auto& [name, value] : Json::TextMembers(*state->PLAYER_INFO)) *value = "1";
    state->PLAYER_SETTING_INFO = MakeShared<CPlayerSetting>();
    state->VILLAGE_DATA = MakeShared<CVillageData>();
    state->MAIL_INFO = MakeShared<MailInfo>();

    for (int i = 0; i < kHeroes; ++i) {
        const Shared<CHeroData>& hero = state->HERO_INFO.emplace_back(MakeShared<CHeroData>());
        hero->hr_sid = ToText(kFirstHeroSerial + i);
        hero->hr_code = NthCode(tables.m_hHeroTable, i);
        hero->hr_level = "40";
        hero->hr_grade = hero->hr_rare = "5";
    }
    for (int i = 0; i < kItems; ++i) {
        const Shared<CItemData>& item = state->ITEM_OBJECT_INFO.emplace_back(MakeShared<CItemData>());
        item->im_sid = ToText(1 + i);
        item->hr_sid = ToText(kFirstHeroSerial + i % kHeroes);
        item->im_code = NthCode(tables.m_hItemTable, i);
        item->im_option_code = NthCode(tables.m_hItemOptionTable, i);
        item->im_level = item->im_option_value = "20";
        item->im_rare = item->im_costume = "3";
    }
    return CPlayerInfoInfoResult::Success(state).Signed(Settings::Instance().m_strReplySalt);
}

/// From the text of the reply to the power of every hero. The budget is 50 ms.
void ReceivePlayerInfo(benchmark::State& run) {
    const Scene scene;
    SessionData& session = SessionData::Instance();
    session.LoadAllTextAssets();
    const std::string json = MakeReply(session);

    for (auto _ : run) {
        if (InternetData::CheckHashData(json) != InternetData::kHashAccepted) return run.SkipWithError("bad digest");
        session.SetPlayerInfo(*InternetData::GetJsonData<CPlayerInfoInfoResult>(json)->DATA->RESULT_DATA);
        session.CalcAllCP();
    }
    run.counters["bytes"] = static_cast<double>(json.size());
}
BENCHMARK(ReceivePlayerInfo)->Unit(benchmark::kMillisecond);

}  // namespace
