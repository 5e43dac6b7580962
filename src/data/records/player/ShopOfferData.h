#pragma once

#include "engine/json/JsonMembers.h"

/// The shop's special offer: up to four items for one price.
struct ShopOfferData {
    JSON_TEXTS("0", so_code_sid, so_price, im_price_code);
    JSON_TEXTS("0", im_code1, im_cnt1, im_code2, im_cnt2, im_code3, im_cnt3, im_code4, im_cnt4);
};
