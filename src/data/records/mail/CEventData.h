#pragma once

#include "data/text/CurrentLanguage.h"
#include "engine/json/JsonMembers.h"

/// A running event: its banner, where that leads, and its effect on the game.
struct CEventData {
    JSON_TEXTS("0", ev_sid);
    JSON_TEXTS("", ev_image_ko, ev_image_en, ev_place, ev_url_ko, ev_url_en);
    JSON_TEXTS("0", ev_startdate, ev_enddate, ev_value, ev_version);
    JSON_TEXTS("", ev_effect, ev_badge, ev_cnt, ev_item);
    JSON_TEXTS("", ev_pricex, ev_pricey, ev_pricesize, ev_pricecolor, ev_labels, ev_popup);

    const Text& ev_image() const { return CurrentLanguage::IsKorean() ? ev_image_ko : ev_image_en; }
    const Text& ev_url() const { return CurrentLanguage::IsKorean() ? ev_url_ko : ev_url_en; }
};
