#pragma once

#include <memory>

#include "engine/json/JsonMembers.h"

/// A line of the clan chat.
struct CClanChatData {
    JSON_TEXTS("0", cc_sid, mb_sid);
    JSON_TEXTS("", pl_name);
    /// The type is "MSG", "INFO", "REQ" or "STICKER".
    JSON_TEXTS("0", cc_message, cc_type, cc_date, cc_update);
    /// Of a request for stones: the hero's code, how many are wanted, and how many were given.
    JSON_TEXTS("0", cc_req_value, cc_need, cc_fill);
    JSON_TEXTS("0", cm_grade);
    /// A string id; when there is one, cc_message holds its arguments, separated by commas.
    JSON_TEXTS("0", cc_format);

    /// The neighbouring lines. They point at each other, so they must not keep each other alive.
    std::weak_ptr<CClanChatData> prev;
    std::weak_ptr<CClanChatData> next;
    bool m_bNewChat = false;

    bool IsSameUser_Prev() const { return !prev.expired() && prev.lock()->mb_sid == mb_sid; }
    bool IsSameUser_Next() const { return !next.expired() && next.lock()->mb_sid == mb_sid; }
    bool IsFirst() const { return !IsSameUser_Prev(); }
};
