/*
 * Declares the requests that equip, improve, break down, sell and open items, with the structs
 * their answers are read into. Each request passes itself and its result struct to RequestRecord,
 * lists its own fields in REQUEST_FIELDS and names itself by the tag in kType. Several fields
 * change meaning with the type or mode sent beside them, so a caller has to set them as a group.
 * Many replies give only the new values and not the item they belong to, which makes the request
 * part of what is needed to apply the answer.
 */
#pragma once

#include "data/records/hero/CHeroData.h"
#include "data/records/item/CEnchantItemInfoResultData_Resut.h"
#include "data/records/item/CItemData.h"
#include "data/records/player/CItemObject.h"
#include "data/records/progress/CQuestData.h"
#include "protocol/wire/RequestRecord.h"

struct CEquipItemInfoResultData {
    JSON_FIELDS(Text, RESULT);
    // A swap involves two items, one for each of these members, while the other types move items
    // in one direction only.
    JSON_FIELDS(Shared<CItemData>, EQUIP_ITEM, UNEQUIP_ITEM);
};

/// Puts on (type 1), takes off (2) or swaps (3) an item. Type 4 takes off all, and sends their count as the item.
struct CEquipItemInfo : RequestRecord<CEquipItemInfo, CEquipItemInfoResultData> {
    // With type 4 `m_nItemSID` is not a SID: a hero wearing three items sends 3 there. Code that
    // looks the item up by this field has to check `m_nType` first.
    REQUEST_FIELDS(m_nItemSID, m_nHeroSID, m_nType);
    static constexpr RequestType kType = {"equipitem"};
};
using CEquipItemInfoResult = Reply<CEquipItemInfoResultData>;
using CEquipItemInfoData = ReplyData<CEquipItemInfoResultData>;

/// One equipment slot that changed.
struct CEquipItemListInfoResultData_EquipInfo {
    JSON_FIELDS(Shared<CItemData>, EQUIP, UNEQUIP);
};

struct CEquipItemListInfoResultData {
    JSON_FIELDS(OptionalList<Shared<CEquipItemListInfoResultData_EquipInfo>>, EQUIP_INFO);
};

/// Puts on several items; the hero list names the wearer of each.
struct CEquipItemListInfo : RequestRecord<CEquipItemListInfo, CEquipItemListInfoResultData> {
    // The two lists run in parallel, so they need the same length and order: items A, B with
    // heroes X, Y put A on X and B on Y. A hero who gets two items is named twice.
    REQUEST_FIELDS(m_strItemList, m_strHeroList, m_strMode);
    static constexpr RequestType kType = {"equipitemlist"};
};
using CEquipItemListInfoResult = Reply<CEquipItemListInfoResultData>;
using CEquipItemListInfoData = ReplyData<CEquipItemListInfoResultData>;

// Three results with different jobs: RESULT is a bare text, ENCHANT_RESULT a record of the
// enchantment, and ITEM_RESULT the same type that the other replies here use.
struct CEnchantItemInfoResultData {
    JSON_FIELDS(Text, RESULT);
    JSON_FIELDS(Shared<CEnchantItemInfoResultData_Resut>, ENCHANT_RESULT);
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
    JSON_FIELDS(Shared<CQuestData>, QUEST_INFO);
};

/// Enchants with a stone (`m_nAdvenced` 0, 1) or changes a stat (3, 4), where `m_nStoneCode` is the slot, 0 to 5.
struct CEnchantItemInfo : RequestRecord<CEnchantItemInfo, CEnchantItemInfoResultData> {
    // `m_nAdvenced` decides how `m_nStoneCode` is read. With 0 or 1 it is a stone's code; with 3
    // or 4 it is a slot from 0, so 3 with `m_nStoneCode` 2 changes the third stat.
    REQUEST_FIELDS(m_nItemSID, m_nStoneCode, m_nAdvenced, m_strMode);
    static constexpr RequestType kType = {"enchantitem"};
};
using CEnchantItemInfoResult = Reply<CEnchantItemInfoResultData>;
using CEnchantItemInfoData = ReplyData<CEnchantItemInfoResultData>;

struct CEnchantJewelItemInfoResultData {
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
    // The only texts in this header declared with a "0" of their own. Neither the item nor the
    // slot is repeated, so both are taken from the request.
    JSON_TEXTS("0", ec_slot_jewel_value, ec_slot_jewel_type);
};

