/*
 * Declares the records for three village requests. Each has a payload struct for the reply, a
 * request struct that hands itself and that payload to RequestRecord, and aliases for the reply's
 * envelope and its DATA. A caller fills the fields named in REQUEST_FIELDS, and the answer comes
 * back as the matching Reply.
 */
#pragma once

#include "data/records/player/CItemObject.h"
#include "data/records/player/CVillageInfo.h"
#include "data/records/progress/CQuestData.h"
#include "data/records/progress/CVillageData.h"
#include "protocol/wire/RequestRecord.h"

struct CBuildingWorkInfoResultData {
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
    JSON_FIELDS(Shared<CVillageInfo>, BUILDING_INFO);
    // A list here, while the tower reward's reply holds a single quest record under the same name.
    JSON_FIELDS(OptionalList<Shared<CQuestData>>, QUEST_INFO);
};

/// Raises a building's level, or researches in a finished tower.
struct CBuildingWorkInfo : RequestRecord<CBuildingWorkInfo, CBuildingWorkInfoResultData> {
    REQUEST_FIELDS(m_nBuildingCode, m_strMode, m_strExtra);
    // FieldsOf reads this constant from the derived struct, so a request record needs its own
    // kType to be posted or hashed.
    static constexpr RequestType kType = {"buildingwork"};
};
using CBuildingWorkInfoResult = Reply<CBuildingWorkInfoResultData>;
using CBuildingWorkInfoData = ReplyData<CBuildingWorkInfoResultData>;

struct CBuyBuildingMaterialsInfoResultData {
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
};

/// Buys missing building materials.
struct CBuyBuildingMaterialsInfo : RequestRecord<CBuyBuildingMaterialsInfo, CBuyBuildingMaterialsInfoResultData> {
    REQUEST_FIELDS(m_nItemCode, m_nItemCount, m_strMode);
    static constexpr RequestType kType = {"buybuildingmaterials"};
};
using CBuyBuildingMaterialsInfoResult = Reply<CBuyBuildingMaterialsInfoResultData>;
using CBuyBuildingMaterialsInfoData = ReplyData<CBuyBuildingMaterialsInfoResultData>;

struct CReceiveTowerRewardInfoResultData {
    // A purchase of materials answers with the item changes alone; it brings no building and no
    // quests.
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
    JSON_FIELDS(Shared<CVillageData>, VILLAGE_DATA);
    JSON_FIELDS(Shared<CQuestData>, QUEST_INFO);
};

/// Collects or buys at the main tower, the carrot farm and market, the gold mine or the circus.
struct CReceiveTowerRewardInfo : RequestRecord<CReceiveTowerRewardInfo, CReceiveTowerRewardInfoResultData> {
    REQUEST_FIELDS(m_nTarget, m_nType, m_strMode);
    static constexpr RequestType kType = {"receivetowerreward"};
};
using CReceiveTowerRewardInfoResult = Reply<CReceiveTowerRewardInfoResultData>;
using CReceiveTowerRewardInfoData = ReplyData<CReceiveTowerRewardInfoResultData>;
