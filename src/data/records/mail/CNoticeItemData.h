#pragma once

#include "engine/json/JsonMembers.h"

/// One attachment of the mails and notices that name its group.
struct CNoticeItemData {
    JSON_TEXTS("0", ni_sid);
    JSON_TEXTS("", im_group);
    JSON_TEXTS("0", im_code, im_cnt, im_grade, im_extra);
};
