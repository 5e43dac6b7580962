// The store's products: the moonstone packs and the six packages.

#include "data/TimeManager.h"
#include "data/rules/VillageRules.h"
#include "engine/widgets/Label.h"
#include "protocol/requests/ShopRequests.h"
#include "screens/economy/shop/ShopWindow.h"
#include "screens/economy/shop/packages/PackageStatus.h"
#include "screens/economy/shop/packages/PaymentMoonStoneItem.h"
#include "screens/economy/shop/packages/PurchaseButton.h"
#include "shell/AudioPlayer.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/lobby/TopMenu.h"
#include "shell/widgets/MovingSprite.h"
#include "shell/widgets/SimpleTabButton.h"
#include "startup/bridge/ExternalInterface.h"

using namespace ShopRules;

namespace {

// Turns a package into a list index, which relies on the enum following the order of the lists.
// Bags, the third package, is 2 among the buttons counted from Monthly, and 0 among the sold-out
// marks counted from Bags.
int Position(Package package, Package first = Package::Monthly) {
    return static_cast<int>(package) - static_cast<int>(first);
}

int Mark(const Text& receiptMark) {
    return Util::ToInt(receiptMark, -1);
}

// Gives "Name (State)", or the name alone when stateId is null.
std::string TabText(const char* nameId, const char* stateId) {
    return stateId ? fmt::format("{} ({})", GetString(nameId), GetString(stateId)) : GetString(nameId);
}

}  // namespace

void ShopWindow::UpdatePaymentItemTable() {
    // Cells are filled from the front, so those left over after the last moonstone pack stay
    // hidden.
    for (const Ref<PaymentMoonStoneItem>& cell : m_PaymentMoonStoneItemList) cell->SetActive(false);

    auto freeCell = m_PaymentMoonStoneItemList.begin();
    for (const Shared<CPaymentItem>& product : SessionData::Instance().PAYMENT_ITEM_LIST) {
        // Packs beyond the last cell are dropped, but the loop goes on, because later products may
        // still belong to package buttons.
        if (IsMoonStonePack(Util::ToInt(product->pi_code, -1)) && freeCell != m_PaymentMoonStoneItemList.end()) {
            (*freeCell++)->SetItem(*product);
        }
        for (const Ref<PurchaseButton>& button : m_PackageButtonList) {
            if (button->m_ITEM_CODE == product->pi_code) button->SetProduct(*product);
        }
    }
}

void ShopWindow::DescribePackages() {
    const int stages = Util::ToInt(SessionData::Instance().CONFIG_DATA->MAX_DUNGEON, -1);
    // The most the growth package can pay: the levels of all the stages, with nothing received so
    // far.
    const std::string mostGrowth = Util::ToNumber(GrowthReward(stages * kLevelsPerStage, 0));
    m_Package1_Desc->SetText(GetString("LABEL_PACKAGE1_DESC", Util::ToNumber(kPassBase), kPassPerDay, kPassDays));
    m_Package2MaxLabel->SetText(GetString("LABEL_GIVE_LABEL_MAX", mostGrowth));
    m_Package3_Desc->SetText(GetString("LABEL_PACKAGE3_DESC", VillageRules::BagSize(0, 0)));
}

void ShopWindow::UpdatePackages() {
    UpdateMonthlyPackage();
    UpdateGrowthPackage();
    for (const Package package : {Package::Bags, Package::Hero, Package::Skin, Package::CarrotStorage}) {
        SetSoldOut(package,
                   IsSoldOut(package, Setting(), TimeManager::GetCurrentTimestamp(), PackageStatus::InReview()));
    }
    UpdateSRPackageTab();
}

void ShopWindow::SetSoldOut(Package package, bool soldOut) {
    // Only for Bags and later packages. Monthly and Growth have no sold-out mark, and their
    // negative position would make `at` throw.
    m_PackageSoldOutList.at(Position(package, Package::Bags))->SetActive(soldOut);
    m_PackageButtonList[Position(package)]->SetEnable(!soldOut);
}

// Works from the age of the pass: what is left of its running time decides between the offer and
// the running view, and the age within the current day gives the time of the next payment. The
// texts are refreshed only while the pass runs.
void ShopWindow::UpdateMonthlyPackage() {
    const int64_t elapsed = PackageStatus::PassAge();
    const int64_t remaining = kMonthlyPackageSeconds - elapsed;
    const bool isRunning = remaining > 0;
    m_Package1_Disable->SetActive(!isRunning);
    m_Package1_Enable->SetActive(isRunning);
    m_PackageButtonList[Position(Package::Monthly)]->SetEnable(!isRunning);
    if (!isRunning) return;

    const int received = Mark(Setting().ps_shop_package1_recv);
    m_Package1_Recv->SetText(Util::ToNumber(PassReward(elapsed, received)));
    m_Package1_RestTime->SetText(GetString("LABEL_REST_DAYS", remaining / kPassDaySeconds));
    // Less than a day is left, so the expiry text takes the place of the countdown, and the return
    // also skips the push below.
    if (remaining < kPassDaySeconds) return m_Package1_NextTime->SetText(GetString("LABEL_EXPIRE_CREATE_PACKAGE"));

    // Time to the next full day since the pass began. If a day is 86400 seconds and 100000 have
    // passed, 13600 belong to the current day and 72800 remain. Exactly on a boundary the result
    // is a whole day, not 0.
    const int64_t next = kPassDaySeconds - elapsed % kPassDaySeconds;
    m_Package1_NextTime->SetText(
        GetString("LABEL_PACKAGE_NEXT_TIME", Util::ToTimeFormat(next, "LABEL_TIME_FORMAT_MIN_STRING")));
    // A running time alone is not enough for a reminder; the received mark must also count as
    // owned.
    if (!OwnsPackage(received)) return;
    ExternalInterface::Instance().SendLocalPush(static_cast<int>(ePushType::MonthlyItem), next,
                                                GetString("MSG_PUSH_MONTHLY_TITLE"), GetString("MSG_PUSH_MONTHLY_DESC"),
                                                1, ePushType::MonthlyItem);
}

