/*
 * Pairs each reward request of the quest, achievement, tutorial, mail, attendance and star box
 * screens with the payload its reply brings. A request record hands itself and its payload struct
 * to RequestRecord, and Reply and ReplyData wrap that same payload, so both directions of an
 * exchange are tied together by type. The member names serve as the names on the wire, so renaming
 * one changes the protocol. Granted items arrive under ITEM_RESULT in every payload here, beside
 * whatever record or counter the claim has changed.
 */
#pragma once

#include "data/records/player/CItemObject.h"
#include "data/records/progress/CDungeonAreaData.h"
#include "data/records/progress/CQuestData.h"
#include "protocol/wire/RequestRecord.h"

// Serves both modes of the request, so a handler has to know from the mode it sent whether this
// answers a claim or a "CLOSE".
struct CCompleteQuestInfoResultData {
    JSON_FIELDS(Shared<CQuestData>, QUEST_INFO);
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
    JSON_FIELDS(Text, pl_quest_scroll);
};

/// Takes the reward of a finished quest, or gives the quest up ("CLOSE").
struct CCompleteQuestInfo : RequestRecord<CCompleteQuestInfo, CCompleteQuestInfoResultData> {
    // The macro takes names without types, so the m_n and m_str prefixes do not mark different C++
    // types. A quest goes out as code and type, an achievement as its code alone.
    REQUEST_FIELDS(m_nQuestCode, m_nQuestType, m_strMode);
    // Only the tag is given, which leaves the form and digest layouts at their defaults; a request
    // spells them out when it needs another order.
    static constexpr RequestType kType = {"completequest"};
};
using CCompleteQuestInfoResult = Reply<CCompleteQuestInfoResultData>;
using CCompleteQuestInfoData = ReplyData<CCompleteQuestInfoResultData>;

struct CRecvQuestCubeInfoResultData {
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
    JSON_FIELDS(Text, pl_quest_scroll, pl_quest_cube);
};

/// Opens the quest cube.
struct CRecvQuestCubeInfo : RequestRecord<CRecvQuestCubeInfo, CRecvQuestCubeInfoResultData> {
    REQUEST_FIELDS(m_strMode);
    static constexpr RequestType kType = {"recvquestcube"};
};
using CRecvQuestCubeInfoResult = Reply<CRecvQuestCubeInfoResultData>;
using CRecvQuestCubeInfoData = ReplyData<CRecvQuestCubeInfoResultData>;

// Has the same three members as CCompleteQuestInfoResultData but is a type of its own, so the
// replies to the two requests cannot be mixed up at compile time.
struct CCompleteAchieveInfoResultData {
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
    JSON_FIELDS(Shared<CQuestData>, QUEST_INFO);
    JSON_FIELDS(Text, pl_quest_scroll);
};

/// Takes the reward of an achievement.
struct CCompleteAchieveInfo : RequestRecord<CCompleteAchieveInfo, CCompleteAchieveInfoResultData> {
    REQUEST_FIELDS(m_nQuestCode, m_strMode);
    static constexpr RequestType kType = {"completeachieve"};
};
using CCompleteAchieveInfoResult = Reply<CCompleteAchieveInfoResultData>;
using CCompleteAchieveInfoData = ReplyData<CCompleteAchieveInfoResultData>;

struct CReceiveTutorialRewardInfoResultData {
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
};

/// Takes what a step of the tutorial grants.
struct CReceiveTutorialRewardInfo : RequestRecord<CReceiveTutorialRewardInfo, CReceiveTutorialRewardInfoResultData> {
    REQUEST_FIELDS(m_nRewardCode, m_strMode);
    static constexpr RequestType kType = {"receivetutorialreward"};
};
using CReceiveTutorialRewardInfoResult = Reply<CReceiveTutorialRewardInfoResultData>;
using CReceiveTutorialRewardInfoData = ReplyData<CReceiveTutorialRewardInfoResultData>;

struct CRecvMailInfoResultData {
    JSON_FIELDS(Text, RESULT);
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
};

/// Takes the attachments of a mail ("RECV") or deletes it ("DEL").
struct CRecvMailInfo : RequestRecord<CRecvMailInfo, CRecvMailInfoResultData> {
    // Mail and notices have separate ids, and the record carries both whichever of the two modes
    // is sent.
    REQUEST_FIELDS(m_nNoticeSID, m_nMailSID, m_strMode);
    // The digest keeps its own order, with the mail's id before the notice's, the reverse of the
    // field list above. Reordering the fields therefore leaves it alone, but a new field is not
    // part of it until it is named here.
    static constexpr RequestType kType = {
        .m_strTag = "recvmail",
        .m_strDigest = "m_nMemberSID m_nPlayerSID m_nMailSID m_nNoticeSID m_strMode m_strAuth_key m_nLoginTime",
    };
};
using CRecvMailInfoResult = Reply<CRecvMailInfoResultData>;
using CRecvMailInfoData = ReplyData<CRecvMailInfoResultData>;

/// The attendance counters after a reward, and which reward it was.
struct CAttendInfoResultData_Setting {
    JSON_FIELDS(Text, ps_attend_cnt, ps_attend_date, ps_attend_date_more, ps_attend_mode);
};

struct CAttendInfoResultData {
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
    JSON_FIELDS(Shared<CAttendInfoResultData_Setting>, SETTING_DATA);
};

/// Takes the day's attendance reward ("RECV") or the monthly package's extra one ("MORE").
struct CAttendInfo : RequestRecord<CAttendInfo, CAttendInfoResultData> {
    // The mode is the request's only own field: the client does not say which day it claims, and
    // reads the resulting counters from SETTING_DATA.
    REQUEST_FIELDS(m_strMode);
    static constexpr RequestType kType = {"attend"};
};
using CAttendInfoResult = Reply<CAttendInfoResultData>;
using CAttendInfoData = ReplyData<CAttendInfoResultData>;

struct CReceiveStageBonusInfoResultData {
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
    JSON_FIELDS(Shared<CDungeonAreaData>, DUNGEON_AREA_DATA);
};

/// Opens one of an area's star boxes, counted from 1.
struct CReceiveStageBonusInfo : RequestRecord<CReceiveStageBonusInfo, CReceiveStageBonusInfoResultData> {
    // Slots start at 1, so a zero-based box index needs one added: the third box, index 2, is sent
    // as 3.
    REQUEST_FIELDS(m_nDungeonArea, m_nSlot, m_strMode);
    static constexpr RequestType kType = {"receivestagebonus"};
};
using CReceiveStageBonusInfoResult = Reply<CReceiveStageBonusInfoResultData>;
using CReceiveStageBonusInfoData = ReplyData<CReceiveStageBonusInfoResultData>;
