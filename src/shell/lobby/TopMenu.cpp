/*
 * Runs the top bar: the level and experience display, the back button, and the menu entries that
 * open other screens. Bind publishes the component through a file-wide reference, which Instance
 * and Exists read. Most entries first call ClearScreen and then open their target through the main
 * scene or the lobby. The shop has its own path, because it can also be opened over a running
 * dungeon.
 */
#include "shell/lobby/TopMenu.h"

#include "engine/layout/Binder.h"
#include "screens/economy/shop/ShopWindow.h"
#include "screens/items/consumables/ManageConsumableWindow.h"
#include "screens/items/inventory/ManageItemWindow.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/badges/LEDBox.h"
#include "shell/lobby/ContentOpeners.h"
#include "shell/lobby/MainLobby.h"
#include "shell/lobby/SideMenuWindow.h"
#include "shell/widgets/SimpleProgressBar.h"
#include "shell/widgets/TooltipLauncher.h"

REGISTER_COMPONENT(TopMenu);

namespace {

constexpr int kLastTutorialStory = 12;

// Empty until Bind has run. Instance dereferences it without a check, so code that may run earlier
// has to ask Exists first.
Ref<TopMenu> instance;

}  // namespace

TopMenu& TopMenu::Instance() {
    return *instance;
}

bool TopMenu::Exists() {
    return static_cast<bool>(instance);
}

void TopMenu::Bind(Binder& layout) {
    instance = this;
    BIND_FIELDS(layout, m_BackIcon, m_LevelLabel, m_SideMenu, m_MenuButton, m_CashArea, m_CoinArea, m_StrengthArea,
                m_MailLED, m_EventLED, m_ExpProgressBar);
    BIND_ACTIONS(layout, OnBack, OnShowSideMenu, OnSideMenu_ManageHero, OnSideMenu_ManageItem,
                 OnSideMenu_ManageConsumable, OnSideMenu_ManageTobble, OnSideMenu_Quest, OnSideMenu_ShowShopWindow,
                 OnShowMoonStones);
    ContentOpeners::Bind(layout);
}

void TopMenu::Show(bool show) {
    // The side menu is a window of its own and has to be hidden along with the bar.
    if (!show) m_SideMenu->HideWindow();
    SetActive(show);
    if (show) UpdatePlayerExp();
}

void TopMenu::UpdatePlayerExp() {
    const ExpProgressValue exp = SessionData::Instance().GetLevelProgress();
    m_ExpProgressBar->SetRange(exp.fRange);
    // The bar stops at full, while the tooltip prints the value itself: 1200 of 1000 fills the bar
    // and still reads as 1200.
    m_ExpProgressBar->SetValue(std::min(exp.fValue, exp.fRange));
    // The percentage stops at 99, so a progress of 100 or more never reads as 100%.
    m_ExpProgressBar->GetComponent<TooltipLauncher>()->m_strText = fmt::format(
        "[00FF00]{}[-] : {}[00FF00]/[-]{} ({}%)", GetString("ITEM_MONEY_TYPE5"), Util::ToUnit(ToInt64(exp.fValue)),
        Util::ToUnit(ToInt64(exp.fRange)), std::min(ToInt32(exp.fProgress), 99));
}

bool TopMenu::IsOnLobby() const {
    MainScene& scene = MainScene::Instance();
    // Visibility alone is not enough, since the lobby can be visible with another page in front of
    // it.
    return scene.SCENE_LOBBY.IsVisible() && scene.FrontPage().Get() == &scene.SCENE_LOBBY.Root();
}

void TopMenu::CheckMode() {
    const bool onLobby = IsOnLobby();
    // Away from the lobby, a window that hides the menu leaves both icons as they were; on the
    // lobby they are always brought up to date.
    if (!onLobby && CWindow::IsHideMenu()) return;
    m_BackIcon->SetActive(!onLobby);
    m_LevelLabel->SetActive(onLobby);
}

