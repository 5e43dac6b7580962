// The buttons of a building's popup.

#include "engine/core/Log.h"
#include "engine/widgets/Sprite.h"
#include "protocol/requests/VillageModes.h"
#include "screens/economy/shop/ShopWindow.h"
#include "screens/economy/shop/widgets/ConsumableItem_Counter.h"
#include "screens/economy/village/Village.h"
#include "screens/economy/village/VillagePopupWindow.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/lobby/TopMenu.h"

void VillagePopupWindow::OnLevelUp() {
    // Only research asks for confirmation; building and levelling up send the request at once.
    if (!m_bReasearchMode) return BuildingWorkInfo();
    MainScene::Instance().Confirm(GetString("MSG_VILLAGE_RESEARCH", VillageRules::kResearchValue),
                                  [this] { BuildingWorkInfo(); });
}

void VillagePopupWindow::BuildingWorkInfo() {
    CBuildingWorkInfo request;
    request.m_nBuildingCode = ToText(static_cast<int>(m_nStructureID));
    // Building, levelling up and research share this mode, so the request does not tell them
    // apart.
    request.m_strMode = VillageModes::kLevelUp;
    Send(&Server::BuildingWork, request, [this](const CBuildingWorkInfoResultData& reply) {
        SessionData& session = SessionData::Instance();
        // The session is brought up to date first, because closing runs the delegate, which may
        // read from it.
        session.UpdateItem(reply.ITEM_RESULT);
        session.SetVillageInfo(reply.BUILDING_INFO);
        session.SetQuestInfo(reply.QUEST_INFO);
        // The two towers count towards every hero's power.
        if (VillageRules::HasResearch(m_nStructureID)) session.CalcAllCP();
        m_eResult = eVillagePopupResult::LevelUp;
        OnCloseWindow();
    });
}

void VillagePopupWindow::BuyBuildingMaterial(int slot) {
    // Slot 1 is index 0, and at() throws for a slot outside the list. The counter is read only
    // after the player confirms, so the request carries the shortfall of that moment.
    const Ref<ConsumableItem_Counter> counter = m_ConsumableList.at(slot - 1);
    MainScene::Instance().Confirm("#MSG_BUY_MATERIAL", [this, counter] {
        CBuyBuildingMaterialsInfo request;
        request.m_nItemCode = ToText(counter->GetItemCode());
        request.m_nItemCount = ToText(counter->GetItemNeedCnt());
        Log::Info("{}/{}", request.m_nItemCode, request.m_nItemCount);
        Send(&Server::BuyBuildingMaterials, request, [this](const CBuyBuildingMaterialsInfoResultData& reply) {
            SessionData::Instance().UpdateItem(reply.ITEM_RESULT);
            // The counters are redrawn from the new stock before the delegate runs. The popup
            // stays open, so the delegate is invoked here and not by closing.
            UpdateData(false);
            m_eResult = eVillagePopupResult::Refresh;
            Invoke(m_hDelegate, *this);
        });
    });
}

void VillagePopupWindow::OnRecvTowerReward() {
    // A rest time of -3 or less sends the claim; 20 or -2 brings up the message.
    if (m_nTowerRestTime <= -kClaimDelay) return ReceiveTowerRewardInfo(VillageModes::kTowerReward);
    MainScene::Instance().ShowMessageBox("#MSG_TOWER_REWARD_TIME");
}

void VillagePopupWindow::OnExchangeTowerCoin() {
    MainScene::Instance().Confirm("#MSG_BUY_MATERIAL", [this] { ReceiveTowerRewardInfo(VillageModes::kExchange); });
}

void VillagePopupWindow::ReceiveTowerRewardInfo(const char* mode) {
    Village::Ask(*this, Village::Request(mode), [this](const Village::Yield& reply) {
        m_eResult = eVillagePopupResult::Refresh;
        SessionData::Instance().CheckPush_MainTower();
        // Any new tower date is already stored by Ask, so in a visible popup this restarts the
        // countdown from it.
        UpdateData(false);
        OnCloseWindow();
        // The popup has closed by now even if the reply brought no items; only the flight needs
        // them.
        if (!reply.ITEM_RESULT) return;
        const auto item = Village::FirstConsumable(*reply.ITEM_RESULT);
        // Without a consumable the moonstone icon flies instead. Deliver applies the result on
        // landing, so it is not applied here.
        Village::Deliver(reply.ITEM_RESULT, item ? Village::IconOf(*item) : "Icon_MoonStone",
                         m_StructureSprite->GetNode(), *TopMenu::Instance().m_CashArea);
    });
}

void VillagePopupWindow::OnEnterStructure() {
    // Closing leaves m_nStructureID as it is, so the switch can still read it.
    OnCloseWindow();
    switch (m_nStructureID) {
        case eVillageCode::Storage: return TopMenu::Instance().OnSideMenu_ManageItem();
        case eVillageCode::Motel: return TopMenu::Instance().OnSideMenu_ManageHero();
        case eVillageCode::CarrotFarm: return MainScene::Instance().OnShowCarrotFarm();
        case eVillageCode::GoldMine: return MainScene::Instance().OnShowGoldMine();
        default: return;
    }
}

void VillagePopupWindow::OnExpand() {
    // During a game the shop is only scrolled, not opened through the side menu.
    if (SessionData::Instance().m_eGamePlace != eGamePlace::Ingame) TopMenu::Instance().OnSideMenu_ShowShopWindow();
    ShopWindow& shop = *MainScene::Instance().m_ShopWindow;
    if (m_nStructureID == eVillageCode::CarrotFarm) return shop.SetScrollToCarrotArea();
    // CanExpand offers the button only to the farm, the storage and the motel, so what remains
    // here is the package of the last two.
    shop.SetScrollToPackage3();
}

void VillagePopupWindow::OnFreeMoonsStoneView() {
    TopMenu::Instance().OnSideMenu_ShowShopWindow();
    MainScene::Instance().m_ShopWindow->SetScrollToCircus();
}
