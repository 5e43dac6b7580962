// Store purchases: the question before paying, and the receipt after it.

#include "engine/crypto/Md5.h"
#include "protocol/requests/StoreRequests.h"
#include "server/frame/Fields.h"
#include "server/frame/Handler.h"
#include "server/shop/EventSales.h"
#include "server/shop/PaymentItems.h"
#include "server/shop/Products.h"
#include "server/shop/ShopErrors.h"

namespace server {
namespace {

/// A receipt that has been honoured, kept under its digest so that no player can hand it in again.
struct UsedReceipt {
    static constexpr const char* kName = "receipt";
    JSON_FIELDS(int64_t, player, date);
    JSON_FIELDS(Text, product);
};

int64_t KeyOf(const std::string& receipt) {
    constexpr int kDigitsThatFit = 15;
    return std::stoll(Md5Hex(receipt).substr(0, kDigitsThatFit), nullptr, 16);
}

/// The question names a product by its code, a receipt by the store's identifier.
Shared<CPaymentItem> RequireProduct(const World& world, Text CPaymentItem::* key, const Text& value) {
    for (const Shared<CPaymentItem>& product : PaymentItems(world)) {
        if ((*product).*key == value) return product;
    }
    throw Refusal(Errors::kInvalidData);
}

// There is no real store to ask, so any receipt that has not been seen before is believed.
void Redeem(Player& player, const CPaymentItem& product, const Text& receipt) {
    Require(!receipt.IsEmpty());
    UsedReceipt& record = player.GetWorld().State<UsedReceipt>(KeyOf(receipt));
    Require(record.player == 0, Errors::kSoldOut);
    // The money is taken, but the player owns the package already, from a purchase made elsewhere at the same time.
    // Sold out would have the game consume this one and lose it; so it stays with the store, not noted here, and is
    // honoured when the package is for sale again, or refunded by the store.
    Require(!IsSoldOut(player, product), Errors::kPurchaseKept);
    record = {.player = player.Serial(), .date = player.Now(), .product = product.pi_code};
    Grant(player, product);
}

CChargeInfoResultData Charge(Player& player, const CChargeInfo& request) {
    const World& world = player.GetWorld();
    if (request.m_strReceipt == "PRECHECK") {
        RequireForSale(player, *RequireProduct(world, &CPaymentItem::pi_code, request.m_strItemID));
        return {};
    }
    Redeem(player, *RequireProduct(world, &CPaymentItem::pi_package_name, request.m_strItemID), request.m_strReceipt);
    return {.ITEM_RESULT = player.Goods().Result(),
            .PLAYER_SETTING_INFO = MakeShared<CPlayerSetting>(player.Setting()),
            .NEW_HERO_LIST = player.Goods().NewHeroes(),
            .PURCHASE_INFO = player.State<EventSales>().counters};
}

const Handler kCharge(&Charge);

}  // namespace
}  // namespace server
