/*
 * Decides whether a player may buy a store product and hands it over once it is paid for. A
 * payment code falls into one of three groups: moonstone packs, packages marked in the player's
 * setting, and event packages from 3000 up. RequireForSale does the refusing before payment, while
 * Grant does not repeat those checks. The marks that granting a package writes are in the same
 * setting that IsSoldOut hands to the shop rules.
 */
#include "server/shop/Products.h"

#include "data/rules/ShopRules.h"
#include "server/heroes/PackHero.h"
#include "server/shop/EventSales.h"
#include "server/shop/ShopErrors.h"
#include "server/shop/Wares.h"

namespace server {
namespace {

using ShopRules::Package;

/// The payment codes of the products that only events sell.
enum class EventPackage { Supplies = 3000, SRLeader, URLeader };

constexpr int kPackPotential = 100;

bool IsEventPackage(int code) {
    // The enum counts on from 3000, so the SR leader is 3001 and the UR leader 3002.
    return code >= static_cast<int>(EventPackage::Supplies);
}

void GiveReservedLeader(Player& player, int rarity) {
    GiveBoughtHero(player, ReservedHero(player), rarity, kPackPotential);
}

void GrantHeroPack(Player& player) {
    Text& mark = player.Setting().ps_shop_package4_recv;
    // The old mark must be read before it is overwritten, as it chooses the hero. The first
    // purchase gives an SR leader and leaves "0"; the next finds the package owned, gives a UR
    // leader and leaves "1".
    const bool isSecondStage = ShopRules::OwnsPackage(AsInt(mark));
    GiveReservedLeader(player, isSecondStage ? ShopGoods::kUR : ShopGoods::kSR);
    mark = isSecondStage ? "1" : "0";
}

void GrantPackage(Player& player, Package package) {
    CPlayerSetting& setting = player.Setting();
    switch (package) {
        case Package::Monthly:
            // The date and the received total restart together, because the pass reward is worked
            // out from both.
            setting.ps_shop_package1_date = ToText(player.Now());
            setting.ps_shop_package1_recv = "0";
            break;
        case Package::Growth: setting.ps_shop_package2_recv = "0"; break;
        case Package::Bags: setting.ps_shop_package3_recv = "0"; break;
        case Package::Hero: GrantHeroPack(player); break;
        case Package::Skin:
            setting.ps_shop_package5_recv = "0";
            player.Info().pl_tobble_skin = "1";
            break;
        case Package::CarrotStorage:
            setting.ps_shop_package6_recv = "0";
            player.Info().pl_carrotstorage = "1";
            break;
    }
}

void GrantEventPackage(Player& player, EventPackage package) {
    if (package != EventPackage::Supplies) {
        return GiveReservedLeader(player, package == EventPackage::URLeader ? ShopGoods::kUR : ShopGoods::kSR);
    }
    for (const ShopGoods::Ware& ware : ShopGoods::SupplyPackage()) Deliver(player, ware);
}

}  // namespace

bool IsSoldOut(Player& player, const CPaymentItem& product) {
    const bool inReview = AsInt(player.GetWorld().Limits().REVIEW_MODE) == 1;
    return ShopRules::IsSoldOut(Package{AsInt(product.pi_code)}, player.Setting(), player.Now(), inReview);
}

void RequireForSale(Player& player, const CPaymentItem& product) {
    Require(!IsSoldOut(player, product), Errors::kSoldOut);
    const int code = AsInt(product.pi_code);
    if (IsEventPackage(code)) RequireOnSale(player, FindSale(player.GetWorld(), "PACKAGE", code));
}

void Grant(Player& player, const CPaymentItem& product) {
    const int code = AsInt(product.pi_code);
    // The order of the tests matters: moonstone packs leave first, then all other codes below 3000
    // are taken as a Package, and what remains is an event code.
    if (ShopRules::IsMoonStonePack(code)) return player.Goods().Give(eItemType::Cash, AsLong(product.pi_count));
    if (!IsEventPackage(code)) return GrantPackage(player, Package{code});

    GrantEventPackage(player, EventPackage{code});
    // The sale is looked up again only to count the purchase, and a product whose sale is no
    // longer found has been granted all the same.
    if (const auto sale = FindSale(player.GetWorld(), "PACKAGE", code)) CountSale(player, *sale);
}

}  // namespace server