/// Sets a jewel into slot 1 to 6, paid by "ITEM" or "CASH".
struct CEnchantJewelItemInfo : RequestRecord<CEnchantJewelItemInfo, CEnchantJewelItemInfoResultData> {
    // Jewel slots count from 1, unlike the stat slots of an enchantment, which count from 0. The
    // first jewel slot is 1 and the last 6, so an index from the other request cannot be passed on
    // unchanged.
    REQUEST_FIELDS(m_nItemSID, m_nSlotID, m_nStoneCode, m_strMode);
    static constexpr RequestType kType = {"enchantjewelitem"};
};
using CEnchantJewelItemInfoResult = Reply<CEnchantJewelItemInfoResultData>;
using CEnchantJewelItemInfoData = ReplyData<CEnchantJewelItemInfoResultData>;

struct CBreakLimitItemInfoResultData {
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
    // One reply serves both "LEVELUP" and "LIMITUP", so level, limit and option values travel
    // together. The item's SID is not among them.
    JSON_FIELDS(Text, im_limit, im_poten, im_level, im_option_value, im_option_value_extra, im_option_code3,
                im_option_value3);
    JSON_FIELDS(OptionalList<Shared<CQuestData>>, QUEST_INFO);
};

/// Raises an item's level ("LEVELUP") or its level limit ("LIMITUP").
struct CBreakLimitItemInfo : RequestRecord<CBreakLimitItemInfo, CBreakLimitItemInfoResultData> {
    REQUEST_FIELDS(m_nItemSID, m_strMode);
    static constexpr RequestType kType = {"breaklimititem"};
};
using CBreakLimitItemInfoResult = Reply<CBreakLimitItemInfoResultData>;
using CBreakLimitItemInfoData = ReplyData<CBreakLimitItemInfoResultData>;

struct CEvolutionItemInfoResultData {
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
    // The item is not named, so these two values go to the one whose SID was sent.
    JSON_FIELDS(Text, im_evolution, im_costume);
};

/// Evolves an item, paid by "ITEM" or "CASH".
struct CEvolutionItemInfo : RequestRecord<CEvolutionItemInfo, CEvolutionItemInfoResultData> {
    REQUEST_FIELDS(m_nItemSID, m_strMode);
    static constexpr RequestType kType = {"evolutionitem"};
};
using CEvolutionItemInfoResult = Reply<CEvolutionItemInfoResultData>;
using CEvolutionItemInfoData = ReplyData<CEvolutionItemInfoResultData>;

/// The stones that broken-down equipment gave.
struct CDiassembleItemInfoResultData_Add {
    // Amounts gained by this breakdown, not totals: "30" means thirty stones came out of the
    // equipment. Storing it as the player's stock would be wrong.
    JSON_FIELDS(Text, ec_stone_cnt, im_stone_cnt);
};

struct CDiassembleItemInfoResultData {
    JSON_FIELDS(Text, RESULT);
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
    JSON_FIELDS(Shared<CDiassembleItemInfoResultData_Add>, ITEM_ADD);
    JSON_FIELDS(Shared<CQuestData>, QUEST_INFO);
};

/// Breaks equipment down.
struct CDiassembleItemInfo : RequestRecord<CDiassembleItemInfo, CDiassembleItemInfoResultData> {
    REQUEST_FIELDS(m_strItemList, m_strMode);
    static constexpr RequestType kType = {"diassembleitem"};
};
using CDiassembleItemInfoResult = Reply<CDiassembleItemInfoResultData>;
using CDiassembleItemInfoData = ReplyData<CDiassembleItemInfoResultData>;

struct CSellItemsInfoResultData {
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
};

/// Sells whole stacks of consumables.
struct CSellItemsInfo : RequestRecord<CSellItemsInfo, CSellItemsInfoResultData> {
    // The list needs no amounts, because a stack is sold whole; part of a stack cannot be asked
    // for with these fields.
    REQUEST_FIELDS(m_strItemList, m_strMode);
    static constexpr RequestType kType = {"sellitems"};
};
using CSellItemsInfoResult = Reply<CSellItemsInfoResultData>;
using CSellItemsInfoData = ReplyData<CSellItemsInfoResultData>;

struct CInquiryInfoResultData {
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
    JSON_FIELDS(Text, SID, TYPE);
};

/// Reveals the hidden potential of a hero (type 10) or an item (20).
struct CInquiryInfo : RequestRecord<CInquiryInfo, CInquiryInfoResultData> {
    // `m_nType` says whether `m_nTargetSID` is looked up among heroes or items, so a wrong type
    // points the same number at something else.
    REQUEST_FIELDS(m_nTargetSID, m_nType);
    static constexpr RequestType kType = {"inquiry"};
};
using CInquiryInfoResult = Reply<CInquiryInfoResultData>;
using CInquiryInfoData = ReplyData<CInquiryInfoResultData>;

