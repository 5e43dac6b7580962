// Where an event's action button leads.

#include "data/SessionData.h"
#include "data/rules/ClanRules.h"
#include "engine/layout/Layouts.h"
#include "engine/system/Device.h"
#include "protocol/requests/ShopRequests.h"
#include "screens/economy/shop/ShopWindow.h"
#include "screens/heroes/acquisition/SelectPurchaseHeroWindow.h"
#include "screens/progress/events/EventWindow.h"
#include "shell/MainScene.h"
#include "shell/lobby/MainLobby.h"
#include "shell/lobby/TopMenu.h"

namespace {

constexpr Vec2 kPurchaseEffectPlace{0, 220};
/// The places that the action button opens itself, rather than through a screen of the list below.
constexpr std::string_view kOwnPlaces[] = {"SESSION", "URL", "PACKAGE", "SHOP", "BUYITEM"};

/// A screen that an event can name.
struct Place {
    const char* m_strName;
    Action m_Open;
    /// It replaces whatever is on screen; otherwise it opens over that.
    bool m_bResets = true;
    /// The player is there already.
    bool m_bIsOpen = false;
};

// Built anew on each call, since the level and the visible windows are read while the list is
// made. The captured names are themselves references, so the actions still reach the scene, menu
// and lobby after this returns; a captured local value would not survive.
std::vector<Place> Places(MainScene& scene) {
    TopMenu& menu = TopMenu::Instance();
    MainLobby& lobby = *scene.SCENE_LOBBY;
    // A player who is turned away needs a screen to come back to.
    const bool mayJoinClan = SessionData::Instance().PLAYER_INFO->pl_level_i() >= ClanRules::kMinPlayerLevel;
    // The third value is the reset flag and the fourth the open flag. CLAN puts its level test in
    // the reset flag: below the required level the clan screen is still asked for, but over what
    // is on screen.
    return {
        {"CARROT", [&] { scene.OnShowCarrotFarm(); }, false},
        {"MINE", [&] { scene.OnShowGoldMine(); }, false},
        {"ATTEND", [&] { scene.OnShowAttendWindow(); }, false},
        {"MAIL", [&] { scene.OnShowMailWindow(); }, false},
        {"SDUNGEON", [&] { scene.OnShowSpecialDungeonWindow(); }},
        {"CLAN", [&] { scene.OnShowClanWindow(); }, mayJoinClan},
        {"ITEMLIST", [&] { menu.OnSideMenu_ManageItem(); }},
        {"HEROLIST", [&] { menu.OnSideMenu_ManageHero(); }},
        {"MGAME1", [&] { scene.OnZarnivel(); }},
        {"MGAME2", [&] { scene.OnRobot2048(); }},
        {"CRAFT", [&] { scene.OnShowCraftShop(); }, true, scene.m_CraftShopWindow.IsVisible()},
        {"BOSSWAR", [&] { lobby.ShowBossStartWindow(eContentsView::BossDungeon); }, true,
         scene.m_BossStartWindow.IsVisible()},
        {"DUNGEON", [&] { lobby.OnPlayDungeon(); }, true, scene.SCENE_PLAYDUNGEON.IsVisible()},
        {"SUMMON", [&] { scene.OnShowSummonHeroWindow(); }, true, scene.m_SummonHeroWindow.IsVisible()},
        {"CIRCUS", [&] { scene.OnShowVillage(eVillageCode::None); }, true, scene.m_VillageWindow.IsVisible()},
        {"MINOR", [&] { scene.OnMinorLeagueWindow(false); }, true, scene.m_MinorStartWindow.IsVisible()},
        {"COLOSSEUM", [&] { scene.OnColosseumWindow(false); }, true, scene.m_ColsseumStartWindow.IsVisible()},
        {"ARENA", [&] { scene.OnShowArena(); }, true, scene.m_ArenaStartWindow.IsVisible()},
    };
}

}  // namespace

