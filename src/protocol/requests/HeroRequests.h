/*
 * Declares what is sent to change a player's heroes, and in one case the creature's skills, and
 * what is read back. Each request derives from RequestRecord and hands it both its own type and
 * its result type, which ties a request to its answer at compile time. REQUEST_FIELDS lists what
 * the caller fills in, kType carries the tag, and the Reply and ReplyData aliases wrap the same
 * result struct. The structs hold data only, so applying a reply to the player's records is left
 * to the code that reads it.
 */
#pragma once

#include "data/records/hero/CHeroData.h"
#include "data/records/hero/CHeroStoneData.h"
#include "data/records/hero/CTaticsData.h"
#include "data/records/player/CItemObject.h"
#include "data/records/player/CTobbleSkillInfo.h"
#include "data/records/progress/CQuestData.h"
#include "protocol/wire/RequestRecord.h"

// The heroes gained come in NEW_HERO_LIST, with the player's summon counters beside them. The
// counters are Text, like the other plain values in these replies, so a reader has to convert them
// before doing sums.
struct CSummonHeroInfoResultData {
    JSON_FIELDS(Text, RESULT);
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
    JSON_FIELDS(OptionalList<Shared<CHeroData>>, NEW_HERO_LIST);
    JSON_FIELDS(Text, pl_summon_cnt, pl_summon_level, pl_summon_free_cnt, pl_summon_free_date);
};

/// Summons `m_nType` heroes, paid as usual or by "TICKET", "FREE", "ADS" or "BONUS".
struct CSummonHeroInfo : RequestRecord<CSummonHeroInfo, CSummonHeroInfoResultData> {
    // `m_nType` is a count here, not a kind: 5 asks for five heroes. The way of paying goes in
    // `m_strMode` alone.
    REQUEST_FIELDS(m_nType, m_nAutoDestruct, m_strMode);
    static constexpr RequestType kType = {"summonhero"};
};
using CSummonHeroInfoResult = Reply<CSummonHeroInfoResultData>;
using CSummonHeroInfoData = ReplyData<CSummonHeroInfoResultData>;

// Names none of the heroes that were broken down, so the caller has to keep the list it sent to
// know which ones to drop.
struct CDiassembleHeroInfoResultData {
    JSON_FIELDS(Text, RESULT);
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
    JSON_FIELDS(Shared<CQuestData>, QUEST_INFO);
};

/// Breaks heroes down; "FORCED" also frees their equipment and deck places.
struct CDiassembleHeroInfo : RequestRecord<CDiassembleHeroInfo, CDiassembleHeroInfoResultData> {
    REQUEST_FIELDS(m_strHeroList, m_strMode);
    static constexpr RequestType kType = {"diassemblehero"};
};
using CDiassembleHeroInfoResult = Reply<CDiassembleHeroInfoResultData>;
using CDiassembleHeroInfoData = ReplyData<CDiassembleHeroInfoResultData>;

/// A hero after a level-up.
struct CLevelUpHeroInfoResultData_HeroInfo {
    // There is no `hr_sid` here, so the values are matched to a hero through the `m_nHeroSID` of
    // the request.
    JSON_FIELDS(Text, hr_code, hr_level, hr_exp);
};

struct CLevelUpHeroInfoResultData {
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
    JSON_FIELDS(Shared<CLevelUpHeroInfoResultData_HeroInfo>, HERO);
    // A single quest, whereas the grade-up reply has a list under the same name; code that reads
    // one does not fit the other.
    JSON_FIELDS(Shared<CQuestData>, QUEST_INFO);
};

/// Raises a hero's level.
struct CLevelUpHeroInfo : RequestRecord<CLevelUpHeroInfo, CLevelUpHeroInfoResultData> {
    REQUEST_FIELDS(m_nHeroSID, m_strType);
    static constexpr RequestType kType = {"leveluphero"};
};
using CLevelUpHeroInfoResult = Reply<CLevelUpHeroInfoResultData>;
using CLevelUpHeroInfoData = ReplyData<CLevelUpHeroInfoResultData>;

struct CGradeUpHeroInfoResultData {
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
    // The grade comes without its hero, so as with a level-up the caller must remember which SID
    // it sent.
    JSON_FIELDS(Text, hr_grade);
    JSON_FIELDS(OptionalList<Shared<CQuestData>>, QUEST_INFO);
};

/// Raises a hero's grade.
struct CGradeUpHeroInfo : RequestRecord<CGradeUpHeroInfo, CGradeUpHeroInfoResultData> {
    REQUEST_FIELDS(m_nHeroSID, m_strType);
    static constexpr RequestType kType = {"gradeuphero"};
};
using CGradeUpHeroInfoResult = Reply<CGradeUpHeroInfoResultData>;
using CGradeUpHeroInfoData = ReplyData<CGradeUpHeroInfoResultData>;