struct CLockStateInfoResultData {
    JSON_FIELDS(Text, RESULT);
};

/// Unlocks or locks heroes (types 10, 11) or items (20, 21).
struct CLockStateInfo : RequestRecord<CLockStateInfo, CLockStateInfoResultData> {
    // The tens give the kind and the ones the state: 10 unlocks heroes, 11 locks them, 20 unlocks
    // items and 21 locks them. One type covers the whole list, so heroes and items, or locking and
    // unlocking, need separate requests.
    REQUEST_FIELDS(m_strTargetList, m_nType);
    static constexpr RequestType kType = {"lockstate"};
};
using CLockStateInfoResult = Reply<CLockStateInfoResultData>;
using CLockStateInfoData = ReplyData<CLockStateInfoResultData>;

struct CComposeItemInfoResultData {
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
};

/// Composes a "FULL" stack of stones, or "HALF" of it, into the next kind.
struct CComposeItemInfo : RequestRecord<CComposeItemInfo, CComposeItemInfoResultData> {
    // There is no field for an amount. It follows from the stack and the mode: from 40 stones
    // "FULL" uses 40 and "HALF" 20.
    REQUEST_FIELDS(m_nItemSID, m_strMode);
    static constexpr RequestType kType = {"composeitem"};
};
using CComposeItemInfoResult = Reply<CComposeItemInfoResultData>;
using CComposeItemInfoData = ReplyData<CComposeItemInfoResultData>;

// Covers both outcomes of opening: heroes come in NEW_HERO_LIST and items through ITEM_RESULT, so
// a reader has to look at both.
struct CExchangeConsumableInfoResultData {
    JSON_FIELDS(Text, RESULT);
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
    JSON_FIELDS(OptionalList<Shared<CHeroData>>, NEW_HERO_LIST);
    JSON_FIELDS(Text, RESULT_MESSAGE);
};

/// Opens a consumable that turns into heroes or items.
struct CExchangeConsumableInfo : RequestRecord<CExchangeConsumableInfo, CExchangeConsumableInfoResultData> {
    REQUEST_FIELDS(m_nItemSID, m_strMode);
    static constexpr RequestType kType = {"exchangeconsumable"};
};
using CExchangeConsumableInfoResult = Reply<CExchangeConsumableInfoResultData>;
using CExchangeConsumableInfoData = ReplyData<CExchangeConsumableInfoResultData>;

struct CInsigniaEnahcnatInfoResultData {
    // Only the insignia's value, without the item; the caller pairs it with the `m_nItemSID` it
    // sent.
    JSON_FIELDS(Text, im_insignia);
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
};

/// Raises an item's insignia.
struct CInsigniaEnahcnatInfo : RequestRecord<CInsigniaEnahcnatInfo, CInsigniaEnahcnatInfoResultData> {
    REQUEST_FIELDS(m_nItemSID, m_strMode);
    static constexpr RequestType kType = {"insigniaenahcnat"};
};
using CInsigniaEnahcnatInfoResult = Reply<CInsigniaEnahcnatInfoResultData>;
using CInsigniaEnahcnatInfoData = ReplyData<CInsigniaEnahcnatInfoResultData>;

struct CBelongItemInfoResultData {
    // Unlike the insignia reply, this one names its item, so the binding can be applied from the
    // reply alone.
    JSON_FIELDS(Text, im_sid, im_belong);
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
};

/// Binds an item to its hero ("SET") or releases it ("UNSET").
struct CBelongItemInfo : RequestRecord<CBelongItemInfo, CBelongItemInfoResultData> {
    REQUEST_FIELDS(m_strMode, m_nItemSID);
    // The digest puts the item before the mode, the reverse of REQUEST_FIELDS, so neither list can
    // be copied from the other. A field added to the request does not enter the digest by itself;
    // the text has to be edited as well. The remaining requests of this header set the tag and no
    // digest.
    static constexpr RequestType kType = {
        .m_strTag = "belongitem",
        .m_strDigest = "m_nMemberSID m_nPlayerSID m_nItemSID m_strMode m_strAuth_key m_nLoginTime",
    };
};
using CBelongItemInfoResult = Reply<CBelongItemInfoResultData>;
using CBelongItemInfoData = ReplyData<CBelongItemInfoResultData>;
