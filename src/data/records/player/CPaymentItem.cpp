/*
 * Picks the price text to show: the store's own text wins over the listed prices.
 */
#include "data/records/player/CPaymentItem.h"

#include "data/SessionData.h"
#include "data/Settings.h"
#include "engine/core/Log.h"

Text CPaymentItem::GetPrice() const {
    if (!pi_price_origin.IsEmpty()) return pi_price_origin;
    if (Settings::Instance().IsAndroid()) {
        SessionData& session = SessionData::Instance();
        const bool paysInWon = session.GetLanguageType() == LanguageType::Korean || session.STORE_INFO == "ONE";
        return paysInWon ? pi_price_won : pi_price_dollar_google;
    }
    if (Settings::Instance().IsIOS()) Log::Info("IOS Price : {}", pi_price_dollar_ios);
    // Every platform other than Android ends up here, not just iOS, which is why only the log line
    // is conditional.
    return pi_price_dollar_ios;
}
