/*
 * Decides from a player's settings whether a store package is off sale.
 */
#include "data/rules/ShopRules.h"

#include "data/Util.h"
#include "data/records/account/CPlayerSetting.h"

namespace ShopRules {

bool IsSoldOut(Package package, const CPlayerSetting& setting, int64_t now, bool inReview) {
    const auto mark = [](const Text& text) { return Util::ToInt(text, -1); };
    switch (package) {
        // Goes by the date, not by a mark, so it can be bought again after 31 days. A date of 0
        // ends the period at second 2678400, long past.
        case Package::Monthly: return now < Util::ToLong(setting.ps_shop_package1_date, 0) + kMonthlyPackageSeconds;
        case Package::Growth: return OwnsPackage(mark(setting.ps_shop_package2_recv));
        case Package::Bags: return !inReview && OwnsPackage(mark(setting.ps_shop_package3_recv));
        // A mark of 0 keeps the pack on sale for its second stage.
        case Package::Hero: return !inReview && OwnsURPackage(mark(setting.ps_shop_package4_recv));
        case Package::Skin: return !inReview && OwnsPackage(mark(setting.ps_shop_package5_recv));
        case Package::CarrotStorage: return OwnsPackage(mark(setting.ps_shop_package6_recv));
    }
    return false;
}

}  // namespace ShopRules
