/*
 * Sells products through a sheet and keeps the receipts until they are consumed. `Buy` adds a
 * receipt to the saved list, `Consume` removes it and `Restore` repeats the one at the front.
 * Results go back as bridge messages through `PostAnswer`, so a caller gets its answer in a later
 * frame.
 */
#include "host/HostStore.h"

#include <algorithm>

#include "data/Settings.h"
#include "engine/crypto/Md5.h"
#include "host/HostAnswer.h"
#include "host/HostSheet.h"
#include "host/UniqueHex.h"
#include "shell/GetString.h"

namespace {

/// The stand-in has no catalogue of its own, and sells whatever the server lists.
CPaymentItem FindProduct(const std::string& sku) {
    // A product may be listed under either of two package names, and the first match wins.
    for (const Shared<CPaymentItem>& product : SessionData::Instance().PAYMENT_ITEM_LIST) {
        if (product->pi_package_name == sku || product->pi_package_name_one == sku) return *product;
    }
    // An unlisted SKU still gives the sheet a title, namely the SKU itself.
    return {.pi_display_name = sku};
}

Text PriceOf(const CPaymentItem& product) {
    const std::string& store = Settings::Instance().m_strStore;
    if (store == "ONE") return product.pi_price_won;
    // Any store other than "ONE" and "IOS" gets the Google price.
    return store == "IOS" ? product.pi_price_dollar_ios : product.pi_price_dollar_google;
}

BillingInfo MakeReceipt(const std::string& sku) {
    const std::string order = UniqueHex();
    const std::string receipt = fmt::format("{}:{}", sku, UniqueHex());
    return {.m_strType = Settings::Instance().m_strStore == "IOS" ? "2" : "1",
            .m_strItem = sku,
            .m_strPayload = order,
            .m_strReceipt = receipt,
            .m_strSignature = Md5Hex(receipt)};
}

void Deliver(const BillingInfo& receipt) {
    StartIAPResult answer;
    answer.m_strSKU = receipt.m_strItem;
    answer.m_strBillingInfo = Json::Write(receipt);
    PostAnswer(answer);
}

void ReportCancelled() {
    StartIAPResult answer;
    answer.m_strErrorCode = StartIAPResult::kCancelled;
    PostAnswer(answer);
}

}  // namespace

void HostStore::AskToBuy(const std::string& sku, std::function<void(bool)> onAnswer) {
    const CPaymentItem product = FindProduct(sku);
    HostSheet::Ask({.m_strIcon = "AppIcon",
                    .m_strTitle = product.pi_display_name,
                    .m_strDetail = PriceOf(product),
                    .m_strNote = GetString("HOST_STORE_NOTE"),
                    .m_strAccept = GetString("HOST_STORE_ACCEPT")},
                   std::move(onAnswer));
}

void HostStore::ReportPrices(const std::vector<std::string>& skus) {
    // Sends a separate answer for each SKU, known or not.
    for (const std::string& sku : skus) {
        const CPaymentItem product = FindProduct(sku);
        SkuDetailsResult answer;
        answer.m_strSKU = sku;
        answer.m_strTitle = product.pi_display_name;
        answer.m_strPrice = PriceOf(product);
        PostAnswer(answer);
    }
}

void HostStore::Buy(const std::string& sku) {
    const auto owned = std::ranges::find(*m_hUnconsumed, Text(sku), &BillingInfo::m_strItem);
    if (owned != m_hUnconsumed->end()) return Deliver(*owned);

    // The callback uses `this`, so the store has to outlive the open sheet.
    AskToBuy(sku, [this, sku](bool bought) {
        if (!bought) return ReportCancelled();
        m_hUnconsumed->push_back(MakeReceipt(sku));
        // Saved before delivery: if the game quits before consuming the purchase, the next run
        // still finds the receipt and can deliver it.
        m_hUnconsumed.Save();
        Deliver(m_hUnconsumed->back());
    });
}

void HostStore::Consume(const std::string& sku) {
    // Removes all receipts for the SKU; with none, the list stays as it was.
    std::erase_if(*m_hUnconsumed, [&](const BillingInfo& receipt) { return receipt.m_strItem == sku; });
    m_hUnconsumed.Save();
}

// An answer without a receipt lets the game take its loading overlay down, and shows nothing.
void HostStore::Restore() {
    // `Buy` appends, so the front is the oldest. The next one gets its turn after this one is
    // consumed.
    m_hUnconsumed->empty() ? ReportCancelled() : Deliver(m_hUnconsumed->front());
}
