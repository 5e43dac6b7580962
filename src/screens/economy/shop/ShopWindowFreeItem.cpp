// The free item: a video, and three doors that reveal its prize.

#include "battle/flow/box/TobbleBoxSlot.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/requests/ShopRequests.h"
#include "screens/economy/shop/ShopWindow.h"
#include "screens/economy/shop/widgets/AdBox.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/badges/LEDBox.h"
#include "shell/lobby/TopMenu.h"
#include "shell/widgets/MovingSprite.h"
#include "startup/ads/MobileADManager.h"

namespace {

// Lower types are the consolation prize. Decoys are drawn from this type upwards, so a decoy is a
// prize that would have won.
constexpr int kFirstWinningType = 2;

/// A win shows three alike; the consolation prize stands between two that would have won.
std::array<int, AdBox::kDoors> ArrangeDoors(int prizeType) {
    Random& dice = Random::Cosmetic();
    // Range leaves out its upper bound, as its use for a door index below shows, hence the + 1:
    // with 4 prizes the decoy is 2, 3 or 4.
    const int decoy = dice.Range(kFirstWinningType, static_cast<int>(ShopRules::kFreeItemPrizes.size()) + 1);
    std::array<int, AdBox::kDoors> doors;
    doors.fill(prizeType >= kFirstWinningType ? prizeType : decoy);
    // For prize type 1 and decoy 3 the doors go from 3, 3, 3 to, say, 3, 1, 3; the odd one can be
    // at any door. For a win this writes the value that is already there.
    doors[dice.Range(0, AdBox::kDoors)] = prizeType;
    return doors;
}

}  // namespace

void ShopWindow::UpdateFreeItem() {
    const bool isReady = SessionData::Instance().CheckFreeItem();
    for (const Ref<Sprite>& part : m_FreeItemButton->GetNode().GetComponentsInChildren<Sprite>()) {
        part->SetMaterial(isReady ? Material::Normal : Material::Grey);
    }
    m_FreeItemLED->SetActive(isReady);
    m_FreeItemDesc->SetText(GetString("LABEL_SHOP_FREE_DESC", Util::ToNumber(ShopRules::kFreeItemPrizes.back()),
                                      ShopRules::kFreeItemsPerDay, ShopRules::kFreeItemCooldown / 60));
    m_RevealShield->SetActive(static_cast<bool>(m_hPendingPrize));
    // A redraw can arrive while the doors are opening. A pending prize then keeps the shield up
    // and the doors as they are.
    if (!m_hPendingPrize) m_AdBox->CloseAll(true);
}

void ShopWindow::OnRecvFreeItem() {
    // UpdateFreeItem only greys the button's sprites, so a press can still arrive here when the
    // item is not ready.
    if (!SessionData::Instance().CheckFreeItem()) return;
    MobileADManager::Instance().ShowRewardAds(WhileAlive([this] { RecvFreeItemInfo(); }));
}

void ShopWindow::RecvFreeItemInfo() {
    CRecvFreeItemInfo request;
    request.m_strMode = "SHOW_AD";
    Send(&Server::RecvFreeItem, request, [this](const CRecvFreeItemInfoResultData& won) {
        auto& profile = *SessionData::Instance().PLAYER_INFO;
        profile.pl_shop_free_cnt = won.pl_shop_free_cnt;
        profile.pl_shop_free_date = won.pl_shop_free_date;
        // Stored before the doors start, so that OnDisable can hand the prize over if the window
        // goes away halfway through.
        m_hPendingPrize = won.ITEM_RESULT;
        if (!m_hPendingPrize) return;
        SessionData::Instance().HoldItem(m_hPendingPrize);
        // The video may end with the window out of the scene, where there are no doors to show;
        // the prize is then credited at once.
        if (!IsActiveInScene()) return TakePrize();
        StartRoutine(&ShopWindow::OpenAdSlotProcess, Util::ToInt(won.ITEM_RESULT_TYPE, -1));
    });
}

Routine ShopWindow::OpenAdSlotProcess(int prizeType) {
    m_RevealShield->SetActive(true);
    const auto doors = ArrangeDoors(prizeType);
    for (int door = 0; door < AdBox::kDoors; ++door) {
        m_AdBox->Open(door, doors[door], TobbleBoxSlot::kOpenSpeed);
        co_await Seconds(0.5f);
    }
    m_RevealShield->SetActive(false);
    // The amount has to be read before TakePrize empties m_hPendingPrize. The prize is credited
    // without waiting for the player to answer the message.
    AnnouncePrize(Util::ToInt(m_hPendingPrize->CashAdd, -1));
    TakePrize();
}

void ShopWindow::AnnouncePrize(int moonstones) {
    const auto onAnswer = [this](auto) {
        m_AdBox->CloseAll(false);
        MovingSprite::FlyMany(m_FreeItemButton->GetNode(), *TopMenu::Instance().m_CashArea, "Icon_MoonStone");
        UpdateData();
    };
    MainScene::Instance().ShowMessageBox(GetString("LABEL_AD_RECV_MOONSTONE", moonstones), eMessageBoxType::OK, "",
                                         onAnswer);
}

void ShopWindow::TakePrize() {
    // The member is cleared before the session gets the prize, so a later OnDisable finds nothing
    // pending and cannot take it twice.
    SessionData::Instance().TakeHeldItems(std::exchange(m_hPendingPrize, nullptr));
}
