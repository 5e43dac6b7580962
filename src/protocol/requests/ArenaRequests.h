#pragma once

#include "data/records/hero/CHeroData.h"
#include "data/records/player/CAddItem.h"
#include "data/records/player/CArenaRewardInfo.h"
#include "data/records/player/CItemObject.h"
#include "data/records/progress/CQuestData.h"
#include "data/records/progress/CRankData.h"
#include "protocol/requests/OpponentBlock.h"
#include "protocol/wire/RequestRecord.h"

struct CStartArenaInfoResultData : OpponentBlock {
    JSON_BASE(OpponentBlock);
    JSON_FIELDS(Text, ap_point_opponent, ap_point, ap_league, ap_gametype, mb_sid, sv_sid, pl_name, pl_level);
};

/// Starts an arena battle; the server picks the opponent.
struct CStartArenaInfo : RequestRecord<CStartArenaInfo, CStartArenaInfoResultData> {
    REQUEST_FIELDS(m_nTargetServer, m_nTargetSID, m_nArenaType, m_nLeague, m_strMode, m_strHeroList, m_nCP);
    static constexpr RequestType kType = {
        .m_strTag = "startarena",
        .m_strDigest =
            "m_nMemberSID m_nPlayerSID m_nTargetSID m_nTargetServer m_nArenaType m_nLeague m_strHeroList "
            "m_strMode m_strAuth_key m_nLoginTime m_nCP",
    };
};
using CStartArenaInfoResult = Reply<CStartArenaInfoResultData>;
using CStartArenaInfoData = ReplyData<CStartArenaInfoResultData>;

struct CArenaResultInfoResultData {
    JSON_FIELDS(Shared<CArenaRewardInfo>, ARENA_REWARD_INFO);
    JSON_FIELDS(Text, ap_point, ap_league, ap_gametype, ap_point_add);
    JSON_FIELDS(OptionalList<Shared<CQuestData>>, QUEST_INFO);
};

/// Reports an arena battle: "FULL" (won with six heroes), "NONE" (won with fewer) or "FAIL".
struct CArenaResultInfo : RequestRecord<CArenaResultInfo, CArenaResultInfoResultData> {
    REQUEST_FIELDS(m_nArenaType, m_nLeague, m_nTargetSID, m_nTargetServer, m_strMode);
    static constexpr RequestType kType = {"arenaresult"};
};
using CArenaResultInfoResult = Reply<CArenaResultInfoResultData>;
using CArenaResultInfoData = ReplyData<CArenaResultInfoResultData>;

struct CReceiveArenaBonusInfoResultData {
    /// "NO" when the box is still closed.
    JSON_FIELDS(Text, COMPLETE_OPEN);
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
    JSON_FIELDS(OptionalList<Shared<CHeroData>>, NEW_HERO_LIST);
    JSON_FIELDS(Shared<CArenaRewardInfo>, REWARD_BOX);
    JSON_FIELDS(Shared<CQuestData>, QUEST_INFO);
};

/// Takes an opened reward box, opens it at once ("CASH") or shortens the wait ("KEY").
struct CReceiveArenaBonusInfo : RequestRecord<CReceiveArenaBonusInfo, CReceiveArenaBonusInfoResultData> {
    REQUEST_FIELDS(m_nGameType, m_nSlot, m_strMode);
    static constexpr RequestType kType = {"receivearenabonus"};
};
using CReceiveArenaBonusInfoResult = Reply<CReceiveArenaBonusInfoResultData>;
using CReceiveArenaBonusInfoData = ReplyData<CReceiveArenaBonusInfoResultData>;

struct COpenArenaBoxInfoResultData {
    JSON_FIELDS(Shared<CArenaRewardInfo>, REWARD_BOX);
};