/// One of a costume's three options.
struct CChangeCostumeInfoResultData_COSTUME_INFO {
    // An option carries no slot number, so its place in the COSTUME_INFO list is what tells the
    // three apart. Sorting or filtering that list would lose it.
    JSON_FIELDS(Text, hr_option_type, hr_option_value);
};

struct CChangeCostumeInfoResultData {
    JSON_FIELDS(OptionalList<Shared<CChangeCostumeInfoResultData_COSTUME_INFO>>, COSTUME_INFO);
    JSON_FIELDS(Shared<CHeroStoneData>, HERO_STONE);
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
    JSON_FIELDS(Text, hr_costume, keep_option);
};

/// Changes costume ("STONE", "CASH", "ITEM", "BASE"). For "LOCK" and "UNLOCK", `m_nKeepOption` is an option slot.
struct CChangeCostumeInfo : RequestRecord<CChangeCostumeInfo, CChangeCostumeInfoResultData> {
    // What `m_nKeepOption` means hangs on `m_strMode`, so the two have to be set together; a slot
    // left over from a "LOCK" would be read differently in a costume change.
    REQUEST_FIELDS(m_nHeroSID, m_nCostume, m_nKeepOption, m_strMode);
    static constexpr RequestType kType = {"changecostume"};
};
using CChangeCostumeInfoResult = Reply<CChangeCostumeInfoResultData>;
using CChangeCostumeInfoData = ReplyData<CChangeCostumeInfoResultData>;

/// The hero that remains.
struct CAbsorbHeroInfoResultData_HeroUpdate {
    // This hero and the removed one each bring their own `hr_sid`, so the caller can find both in
    // its records without relying on which SID it sent in which field.
    JSON_FIELDS(Text, hr_sid, hr_rare, hr_costume, hr_poten, hr_hidden_poten);
};

/// The hero that was absorbed.
struct CAbsorbHeroInfoResultData_HeroRemove {
    JSON_FIELDS(Text, hr_sid, hr_state_code);
};

struct CAbsorbHeroInfoResultData {
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
    JSON_FIELDS(Shared<CAbsorbHeroInfoResultData_HeroUpdate>, HERO_UPDATE);
    JSON_FIELDS(Shared<CAbsorbHeroInfoResultData_HeroRemove>, HERO_REMOVE);
};

/// Lets one hero absorb another.
struct CAbsorbHeroInfo : RequestRecord<CAbsorbHeroInfo, CAbsorbHeroInfoResultData> {
    REQUEST_FIELDS(m_nHeroSID, m_nTargetSID, m_strMode);
    static constexpr RequestType kType = {"absorbhero"};
};
using CAbsorbHeroInfoResult = Reply<CAbsorbHeroInfoResultData>;
using CAbsorbHeroInfoData = ReplyData<CAbsorbHeroInfoResultData>;

struct CEvolutionSoulInfoResultData {
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
    JSON_FIELDS(Text, hr_soul);
};

/// Evolves a hero's soul.
struct CEvolutionSoulInfo : RequestRecord<CEvolutionSoulInfo, CEvolutionSoulInfoResultData> {
    REQUEST_FIELDS(m_nHeroSID, m_strMode);
    static constexpr RequestType kType = {"evolutionsoul"};
};
using CEvolutionSoulInfoResult = Reply<CEvolutionSoulInfoResultData>;
using CEvolutionSoulInfoData = ReplyData<CEvolutionSoulInfoResultData>;

struct CSecondHeroInfoResultData {
    // A status only. Neither hero comes back, so the new link has to be worked out from the SIDs
    // and the mode of the request.
    JSON_FIELDS(Text, RESULT);
};

/// Links a hero with a partner ("SET") or parts them ("CLEAR").
struct CSecondHeroInfo : RequestRecord<CSecondHeroInfo, CSecondHeroInfoResultData> {
    REQUEST_FIELDS(m_nHeroSID, m_nSecondHeroSID, m_strMode);
    static constexpr RequestType kType = {"secondhero"};
};
using CSecondHeroInfoResult = Reply<CSecondHeroInfoResultData>;
using CSecondHeroInfoData = ReplyData<CSecondHeroInfoResultData>;

struct CURPotenUpInfoResultData {
    // Neither a hero SID nor an ITEM_RESULT comes with these two texts, so the hero to update is
    // known from the request alone.
    JSON_FIELDS(Text, hs_urcnt, hr_extra_poten);
};

