#pragma once

#include "data/records/clan/CClanChatData.h"
#include "data/records/clan/CClanData.h"
#include "data/records/clan/CClanMemberData.h"
#include "data/records/clan/CClanWarMemberData.h"
#include "data/records/player/CItemObject.h"
#include "protocol/requests/OpponentBlock.h"
#include "protocol/wire/RequestRecord.h"

struct CClanInfoInfoResultData {
    JSON_FIELDS(OptionalList<Shared<CClanData>>, CLAN_LIST);
    JSON_FIELDS(OptionalList<Shared<CClanMemberData>>, CLAN_MEMBER_LIST);
    JSON_FIELDS(OptionalList<Shared<CClanChatData>>, CLAN_CHAT_LIST);
    /// The server's weekday, and the time of the player's last request for stones.
    JSON_FIELDS(Text, CLAN_CHAT_DATE, CLAN_CHAT_LAST);
    JSON_FIELDS(Shared<CClanData>, CLAN_INFO, ENEMY_CLAN_INFO);
    JSON_FIELDS(Text, WAR_STATE, WAR_START_DATE, WAR_EXCEPT_HERO);
    JSON_FIELDS(OptionalList<Shared<CClanWarMemberData>>, WAR_MEMBER_ALLY, WAR_MEMBER_ENEMY);
};

/// Reads clans, members, chat or the war, and joins or leaves; the mode decides which members of the reply are set.
struct CClanInfoInfo : RequestRecord<CClanInfoInfo, CClanInfoInfoResultData> {
    REQUEST_FIELDS(m_strMode, m_strAct, m_nClanSID, m_nTargetSID);
    static constexpr RequestType kType = {"claninfo"};
};
using CClanInfoInfoResult = Reply<CClanInfoInfoResultData>;
using CClanInfoInfoData = ReplyData<CClanInfoInfoResultData>;

struct CClanSettingInfoResultData {
    JSON_FIELDS(Shared<CClanData>, CLAN_INFO);
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
};

/// Founds a clan ("CREATE") or changes the player's ("EDIT").
struct CClanSettingInfo : RequestRecord<CClanSettingInfo, CClanSettingInfoResultData> {
    REQUEST_FIELDS(m_nClanSID, m_strMode, m_strName, m_strDesc, m_nLevelLimit, m_nMaxMember, m_nIcon);
    static constexpr RequestType kType = {
        .m_strTag = "clansetting",
        .m_strDigest =
            "m_nMemberSID m_nPlayerSID m_nClanSID m_strMode m_strName m_strDesc m_nLevelLimit "
            "m_nMaxMember m_strAuth_key m_nLoginTime",
    };
};
using CClanSettingInfoResult = Reply<CClanSettingInfoResultData>;
using CClanSettingInfoData = ReplyData<CClanSettingInfoResultData>;

struct CClanMemberInfoResultData {
    JSON_FIELDS(Text, RESULT);
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
};

/// Changes who is what: "NOMINATE" ("UP" or "DOWN"), "DELEGATE", "UNREGIST" or "REVOLT".
struct CClanMemberInfo : RequestRecord<CClanMemberInfo, CClanMemberInfoResultData> {
    REQUEST_FIELDS(m_nTargetSID, m_nClanSID, m_strMode, m_strAct);
    static constexpr RequestType kType = {"clanmember"};
};
using CClanMemberInfoResult = Reply<CClanMemberInfoResultData>;
using CClanMemberInfoData = ReplyData<CClanMemberInfoResultData>;

struct CSendChatMessageInfoResultData {
    OptionalList<Shared<CClanChatData>> CLAN_CHAT_LIST = std::vector<Shared<CClanChatData>>();
    JSON_MEMBERS(CLAN_CHAT_LIST);
    JSON_FIELDS(Text, CLAN_CHAT_DATE, CLAN_CHAT_LAST);
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
};

/// Posts a line ("SEND_MSG"), asks for stones ("REQ_ITEM") or gives some ("SEND_ITEM"); `m_strExtra` is the chat
/// cursor.
struct CSendChatMessageInfo : RequestRecord<CSendChatMessageInfo, CSendChatMessageInfoResultData> {
    REQUEST_FIELDS(m_strMode, m_strMessage, m_strExtra, m_nClanSID, m_nItemCode);
    static constexpr RequestType kType = {"sendchatmessage"};
};
using CSendChatMessageInfoResult = Reply<CSendChatMessageInfoResultData>;
using CSendChatMessageInfoData = ReplyData<CSendChatMessageInfoResultData>;

struct CStartClanWarInfoResultData : OpponentBlock {
    JSON_BASE(OpponentBlock);
    JSON_FIELDS(Text, START_KEY, HERO_STATE, mb_sid, sv_sid, pl_name, pl_level);
};

/// Attacks a tower of the clan war, or spars with a clan mate ("FRIEND").
struct CStartClanWarInfo : RequestRecord<CStartClanWarInfo, CStartClanWarInfoResultData> {
    REQUEST_FIELDS(m_nTargetSID, m_strHeroList, m_nCP, m_strMode);
    static constexpr RequestType kType = {"startclanwar"};
};
using CStartClanWarInfoResult = Reply<CStartClanWarInfoResultData>;
using CStartClanWarInfoData = ReplyData<CStartClanWarInfoResultData>;

struct CClanWarResultInfoResultData {
    JSON_FIELDS(Text, STAR_RESULT, STAR_GAIN);
};

/// Reports the defeated enemies; `m_strMode` is the start key, "FRIEND" or "LIGHTNING".
struct CClanWarResultInfo : RequestRecord<CClanWarResultInfo, CClanWarResultInfoResultData> {
    REQUEST_FIELDS(m_nTargetSID, m_strEnemyList, m_strMode);
    static constexpr RequestType kType = {"clanwarresult"};
};
using CClanWarResultInfoResult = Reply<CClanWarResultInfoResultData>;
using CClanWarResultInfoData = ReplyData<CClanWarResultInfoResultData>;