// Goes back by one step, and the order of the checks matters: an open window handles it first,
// then the lobby offers the options, and any other screen is cleared in favour of the lobby.
void TopMenu::OnBack() {
    if (const Ref<CWindow> top = CWindow::GetTopWindow()) return top->MoveBack();
    if (IsOnLobby()) return MainScene::Instance().ShowOptionWindow();
    MainScene::Instance().ResetLayout();
    MainLobby::Return();
}

void TopMenu::OnShowSideMenu() {
    MainScene& scene = MainScene::Instance();
    // A story of 12 still counts as the tutorial; the menu opens from 13 on.
    if (Util::ToInt(SessionData::Instance().PLAYER_INFO->pl_story, 0) <= kLastTutorialStory) {
        return scene.ShowSimpleMessage(GetString("MSG_TUTORIAL_ING"));
    }
    if (scene.SCENE_PLAYDUNGEON.IsVisible()) {
        scene.ShowMessageBox("#MSG_UNABLE_SIDE_MENU");
        return;
    }
    if (scene.m_hHeroDeckWindow.IsVisible()) scene.m_hHeroDeckWindow.Root().GetComponent<CWindow>()->OnCloseWindow();
    // A second tap on the menu button closes the menu again.
    if (m_SideMenu->IsVisible()) return m_SideMenu->OnCloseWindow();
    m_SideMenu->ShowSideMenuWindow();
}

// Called before the target opens, because resetting the layout afterwards would take the new
// screen away too.
void TopMenu::ClearScreen() {
    CWindow::ClearBlock();
    MainScene::Instance().ResetLayout();
    m_SideMenu->OnCloseWindow();
}

void TopMenu::LeaveInventory(CWindow& inventory) {
    inventory.HideWindow();
    MainLobby::Return();
}

void TopMenu::OnSideMenu_ManageHero() {
    ClearScreen();
    MainScene::Instance().SCENE_LOBBY->OnManageHero();
}

void TopMenu::OnSideMenu_ManageItem() {
    ClearScreen();
    MainScene::Instance().m_ManageItemWindow->ShowManageItemWindow(&LeaveInventory, eItemObjectListMode::Manage);
}

void TopMenu::OnSideMenu_ManageConsumable() {
    ClearScreen();
    MainScene::Instance().m_ManageConsumableWindow->ShowManageConsumableWindow(&LeaveInventory,
                                                                               eConsumableListMode::Manage);
}

void TopMenu::OnSideMenu_ManageTobble() {
    ClearScreen();
    MainScene::Instance().SCENE_LOBBY->ShowTobbleWindow();
}

void TopMenu::OnSideMenu_Quest() {
    ClearScreen();
    // Puts the lobby back after the clearing, so that the quest window opens over it.
    MainLobby::Return();
    MainScene::Instance().OnShowQuestWindow();
}

void TopMenu::OnSideMenu_ShowShopWindow() {
    MainScene& scene = MainScene::Instance();
    // An open shop only has its scroll refreshed; clearing the screen here would take it away.
    if (scene.m_ShopWindow.IsVisible()) {
        scene.m_ShopWindow->RefreshScroll();
        return;
    }
    m_SideMenu->OnCloseWindow();
    // A dungeon in play keeps its screen, and the shop opens on top of it.
    if (!scene.SCENE_PLAYDUNGEON.IsVisible()) {
        ClearScreen();
        // The lobby stands in while the products load, and stays if they cannot.
        scene.SCENE_LOBBY->ShowWindow();
    }
    scene.SCENE_LOBBY->ShowShopWindow();
}

void TopMenu::OnShowMoonStones() {
    OnSideMenu_ShowShopWindow();
    // The shop takes its target as it opens; one that is open already glides to it, so that the tap shows something.
    MainScene::Instance().m_ShopWindow->SetScrollToMoonStone();
}