// Tries the target window first, then the five own places, then the list. An unknown name falls
// through and does nothing; ShowEvent has disabled the button for it.
void EventWindow::OnAction() {
    // The player came from the place the event leads to, so closing the banner is enough.
    if (m_hTargetWindow && m_hTargetWindow->IsVisible()) return OnCloseWindow();

    const Text name = m_hEventData->ev_place;
    if (name == "SESSION") return SessionData::Instance().OpenUrlWithSession(m_hEventData->ev_url());
    if (name == "URL") return Device::OpenUrl(m_hEventData->ev_url());
    if (name == "PACKAGE") return BuyPackage();
    if (name == "SHOP") return OpenShop();
    if (name == "BUYITEM") return OfferItemSet();

    for (const Place& place : Places(MainScene::Instance())) {
        if (name != place.m_strName) continue;
        // Resetting would tear down the very screen the event names, so just the banner goes.
        if (place.m_bIsOpen) return HideEventWindow();
        // Clearing comes before opening; the other way round it would take away the screen just
        // opened.
        place.m_bResets ? ResetLayout() : HideEventWindow();
        return place.m_Open();
    }
}

// Must accept the same names as OnAction. A new row in Places serves both, but a new branch in
// OnAction also needs its name in kOwnPlaces, or its button stays disabled.
bool EventWindow::LeadsSomewhere() const {
    if (m_hTargetWindow && m_hTargetWindow->IsVisible()) return true;
    const Text name = m_hEventData->ev_place;
    if (std::ranges::any_of(kOwnPlaces, [&](std::string_view place) { return name == place; })) return true;
    return std::ranges::any_of(Places(MainScene::Instance()),
                               [&](const Place& place) { return name == place.m_strName; });
}

// Drops the labels as HideEventWindow does, but calls the scene's reset in place of HideWindow.
void EventWindow::ResetLayout() {
    m_LabelArea->DestroyChildren();
    MainScene::Instance().ResetLayout();
}

void EventWindow::BuyPackage() {
    // For a package ev_url holds the product to charge, not an address. It is captured by value,
    // so a later choice of hero still charges this product whatever event is shown by then. The
    // open parameter list lets the selection window pass arguments that are ignored here.
    const auto charge = [product = m_hEventData->ev_url()](auto&&...) { SessionData::Instance().StartCharge(product); };
    // SELUR and SELHERO ask for a hero first and differ in the flag passed on; other effects
    // charge at once.
    const bool ur = m_hEventData->ev_effect == "SELUR";
    if (ur || m_hEventData->ev_effect == "SELHERO") {
        MainScene::Instance().m_SelectPurchaseHeroWindow->SelectSelectPurchaseHeroWindow(charge, ur);
    } else {
        charge();
    }
    HideEventWindow();
}

void EventWindow::OpenShop() {
    HideEventWindow();
    auto& shop = MainScene::Instance().m_ShopWindow;
    // The scroll target is set before the shop is refreshed or opened; effects other than these
    // two set none.
    if (m_hEventData->ev_effect == "SHOPR") shop->SetScrollToMoonStone();
    if (m_hEventData->ev_effect == "DUSTX2") shop->SetScrollToDust();
    // A shop that is open already glides there now, rather than at its next opening.
    shop.IsVisible() ? shop->RefreshScroll() : TopMenu::Instance().OnSideMenu_ShowShopWindow();
}

// The banner makes way for the question. OK buys the set, while any other answer calls ShowEvent,
// which brings back the same event from m_hEventData. The handler uses this window, hence the
// WhileAlive wrapper.
void EventWindow::OfferItemSet() {
    const auto onAnswer = [this](eMessageBoxResultType answer) {
        if (answer == eMessageBoxResultType::OK) return BuyItemSetInfo(Util::ToInt(m_hEventData->ev_item, -1));
        ShowEvent();
    };
    MainScene::Instance().ShowMessageBox("#MSG_BUY_MATERIAL", eMessageBoxType::OKCANCEL, {}, WhileAlive(onAnswer));
    HideEventWindow();
}

void EventWindow::BuyItemSetInfo(int nItemSet) {
    CBuyItemInfo request;
    request.m_nItemSetCode = ToText(nItemSet);
    // Captures nothing, so the reply does not depend on this window. The new PURCHASE_INFO is what
    // ShowPurchaseCounter reads the next time a banner is filled.
    Send(&Server::BuyItem, request, [](const CBuyItemInfoResultData& reply) {
        Layouts::Instantiate("Effect/PurchaseEffect", *MainScene::Instance().m_CommonViewTransform)
            ->SetPosition(kPurchaseEffectPlace);
        SessionData::Instance().UpdateItem(reply.ITEM_RESULT);
        SessionData::Instance().PURCHASE_INFO = reply.PURCHASE_INFO;
    });
}