/// Raises a hero's extra potential with orbs.
struct CURPotenUpInfo : RequestRecord<CURPotenUpInfo, CURPotenUpInfoResultData> {
    REQUEST_FIELDS(m_nHeroSID, m_strMode);
    static constexpr RequestType kType = {"urpotenup"};
};
using CURPotenUpInfoResult = Reply<CURPotenUpInfoResultData>;
using CURPotenUpInfoData = ReplyData<CURPotenUpInfoResultData>;

struct CTaticsInfoResultData {
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
    JSON_FIELDS(Shared<CTaticsData>, TATICS_DATA);
};

/// Learns a tactic ("CASH_ADD", "ORB_ADD") or forgets the one in slot 1 to 5 ("DELETE").
struct CTaticsInfo : RequestRecord<CTaticsInfo, CTaticsInfoResultData> {
    // Slots count from 1: "DELETE" with `m_nSlotNumber` 2 forgets the second tactic. A zero-based
    // index has to be raised by one first.
    REQUEST_FIELDS(m_nHeroSID, m_nSlotNumber, m_strMode);
    // The digest has an order of its own: the mode stands ahead of the hero and the slot, though
    // REQUEST_FIELDS puts it last. A digest depends on the order of its parts, so this text must
    // not be rearranged to match the fields. It also names the member, the player, the auth key
    // and the login time, which are not among the fields listed here. The other requests of this
    // header give a tag alone.
    static constexpr RequestType kType = {
        .m_strTag = "tatics",
        .m_strDigest = "m_nMemberSID m_nPlayerSID m_strMode m_nHeroSID m_nSlotNumber m_strAuth_key m_nLoginTime",
    };
};
using CTaticsInfoResult = Reply<CTaticsInfoResultData>;
using CTaticsInfoData = ReplyData<CTaticsInfoResultData>;

struct CLevelupTobbleSkillInfoResultData {
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
    JSON_FIELDS(Shared<CTobbleSkillInfo>, TOBBLE_SKILL_INFO);
    JSON_FIELDS(OptionalList<Shared<CQuestData>>, QUEST_INFO);
};

/// Raises one of the creature's skills: 1 to 14, or 100 for the main one.
struct CLevelupTobbleSkillInfo : RequestRecord<CLevelupTobbleSkillInfo, CLevelupTobbleSkillInfoResultData> {
    // The codes have a gap, 1 to 14 and then 100, so the code cannot serve as a plain index into a
    // list of fifteen skills, and a range check has to let 100 through separately.
    REQUEST_FIELDS(m_nSkillCode, m_strMode);
    static constexpr RequestType kType = {"leveluptobbleskill"};
};
using CLevelupTobbleSkillInfoResult = Reply<CLevelupTobbleSkillInfoResultData>;
using CLevelupTobbleSkillInfoData = ReplyData<CLevelupTobbleSkillInfoResultData>;

struct CRecvHeroBookRewardInfoResultData {
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
    JSON_FIELDS(Shared<CHeroStoneData>, HERO_STONE);
};

/// Takes the hero book's reward for one hero and costume.
struct CRecvHeroBookRewardInfo : RequestRecord<CRecvHeroBookRewardInfo, CRecvHeroBookRewardInfoResultData> {
    // The hero is given by code and costume, not by SID, because the reward belongs to an entry of
    // the book and not to one particular hero the player holds.
    REQUEST_FIELDS(m_nHeroCode, m_nHeroCostume, m_strMode);
    static constexpr RequestType kType = {"recvherobookreward"};
};
using CRecvHeroBookRewardInfoResult = Reply<CRecvHeroBookRewardInfoResultData>;
using CRecvHeroBookRewardInfoData = ReplyData<CRecvHeroBookRewardInfoResultData>;

// No hero comes back, as the choice takes effect only with a later pack; nothing is to be added to
// the player's heroes on this reply.
struct CReservePurchaseHeroInfoResultData {
    JSON_FIELDS(Text, RESULT);
};

/// Chooses the hero that the next hero pack will deliver.
struct CReservePurchaseHeroInfo : RequestRecord<CReservePurchaseHeroInfo, CReservePurchaseHeroInfoResultData> {
    REQUEST_FIELDS(m_nHeroCode, m_strMode);
    static constexpr RequestType kType = {"reservepurchasehero"};
};
using CReservePurchaseHeroInfoResult = Reply<CReservePurchaseHeroInfoResultData>;
using CReservePurchaseHeroInfoData = ReplyData<CReservePurchaseHeroInfoResultData>;
