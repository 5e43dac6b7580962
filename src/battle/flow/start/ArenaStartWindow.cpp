/*
 * Prepares an arena battle: it shows the player's standing, chests and deck, then starts the
 * fight. One window serves the main arena and the leader arenas, and `m_hArenaType` decides which
 * widgets, deck and chests are used. Starting runs through a chain of checks, from deck balance to
 * the question about empty places and the full-deck rule, before the server is asked.
 * `BeginBattle` takes over with the reply. `ShowStanding` must have run before, because the
 * full-deck rule uses its `m_nLeague`.
 */
#include "battle/flow/start/ArenaStartWindow.h"

#include "battle/flow/start/Opponent.h"
#include "battle/flow/window/PlayDungeon.h"
#include "data/rules/ArenaRules.h"
#include "engine/core/Log.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/requests/ArenaRequests.h"
#include "screens/heroes/deck/HeroDeckControl.h"
#include "screens/social/arena/ArenaRewardBox.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/lobby/MainLobby.h"
#include "shell/widgets/SimpleProgressBar.h"
#include "shell/widgets/UIButtonHelper.h"
#include "startup/ads/MobileADManager.h"

REGISTER_COMPONENT(ArenaStartWindow);

namespace {

std::string NameOfArena(eGameType arena) {
    if (arena == eGameType::MainPVP) return GetString("LABEL_ARENA_NAME_MAIN");
    // The value of a leader arena's type doubles as the hero code of its leader. A type that
    // matches no hero gets the team arena's name.
    const auto leader = SessionData::Instance().GetHeroCode(static_cast<int>(arena));
    return leader ? GetString("LABEL_ARENA_NAME_LEADER", leader->hr_name()) : GetString("LABEL_ARENA_NAME_TEAM");
}

}  // namespace

void ArenaStartWindow::Bind(Binder& layout) {
    BaseStartGameWindow::Bind(layout);
    BIND_FIELDS(layout, m_ArenaPointLabel, m_ArenaPointBar, m_LeagueLabel, m_RewardList, m_RewardSingle, m_RewardArea,
                m_RewardArea_Single, m_LeaderSprite, m_StatusEffect, m_CompleteCountButton, m_CompleteCountLabel,
                m_FightButton);
    BIND_ACTIONS(layout, OnStartFight, OnNextArena, OnPrevArena, OnFindCompleteCube);
}

void ArenaStartWindow::OnEnable() {
    RestartRoutine(&ArenaStartWindow::UpdateLeaderCubeCount);
}

void ArenaStartWindow::ShowArenaStartWindow(eGameType type, bool continuePlay, bool resetEvent) {
    MobileADManager::Instance().HideAdmobBanner();
    if (resetEvent) m_OnCloseArenaWindowEvent = nullptr;
    // `None` keeps the arena that was shown last.
    if (type != eGameType::None) m_hArenaType = type;
    if (!IsMainArena()) {
        // The list is rebuilt before a leader is chosen from it.
        MakeLeaderCodeList();
        ChooseLeader(static_cast<int>(m_hArenaType));
    }
    ShowWindow();
    RefreshArena();
    // Comes after the refresh, since the start needs the deck and the league that it loads.
    if (continuePlay) OnStartFight();
}

void ArenaStartWindow::ShowBaseWindow(int id) {
    // Passes false for `resetEvent`, so a close callback that is already set survives.
    ShowArenaStartWindow(eGameType{id}, false, false);
}

void ArenaStartWindow::OnCloseWindow() {
    LeaveDeck();
    // The callback replaces the way to the lobby: this function then neither hides the window nor
    // opens the lobby. It is cleared before the call, so it runs once and may set a new one.
    if (m_OnCloseArenaWindowEvent && IS_MOVE_BACK()) return std::exchange(m_OnCloseArenaWindowEvent, nullptr)();
    HideWindow();
    MainScene::Instance().SCENE_LOBBY->ShowLobby(eContentsView::None, eGameType::None);
}

void ArenaStartWindow::Refresh() {
    UpdateRewardList();
    Log::Info("Refresh");
}

void ArenaStartWindow::RefreshArena() {
    UpdateRewardList();
    ShowStanding();
}

void ArenaStartWindow::ShowStanding() {
    const SessionData& session = SessionData::Instance();
    const auto standing = session.GetArenaPoint(static_cast<int>(m_hArenaType));
    // An arena without a standing yet counts as league 1 with 0 points.
    m_nLeague = standing ? Util::ToInt(standing->ap_league, -1) : 1;
    const int points = standing ? Util::ToInt(standing->ap_point, -1) : 0;
    const int floor = ArenaRules::PointFloor(m_nLeague);
    const int limit = ArenaRules::PointLimit(m_nLeague);
    const bool isTopLeague = standing && m_nLeague >= Util::ToInt(session.CONFIG_DATA->MAX_LEAGUE, -1);

    m_ArenaPointLabel->SetText(isTopLeague ? "[00ff00]" + GetString("LABEL_ARENA_POINT_MAX", points)
                                           : fmt::format("{}/{}", points, limit));
    // The label shows total points, the bar only those within the league. With a floor of 400, a
    // limit of 800 and 500 points, the label reads "500/800" and the bar stands at 100 of 400. In
    // the top league the bar is simply full.
    m_ArenaPointBar->SetRange(isTopLeague ? 1 : static_cast<float>(limit - floor));
    m_ArenaPointBar->SetValue(isTopLeague ? 1 : static_cast<float>(points - floor));
    m_LeagueLabel->SetText(ToText(m_nLeague));
    m_DungeonTitle->SetText(
        fmt::format("[{}] {}", GetString("LABEL_LEAGUE_NUMBER", m_nLeague), NameOfArena(m_hArenaType)));
}

