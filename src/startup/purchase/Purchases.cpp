/*
 * Turns a store payment reported by the native host into goods. m_hPurchaseResultEvent sorts out
 * the result, CheckBilling has the server charge the receipt, and an accepted charge updates the
 * session and the screen. The host is told to consume the purchase only after the server has
 * accepted it or called it sold out, so any other refusal leaves it unconsumed for another try.
 * The retry count lives in MainScene and returns to zero with each successful store result.
 */
#include "startup/purchase/Purchases.h"

#include "engine/core/Log.h"
#include "protocol/Send.h"
#include "protocol/requests/StoreRequests.h"
#include "screens/economy/shop/ShopWindow.h"
#include "screens/heroes/HeroDetail.h"
#include "screens/heroes/creature/ManageTobbleWindow.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/lobby/MainLobby.h"
#include "startup/bridge/ExternalInterface.h"
#include "startup/bridge/ReadMessage.h"

namespace Purchases {
namespace {

constexpr const char* kSkinPackage = "tobble.package.5";
constexpr const char* kCarrotStoragePackage = "tobble.package.cs";
/// Something has been paid for, so the player may give up only after this many more tries.
constexpr int kRetriesBeforeCancel = 6;
constexpr Vec2 kEffectPosition{0, 220};

// Two products also change fields of PLAYER_INFO, which ApplyGoods does not set itself; for any
// other product nothing happens here.
void ApplySpecialPackage(const Text& product) {
    SessionData& session = SessionData::Instance();
    if (product == kSkinPackage) {
        session.PLAYER_INFO->pl_tobble_skin = "1";
        MainScene::Instance().SCENE_LOBBY->ResetTobbleAnimator();
        auto& creaturePage = MainScene::Instance().m_ManageTobbleWindow;
        // The page may not have been built yet, and then there is no animator to reset.
        if (creaturePage.IsBuilt()) creaturePage->ResetTobbleAnimator();
    } else if (product == kCarrotStoragePackage) {
        session.PLAYER_INFO->pl_carrotstorage = "1";
        session.CheckServerDataInfo(0);
    }
}

void ApplyGoods(const CChargeInfoResultData& goods) {
    SessionData& session = SessionData::Instance();
    session.UpdateItem(goods.ITEM_RESULT);
    session.AddHeroList(goods.NEW_HERO_LIST);
    // Where the reply leaves out this part or the next, the session keeps what it has.
    if (goods.PLAYER_SETTING_INFO) session.PLAYER_SETTING_INFO = goods.PLAYER_SETTING_INFO;
    if (!goods.PURCHASE_INFO.IsNull()) session.PURCHASE_INFO = goods.PURCHASE_INFO;
    // This comes after the session has changed, so that a visible shop updates from the new data.
    if (auto& shop = MainScene::Instance().m_ShopWindow; shop.IsVisible()) shop->UpdateData();
    session.CheckVillageInfo(false);
}

void ShowBoughtHero(const Shared<CHeroData>& hero) {
    MainScene::Instance().ResetLayout();
    ShowHeroDetail(Util::ToLong(hero->hr_sid, 0), {}, MainLobby::Return);
}

void Celebrate(const CChargeInfoResultData& goods) {
    MainScene& scene = MainScene::Instance();
    Util::CreatePrefab("Effect/PurchaseEffect", *scene.m_CommonViewTransform, kEffectPosition);
    // The hero list is copied, as the box is answered after the reply has gone. Only the first
    // hero is shown.
    scene.ShowMessageBox("#MSG_SUCCESS_PURCHASE", eMessageBoxType::OK, "", [heroes = goods.NEW_HERO_LIST](auto) {
        if (!heroes.empty()) ShowBoughtHero(heroes.front());
    });
}

void OfferRetry(const CChargeInfoData& failure, const std::string& billingInfo, const std::string& sku) {
    Log::Info("{}", failure.ERROR_DESC);
    MainScene& scene = MainScene::Instance();
    // With the count at 0 to 5 the box has only OK; from 6 on, after six retries, Cancel appears
    // as well.
    const auto buttons = scene.m_nChargeRetry < kRetriesBeforeCancel ? eMessageBoxType::OK : eMessageBoxType::OKCANCEL;
    scene.ShowMessageBox(GetString("MSG_ERROR_PURCHASE", failure.ERROR_CODE), buttons, "", IfOK([=] {
                             ++MainScene::Instance().m_nChargeRetry;
                             CheckBilling(billingInfo, sku);
                         }));
}

CChargeInfo ChargeFor(const BillingInfo& receipt) {
    CChargeInfo request;
    request.m_strItemID = receipt.m_strItem;
    request.m_strReceipt = receipt.m_strReceipt;
    request.m_strSignature = receipt.m_strSignature;
    request.m_strAppID = receipt.m_strAppID;
    request.m_strPayload = receipt.m_strPayload;
    request.m_nPayType = receipt.m_strType;
    return request;
}

}  // namespace

void m_hPurchaseResultEvent(const StartIAPResult& result) {
    MainScene& scene = MainScene::Instance();
    scene.ShowLoading(false);

    const Text& code = result.m_strErrorCode;
    if (code.IsEmpty()) {
        // A new purchase gets its full set of tries; retries go straight to CheckBilling and so
        // keep the count.
        scene.m_nChargeRetry = 0;
        CheckBilling(result.m_strBillingInfo, result.m_strSKU);
    } else if (code != StartIAPResult::kCancelled && code != StartIAPResult::kCancelledAtOneStore) {
        // Not reached when the player cancelled: that only takes the loading display away.
        scene.ShowMessageBox(result.m_strErrorDesc);
        Log::Error("{}/{}", code, result.m_strErrorDesc);
    }
}

void CheckBilling(const std::string& strBillingInfo, const std::string& strSKU) {
    Log::Info("Checking Billing...");
    // The store's receipt comes through the host; without one there is nothing to charge for.
    const Shared<BillingInfo> read = ReadMessage<BillingInfo>(strBillingInfo);
    if (!read) return;
    const BillingInfo& receipt = *read;
    const auto onAccepted = [strSKU, product = receipt.m_strItem](const CChargeInfoResultData& goods) {
        SendConsumeMessage(strSKU);
        ApplySpecialPackage(product);
        Log::Info("Billing Complete! {}", product);
        ApplyGoods(goods);
        Celebrate(goods);
    };
    const auto onRefused = [=](const CChargeInfoData& failure) {
        // Sold out is final: the purchase is consumed with no goods applied and no retry offered.
        if (failure.ERROR_CODE == "IDS_ERROR_SOLD_OUT") return SendConsumeMessage(strSKU);
        OfferRetry(failure, strBillingInfo, strSKU);
    };
    // Used both when a reply arrives and when the connection is lost, so the lock set below is
    // lifted either way.
    const auto unlock = [] {
        MainScene::Instance().SetHideLockLoadingWindow(false);
        MainScene::Instance().ShowLoading(false);
    };

    MainScene& scene = MainScene::Instance();
    scene.SetHideLockLoadingWindow(true);
    // A locked overlay would also cover the box that offers to try a lost request again.
    Send(&Server::Charge, ChargeFor(receipt), onAccepted)
        .While(scene)
        .OnArrival(unlock)
        .OnConnectionLost(unlock)
        .OnFailure(onRefused);
}

void SendConsumeMessage(const std::string& strSKU) {
    ExternalInterface::Instance().SimpleCommand({"START_CONSUME", strSKU});
}

}  // namespace Purchases
