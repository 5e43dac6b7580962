/*
 * Builds the list of store products from the PaymentItem table and answers the client's request
 * for it. The list is made anew at each call from new records, so the fields filled in here do not
 * touch the table's own rows.
 */
#include "server/shop/PaymentItems.h"

#include "protocol/requests/StoreRequests.h"
#include "server/frame/Handler.h"

namespace server {
namespace {

struct PaymentRow : CPaymentItem {
    static constexpr const char* kTable = "PaymentItem";
};

CLoadPaymentItemTableInfoResultData LoadPaymentItemTable(Player& player, const CLoadPaymentItemTableInfo&) {
    return {.PAYMENT_ITEM_LIST = PaymentItems(player.GetWorld())};
}

const Handler kLoadPaymentItemTable(&LoadPaymentItemTable, Retry::AnswerAfresh);

}  // namespace

Records<CPaymentItem> PaymentItems(const World& world) {
    Records<CPaymentItem> items;
    for (const CPaymentItem& row : world.Rows<PaymentRow>()) {
        const auto item = items.emplace_back(MakeShared<CPaymentItem>(row));
        // The item is already in the list, so its size gives numbers from 1: the first row gets
        // "1".
        item->pi_sid = ToText(items.size());
        item->pi_package_name_one = item->pi_package_name;
        item->pi_price_dollar_ios = item->pi_price_dollar_google;
    }
    return items;
}

}  // namespace server
