// Victory, defeat and giving up, and the way back to the lobby from each.

#include "battle/flow/Vibration.h"
#include "battle/flow/box/TobbleBox.h"
#include "battle/flow/creature/TobbleAnimator.h"
#include "battle/flow/results/GameDefeatWindow.h"
#include "battle/flow/results/GameResultWindow.h"
#include "battle/flow/teams/CharacterTeamManager.h"
#include "battle/flow/window/PlayDungeon.h"
#include "battle/units/record/CharacterData.h"
#include "data/SessionData.h"
#include "data/rules/BattleRules.h"
#include "engine/core/Log.h"
#include "engine/widgets/Label.h"
#include "protocol/requests/ArenaRequests.h"
#include "protocol/requests/ClanRequests.h"
#include "protocol/requests/SpecialDungeonRequests.h"
#include "protocol/requests/StoryRequests.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/lobby/MainLobby.h"
#include "shell/lobby/TopMenu.h"
#include "startup/ads/MobileADManager.h"

namespace {

// Three ways lead out of a battle, and ViewsOf gives the lobby view for each mode. A victory reply
// reaches one of the OnComplete methods, which run CompletePlay first and then open the result
// window; closing that window leads to the lobby. A defeat starts in OnFailDungeon, which reports
// it where the mode needs that, then goes through FailDungeonProcess to the defeat window and from
// there to the lobby. LeaveBattle takes the short way without either window.
constexpr float kDefeatDelay = 2;
constexpr eSkillType kBonusSkills[] = {eSkillType::GodOfExp, eSkillType::GodOfMoney, eSkillType::GodOfJewel,
                                       eSkillType::GodOfEnchant};

/// Where a mode leads after its battle: to its start, on to the next battle, or into the same one again.
struct ModeViews {
    eContentsView start;
    eContentsView next;
    eContentsView retry;
};

// The first test that fits decides. For a boss dungeon, going on after a victory leads to the
// start view, as returning does; only a retry after a defeat uses BossDungeonAndNextDungeon.
ModeViews ViewsOf(eGameType type) {
    using enum eContentsView;
    if (SessionData::IsPVPMode(type)) return {StartArena, StartArenaAndPlay, StartArenaAndPlay};
    if (SessionData::IsBossDungeonType(type)) return {BossDungeon, BossDungeon, BossDungeonAndNextDungeon};
    if (SessionData::IsSpecialDungeonMode(type)) {
        return {SpecialDungeon, SpecialDungeonAndNextDungeon, SpecialDungeonAndNextDungeon};
    }
    return {SelectDungeon, SelectDungeonAndNextDungeon, RetryDungeon};
}

GameResultWindow& ResultWindow() {
    return *MainScene::Instance().m_GameResultWindow;
}

}  // namespace

int PlayDungeon::GetResultRate() {
    // More than a query: the dead are cleared from the team before anything is counted.
    m_Team_Ally->ClearDeathCharactersAllTeam();
    const SessionData& session = SessionData::Instance();
    // An empty place costs as much as a death. With a deck limit of 5, a hero count of 4 and a die
    // count of 1, Stars is given 2.
    const int emptyPlaces = session.GetDeckLimit() - m_Team_Ally->GetHeroCount();
    return BattleRules::Stars(Util::ToInt(session.PLAYER_INFO->pl_level, -1), m_Team_Ally->GetDieCount() + emptyPlaces);
}

// Gives 1 as soon as one unit has one of the bonus skills and 0 otherwise; further ones add
// nothing. Units without a hero row are passed over.
int PlayDungeon::GetResultExtraBonusRate() const {
    for (const auto& unit : m_Team_Ally->GetCharacterList()) {
        const auto row = SessionData::Instance().GetHeroCode(unit->BASE_DATA.Code);
        if (row && std::ranges::any_of(kBonusSkills, [&](eSkillType skill) { return row->ContainSkill(skill); }))
            return 1;
    }
    return 0;
}

// Expects a successful reply: DATA and RESULT_DATA are read without a check, as in the handlers
// below.
void PlayDungeon::OnCompleteDungeon(const Shared<CGameResultInfoResult>& reply) {
    CompletePlay(false);
    ResultWindow().ShowDungeonResultWindow(*reply->DATA->RESULT_DATA);
}

