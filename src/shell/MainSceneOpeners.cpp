// The ways into each content screen, from anywhere.

#include "battle/flow/box/TobbleBox.h"
#include "battle/flow/start/ArenaStartWindow.h"
#include "battle/flow/start/ColosseumStartWindow.h"
#include "battle/flow/window/PlayDungeon.h"
#include "data/SessionData.h"
#include "data/Settings.h"
#include "data/rules/ClanRules.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Layouts.h"
#include "engine/system/Device.h"
#include "minigames/MiniGameSelectWindow.h"
#include "minigames/archery/ArrowGameMain.h"
#include "minigames/robots/RobotGameWindow.h"
#include "screens/economy/shop/ShopWindow.h"
#include "screens/economy/shop/points/SpecialShopWindow.h"
#include "screens/economy/village/GoldMineWindow.h"
#include "screens/economy/village/VillageWindow.h"
#include "screens/economy/village/farm/CarrotFarmWindow.h"
#include "screens/heroes/summon/SummonHeroWindow.h"
#include "screens/items/craft/CraftShopWindow.h"
#include "screens/progress/attendance/AttendWindow.h"
#include "screens/progress/mail/MailWindow.h"
#include "screens/progress/quests/QuestWindow.h"
#include "screens/progress/special/SpecialDungeonWindow.h"
#include "screens/social/clans/hub/ClanWindow.h"
#include "shell/AudioPlayer.h"
#include "shell/MainScene.h"
#include "shell/badges/LEDBox.h"
#include "shell/help/MainHelpWindow.h"
#include "shell/help/SleepWindow.h"
#include "shell/lobby/ContentOpeners.h"
#include "shell/lobby/MainLobby.h"
#include "shell/lobby/TopMenu.h"
#include "startup/bridge/ExternalInterface.h"
#include "startup/options/InviteFriendWindow.h"
#include "startup/options/OptionWindow.h"

namespace {

// The notice below spells out this league and the level in its text, so they must change together.
constexpr int kSurveyLeague = 4;
constexpr int kSurveyLevel = 15;
// The one store that offers the survey serves Korea only.
constexpr const char* kSurveyNotice =
    "설문은 아레나 4리그, 플레이어 레벨 15부터 참여할 수 있습니다.\n"
    "참여하신 모든 분의 이름을 정식 오픈 후 [FF0000]크레딧에 올려 드리고[-], "
    "추첨을 통해 [FF0000]원스토어 캐시[-]를 드립니다.";

// Far enough down to take the battle out of view while its node stays active.
constexpr float kOutOfView = -10000;

bool IsFighting(const PlayDungeon& battle) {
    return battle.m_TobbleBox->GetMode() == eTobbleBoxMode::Ingame;
}

int PlayerLevel() {
    return SessionData::Instance().PLAYER_INFO->pl_level_i();
}

}  // namespace

void ContentOpeners::Bind(Binder& layout) {
// The method's name is also the action's name in the layouts, so renaming a method here breaks the
// buttons that use it. The instance is taken at bind time, so MainScene must exist by then.
// OnRobot2048 and OnZarnivel are not in the list and cannot be reached this way.
#define BIND_OPENER(layout, name) (layout).Action(#name, &MainScene::Instance(), &MainScene::name);
    BINDER_EACH(BIND_OPENER, layout, OnShowSummonHeroWindow, OnShowArena, OnShowLeaderArena, OnShowBossWindow,
                OnShowCraftShop, OnShowVillage, OnShowCarrotFarm, OnShowGoldMine, OnShowSpecialDungeonWindow,
                OnColosseumWindow, OnMinorLeagueWindow, OnShowQuestWindow, OnShowMailWindow, OnShowShopIngame,
                OnShowAchieveWindow, OnShowSpecialShopWindow, OnShowInvite, OnMiniGame, OnShowMainHelp,
                OnShowAttendWindow, OnShowClanWindow, ShowOptionWindow, ShowSleepWindow, OnScrollToTop);
#undef BIND_OPENER
}

