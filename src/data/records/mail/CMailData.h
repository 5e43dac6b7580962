#pragma once

#include "engine/json/JsonMembers.h"

/// A mail, or a notice that has been merged into the mail list.
struct CMailData {
    JSON_TEXTS("0", mi_sid, nt_sid);
    JSON_TEXTS("", mi_title);
    JSON_TEXTS("0", mi_text, mi_start_date, mi_end_date, mi_image, im_group, mi_height, nt_url);
    JSON_TEXTS("Y", nt_removable);
    JSON_TEXTS("0", mi_sender, mi_item, mi_type);
};
