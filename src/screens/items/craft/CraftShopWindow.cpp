/*
 * Drives the craft shop screen, from opening it to collecting what the make area turns out. The
 * state it draws is the session's CRAFT_SHOP_INFO, which must be loaded before the window is
 * shown. Player actions become orders given to CraftShopInfo, and a redraw follows once the answer
 * is in, either at once or after a collected piece has flown to the menu. While something is being
 * made, a routine counts the make area down and finally swaps it for the completed one.
 */
#include "screens/items/craft/CraftShopWindow.h"

#include "data/TimeManager.h"
#include "data/rules/CraftRules.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "screens/items/craft/CraftShopConsumablePopupWindow.h"
#include "screens/items/craft/CraftShopTable.h"
#include "shell/AudioPlayer.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/labels/ConsumableLook.h"
#include "shell/lobby/TopMenu.h"
#include "shell/widgets/MovingSprite.h"
#include "startup/bridge/ExternalInterface.h"

REGISTER_COMPONENT(CraftShopWindow);

namespace {

constexpr int kMakeNotification = 20100;
// In seconds: a make with 6 left still gets a notification, one with 5 does not.
constexpr int kShortestNotice = 6;

// Dereferences the stored shop state, so callers must know that it has been loaded.
int64_t MakeSecondsLeft() {
    return CraftRules::MakeSecondsLeft(*SessionData::Instance().CRAFT_SHOP_INFO, TimeManager::GetCurrentTimestamp());
}

}  // namespace

void CraftShopWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_CraftShopTableList, m_CraftShopPopup, m_MakeArea, m_MakeEmptyArea, m_MakeCompleteArea,
                m_MakeSprite, m_MakeSprite_Complete, m_MakeProgress, m_MakeTimeLabel);
    BIND_ACTIONS(layout, OnCompleteMake, OnImmCompleteMake);
}

// With the shop state already in the session the window opens without a request. Otherwise a
// CREATE order goes out first, and if that is not applied the window stays hidden and onClose runs
// at once.
void CraftShopWindow::ShowCraftShopWindow(Action onClose) {
    m_OnClose = std::move(onClose);
    if (SessionData::Instance().CRAFT_SHOP_INFO) return Open();
    CraftShopInfo("CREATE", 0, 0, [this](bool applied) { applied ? Open() : Invoke(m_OnClose); });
}

// ShowWindow has to come before Refresh, because DrawMakeArea starts the countdown only in a
// visible window.
void CraftShopWindow::Open() {
    m_CraftShopPopup->HideWindow();
    for (const auto& table : m_CraftShopTableList) table->ForgetFailures();
    ShowWindow();
    Refresh(kAllTables);
}

void CraftShopWindow::OnCloseWindow() {
    if (std::ranges::any_of(m_CraftShopTableList, [](const auto& table) { return table->IsWorking(); })) return;
    HideWindow();
    Invoke(m_OnClose);
}

// Table ids start at 1, since 0 stands for all tables: Refresh(2) redraws the second entry, at
// index 1.
void CraftShopWindow::Refresh(int tableId) {
    if (!SessionData::Instance().CRAFT_SHOP_INFO) return;
    for (int id = 1; id <= Count(m_CraftShopTableList); ++id) {
        if (tableId == kAllTables || tableId == id) m_CraftShopTableList[id - 1]->SetTableID(id, *this);
    }
    DrawMakeArea();
}

void CraftShopWindow::DrawMakeArea() {
    const CCraftShopInfo& shop = *SessionData::Instance().CRAFT_SHOP_INFO;
    // Stopped before anything else, so that a redraw never leaves two countdowns running, nor an
    // old one that would bring up the completed area over an empty shop.
    StopRoutine(&CraftShopWindow::UpdateMakeProcess);
    if (!CraftRules::IsMaking(shop)) return ShowMakeArea(m_MakeEmptyArea);

    ShowMakeArea(m_MakeArea);
    const std::string icon = ConsumableIcon(Util::ToInt(shop.cs_make_item, -1));
    m_MakeSprite->SetSprite(icon);
    m_MakeSprite_Complete->SetSprite(icon);
    if (IsVisible()) StartRoutine(&CraftShopWindow::UpdateMakeProcess);
    // Each redraw schedules again under the same id with the time that is left now.
    if (const int64_t rest = MakeSecondsLeft(); rest >= kShortestNotice) NotifyAfter(kMakeNotification, rest);
}