void ArenaStartWindow::UpdateRewardList() {
    for (const auto& area : m_RewardArea) area->SetActive(IsMainArena());
    for (const auto& area : m_RewardArea_Single) area->SetActive(!IsMainArena());
    if (!IsMainArena()) ShowLeader();

    // 0 stands for no leader in the main arena.
    const int leaderCode = IsMainArena() ? 0 : static_cast<int>(m_hArenaType);
    if (!IsMainArena()) m_HeroDeckControl->SetLeaderPVPDeckMode(leaderCode);
    SetHeroDeckInfo(m_hArenaType);
    m_HeroDeckControl->SetLeaderCode(leaderCode);
    m_HeroDeckControl->CheckAutoDeckable();
    ShowChests();
}

void ArenaStartWindow::ShowChests() {
    const auto& slots = IsMainArena() ? m_RewardList : m_RewardSingle;
    // Every slot is reset first, so a chest that is gone does not stay on show.
    for (const auto& slot : slots) slot->Init(true);
    for (const auto& chest : SessionData::Instance().GetArenaRewardInfo(static_cast<int>(m_hArenaType))) {
        // The server counts slots from 1, so slot 1 goes to index 0. The fallback of -1 becomes
        // -2, which the check below rejects.
        const int index = Util::ToInt(chest->ar_slot, -1) - 1;
        if (!HasIndex(slots, index)) {
            Log::Error("Arena RewardBox Limit!");
            continue;
        }
        slots[index]->SetRewardInfo(chest);
    }
    // Asked only after all chests are placed, because one chest being opened changes the tag on
    // every slot.
    const bool isIdle = std::ranges::none_of(slots, [](const auto& slot) { return slot->m_bOpening; });
    for (const auto& slot : slots) slot->SetOpenigTag(isIdle);
}

void ArenaStartWindow::OnStartFight() {
    // Ends any loop of continued battles. Otherwise the victory window would move on by itself
    // after this fight.
    SessionData::Instance().m_ContinuePlayType = eContinuePlaySettingWindow::None;
    m_HeroDeckControl->CheckDeckBalance(IfOK(WhileAlive([this] {
        if (!PrepareDeck()) return;
        // Short decks are questioned only until the player ticks the box, and not during a
        // tutorial step. The answer then calls `StartArenaInfo` itself.
        if (!IsDeckFull() && m_bAskEmptyDeck && !MainScene::Instance().IsTutorialStep()) return ConfirmShortDeck();
        StartArenaInfo();
    })));
}

void ArenaStartWindow::ConfirmShortDeck() {
    const auto onAnswer = [this](eMessageBoxResultType answer) {
        // The ticked answer also counts as OK, so it both silences the question and starts the
        // fight.
        if (answer == eMessageBoxResultType::OK_DONTASK) m_bAskEmptyDeck = false;
        if (answer == eMessageBoxResultType::OK_DONTASK || answer == eMessageBoxResultType::OK) StartArenaInfo();
    };
    MainScene::Instance().ShowMessageBox("#MSG_EMPTY_HERO_DECK_PVP", eMessageBoxType::OKCANCEL_CHK_ASK, "",
                                         WhileAlive(onAnswer));
}

void ArenaStartWindow::StartArenaInfo() {
    // Checked here, behind the question, so that neither a confirmed short deck nor a silenced
    // question gets past it from this league on.
    if (!IsDeckFull() && m_nLeague >= ArenaRules::kFullDeckLeague) {
        MainScene::Instance().ShowMessageBox("#MSG_EMPTY_HERO_DECK_INFO_ARENA");
        return;
    }
    CStartArenaInfo request;
    request.m_nArenaType = ToText(m_hArenaType);
    request.m_strHeroList = m_HeroDeckControl->GetHeroSIDArray();
    request.m_nCP = ToText(m_HeroDeckControl->GetCurrentCP());
    // Nothing changes on screen yet; the battle begins with the server's reply.
    Send(&Server::StartArena, request, [this](const CStartArenaInfoResultData& start) { BeginBattle(start); });
}

void ArenaStartWindow::BeginBattle(const CStartArenaInfoResultData& start) {
    TakeOpponent(start);
    // The reply's league replaces the one shown earlier, before the session and the battle take it
    // over.
    m_nLeague = Util::ToInt(start.ap_league, -1);
    SessionData::Instance().SetArenaPoint(Util::ToInt(start.ap_gametype, -1), Util::ToInt(start.ap_point, -1),
                                          m_nLeague);
    PlayDungeon::Instance().Init(m_hArenaType, m_nLeague, 0);
    PlayDungeon::Instance().SetOpponentInfo(start);
    // `OnCloseWindow` would run the close callback or open the lobby, so the window is only
    // hidden.
    HideWindow();
}
