/*
 * Holds one notice as JSON text members, each starting out with a default text.
 */
#pragma once

#include "engine/json/JsonMembers.h"

/// A message to every player.
struct CNoticeData {
    JSON_TEXTS("0", nt_sid);
    JSON_TEXTS("", nt_title);
    JSON_TEXTS("0", im_group, nt_text, nt_start_date, nt_end_date, nt_image, nt_height, nt_url);
    JSON_TEXTS("Y", nt_removable);
};