void ShopWindow::UpdateGrowthPackage() {
    const int received = Mark(Setting().ps_shop_package2_recv);
    const bool isOwned = OwnsPackage(received);
    m_Package2_Disable->SetActive(!isOwned);
    m_Package2_Enable->SetActive(isOwned);
    m_PackageButtonList[Position(Package::Growth)]->SetEnable(!isOwned);

    const int levels = PackageStatus::StageLevels();
    const int amount = GrowthReward(levels, received);
    m_Package2_DungeonState->SetText(GetString("LABEL_PACKAGE_DUNGEON", levels));
    m_Package2_Recv->SetText(Util::ToNumber(amount));
    // The same amount goes to both labels, owned or not, so the offer can name what the package
    // would pay at the levels reached so far.
    m_Package2_Recv_Buy->SetText(Util::ToNumber(amount));
    // Taking off the base leaves the share earned by levels: an amount of 500 with a base of 200
    // would show 300.
    m_Package2_Recv_Desc->SetText(GetString("LABEL_PACKAGE2_IMM_DESC", amount - kGrowthBase));
}

// `amount` is the label the icons fly from, not a sum. It moves into the reply handler, which
// needs it after this method has returned.
void ShopWindow::RecvPackageRewardInfo(const std::string& strPackage, Ref<Label> amount) {
    CRecvPackageRewardInfo request;
    request.m_strPackage = strPackage;
    Send(&Server::RecvPackageReward, request,
         [this, amount = std::move(amount)](const CRecvPackageRewardInfoResultData& paid) {
             SessionData& session = SessionData::Instance();
             session.UpdateItem(paid.ITEM_RESULT);
             MovingSprite::FlyMany(amount->GetNode(), *TopMenu::Instance().m_CashArea, "Icon_MoonStone");
             AudioPlayer::Instance().GetItem();
             // Has to come before UpdateData, which works out the next reward from the received
             // marks in this record. A reply without settings leaves the old ones in place.
             if (paid.PLAYER_SETTING_INFO) session.PLAYER_SETTING_INFO = paid.PLAYER_SETTING_INFO;
             UpdateData();
         });
}

// One mark covers both stages of the hero pack, and UR opens only after SR. With nothing owned, SR
// has no state and UR reads as closed; with SR owned, SR is complete and UR has no state; with
// both owned, both are complete.
void ShopWindow::UpdateSRPackageTab() {
    const int mark = Mark(Setting().ps_shop_package4_recv);
    const bool ownsSR = OwnsPackage(mark);
    const char* srState = ownsSR ? "LABEL_PACKAGE_COMPLETE" : nullptr;
    const char* urState = OwnsURPackage(mark) ? "LABEL_PACKAGE_COMPLETE" : nullptr;
    m_SRPackageLabel->SetText(TabText("LABEL_SR_PACKAGE", srState));
    m_URPackageLabel->SetText(TabText("LABEL_UR_PACKAGE", ownsSR ? urState : "LABEL_PACKAGE_CLOSED"));

    // Each redraw goes back to the stage that is next to buy, whichever tab the player had chosen.
    ShowPackage4View(ownsSR);
    // Must follow ShowPackage4View, which has just turned this tab on.
    if (OwnsURPackage(mark)) m_URPackageTab->SetEnable(false);
}

void ShopWindow::ShowPackage4View(bool ur) {
    m_Pakcage4_View_SR->SetActive(!ur);
    m_Pakcage4_View_UR->SetActive(ur);
    m_SRPackageTab->SetEnable(!ur);
    m_URPackageTab->SetEnable(ur);
}

void ShopWindow::OnSRPackageView() {
    ShowPackage4View(false);
    // Both stages share one sold-out mark and one purchase button, so changing the view has to set
    // them for the stage now showing.
    SetSoldOut(Package::Hero, OwnsPackage(Mark(Setting().ps_shop_package4_recv)));
}

void ShopWindow::OnURPackageView() {
    ShowPackage4View(true);
    // A UR stage that is still locked is not marked as sold out; CheckPackage4Avail turns the
    // purchase down with a message instead.
    SetSoldOut(Package::Hero, OwnsURPackage(Mark(Setting().ps_shop_package4_recv)));
}

bool ShopWindow::IsURPackageView() const {
    // The active view node is itself the record of the chosen stage, so ShowPackage4View must keep
    // exactly one of the two active.
    return m_Pakcage4_View_UR->IsActiveSelf();
}

bool ShopWindow::CheckPackage4Avail() {
    const int mark = Mark(Setting().ps_shop_package4_recv);
    const bool isBought = IsURPackageView() ? OwnsURPackage(mark) : OwnsPackage(mark);
    // Only the UR view can be locked. With SR owned and UR not, the UR view is neither bought nor
    // locked and the purchase may go on.
    const bool isLocked = IsURPackageView() && !OwnsPackage(mark);
    if (!isBought && !isLocked) return true;
    MainScene::Instance().ShowMessageBox(isBought ? "#MSG_PACKAGE_CLOSED" : "#MSG_UR_PACKAGE_CLOSED");
    return false;
}
