/*
 * Runs the clan war screen: it loads the war, counts down to the end of the current phase and
 * handles the buttons. Most changes pass through LoadClanInfo, which sends an optional act with
 * the request and redraws the window from the reply. When the countdown ends, ReloadDelayed loads
 * the war again. Defence decks are edited in the shared deck window, and the result decides
 * between a reload and the way back to the hub.
 */
#include "screens/social/clans/war/ClanWarWindow.h"

#include "data/TimeManager.h"
#include "data/rules/ClanRules.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "screens/heroes/deck/HeroDeckWindow.h"
#include "screens/social/clans/ClanScreens.h"
#include "screens/social/clans/hub/ClanWindow.h"
#include "screens/social/clans/war/ClanWarStatusWindow.h"
#include "screens/social/clans/war/ClanWarTower.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/help/HelpWindow.h"
#include "shell/lobby/MainLobby.h"
#include "shell/widgets/ScrollList.h"

REGISTER_COMPONENT(ClanWarWindow);

void ClanWarWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_MatchArea, m_TitleLabel, m_TimeLabel, m_MyClanScore, m_MyTryCount, m_YourClanScore, m_MyScore,
                m_DefenseSettingBtn, m_JoinBtn, m_RewardBtn, m_TryCountArea, m_MyScoreArea, m_TeamNavigator,
                m_AllyViewFace, m_EnemyViewFace);
    BIND_FIELDS(layout, m_ClanIcon, m_ClanBorder, m_ClanIcon_Ally, m_ClanIcon_Enemy, m_AreaName, m_LightningButton,
                m_ClanPointLabel, m_LightningEffect, m_KingButton, m_TowerList, m_ClanWarScroller, m_ExcludeHeroButton,
                m_ExcludeHeroSprite, m_ClanStatusButton);
    BIND_ACTIONS(layout, OnJoinWar, OnSendReward, OnSetHeroDeck, OnChangeAllyView, OnChangeEnemyView, OnLightning,
                 OnExcludeHero, OnShowKingDesc, OnShowClanWarHelp, OnShowWarStatus);
}

int ClanWarWindow::GetExceptHeroCode() {
    return SessionData::Instance().m_nExceptHeroCode;
}

void ClanWarWindow::ShowClanWarWindow(OnClose onClose) {
    m_hDelegate = std::move(onClose);
    m_bAllyView = m_bFirstView = true;
    // The window is reused, so the towers and the effect of the last visit are cleared before the
    // load.
    ShowAllTower(false);
    m_LightningEffect->SetActive(false);
    LoadClanInfo();
}

void ClanWarWindow::OnCloseWindow() {
    Invoke(m_hDelegate, *this);
    CWindow::OnCloseWindow();
}

// With an empty act this is a plain load. With "JOIN" the server is asked to act as well, and the
// message confirms it once the reply is drawn.
void ClanWarWindow::LoadClanInfo(const Text& act) {
    const auto onLoaded = [this, act](const CClanInfoInfoResultData& war) {
        ShowWindow();
        UpdateClanWar(war);
        // The towers settle a little below the top, which shows that the field scrolls.
        m_ClanWarScroller->ResetScroll();
        m_ClanWarScroller->EnsureItem(10);
        if (act == "JOIN") MainScene::Instance().ShowMessageBox("#MSG_JOIN_WAR_COMPLETE");
    };
    Send(&Server::ClanInfo, ClanScreens::InfoRequest("WAR", act), onLoaded)
        .OnFailure([this, act](const ReplyError& failure) { OnLoadFailed(failure, !act.IsEmpty()); });
}

// After a failed act the war is loaded once more without it, so the act is not sent twice. If that
// plain load fails too, hadAct is false and the window closes, which ends the retries.
void ClanWarWindow::OnLoadFailed(const ReplyError& failure, bool hadAct) {
    if (ClanScreens::IsExpelled(failure)) return ClanScreens::ShowClanError(failure);
    ShowServerError(failure, WhileAlive([=, this] { hadAct ? LoadClanInfo() : OnCloseWindow(); }));
}

void ClanWarWindow::RestartCountdown() {
    // Stopped first so that two countdowns do not write to the same label. While the clan waits
    // for a match there is nothing to count, and none is started.
    StopRoutine(&ClanWarWindow::WarDateUpateProcess);
    if (m_strWarState == "MATCHING") return m_TimeLabel->SetText(GetString("MSG_JOIN_WAR_WAIT"));
    StartRoutine(&ClanWarWindow::WarDateUpateProcess);
}

