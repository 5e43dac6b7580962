/*
 * Runs the carrot farm's window: the market, the storage figures, the plots and the tools dragged
 * over them. Pressing a tool stores its kind and icon, and from then on Update moves the icon with
 * the pointer and calls the plots within reach until the pointer is let go. The plots send their
 * own requests and come back here for the tool in hand and for holding a harvest while it flies.
 * Items still held are taken when the window hides.
 */
#include "screens/economy/village/farm/CarrotFarmWindow.h"

#include "data/SessionData.h"
#include "data/TimeManager.h"
#include "data/rules/FarmRules.h"
#include "data/rules/StaminaRules.h"
#include "engine/input/Input.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "protocol/requests/VillageModes.h"
#include "screens/economy/shop/ShopWindow.h"
#include "screens/economy/village/Village.h"
#include "screens/economy/village/farm/FarmField.h"
#include "shell/AudioPlayer.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/badges/LEDBox.h"
#include "shell/lobby/MainLobby.h"
#include "shell/lobby/TopMenu.h"
#include "shell/widgets/MovingSprite.h"

REGISTER_COMPONENT(CarrotFarmWindow);

namespace {

constexpr float kToolReach = 0.2f * kWorldUnit;

}  // namespace

void CarrotFarmWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_FarmFieldList, m_TitleLabel, m_CarrotSprite, m_CarrotPrice, m_CarrotCount, m_CarrotMaxLabel,
                m_CreateTimeLabel, m_ExpandButton, m_DragIconSickle, m_DragIconCarrot, m_DragIconMoonStone);
    BIND_ACTIONS(layout, OnBuyCarrot, OnBuyExpand, OnHarvestPress, OnCarrotSeedPress, OnStoneSeedPress);
}

void CarrotFarmWindow::ShowCarrotFarmWindow() {
    const float ratio = SessionData::Instance().GetEventRatio(FarmRules::kMarketEvent);
    m_TitleLabel->SetText(Village::NameOf(eVillageCode::CarrotFarm));
    m_CarrotCount->SetText(fmt::format("x{}", FarmRules::MarketCarrots(ratio)));
    DrawStorage();
    UpdatePrice();
    ShowWindow();
    // A plot starts its countdown only while it is active in the scene, so the plots are filled
    // after the window is shown.
    OpenPlots();
    OnHarvestRelease();
}

void CarrotFarmWindow::HideWindow() {
    // A harvest may still be flying when the window hides; its items are taken now instead of on
    // landing.
    SessionData::Instance().TakeHeldItems();
    CWindow::HideWindow();
}

void CarrotFarmWindow::DrawStorage() {
    const CConfigInfoResult_Data& config = *SessionData::Instance().CONFIG_DATA;
    const bool hasStorage = Village::HasCarrotStorage();
    // Both the period and the cap depend on the storage, so the same flag goes into both rules.
    const int period = StaminaRules::Period(Util::ToInt(config.STRENGTH_INTERVAL, 0), hasStorage);
    m_ExpandButton->SetActive(!hasStorage);
    m_CarrotMaxLabel->SetText(fmt::format("/{}", StaminaRules::Cap(Util::ToInt(config.MAX_STRENGTH, 0), hasStorage)));
    m_CreateTimeLabel->SetText(GetString("LABEL_TIME_FORMAT_MINUTES", period / GameDay::kSecondsPerMinute));
}

void CarrotFarmWindow::OpenPlots() {
    const int openPlots = FarmRules::PlotCount(SessionData::Instance(), Village::Building(eVillageCode::CarrotFarm));
    for (int index = 0; index < Count(m_FarmFieldList); ++index) {
        // This must come before the slot ID. SetFarmSlotID ends in SetData, which leaves closed
        // plots alone, and SetClosed(false) is what lifts an earlier closed state. With 3 open
        // plots, indexes 0 to 2 become slots 1 to 3 and index 3 is closed.
        m_FarmFieldList[index]->SetClosed(index >= openPlots);
        m_FarmFieldList[index]->SetFarmSlotID(index + 1);
    }
}

void CarrotFarmWindow::UpdatePrice() {
    const CVillageData& timers = *SessionData::Instance().GetVillageData();
    // The price follows the number of purchases since midnight, which is why OnBuyCarrot draws it
    // again after each purchase.
    const int purchases = FarmRules::PurchasesToday(timers, TimeManager::GetMidnightTimestamp());
    m_CarrotPrice->SetText(ToText(FarmRules::MarketPrice(purchases)));
}

void CarrotFarmWindow::OnBuyCarrot() {
    Village::Ask(*this, Village::Request(VillageModes::kMarket, "0", "0"), [this](const Village::Yield& reply) {
        SessionData::Instance().UpdateItem(reply.ITEM_RESULT);
        SessionData::Instance().SetQuestInfo(reply.QUEST_INFO);
        UpdatePrice();
        MovingSprite::Fly(*m_CarrotSprite, *TopMenu::Instance().m_StrengthArea, "Icon_Carrot");
        AudioPlayer::Instance().GetItem();
        UpdateLobbyBadge();
    });
}

void CarrotFarmWindow::OnBuyExpand() {
    OnCloseWindow();
    TopMenu::Instance().OnSideMenu_ShowShopWindow();
    MainScene::Instance().m_ShopWindow->SetScrollToCarrotArea();
}

void CarrotFarmWindow::UpdateLobbyBadge() {
    auto& lobby = MainScene::Instance().SCENE_LOBBY;
    // The badge belongs to the lobby, so there is nothing to refresh while the lobby is not
    // visible.
    if (lobby.IsVisible()) lobby->m_CarrotLED->StartCheck();
}

void CarrotFarmWindow::TakeTool(eHarvestType tool, Ref<Node> icon) {
    // Releasing first sends the previous tool's icon home while m_HarvestIcon still points to it.
    // It also clears the tool, so the new one has to be set afterwards.
    OnHarvestRelease();
    m_eFarmSeedType = tool;
    m_HarvestIcon = std::move(icon);
}

void CarrotFarmWindow::OnHarvestRelease() {
    m_eFarmSeedType = eHarvestType::None;
    // There is no icon until a tool has been taken once. After a release the Ref stays, and only
    // the tool kind tells whether something is being dragged.
    if (m_HarvestIcon) m_HarvestIcon->SetPosition({});
}

void CarrotFarmWindow::Update() {
    if (IsHarvestMode()) {
        // The frame that ends a drag returns here and skips UpdateWindow.
        if (!Input::IsPointerHeld()) return OnHarvestRelease();
        DragTool();
    }
    UpdateWindow();
}

void CarrotFarmWindow::DragTool() {
    const Vec2 pointer = Input::PointerPosition();
    m_HarvestIcon->SetWorldPosition(pointer);
    for (const auto& plot : m_FarmFieldList) {
        // This repeats every frame while the pointer stays near, so OnDragFarm has to cope with
        // repeated calls; the plot does so through its status and its loading flag.
        if (Distance(plot->GetNode().WorldPosition(), pointer) < kToolReach) plot->OnDragFarm();
    }
}

// The result is stored with the session first. If the window is already hidden, its own call to
// TakeHeldItems has passed, so the items are taken at once. The returned action captures the
// result and not the window.
Action CarrotFarmWindow::HoldHarvest(const Shared<CItemObject>& result) {
    SessionData& session = SessionData::Instance();
    session.HoldItem(result);
    if (!IsVisible()) session.TakeHeldItems();
    return [result] { SessionData::Instance().TakeHeldItems(result); };
}
