/*
 * Covers a special dungeon from start to report. The start request sends the team and gets the
 * enemy's hero codes back; the result request then reports the outcome and brings the rewards, the
 * dungeon's records and the changed quests. The two number the dungeon differently under the same
 * field name, so the value cannot simply be passed from one to the other.
 */
#pragma once

#include "data/records/player/CAddItem.h"
#include "data/records/player/CItemObject.h"
#include "data/records/player/CSpecialDungeonInfo.h"
#include "data/records/player/CSpecialDungeonLevelInfo.h"
#include "data/records/progress/CQuestData.h"
#include "protocol/wire/RequestRecord.h"

struct CStartSpecialDungeonInfoResultData {
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
    /// The hero codes of the enemy team.
    JSON_FIELDS(OptionalList<Text>, HERO_LIST);
};

/// Starts a special dungeon, numbered 1 to 9.
struct CStartSpecialDungeonInfo : RequestRecord<CStartSpecialDungeonInfo, CStartSpecialDungeonInfoResultData> {
    REQUEST_FIELDS(m_nDungeonType, m_strHeroList, m_strMode, m_nCP);
    // The two literals are joined by the compiler, so the space that ends the first is what
    // separates `m_nLoginTime` from `m_nCP`.
    static constexpr RequestType kType = {
        .m_strTag = "startspecialdungeon",
        .m_strDigest =
            "m_nMemberSID m_nPlayerSID m_nDungeonType m_strHeroList m_strMode m_strAuth_key m_nLoginTime "
            "m_nCP",
    };
};
using CStartSpecialDungeonInfoResult = Reply<CStartSpecialDungeonInfoResultData>;
using CStartSpecialDungeonInfoData = ReplyData<CStartSpecialDungeonInfoResultData>;

// Mixes two sources: the JSON_FIELDS members are read from the reply, while the plain members
// below them keep their defaults until the client fills them in.
struct CSpecialGameResultInfoResultData {
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
    JSON_FIELDS(Shared<CSpecialDungeonInfo>, SPECIAL_DUNGEON_DATA);
    JSON_FIELDS(Shared<CSpecialDungeonLevelInfo>, SPECIAL_DUNGEON_LEVEL);
    JSON_FIELDS(OptionalList<Shared<CQuestData>>, QUEST_INFO);

    // Worked out by the command box for the result window.
    int nRate = 0;
    OptionalList<Shared<CAddItem>> hAddItemList;
    int nCoin = 0;
    int nExp = 0;
};

/// Reports a special dungeon by its battle mode, 10001 to 10009; result "100" gives it up.
struct CSpecialGameResultInfo : RequestRecord<CSpecialGameResultInfo, CSpecialGameResultInfoResultData> {
    // `m_nDungeonType` takes 10001 to 10009 here, against 1 to 9 at the start.
    REQUEST_FIELDS(m_nDungeonType, m_nDungeonLevel, m_nResult, m_nBonusRate, m_nToken);
    static constexpr RequestType kType = {"specialgameresult"};
};
using CSpecialGameResultInfoResult = Reply<CSpecialGameResultInfoResultData>;
using CSpecialGameResultInfoData = ReplyData<CSpecialGameResultInfoResultData>;
