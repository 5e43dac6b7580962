/*
 * Holds the state of the clan war map and declares what works on it; the drawing methods live in
 * ClanWarWindowDrawing.cpp. A war record enters through UpdateClanWar, which stores the start date
 * and the state text, settles which side is in view, and then passes the record to the Show
 * methods. Several of those read the stored fields instead of taking them as arguments, so the
 * fields have to be set first. One set of towers serves both sides and is refilled according to
 * m_bAllyView.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "protocol/requests/ClanRequests.h"
#include "shell/window/CWindow.h"

class ClanWarTower;
class Label;
class ScrollList;
class Sprite;

/// The map of the clan war, which shows the towers of one side at a time.
class ClanWarWindow : public CWindow {
public:
    using OnClose = std::function<void(ClanWarWindow&)>;

    /// Shows once the war has loaded.
    void ShowClanWarWindow(OnClose onClose);
    void OnCloseWindow() override;
    void UpdateClanWar(const CClanInfoInfoResultData& war);

    static int GetExceptHeroCode();

    void Bind(Binder& layout) override;

private:
    void LoadClanInfo(const Text& act = "");
    void OnLoadFailed(const ReplyError& failure, bool hadAct);

    // ClanWarWindowDrawing.cpp
    void ShowBarredHero(const Text& heroCode);
    void ShowScores(const CClanInfoInfoResultData& war);
    void ShowAllTower(bool show);
    void ShowTowers(const std::vector<Shared<CClanWarMemberData>>& members);
    void ShowState(const CClanInfoInfoResultData& war);
    void ShowPairing(const CClanData& enemy);
    void ShowArea(const CClanData& clan);

    /// From the pairing on, defence decks are settled.
    bool IsDeckLocked() const { return m_strWarState == "ING" || m_strWarState == "MATCHING"; }
    void RestartCountdown();
    Routine WarDateUpateProcess();
    Routine ReloadDelayed();
    void ChangeClanView(bool ally);
    void OnChangeAllyView() { ChangeClanView(true); }
    void OnChangeEnemyView() { ChangeClanView(false); }
    void OnSetHeroDeck();
    void OnDefenceEdited(eMessageBoxResultType result);
    void OnJoinWar();
    void OnSendReward();
    void OnLightning();
    void CallLightning();
    void OnExcludeHero();
    void OnShowKingDesc();
    void OnShowClanWarHelp();
    void OnShowWarStatus();

    Ref<Node> m_MatchArea;
    Ref<Label> m_TitleLabel;
    Ref<Label> m_TimeLabel;
    Ref<Label> m_MyClanScore;
    Ref<Label> m_MyTryCount;
    Ref<Label> m_YourClanScore;
    Ref<Label> m_MyScore;
    Ref<Node> m_DefenseSettingBtn;
    Ref<Node> m_JoinBtn;
    Ref<Node> m_RewardBtn;
    Ref<Node> m_TryCountArea;
    Ref<Node> m_MyScoreArea;
    Ref<Node> m_TeamNavigator;
    Ref<Sprite> m_AllyViewFace;
    Ref<Sprite> m_EnemyViewFace;
    Ref<Sprite> m_ClanIcon;
    Ref<Sprite> m_ClanBorder;
    Ref<Sprite> m_ClanIcon_Ally;
    Ref<Sprite> m_ClanIcon_Enemy;
    Ref<Label> m_AreaName;
    Ref<Node> m_LightningButton;
    Ref<Label> m_ClanPointLabel;
    Ref<Node> m_LightningEffect;
    Ref<Node> m_KingButton;
    // Shared by both sides. ShowTowers fills them by index, and members beyond the last tower are
    // not drawn.
    std::vector<Ref<ClanWarTower>> m_TowerList;
    Ref<ScrollList> m_ClanWarScroller;
    Ref<Node> m_ExcludeHeroButton;
    Ref<Sprite> m_ExcludeHeroSprite;
    Ref<Node> m_ClanStatusButton;
    // The side to which the towers, the crest and the area name belong. UpdateClanWar forces it to
    // true outside a raging war.
    bool m_bAllyView = true;
    /// Nothing has been drawn since the map was opened.
    bool m_bFirstView = true;
    /// The player's tower lacks a full deck, and the map insists on one.
    bool m_bNeedsDefence = false;
    OnClose m_hDelegate;
    // Taken from the war record by UpdateClanWar, with -1 as the fallback for a text that is no
    // number.
    int64_t m_nWarStartDate = 0;
    // The record's state as text. The drawing code tests it for JOIN, ABSENT, WAIT, MATCHING and
    // ING.
    Text m_strWarState = "";
};
