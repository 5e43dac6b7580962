/*
 * Carries a story stage from start to result, along with the deck requests and the paid new roll
 * of the command box. A stage is started with a hero list and later reported with its stars, and
 * the reply to the report brings the items, stage record and quests to update. Requests that need
 * a special field order spell out their form or digest; the others give only a tag.
 */
#pragma once

#include "data/records/player/CAddItem.h"
#include "data/records/player/CItemObject.h"
#include "data/records/progress/CDungeonData.h"
#include "data/records/progress/CQuestData.h"
#include "protocol/wire/RequestRecord.h"

struct CGameStartInfoResultData {
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
};

/// Starts a story stage with a deck.
struct CGameStartInfo : RequestRecord<CGameStartInfo, CGameStartInfoResultData> {
    REQUEST_FIELDS(m_nGameType, m_nTargetID, m_nTargetPlace, m_strHeroList, m_nLevel, m_strMode, m_nCP);
    // Both layouts are explicit because `m_nCP` comes last, after the login fields. The form sends
    // the login time before the key and the digest takes them the other way round. `m_strHash` is
    // only in the form, since a hash cannot cover itself.
    static constexpr RequestType kType = {
        .m_strTag = "gamestart",
        .m_strForm =
            "m_nMemberSID m_nPlayerSID m_nGameType m_nTargetID m_nTargetPlace m_strHeroList m_nLevel "
            "m_strMode m_nLoginTime m_strAuth_key m_strHash m_nCP",
        .m_strDigest =
            "m_nMemberSID m_nPlayerSID m_nGameType m_nTargetID m_nTargetPlace m_strHeroList m_nLevel "
            "m_strMode m_strAuth_key m_nLoginTime m_nCP",
    };
};
using CGameStartInfoResult = Reply<CGameStartInfoResultData>;
using CGameStartInfoData = ReplyData<CGameStartInfoResultData>;

// ADD_ITEM_LIST is flat, while ADD_ITEM_LIST_SET is nested: a speed clear of three runs brings
// three inner lists, so totals need a loop over both levels.
struct CGameResultInfoResultData {
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
    JSON_FIELDS(OptionalList<Shared<CAddItem>>, ADD_ITEM_LIST);
    /// One list for each run of a speed clear.
    JSON_FIELDS(OptionalList<OptionalList<Shared<CAddItem>>>, ADD_ITEM_LIST_SET);
    JSON_FIELDS(Shared<CDungeonData>, DUNGEON_INFO);
    JSON_FIELDS(Text, dn_area_level, dn_area_code, ps_sclear_cnt, ps_sclear_date, pl_dungeon, dn_rate, dn_gold, dn_exp);
    JSON_FIELDS(OptionalList<Shared<CQuestData>>, QUEST_INFO);
};

/// Reports a won stage or a speed clear. `m_nTargetPlace` counts the creature's dragon skills, `m_nTargetValue` is the
/// stage level and `m_nResult` the stars.
struct CGameResultInfo : RequestRecord<CGameResultInfo, CGameResultInfoResultData> {
    // The stage level travels in `m_nTargetValue`, though the start request has an `m_nLevel`. A
    // three-star win at level 2 is thus sent with `m_nTargetValue` 2 and `m_nResult` 3.
    REQUEST_FIELDS(m_nGameType, m_nTargetID, m_nTargetPlace, m_nTargetValue, m_nResult, m_nBonusRate, m_nToken,
                   m_strMode);
    static constexpr RequestType kType = {"gameresult"};
};
using CGameResultInfoResult = Reply<CGameResultInfoResultData>;
using CGameResultInfoData = ReplyData<CGameResultInfoResultData>;

struct CHeroDeckInfoResultData {
    JSON_FIELDS(Text, RESULT);
};

/// Saves the heroes of a deck.
struct CHeroDeckInfo : RequestRecord<CHeroDeckInfo, CHeroDeckInfoResultData> {
    REQUEST_FIELDS(m_nDeckType, m_strHeroList, m_strMode, m_nCP);
    // `m_nCP` closes the digest, after the login time, although it directly follows the mode in
    // the field list.
    static constexpr RequestType kType = {
        .m_strTag = "herodeck",
        .m_strDigest =
            "m_nMemberSID m_nPlayerSID m_nDeckType m_strHeroList m_strMode m_strAuth_key m_nLoginTime "
            "m_nCP",
    };
};
using CHeroDeckInfoResult = Reply<CHeroDeckInfoResultData>;
using CHeroDeckInfoData = ReplyData<CHeroDeckInfoResultData>;

// Returns the leader together with the deck type, so the reply itself tells which deck to update.
struct CDeckLeaderInfoResultData {
    JSON_FIELDS(Text, hd_leader, hd_type);
};

/// Sets the leader of a deck; hero "0" clears it.
struct CDeckLeaderInfo : RequestRecord<CDeckLeaderInfo, CDeckLeaderInfoResultData> {
    REQUEST_FIELDS(m_nGameType, m_nHeroSID);
    // The digest takes the hero before the game type, the reverse of the field list, so it has to
    // be written out.
    static constexpr RequestType kType = {
        .m_strTag = "deckleader",
        .m_strDigest = "m_nMemberSID m_nPlayerSID m_nHeroSID m_nGameType m_strAuth_key m_nLoginTime",
    };
};
using CDeckLeaderInfoResult = Reply<CDeckLeaderInfoResultData>;
using CDeckLeaderInfoData = ReplyData<CDeckLeaderInfoResultData>;

struct CRespinInfoResultData {
    JSON_FIELDS(Text, RESULT);
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
    JSON_FIELDS(Text, pl_respin);
};

/// Pays for a new roll of the command box, with "KEY" or "CASH".
struct CRespinInfo : RequestRecord<CRespinInfo, CRespinInfoResultData> {
    // The mode doubles as the means of payment; no price or amount is sent with it.
    REQUEST_FIELDS(m_strMode);
    static constexpr RequestType kType = {"respin"};
};
using CRespinInfoResult = Reply<CRespinInfoResultData>;
using CRespinInfoData = ReplyData<CRespinInfoResultData>;