// Both conditions are needed; in every other case the achievements button opens the host's own
// view.
bool ContentOpeners::OffersSurvey() {
    const SessionData& session = SessionData::Instance();
    return session.STORE_INFO == "ONE" && session.CONFIG_DATA->ONESTORE_PLAYSERVICE == "OFF";
}

// A screen that takes the lobby's place is handed MainLobby::kReturn and the lobby is hidden.
// Openers such as OnShowMailWindow leave the lobby as it is.
void MainScene::OnShowSummonHeroWindow() {
    m_SummonHeroWindow->ShowSummonHeroWindow(MainLobby::kReturn);
    SCENE_LOBBY->HideWindow();
}

void MainScene::OnShowArena() {
    m_ArenaStartWindow->ShowArenaStartWindow(eGameType::MainPVP, false, true);
    SCENE_LOBBY->HideWindow();
}

void MainScene::OnShowLeaderArena() {
    m_ArenaStartWindow->ShowArenaStartWindow(eGameType::LeaderPVP, false, true);
    SCENE_LOBBY->HideWindow();
}

void MainScene::OnShowBossWindow() {
    // The setting is text and falls back to 0, which keeps the level rule in force. A value of "1"
    // lets a player of any level in.
    const bool inReview = Util::ToInt(SessionData::Instance().CONFIG_DATA->REVIEW_MODE, 0) > 0;
    if (PlayerLevel() >= MainLobby::kVeteranLevel || inReview) {
        SCENE_LOBBY->ShowBossStartWindow(eContentsView::BossDungeon);
    } else {
        ShowMessageBox("#MSG_BOSS_LIMIT");
    }
}

void MainScene::OnColosseumWindow(bool continuePlay) {
    SCENE_LOBBY->HideWindow();
    m_ColsseumStartWindow->ShowColsseumStartWindow(MainLobby::kReturn, continuePlay);
}

void MainScene::OnMinorLeagueWindow(bool continuePlay) {
    SCENE_LOBBY->HideWindow();
    m_MinorStartWindow->ShowColsseumStartWindow(MainLobby::kReturn, continuePlay);
}

void MainScene::OnShowClanWindow() {
    // A player at exactly the minimum level is let in. The check comes before the lobby is hidden,
    // so a refused player stays where they were.
    if (PlayerLevel() < ClanRules::kMinPlayerLevel) {
        ShowMessageBox("#MSG_CLAN_PL_LEVEL");
        return;
    }
    m_hClanWindow->ShowClanWindow(MainLobby::kReturn, false);
    SCENE_LOBBY->HideWindow();
}

void MainScene::OnShowCraftShop() {
    SCENE_LOBBY->HideWindow();
    m_CraftShopWindow->ShowCraftShopWindow(MainLobby::kReturn);
}

void MainScene::OnShowVillage(eVillageCode building) {
    m_VillageWindow->ShowVillageWindow(MainLobby::kReturn, building);
    SCENE_LOBBY->HideWindow();
}

void MainScene::OnShowCarrotFarm() {
    // COMMON_ERROR_PROCESS also leads here when a player runs short, so the call can come from
    // outside the lobby, and the tutorial has to be checked here.
    if (RefuseInTutorial()) return;
    m_CarrotFarmWindow->ShowCarrotFarmWindow();
}

void MainScene::OnShowGoldMine() {
    // Refused for the same reason as the carrot farm: the box for too few coins opens the mine
    // from whatever screen is showing.
    if (RefuseInTutorial()) return;
    m_GoldMineWindow->ShowGoldMineWindow();
}

void MainScene::OnShowSpecialDungeonWindow() {
    m_SpecialDungeonWindow->ShowSpecialDungeonWindow(MainLobby::kReturn);
    SCENE_LOBBY->HideWindow();
}

void MainScene::OnShowSpecialShopWindow() {
    m_SpecialShopWindow->ShowSpecialShopWindow(eSpecialShopType::SpecialDungeon, {}, 0);
}