/// Starts the wait of a reward box.
struct COpenArenaBoxInfo : RequestRecord<COpenArenaBoxInfo, COpenArenaBoxInfoResultData> {
    REQUEST_FIELDS(m_nGameType, m_nSlot, m_strMode);
    static constexpr RequestType kType = {"openarenabox"};
};
using COpenArenaBoxInfoResult = Reply<COpenArenaBoxInfoResultData>;
using COpenArenaBoxInfoData = ReplyData<COpenArenaBoxInfoResultData>;

struct CStartColosseumInfoResultData : OpponentBlock {
    JSON_BASE(OpponentBlock);
    JSON_FIELDS(Text, RESULT, mb_sid, sv_sid, pl_name, pl_level);
};

/// Starts a battle against a chosen opponent; `m_strMode` is the league.
struct CStartColosseumInfo : RequestRecord<CStartColosseumInfo, CStartColosseumInfoResultData> {
    REQUEST_FIELDS(m_nTargetSID, m_nCP, m_strHeroList, m_strMode);
    static constexpr RequestType kType = {
        .m_strTag = "startcolosseum",
        .m_strDigest =
            "m_nMemberSID m_nPlayerSID m_nTargetSID m_strHeroList m_nCP m_strMode m_strAuth_key "
            "m_nLoginTime",
    };
};
using CStartColosseumInfoResult = Reply<CStartColosseumInfoResultData>;
using CStartColosseumInfoData = ReplyData<CStartColosseumInfoResultData>;

struct CColosseumResultInfoResultData {
    JSON_FIELDS(Text, RESULT);
    JSON_FIELDS(OptionalList<Shared<CAddItem>>, ADD_ITEM_LIST);
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
    JSON_FIELDS(Text, MY_RANK);
};

/// Reports "VICTORY" or "FAIL"; `m_nTargetServer` is the league.
struct CColosseumResultInfo : RequestRecord<CColosseumResultInfo, CColosseumResultInfoResultData> {
    REQUEST_FIELDS(m_nTargetSID, m_nTargetServer, m_strMode);
    static constexpr RequestType kType = {"colosseumresult"};
};
using CColosseumResultInfoResult = Reply<CColosseumResultInfoResultData>;
using CColosseumResultInfoData = ReplyData<CColosseumResultInfoResultData>;

/// The player's standing in a colosseum league; `is_recv` is "1" once the reward is taken.
struct CColosseumDataInfoResultData_MyRank {
    JSON_FIELDS(Text, mb_sid, cs_rank, cs_cnt, cs_date, cs_point, is_recv, cs_cnt_buy, cs_max_rank);
};

/// The player's standing with the opponents on offer, or with the top ranks.
struct CColosseumDataInfoResultData_Data {
    JSON_FIELDS(Shared<CColosseumDataInfoResultData_MyRank>, MY_RANK);
    JSON_FIELDS(OptionalList<Shared<CRankData>>, RANK_LIST);
};

struct CColosseumDataInfoResultData {
    JSON_FIELDS(Text, RESULT);
    JSON_FIELDS(Shared<CColosseumDataInfoResultData_Data>, COLOSSEUM_DATA);
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
    JSON_TEXTS("0", REWARD_POINT, REWARD_RANK, REWARD_COIN);
};

/// Acts on the league `m_strMode`: "GET", "REFRESH", "TOP_RANK", "REWARD", "REWARD_MAXRANK" or "ADD_COUNT".
struct CColosseumDataInfo : RequestRecord<CColosseumDataInfo, CColosseumDataInfoResultData> {
    REQUEST_FIELDS(m_strMode, m_strAct);
    static constexpr RequestType kType = {
        .m_strTag = "colosseumdata",
        .m_strDigest = "m_nMemberSID m_nPlayerSID m_strAct m_strMode m_strAuth_key m_nLoginTime",
    };
};
using CColosseumDataInfoResult = Reply<CColosseumDataInfoResultData>;
using CColosseumDataInfoData = ReplyData<CColosseumDataInfoResultData>;