// An empty Ref matches none of the three areas and so hides them all, which CompleteMaking relies
// on.
void CraftShopWindow::ShowMakeArea(const Ref<Node>& shown) {
    for (const Ref<Node>& area : {m_MakeArea, m_MakeEmptyArea, m_MakeCompleteArea}) area->SetActive(area == shown);
}

Routine CraftShopWindow::UpdateMakeProcess() {
    int64_t rest = 0;
    while ((rest = MakeSecondsLeft()) > 0) {
        m_MakeTimeLabel->SetText(Util::ToTimeFormat(rest, "LABEL_TIME_FORMAT1"));
        // The bar fills as time runs out: with a quarter of kMakeSeconds left it stands at 0.75.
        m_MakeProgress->SetFillAmount(1 - static_cast<float>(rest) / CraftRules::kMakeSeconds);
        co_await Seconds(CraftShopTable::kTick);
    }
    m_MakeTimeLabel->SetText(GetString("LABEL_CRAFTSHOP_WAIT"));
    // The server's clock may be a moment behind.
    if (rest == 0) co_await Seconds(1);
    ShowMakeArea(m_MakeCompleteArea);
}

// The empty area is hidden before the answer arrives, so it cannot start a second make meanwhile.
// The order has no onDone, so the full redraw afterwards brings the area back if the make was
// refused. The item code travels in the work table argument.
void CraftShopWindow::StartMakeItem(int itemCode) {
    m_MakeEmptyArea->SetActive(false);
    CraftShopInfo("MAKE", itemCode, 0);
}

void CraftShopWindow::OnImmCompleteMake() {
    const int price = CraftRules::InstantPrice(MakeSecondsLeft());
    // Time runs on while the offer is open, and only the price that was shown may be taken.
    const auto onOK = [this, price] {
        const int64_t rest = MakeSecondsLeft();
        // The time ran out while the offer was open, so the piece is collected the ordinary way,
        // without paying.
        if (rest <= 0) return OnCompleteMake();
        // If the price has moved on, the offer is made again with the new one instead of charging.
        CraftRules::InstantPrice(rest) == price ? CompleteMaking("MAKE_BUY") : OnImmCompleteMake();
    };
    const MessageBox_ItemOption offer{static_cast<int>(eItemType::Cash), price, "#LABEL_CRAFTSHOP_MAKE_IMM"};
    MainScene::Instance().ShowMessageBox("#MSG_CRAFTSHOP_MAKE_COM", eMessageBoxType::OK_USE_ITEM, "",
                                         IfOK(WhileAlive(onOK)), offer);
}

// By the time the callback runs, the session already holds the new state, but the make area still
// shows the old piece. The redraw therefore waits until the flight has landed, unless the order
// was not applied or the window is hidden.
void CraftShopWindow::CompleteMaking(const std::string& mode) {
    CraftShopInfo(mode, 0, 0, [this](bool applied) {
        if (!applied || !IsVisible()) return Refresh(kAllTables);
        // Left running, the countdown could show the completed area again during the flight.
        StopRoutine(&CraftShopWindow::UpdateMakeProcess);
        ShowMakeArea({});
        FlyToBag(m_MakeSprite->GetNode(), m_MakeSprite->SpriteName(), WhileAlive([this] { Refresh(kAllTables); }));
    });
}

void CraftShopWindow::NotifyAfter(int id, int64_t seconds) {
    ExternalInterface::Instance().SendLocalPush(id, seconds, GetString("MSG_PUSH_CRAFT_TITLE"),
                                                GetString("MSG_PUSH_CRAFT_DESC"), 1, ePushType::CraftShop);
}

void CraftShopWindow::FlyToBag(const Node& from, const std::string& sprite, Action onArrive) {
    MovingSprite::Fly(from, *TopMenu::Instance().m_MenuButton, sprite, std::move(onArrive));
    AudioPlayer::Instance().GetItem();
}
