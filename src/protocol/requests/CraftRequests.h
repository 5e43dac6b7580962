#pragma once

#include "data/records/player/CCraftShopInfo.h"
#include "data/records/player/CItemObject.h"
#include "data/records/progress/CQuestData.h"
#include "protocol/wire/RequestRecord.h"

struct CCraftShopInfoResultData {
    JSON_FIELDS(Shared<CCraftShopInfo>, CRAFT_SHOP_INFO);
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
    /// With "IDS_NOT_ENOUGH_ITEM": how many are missing, and of what.
    JSON_FIELDS(Text, im_lack, im_code);
    /// Rises from reply to reply, so that a late one can be dropped; "0" is always taken.
    JSON_FIELDS(Text, PSQ);
    JSON_FIELDS(Shared<CQuestData>, QUEST_INFO);
};

/// Every action of the craft shop. Tables and slots count from 1; for "MAKE" and "BUY" the table field holds a
/// consumable's code, and for "BUY" the slot field a count.
struct CCraftShopInfoProtocol : RequestRecord<CCraftShopInfoProtocol, CCraftShopInfoResultData> {
    REQUEST_FIELDS(m_nWorkTable, m_nSlotID, m_strType, m_strMode);
    static constexpr RequestType kType = {"craftshop"};
};
using CCraftShopInfoResult = Reply<CCraftShopInfoResultData>;
using CCraftShopInfoData = ReplyData<CCraftShopInfoResultData>;
