/*
 * Shows a hero or item bought in a point shop in the acquisition popup and prepares the way back.
 * If the player asks for details there, the detail view opens with a callback that returns to the
 * battle mode the shop belongs to. The shop type is captured by value through both steps, because
 * the callbacks run after these functions have returned.
 */
#include "screens/economy/shop/points/PointShopPrize.h"

#include "screens/heroes/HeroDetail.h"
#include "screens/heroes/acquisition/ItemPopupWindow.h"
#include "screens/items/detail/ItemInfoWindow.h"
#include "shell/MainScene.h"

namespace PointShopPrize {
namespace {

void ShowHome(eSpecialShopType shop) {
    MainScene& scene = MainScene::Instance();
    switch (shop) {
        case eSpecialShopType::Boss: return scene.OnShowBossWindow();
        case eSpecialShopType::Colosseum: return scene.OnColosseumWindow(false);
        case eSpecialShopType::MinorLeague: return scene.OnMinorLeagueWindow(false);
        default: return scene.OnShowSpecialDungeonWindow();
    }
}

// Registers what follows the popup. A popup closed without asking for details ends the chain here;
// otherwise the input block and the layout are reset before the detail view opens.
void OfferDetail(Action showDetail) {
    MainScene::Instance().m_ItemPopupWindow->SetEventHandler(
        [showDetail = std::move(showDetail)](ItemPopupWindow& popup) {
            if (!popup.IsShowDetail()) return;
            CWindow::ClearBlock();
            MainScene::Instance().ResetLayout();
            showDetail();
        });
}

}  // namespace

void ShowHero(eSpecialShopType shop, int64_t heroSid) {
    MainScene::Instance().m_ItemPopupWindow->SetHero(heroSid);
    OfferDetail([=] { ShowHeroDetail(heroSid, {}, [shop] { ShowHome(shop); }); });
}

void ShowItem(eSpecialShopType shop, int64_t itemSid) {
    MainScene::Instance().m_ItemPopupWindow->SetItem(itemSid);
    OfferDetail(
        [=] { MainScene::Instance().m_ItemInfoWindow->ShowItemInfoWindow(itemSid, [shop] { ShowHome(shop); }); });
}

}  // namespace PointShopPrize
