/*
 * Turns a tap into a store purchase of the product held in m_ITEM_CODE. The code comes from the
 * layout or from a later product, and decides the path: the hero package goes through a choice of
 * leader, the monthly one warns guests first, and the others are charged directly. All paths end
 * in the same charge call.
 */
#include "screens/economy/shop/packages/PurchaseButton.h"

#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "screens/economy/shop/ShopWindow.h"
#include "screens/economy/shop/packages/PackageStatus.h"
#include "screens/heroes/acquisition/SelectPurchaseHeroWindow.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"

REGISTER_COMPONENT(PurchaseButton);

namespace {

bool IsGuest() {
    constexpr const char* kGuestLogin = "4";
    return SessionData::Instance().LOCAL_SETTING->LOGIN_INFO->m_LoginType == kGuestLogin;
}

}  // namespace

void PurchaseButton::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_ITEM_CODE, m_PriceLabel);
    BIND_OPTIONAL(layout, m_ReviewArea, m_RealArea);
    BIND_ACTIONS(layout, OnStartCharge);
}

void PurchaseButton::SetProduct(const CPaymentItem& product) {
    m_ITEM_CODE = product.pi_code;
    m_PriceLabel->SetText(product.GetPrice());
}

void PurchaseButton::SetEnable(bool bEnable) {
    // Only some layouts have these areas. One that has the first must have the second too, as only
    // the first is checked.
    if (m_ReviewArea) {
        m_ReviewArea->SetActive(PackageStatus::InReview());
        m_RealArea->SetActive(!PackageStatus::InReview());
    }
    // Disabling hides the price and makes later taps do nothing; the button itself stays visible.
    m_bEnableButton = bEnable;
    m_PriceLabel->SetActive(bEnable);
}

void PurchaseButton::OnStartCharge() {
    if (!m_bEnableButton) return;

    // An unreadable code becomes -1, which matches neither special package and so takes the direct
    // path.
    const ShopRules::Package package{Util::ToInt(m_ITEM_CODE, -1)};
    if (package == ShopRules::Package::Hero) return ChooseLeader();
    if (package != ShopRules::Package::Monthly || !IsGuest()) return StartCharge();
    MainScene::Instance().Confirm(GetString("MSG_LINK_WARN") + " " + GetString("MSG_CONTINUE"),
                                  [this] { StartCharge(); });
}

void PurchaseButton::StartCharge() {
    SessionData::Instance().StartCharge(m_ITEM_CODE);
}

// The checks run in order: a visible dungeon blocks the purchase with a message, review mode skips
// the choice of hero, and otherwise the selection opens only if the shop reports the package as
// available.
void PurchaseButton::ChooseLeader() {
    MainScene& scene = MainScene::Instance();
    if (scene.SCENE_PLAYDUNGEON.IsVisible()) {
        scene.ShowMessageBox("#MSG_UNABLE_SIDE_MENU");
    } else if (PackageStatus::InReview()) {
        StartCharge();
    } else if (scene.m_ShopWindow->CheckPackage4Avail()) {
        scene.m_SelectPurchaseHeroWindow->SelectSelectPurchaseHeroWindow([this](int) { StartCharge(); },
                                                                         scene.m_ShopWindow->IsURPackageView());
    }
}
