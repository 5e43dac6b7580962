#pragma once

#include "engine/json/JsonMembers.h"

/// A product of the device's store.
struct CPaymentItem {
    JSON_TEXTS("0", pi_sid);
    /// The product's identifier in the store, and in the OneStore store.
    JSON_TEXTS("", pi_package_name, pi_package_name_one);
    /// Codes 1000 to 1999 are moonstone packs, 2000 to 2005 the packages 1 to 6.
    JSON_TEXTS("0", pi_code, pi_count, pi_price_dollar_ios, pi_price_dollar_google, pi_price_won);
    /// `pi_price_origin` is the store's own price text, once the store has reported it.
    JSON_TEXTS("", pi_price_origin, pi_display_name);

    /// The price to show.
    Text GetPrice() const;
};
