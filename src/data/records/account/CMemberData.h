#pragma once

#include "data/Util.h"
#include "engine/json/JsonMembers.h"

/// The signed-in account. Its key and password must never reach a log.
struct CMemberData {
    /// Every request repeats these two.
    JSON_TEXTS("0", server_time, auth_key);
    JSON_FIELDS(Text, mb_sid, mb_id, mb_passwd, mb_exid);
    JSON_FIELDS(Text, mb_guest_id, mb_google_id, mb_gamecenter_id, mb_facebook_id, mb_apple_id);
    JSON_TEXTS("0", mb_lastserver);
    JSON_FIELDS(Text, mb_name, mb_img_url, mb_msg_blocked);

    int mb_sid_i() const { return Util::ToInt(mb_sid, -1); }
    int mb_lastserver_i() const { return Util::ToInt(mb_lastserver, -1); }
};