// Opens the shop over a battle. Each step taken here has its counterpart in the callback that runs
// when the shop closes, so a step added to one side needs its match on the other.
void MainScene::OnShowShopIngame() {
    if (RefuseInTutorial()) return;
    // A reference to the scene's own object, not to a local, so the closing callback can go on
    // using it after this method has returned.
    PlayDungeon& battle = *SCENE_PLAYDUNGEON;
    battle.GetNode().SetY(kOutOfView);
    if (IsFighting(battle)) battle.StopAuto(true);
    battle.StopSpeedUp();
    m_TopMenu->Show(true);
    m_ShopWindow->ShowShopWindow([this, &battle](ShopWindow&) {
        battle.GetNode().SetY(0);
        // Asked again instead of remembered from the opening, so auto play and speed-up resume
        // only if the battle is in its fighting mode at this moment.
        if (IsFighting(battle)) {
            battle.CheckAuto(false);
            battle.OnSpeedUp();
        }
        m_TopMenu->Show(false);
    });
}

void MainScene::OnShowQuestWindow() {
    // The label and the badge are refreshed on closing, because what the player did in the window
    // may have changed what they show.
    m_QuestWindow->ShowQuestWindow([this](QuestWindow&) {
        SCENE_LOBBY->UpdateQuestLabel();
        m_QuestLED->StartCheck();
    });
}

void MainScene::OnShowMailWindow() {
    m_MailWindow->ShowMailWindow();
}

void MainScene::OnShowAttendWindow() {
    m_hAttendWindow->ShowAttendWindow({}, false);
}

void MainScene::OnShowAchieveWindow() {
    if (!ContentOpeners::OffersSurvey()) return ExternalInterface::Instance().ShowAchievementView();
    const auto arena = SessionData::Instance().GetArenaPoint(static_cast<int>(eGameType::MainPVP));
    // The league is text and falls back to 0, and a player without arena data fails the test too.
    // League 4 at level 15 opens the page; league 4 at level 14 gets the notice.
    if (arena && Util::ToInt(arena->ap_league, 0) >= kSurveyLeague && PlayerLevel() >= kSurveyLevel) {
        Device::OpenUrl(Settings::Instance().WebPage("/survey"));
    } else {
        ShowMessageBox(kSurveyNotice);
    }
}

void MainScene::OnShowInvite() {
    m_InviteFriendWindow->ShowWindow();
    m_InviteFriendWindow->Init();
}

void MainScene::ShowOptionWindow() {
    m_OptionWindow->ShowOptionWindow({});
}

void MainScene::OnMiniGame() {
    m_hMiniGameSelectWindow->ShowMiniGameSelectWindow();
}

void MainScene::OnRobot2048() {
    SCENE_LOBBY->HideWindow();
    // The game has its own way back: on closing, the main music is started again before the lobby
    // returns.
    m_hRobotGameWindow->ShowRobotGameWindow([this](RobotGameWindow&) {
        m_AudioPlayer->MainBackground();
        MainLobby::Return();
    });
}

void MainScene::OnZarnivel() {
    // The splash goes up first, so that it covers the lobby's disappearance and the building of
    // the game, which StartArrowGame does later.
    m_PlaySplash->SetActive(true);
    SCENE_LOBBY->HideWindow();
    TopMenu::Instance().Show(false);
    StartRoutine(&MainScene::StartArrowGame);
}

Routine MainScene::StartArrowGame() {
    // Gives the splash time to be drawn before the layout is built.
    co_await Seconds(0.5f);
    // From here on IsMiniGameMode() is true; during the wait above it is still false.
    m_ArrowMainInstance = Layouts::Instantiate("Scene/ArrowMainGame", *m_GameView);
    m_ArrowMainInstance->GetComponent<ArrowGameMain>()->ShowArrowGameMain();
    // The game gets a fixed step to settle before the splash uncovers it.
    co_await FixedStep();
    m_PlaySplash->SetActive(false);
}

void MainScene::OnShowMainHelp() {
    m_MainHelpWindow->ShowMainHelpWindow();
}

void MainScene::ShowSleepWindow() {
    m_SleepWindow->ShowSleepWindow();
}
