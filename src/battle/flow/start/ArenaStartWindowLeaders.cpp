// Paging through the leaders' arenas, and the counter of their chests.

#include "battle/flow/start/ArenaStartWindow.h"
#include "data/rules/GameModeRules.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "shell/GetString.h"
#include "shell/widgets/EnabledTint.h"
#include "shell/widgets/UIButtonHelper.h"

namespace {

constexpr Color kNeedsAttention = Color::FromRgb(0x9CFF6E);
constexpr Color kNotOwned = Color::FromRgb(0x8C8CA0);

/// The leaders whose chests are in one state.
struct CubeCount {
    const char* m_strTextId;
    Color m_Color;
    // The first entry is the leader whom the counter turns to.
    std::vector<int> m_Leaders = {};
};

/// The most pressing state that any chest is in.
std::optional<CubeCount> CountCubes() {
    const SessionData& session = SessionData::Instance();
    CubeCount complete{"LABEL_CUBE_COMPLETE_COUNT", kNeedsAttention};
    CubeCount full{"LABEL_CUBE_FULL_COUNT", kNeedsAttention};
    CubeCount empty{"LABEL_CUBE_EMPTY_COUNT", kNeedsAttention};
    CubeCount opening{"LABEL_CUBE_OPENING_COUNT", Color()};

    // Empty slots are found from the leaders' side, since a leader without a chest may have no
    // entry in ARENA_REWARD_INFO. A first chest with league "0" counts as none, and leaders whom
    // the player doesn't own are left out.
    for (const auto& leader : session.GetLeaderList()) {
        const int code = leader->hr_code_i();
        const auto chests = session.GetArenaRewardInfo(code);
        const bool hasNone = chests.empty() || chests.front()->ar_league == "0";
        // Inserting at the front reverses the order: leaders 3 and then 7 give {7, 3}, so the
        // counter leads to 7.
        if (hasNone && session.IsExistHeroDataByCode(code)) empty.m_Leaders.insert(empty.m_Leaders.begin(), code);
    }
    for (const auto& chest : session.ARENA_REWARD_INFO) {
        const int code = Util::ToInt(chest->ar_gametype, -1);
        // A leader's arena uses the hero code as its game type. Chests of other modes, and those
        // whose type can't be read (-1), are skipped here.
        if (!GameModeRules::IsHeroTeamMode(eGameType{code})) continue;
        if (chest->IS_FULL()) full.m_Leaders.push_back(code);
        if (chest->IS_OPNING()) (chest->IS_COMPLETE() ? complete : opening).m_Leaders.push_back(code);
    }
    // The order of this list is the priority. With one complete chest and three full ones, the
    // result is the complete state with a count of 1.
    for (const CubeCount& count : {complete, full, empty, opening}) {
        if (!count.m_Leaders.empty()) return count;
    }
    return std::nullopt;
}

}  // namespace

void ArenaStartWindow::MakeLeaderCodeList() {
    SessionData& session = SessionData::Instance();
    m_LeaderCodeList.clear();
    // Skips codes already listed, so the second pass below adds just the leaders whom the first
    // one didn't bring.
    const auto list = [this](const Shared<HeroCode>& row) {
        if (!row || !row->IsLeader() || std::ranges::count(m_LeaderCodeList, row->hr_code_i()) > 0) return;
        m_LeaderCodeList.push_back(row->hr_code_i());
    };
    RecordList<CHeroData> owned = session.GetHeroDataList();
    for (const auto& hero : session.SortHero(owned, eHeroSort::TP_REVERSE)) list(hero->GetHeroCode());
    for (const auto& [code, row] : session.GetHeroCodeList()) list(row);
}

void ArenaStartWindow::ChooseLeader(int leaderCode) {
    const auto found = std::ranges::find(m_LeaderCodeList, leaderCode);
    if (found != m_LeaderCodeList.end()) m_nLeaderIdx = static_cast<int>(found - m_LeaderCodeList.begin());
}

void ArenaStartWindow::TurnToLeader(int index) {
    // Wraps round at both ends: with 5 leaders, -1 gives 4 and 5 gives 0. Adding the count first
    // keeps the remainder from being negative for a step back from 0.
    m_nLeaderIdx = (index + Count(m_LeaderCodeList)) % Count(m_LeaderCodeList);
    // The deck still in the row belongs to the arena being left, so it is saved before the arena
    // is redrawn.
    CheckSaveDeck();
    RefreshArena();
    ShowCubeCount();
}

void ArenaStartWindow::OnFindCompleteCube() {
    if (m_nCountedCubeHeroCode == 0) return;
    ChooseLeader(m_nCountedCubeHeroCode);
    TurnToLeader(m_nLeaderIdx);
}

void ArenaStartWindow::ShowLeader() {
    // Needs a filled code list and a valid index; `at` throws otherwise.
    const int code = m_LeaderCodeList.at(m_nLeaderIdx);
    m_hArenaType = eGameType{code};
    const bool isOwned = SessionData::Instance().IsExistHeroDataByCode(code);
    m_LeaderSprite->SetSprite("Texture/StoneStatus/Status_" + ToText(code));
    m_LeaderSprite->SetMaterial(isOwned ? Material::Normal : Material::Grey);
    m_LeaderSprite->SetColor(isOwned ? Color() : kNotOwned);
    m_StatusEffect->SetActive(isOwned);
}

Routine ArenaStartWindow::UpdateLeaderCubeCount() {
    while (true) {
        // Chests change state while the window stays open, so the counter is worked out anew every
        // half second.
        if (!IsMainArena()) ShowCubeCount();
        co_await Seconds(0.5f);
    }
}

void ArenaStartWindow::ShowCubeCount() {
    const std::optional<CubeCount> count = CountCubes();
    m_CompleteCountButton->SetActive(count.has_value());
    // Zero means that there is no chest to lead to, and OnFindCompleteCube then does nothing.
    m_nCountedCubeHeroCode = count ? count->m_Leaders.front() : 0;
    if (!count) return;
    // The counter turns to the leader whose chest it counts; while that leader is the one shown, it is greyed.
    const auto counted = std::ranges::find(m_LeaderCodeList, m_nCountedCubeHeroCode);
    const bool leadsAway = counted != m_LeaderCodeList.end() && counted - m_LeaderCodeList.begin() != m_nLeaderIdx;
    m_CompleteCountButton->SetEnable(leadsAway);
    m_CompleteCountLabel->SetText(GetString(count->m_strTextId, Count(count->m_Leaders)));
    m_CompleteCountLabel->SetColor(leadsAway ? count->m_Color : EnabledTint(false));
}
