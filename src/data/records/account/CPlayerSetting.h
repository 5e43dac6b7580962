/*
 * Holds the player's shop, attendance and mini-game state as it travels in JSON, with counters and
 * dates kept as text that readers must convert.
 */
#pragma once

#include "data/records/account/CPlayerSetting_TodayDustItem.h"
#include "data/records/account/CPlayerSetting_TodayItem.h"
#include "data/records/player/ShopOfferData.h"
#include "engine/json/JsonMembers.h"

/// The player's counters and dates for shops, packages, attendance and mini-games.
struct CPlayerSetting {
    JSON_TEXTS("0", ps_sid, ps_shop_rand, ps_shop_rand_date, ps_shop_dust_date, ps_shop_rand_recv);
    JSON_TEXTS("0", ps_shop_package1_date, ps_shop_package1_recv, ps_shop_package2_recv, ps_shop_package3_recv);
    JSON_TEXTS("0", ps_shop_package4_recv, ps_shop_package5_recv, ps_shop_package6_recv);
    JSON_TEXTS("0", ps_adfree, ps_sclear_free, ps_sclear_cnt, ps_shop_refresh_date, ps_attend_cnt);
    // Declared with an empty text, unlike its neighbours, so a comparison with "0" does not detect
    // the unset state.
    JSON_TEXTS("", ps_attend_mode);
    JSON_TEXTS("0", ps_attend_date, ps_attend_date_more, ps_robotgamecnt, ps_robotgamedate, ps_shop_offer);
    // These lists are optional and the offer below is a shared pointer, so check each before use.
    JSON_FIELDS(OptionalList<Shared<CPlayerSetting_TodayItem>>, today_item_list);
    JSON_FIELDS(OptionalList<Shared<CPlayerSetting_TodayDustItem>>, today_dust_list);
    JSON_FIELDS(Shared<ShopOfferData>, SHOP_OFFER_DATA);
};
