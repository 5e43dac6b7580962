#pragma once

#include "data/records/player/CItemObject.h"
#include "data/records/progress/CRankData.h"
#include "protocol/wire/RequestRecord.h"

/// The player's boss war: `bw_id` names the run, and `bw_open` is "0" while a reward waits.
struct CBossWar_BOSWAR_INFO {
    JSON_FIELDS(Text, bw_sid, mb_sid, sv_sid, bw_date, bw_level, bw_damage, bw_damage0, bw_damage1, bw_open, bw_id,
                bw_hp, bw_rivival, bw_maxlevel, bw_maxdamage, bw_type);
};

/// What a hero carries over from earlier runs.
struct CBossWar_HERO_LIST {
    JSON_FIELDS(Text, hr_sid, hr_hp, hr_sp);
};

/// A hero after a boss level: HP and TP in percent, and "-1" in place of 0.
struct HeroStatus_HERO_INFO {
    JSON_TEXTS("0", hr_sid, hr_hp, hr_sp, hr_tp);
};

/// The state of both sides; its JSON, encrypted, is the `m_strHeroStatus` of a result.
struct HeroStatus {
    JSON_FIELDS(OptionalList<Shared<HeroStatus_HERO_INFO>>, HERO_INFO);
    JSON_TEXTS("0", boss_hp);
};

struct CStartBossWarInfoResultData {
    JSON_FIELDS(Shared<CBossWar_BOSWAR_INFO>, BOSSWAR_INFO);
    JSON_FIELDS(OptionalList<Shared<CBossWar_HERO_LIST>>, HERO_LIST);
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
};

/// Starts a run against the boss `m_strMode`; type "JUMP" skips ahead to the best level reached.
struct CStartBossWarInfo : RequestRecord<CStartBossWarInfo, CStartBossWarInfoResultData> {
    REQUEST_FIELDS(m_strHeroList, m_strMode, m_nCP, m_strType);
    static constexpr RequestType kType = {
        .m_strTag = "startbosswar",
        .m_strDigest = "m_nMemberSID m_nPlayerSID m_strHeroList m_strMode m_nCP m_strAuth_key m_nLoginTime",
    };
};
using CStartBossWarInfoResult = Reply<CStartBossWarInfoResultData>;
using CStartBossWarInfoData = ReplyData<CStartBossWarInfoResultData>;

struct CBossWarResultInfoResultData {
    JSON_FIELDS(Text, RESULT);
    JSON_FIELDS(Shared<CBossWar_BOSWAR_INFO>, BOSSWAR_INFO);
};

/// Reports a boss level as beaten ("1") or lost ("0"); `m_strMode` is the run id.
struct CBossWarResultInfo : RequestRecord<CBossWarResultInfo, CBossWarResultInfoResultData> {
    REQUEST_FIELDS(m_nProgress, m_nDamage, m_strHeroStatus, m_strMode);
    static constexpr RequestType kType = {"bosswarresult"};
};
using CBossWarResultInfoResult = Reply<CBossWarResultInfoResultData>;
using CBossWarResultInfoData = ReplyData<CBossWarResultInfoResultData>;

struct CBossWarRewardInfoResultData {
    JSON_FIELDS(Shared<CBossWar_BOSWAR_INFO>, BOSSWAR_INFO);
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
    JSON_FIELDS(Text, BOSSWAR_ADD_POINT);
};

/// Takes the reward of a finished boss war.
struct CBossWarRewardInfo : RequestRecord<CBossWarRewardInfo, CBossWarRewardInfoResultData> {
    REQUEST_FIELDS(m_strMode);
    static constexpr RequestType kType = {"bosswarreward"};
};
using CBossWarRewardInfoResult = Reply<CBossWarRewardInfoResultData>;
using CBossWarRewardInfoData = ReplyData<CBossWarRewardInfoResultData>;

struct CBossWarInfoInfoResultData {
    JSON_FIELDS(Shared<CBossWar_BOSWAR_INFO>, BOSSWAR_INFO);
    JSON_FIELDS(OptionalList<Shared<CRankData>>, BOSSWAR_RANK_LIST);
    JSON_FIELDS(Text, BOSSWAR_RANK_MY, BOSSWAR_RESET);
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
};

/// Reads the boss war, with the whole ranking ("FULL") or after reviving the heroes ("REVIVAL").
struct CBossWarInfoInfo : RequestRecord<CBossWarInfoInfo, CBossWarInfoInfoResultData> {
    REQUEST_FIELDS(m_strMode);
    static constexpr RequestType kType = {"bosswarinfo"};
};
using CBossWarInfoInfoResult = Reply<CBossWarInfoInfoResultData>;
using CBossWarInfoInfoData = ReplyData<CBossWarInfoInfoResultData>;