Routine ClanWarWindow::WarDateUpateProcess() {
    const bool isBattleDay = m_strWarState == "ABSENT" || m_strWarState == "ING";
    // Both phases are measured from the same start date; the state decides which span is added to
    // it.
    const int64_t end = m_nWarStartDate + (isBattleDay ? ClanRules::kWarSpan : ClanRules::kSignUpSpan);
    while (end >= TimeManager::GetCurrentTimestamp()) {
        m_TimeLabel->SetText(Util::ToTimeFormat(end - TimeManager::GetCurrentTimestamp(), "LABEL_TIME_FORMAT1"));
        // Waking more than once a second keeps the shown seconds from skipping.
        co_await Seconds(0.3f);
    }
    m_TimeLabel->SetText(GetString("LABEL_CRAFTSHOP_WAIT"));
    co_await ReloadDelayed();
}

// A reload must not get in the way of a deck that is being edited.
Routine ClanWarWindow::ReloadDelayed() {
    // The wait comes before the test, so a reload is at least 3 seconds away. If the window is
    // blocked at the first test and free at the second, it comes after 6.
    do {
        co_await Seconds(3);
    } while (IsMessageBlock(this));
    LoadClanInfo();
}

void ClanWarWindow::ChangeClanView(bool ally) {
    // The exchange stores the new side and returns the old one, so tapping the side already shown
    // loads nothing.
    if (std::exchange(m_bAllyView, ally) != ally) LoadClanInfo();
}

void ClanWarWindow::OnSetHeroDeck() {
    // The result is passed on whatever it is, since a cancelled edit also has to lead somewhere.
    const auto onClose = [this](HeroDeckWindow& editor) { OnDefenceEdited(editor.m_hWindowResult); };
    MainScene::Instance().m_hHeroDeckWindow->ShowHeroDeckWindow(eGameType::CLAN_WAR_DEFENSE, WhileAlive(onClose), false,
                                                                "LABEL_HERO_DECK_SETTING");
}

// Without a full deck a reload would only open the editor again, so giving up leads back to the hub.
void ClanWarWindow::OnDefenceEdited(eMessageBoxResultType result) {
    using enum eMessageBoxResultType;
    // OK_DONTASK gives up in any case, CANCEL only while a defence is still needed. A CANCEL with
    // m_bNeedsDefence false just reloads the war.
    const bool gaveUp = result == OK_DONTASK || (result == CANCEL && m_bNeedsDefence);
    gaveUp ? ClanScreens::Hub().ShowClanWindow(MainLobby::kReturn, false) : LoadClanInfo();
}

void ClanWarWindow::OnJoinWar() {
    MainScene::Instance().Confirm("#MSG_JOIN_CLAN_WAR", WhileAlive([this] { LoadClanInfo("JOIN"); }));
}

void ClanWarWindow::OnSendReward() {
    MainScene::Instance().Confirm("#MSG_SEND_REWARD_CLAN_WAR", WhileAlive([this] { LoadClanInfo("JOIN"); }));
}

void ClanWarWindow::OnLightning() {
    // Switched off before the question, so the effect shows again only after a new success.
    m_LightningEffect->SetActive(false);
    MainScene::Instance().Confirm(GetString("MSG_CLANWAR_LIGHTNING", ClanRules::kLightningPrice),
                                  WhileAlive([this] { CallLightning(); }));
}

void ClanWarWindow::CallLightning() {
    const auto onReply = [this](const Shared<CClanWarResultInfoResult>& reply) {
        // A missing or failed reply leaves the window as it is, with the effect off.
        if (!reply || !reply->IsSuccess()) return;
        LoadClanInfo();
        m_LightningEffect->SetActive(true);
    };
    // Written before the call below. It replaces the key that the start of a war battle stores in
    // the same session field.
    SessionData::Instance().CLANWAR_START_KEY = "LIGHTNING";
    SessionData::Instance().ClanWarResultInfo(0, "", WhileAlive(onReply));
}

void ClanWarWindow::OnExcludeHero() {
    MainScene::Instance().ShowMessageBox("#MSG_CLANWAR_EXCLUDE_HERO");
}

void ClanWarWindow::OnShowKingDesc() {
    MainScene::Instance().ShowMessageBox("#MSG_CLAN_KING_DESC");
}

void ClanWarWindow::OnShowClanWarHelp() {
    MainScene::Instance().m_HelpWindow->ShowHelpWindowWithID("MSG_HELP_CLANWAR_TITLE", "MSG_HELP_CLANWAR_DESC");
}

// The status window sends its own request, so it does not depend on the war loaded here.
void ClanWarWindow::OnShowWarStatus() {
    MainScene::Instance().m_ClanWarStatusWindow->ShowClanWarStatusWindow();
}
