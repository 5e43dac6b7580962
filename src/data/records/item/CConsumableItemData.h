#pragma once

#include "data/Util.h"
#include "data/enums/eConsumableType.h"
#include "engine/json/JsonMembers.h"

/// The player's stack of one consumable.
struct CConsumableItemData {
    JSON_FIELDS(Text, im_sid, im_code, mb_sid, sv_sid, im_cnt, im_createdate, im_deletedate);
    /// How many the result that carried this record added.
    JSON_FIELDS(Text, im_add);

    bool m_bSelect = false;

    int64_t im_sid_i() const { return Util::ToLong(im_sid, -1); }
    int im_cnt_i() const { return Util::ToInt(im_cnt, -1); }
    int im_code_i() const { return Util::ToInt(im_code, -1); }
    void set_im_sid_i(int64_t value) { im_sid = std::to_string(value); }
    void set_im_cnt_i(int value) { im_cnt = std::to_string(value); }
    void set_im_code_i(int value) { im_code = std::to_string(value); }

    eConsumableType ITEM_TYPE() const;
    /// True for what can be traded in for something else.
    bool IsExchanger() const;
};