void PlayDungeon::OnCompleteSpecialDungeon(const Shared<CSpecialGameResultInfoResult>& reply) {
    const auto& level = reply->DATA->RESULT_DATA->SPECIAL_DUNGEON_LEVEL;
    // A progress of 0 or less ends the level. A reply without level data counts as not finished.
    CompletePlay(level && Util::ToInt(level->sd_level_progress, 0) <= 0);
    ResultWindow().ShowSpecialDungeonResultWindow(*reply->DATA);
}

void PlayDungeon::OnCompleteArena(const Shared<CArenaResultInfoResult>& reply) {
    CompletePlay(false);
    ResultWindow().ShowArenaResultWindow(*reply->DATA->RESULT_DATA);
}

void PlayDungeon::OnCompleteColosseum(const Shared<CColosseumResultInfoResult>& reply) {
    CompletePlay(false);
    ResultWindow().ShowColosseumResultWindow(*reply->DATA->RESULT_DATA);
}

void PlayDungeon::OnCompleteClanWar(const Shared<CClanWarResultInfoResult>& reply) {
    CompletePlay(false);
    ResultWindow().ShowClanWarResultWindow(*reply->DATA->RESULT_DATA);
}

void PlayDungeon::CompletePlay(bool levelFinished) {
    // Auto play was off only for the rewards.
    if (IsForcedAuto()) m_bAuto = true;
    // CheckAuto would also open or close the box, which must stay as it is now that the battle is
    // over.
    CheckAutoArea();
    // Plain speed for the results, even while speed-up is on.
    Time::SetScale(1);
    HideWindow();
    ResultWindow().SetCloseEventHandler(WhileAlive([=, this] { OnResultWindowClosed(levelFinished); }));
}

void PlayDungeon::OnResultWindowClosed(bool levelFinished) {
    if (IsPVPMode()) MobileADManager::Instance().ShowAdmobInter();
    TopMenu::Instance().Show(true);
    CloseDungeon();
    // The message box takes over the way home here, so the usual return must not run as well.
    if (levelFinished) return ShowSpecialLevelFinished();

    // m_DungeonType is read after CloseDungeon, both here and in LeaveBattle, so closing must
    // leave it unchanged.
    const ModeViews views = ViewsOf(m_DungeonType);
    ReturnToLobby(ResultWindow().RESULT == eGameResultWindow_Result::Continue ? views.next : views.start);
}

void PlayDungeon::ShowSpecialLevelFinished() {
    // The mode's value less the base is the number of the dungeon: base plus 3 gives 3.
    const int dungeon = static_cast<int>(m_DungeonType) - GameModeRules::kSpecialDungeonBase;
    const auto row = SessionData::Instance().GetDungeonLimitCode(dungeon);
    const auto goHome = [this](eMessageBoxResultType) {
        // Both choices are reset, so that a wish to continue does not outlive the finished level.
        SessionData::Instance().m_ContinuePlayType = eContinuePlaySettingWindow::None;
        ResultWindow().RESULT = eGameResultWindow_Result::Return;
        ReturnToLobby(eContentsView::SpecialDungeonHome);
    };
    MainScene::Instance().ShowMessageBox(GetString("MSG_COMPLETE_SPECIAL_DUNGEON", row ? row->dn_limit_name() : ""),
                                         eMessageBoxType::OK, "", goHome);
    VibrateIfWanted();
}

void PlayDungeon::ReturnToLobby(eContentsView view) {
    // A story battle is passed to the lobby as None; the other modes go by their own type.
    const bool story = m_DungeonType == eGameType::Dungeon;
    MainScene::Instance().SCENE_LOBBY->ShowLobby(view, story ? eGameType::None : m_DungeonType);
}

void PlayDungeon::SendClanWarResult(std::function<void(const Shared<CClanWarResultInfoResult>&)> onReply) {
    SessionData& session = SessionData::Instance();
    // The call takes no key, so a friendly war puts its mark into the session beforehand.
    if (m_bFriendly) session.CLANWAR_START_KEY = "FRIEND";
    session.ClanWarResultInfo(m_nTargetSID, GetDieList(), std::move(onReply));
}

