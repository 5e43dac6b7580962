#pragma once

#include <vector>

#include "battle/flow/start/BaseStartGameWindow.h"

class ArenaRewardBox;
class SimpleProgressBar;
class Sprite;
class UIButtonHelper;
struct CStartArenaInfoResultData;

/// The start window of the main arena and of the leaders' arenas, with their chests.
class ArenaStartWindow : public BaseStartGameWindow {
public:
    /// `None` keeps the arena last shown, and `LeaderPVP` the leader's arena last shown. `continuePlay` starts a fight.
    void ShowArenaStartWindow(eGameType type, bool continuePlay, bool resetEvent);
    void ShowBaseWindow(int id) override;
    void OnCloseWindow() override;
    /// Redraws the chests.
    void Refresh();

    void OnStartFight();
    void OnNextArena() { TurnToLeader(m_nLeaderIdx + 1); }
    void OnPrevArena() { TurnToLeader(m_nLeaderIdx - 1); }
    void OnFindCompleteCube();

    void Bind(Binder& layout) override;

    std::vector<Ref<ArenaRewardBox>> m_RewardList;
    Ref<Node> m_FightButton;
    /// Where going back leads, in place of the lobby.
    OnCloseEvent m_OnCloseArenaWindowEvent;

private:
    void OnEnable() override;
    bool IsMainArena() const { return m_hArenaType == eGameType::MainPVP; }
    void RefreshArena();
    void ShowStanding();
    void UpdateRewardList();
    void ShowChests();
    void ConfirmShortDeck();
    void StartArenaInfo();
    void BeginBattle(const CStartArenaInfoResultData& start);

    // ArenaStartWindowLeaders.cpp
    void MakeLeaderCodeList();
    /// Leaves the index alone when the code is no leader's.
    void ChooseLeader(int leaderCode);
    void TurnToLeader(int index);
    void ShowLeader();
    Routine UpdateLeaderCubeCount();
    void ShowCubeCount();

    Ref<Label> m_ArenaPointLabel;
    Ref<SimpleProgressBar> m_ArenaPointBar;
    Ref<Label> m_LeagueLabel;
    std::vector<Ref<ArenaRewardBox>> m_RewardSingle;
    /// All that shows only in the main arena, and only in a leader's.
    std::vector<Ref<Node>> m_RewardArea;
    std::vector<Ref<Node>> m_RewardArea_Single;
    Ref<Sprite> m_LeaderSprite;
    Ref<Node> m_StatusEffect;
    Ref<UIButtonHelper> m_CompleteCountButton;
    Ref<Label> m_CompleteCountLabel;

    int m_nLeague = 1;
    eGameType m_hArenaType = eGameType::None;
    /// The leader whose chest the counter points to.
    int m_nCountedCubeHeroCode = 0;
    /// In paging order: those whom the player owns come first.
    std::vector<int> m_LeaderCodeList;
    int m_nLeaderIdx = 0;
    bool m_bAskEmptyDeck = true;
};
