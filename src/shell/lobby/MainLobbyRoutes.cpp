// The screens that the lobby leads to.

#include "battle/flow/start/ArenaStartWindow.h"
#include "battle/flow/start/BossStartWindow.h"
#include "data/SessionData.h"
#include "protocol/requests/StoreRequests.h"
#include "screens/economy/shop/ShopWindow.h"
#include "screens/heroes/book/HeroBookWindow.h"
#include "screens/heroes/creature/ManageTobbleWindow.h"
#include "screens/heroes/roster/ManageHeroWindow.h"
#include "screens/progress/attendance/AttendWindow.h"
#include "screens/progress/events/EventWindow.h"
#include "screens/progress/map/SelectDungeonWindow.h"
#include "screens/progress/special/SpecialDungeonDetailWindow.h"
#include "screens/social/clans/hub/ClanWindow.h"
#include "shell/MainScene.h"
#include "shell/lobby/MainLobby.h"
#include "shell/lobby/TopMenu.h"
#include "startup/story/StoryController.h"

// The default branch shows the lobby without refreshing the deck, while None does both.
void MainLobby::Route(eContentsView view, eGameType type) {
    using enum eContentsView;
    switch (view) {
        case None: ShowHome(); return ShowDeck();
        case SelectDungeon:
        case SelectDungeonAndNextDungeon:
        case RetryDungeon: return ShowSelectDungeonWindow(view);
        case StartArena: return ShowArenaOf(type, false);
        case StartArenaAndPlay:
            // Nothing is opened during the tutorial; ShowLobby goes on to check the story after
            // this returns.
            if (StoryController::IsTutorial()) return;
            return ShowArenaOf(type, true);
        case DiassembleHero: return OnManageHero();
        case ManageItem: return TopMenu::Instance().OnSideMenu_ManageItem();
        case SpecialDungeon:
        case SpecialDungeonAndNextDungeon: return ShowSpecialDungeonDetailWindow(type, view);
        case SpecialDungeonHome: return MainScene::Instance().OnShowSpecialDungeonWindow();
        case BossDungeon:
        case BossDungeonAndNextDungeon: return ShowBossStartWindow(view);
        case ClanWarView: return ShowClanWarView();
        default: return ShowHome();
    }
}

void MainLobby::ShowArenaOf(eGameType type, bool continuePlay) {
    MainScene& scene = MainScene::Instance();
    // A clan war attack returns to the clan window, and the wish to continue playing is dropped.
    // The two leagues below are opened through the scene root and return before the HideWindow
    // call at the end.
    if (type == eGameType::CLAN_WAR_ATTACK) return ShowClanWarView();
    if (type == eGameType::MinorPVP) return scene.OnMinorLeagueWindow(continuePlay);
    if (type == eGameType::ColosseumPVP) return scene.OnColosseumWindow(continuePlay);
    scene.m_ArenaStartWindow->ShowArenaStartWindow(type, continuePlay, true);
    HideWindow();
}

void MainLobby::ShowClanWarView() {
    MainScene::Instance().m_hClanWindow->ShowClanWindow(kReturn, true);
    HideWindow();
}

void MainLobby::OnManageHero() {
    // Closing the roster goes through the full ShowLobby, so the deck on the lobby is drawn again
    // with any changes made there.
    MainScene::Instance().m_ManageHeroWindow->ShowManageHeroWindow([](ManageHeroWindow& roster) {
        roster.HideWindow();
        Return();
    });
    HideWindow();
}

void MainLobby::OnShowHeroBook() {
    // Unlike kReturn, this only shows the lobby again and restarts its ticker, without routing or
    // refreshing the rest.
    MainScene::Instance().m_HeroBookWindow->ShowHeroBookWindow([this](HeroBookWindow&) {
        ShowWindow();
        UpdateNotice();
    });
    HideWindow();
}

void MainLobby::ShowTobbleWindow() {
    HideWindow();
    MainScene::Instance().m_ManageTobbleWindow->ShowTobbleWindow(kReturn);
}

void MainLobby::OnPlayDungeon() {
    // Choosing a dungeon by hand ends a continued play that was still set.
    SessionData::Instance().m_ContinuePlayType = eContinuePlaySettingWindow::None;
    ShowSelectDungeonWindow(eContentsView::None);
}

void MainLobby::ShowSelectDungeonWindow(eContentsView view) {
    MainScene::Instance().m_SelectDungeonWindow->ShowSelectDungeonWindow(view);
    HideWindow();
}

void MainLobby::ShowSpecialDungeonDetailWindow(eGameType type, eContentsView view) {
    MainScene::Instance().m_SpecialDungeonDetailWindow->ShowSpecialDungeonDetailWindow(type, view);
    HideWindow();
}

void MainLobby::ShowBossStartWindow(eContentsView view) {
    // The lobby is not hidden right here but in a callback handed to the boss window. That
    // callback refers to the lobby, so WhileAlive ties it to the lobby's life.
    MainScene::Instance().m_BossStartWindow->ShowBossStartWindow(WhileAlive([this] { HideWindow(); }), kReturn);
}

void MainLobby::ShowShopWindow() {
    // The lobby stays visible until the item list has arrived and is hidden only when the shop can
    // open.
    LoadPaymentItems([this] {
        HideWindow();
        MainScene::Instance().m_ShopWindow->ShowShopWindow(kReturn);
    });
}

void MainLobby::ShowEventWindow() {
    ShowEventSlideshow(false);
}

void MainLobby::ShowEventSlideshow(bool firstVisit) {
    LoadPaymentItems(WhileAlive([this, firstVisit] {
        // Takes any arguments because it serves both as the event window's callback and as a plain
        // call below. It refreshes the buttons and then leads on to the attendance.
        const auto afterwards = [this](auto&&...) {
            CheckEventButton();
            ShowDailyAttendance();
        };
        // The last event may have ended while the prices came; a player who did not ask for it needs no word of it.
        if (firstVisit && !EventWindow::HasEvents()) return afterwards();
        MainScene::Instance().m_EventWindow->ShowEventWindow(0, true, afterwards);
    }));
}

void MainLobby::ShowFirstVisitPopups() {
    // Without events to show, the attendance opens directly and no item list is requested.
    if (EventWindow::IsDismissedForToday() || !EventWindow::HasEvents()) return ShowDailyAttendance();
    ShowEventSlideshow(true);
}

void MainLobby::ShowDailyAttendance() {
    // The event window may still hold the callback that leads to the attendance. It is cleared
    // once the attendance closes, so that it cannot bring the player here again. If no event was
    // shown, that window may not even be built.
    const auto forgetSlideshow = [](AttendWindow&) {
        auto& events = MainScene::Instance().m_EventWindow;
        if (events.IsBuilt()) events->ClearDelegate();
    };
    MainScene::Instance().m_hAttendWindow->ShowAttendWindow(forgetSlideshow, true);
}

void MainLobby::LoadPaymentItems(Action onLoaded) {
    CLoadPaymentItemTableInfo request;
    // The callback is moved into the reply handler, which has to own it because the reply can come
    // after this method has returned. It runs from that handler alone, so without a reply nothing
    // opens.
    Send(&Server::LoadPaymentItemTable, request,
         [onLoaded = std::move(onLoaded)](const CLoadPaymentItemTableInfoResultData& reply) {
             // The list is stored before the callback runs, so that a screen opened by it finds
             // the new items in the session.
             SessionData::Instance().SetPaymentItemList(reply.PAYMENT_ITEM_LIST);
             onLoaded();
         });
}