void PlayDungeon::OnFailDungeon() {
    m_bFailDungeonIng = true;
    SessionData& session = SessionData::Instance();
    // Ignores what the reply says, so a report that fails still ends in the defeat window, with 0
    // stars.
    const auto showDefeat = WhileAlive([this](const auto&) { StartRoutine(&PlayDungeon::FailDungeonProcess, 0); });

    // The first branch that fits sends the only report. Boss dungeons go through ReportBossWar,
    // which starts FailDungeonProcess itself.
    if (SessionData::IsBossDungeonType(m_DungeonType)) {
        ReportBossWar(false);
    } else if (IsColosseum()) {
        session.ColosseumResultInfo(showDefeat, "FAIL");
    } else if (m_DungeonType == eGameType::CLAN_WAR_ATTACK) {
        SendClanWarResult(WhileAlive([=, this](const Shared<CClanWarResultInfoResult>& reply) {
            // A missing or refused reply has no stars to read. Only a clan war attack can bring
            // stars into a defeat, taken from STAR_GAIN.
            if (!reply || !reply->IsSuccess()) return showDefeat(reply);
            m_TobbleBox->SetClanwarData(reply);
            StartRoutine(&PlayDungeon::FailDungeonProcess, Util::ToInt(reply->DATA->RESULT_DATA->STAR_GAIN, 0));
        }));
    } else if (IsPVPMode()) {
        session.ArenaResult(m_DungeonType, 0, m_nTargetSID, m_nTargetServer, showDefeat, "FAIL");
    } else {
        StartRoutine(&PlayDungeon::FailDungeonProcess, 0);
    }
}

Routine PlayDungeon::FailDungeonProcess(int stars) {
    if (m_Team_Ally && m_Team_Ally->m_TobbleAnimator) {
        ShowBrokenStatusEffect(m_Team_Ally->GetStatusCode(), eTeamDir::LEFT);
        m_Team_Ally->m_TobbleAnimator->SetDie();
    }
    co_await Seconds(kDefeatDelay);
    // A refused report has its say first.
    while (MainScene::Instance().m_MessageBox.IsVisible()) co_await NextFrame();
    // A result window that has opened during the wait takes precedence, and no defeat window is
    // put on top of it.
    if (!MainScene::Instance().m_GameResultWindow.IsVisible()) ShowDefeatWindow(stars);
}

void PlayDungeon::ShowDefeatWindow(int stars) {
    if (m_ContinuePlayType != eContinuePlaySettingWindow::None) m_bAuto = false;
    // Must come before CheckAuto. With auto off, that call ends in
    // EnableContinuePlayControl(false), which sets the session's continue type to None only if
    // this flag is down.
    SessionData::Instance().m_bThreeStarCheck_Loop = false;
    CheckAuto(false);
    CheckSpeedUp();
    // Must come after CheckAuto, which shows the banner whenever auto is still on.
    MobileADManager::Instance().HideAdmobBanner();
    HideWindow();

    GameDefeatWindow& window = *MainScene::Instance().m_GameDefeatWindow;
    window.ShowGameDefeatWindow(stars);
    window.m_DefeatItemLabel->SetActive(IsColosseum());
    window.SetCloseEventHandler(WhileAlive([this] { OnDefeatWindowClosed(); }));
    Log::Info("T.T");
}

void PlayDungeon::OnDefeatWindowClosed() {
    TopMenu::Instance().Show(true);
    if (IsPVPMode()) MobileADManager::Instance().ShowAdmobInter();
    const bool retry = MainScene::Instance().m_GameDefeatWindow->RESULT == eGameResultWindow_Result::Retry;
    const ModeViews views = ViewsOf(m_DungeonType);
    ReturnToLobby(retry ? views.retry : views.start);
}

void PlayDungeon::LeaveBattle() {
    // Leaving ends continue play too, so the choice is not carried into the lobby.
    SessionData::Instance().m_ContinuePlayType = eContinuePlaySettingWindow::None;
    CloseDungeon();
    ReturnToLobby(ViewsOf(m_DungeonType).start);
    TopMenu::Instance().Show(true);
}

void PlayDungeon::LeaveAfterErrorBox() {
    // Restarted rather than started, so that several errors in a row leave one routine waiting and
    // the battle is left once.
    RestartRoutine(&PlayDungeon::LeaveAfterErrorBoxProcess);
}

Routine PlayDungeon::LeaveAfterErrorBoxProcess() {
    while (MainScene::Instance().m_MessageBox.IsVisible()) co_await NextFrame();
    // The box's own answer may start the game over, which happens at the end of the frame.
    co_await NextFrame();
    LeaveBattle();
}
