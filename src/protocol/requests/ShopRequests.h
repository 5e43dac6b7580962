/*
 * Pairs every kind of shop purchase, and the free and package rewards, with the payload that its
 * reply brings. Each shop has its own request type and tag, and within a type `m_strMode` may pick
 * the action or even the shop. All the payloads carry ITEM_RESULT; the rest is what that shop must
 * refresh, such as player settings, new heroes or its own counters. Those counters are texts, so
 * they need converting before any arithmetic.
 */
#pragma once

#include "data/records/account/CPlayerSetting.h"
#include "data/records/hero/CHeroData.h"
#include "data/records/player/CItemObject.h"
#include "data/records/player/PurchaseEventData.h"
#include "protocol/wire/RequestRecord.h"

// PURCHASE_INFO uses the same key and element type as the reply to a store receipt, so event
// purchases can be refreshed alike after either.
struct CBuyItemInfoResultData {
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
    JSON_FIELDS(OptionalList<Shared<PurchaseEventData>>, PURCHASE_INFO);
};

/// Buys the item set that an event offers.
struct CBuyItemInfo : RequestRecord<CBuyItemInfo, CBuyItemInfoResultData> {
    REQUEST_FIELDS(m_nItemSetCode, m_strMode);
    static constexpr RequestType kType = {"buyitem"};
};
using CBuyItemInfoResult = Reply<CBuyItemInfoResultData>;
using CBuyItemInfoData = ReplyData<CBuyItemInfoResultData>;

// Because a refusal may bring this payload too, its presence does not prove that the purchase went
// through; the reply's outcome has to be checked first.
struct CBuyTodayShopItemInfoResultData {
    JSON_FIELDS(Shared<CPlayerSetting>, PLAYER_SETTING_INFO);
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
    JSON_FIELDS(OptionalList<Shared<CHeroData>>, NEW_HERO_LIST);
};

/// Buys from the daily shop ("BUY") or rolls it anew ("REFRESH", "REFRESH_CASH"). A refusal may carry the payload.
struct CBuyTodayShopItemInfo : RequestRecord<CBuyTodayShopItemInfo, CBuyTodayShopItemInfoResultData> {
    // One record serves buying and both kinds of refresh, so the item id and the seed are fields
    // of the request even when the mode is "REFRESH".
    REQUEST_FIELDS(m_nItemID, m_nRandSeed, m_strMode);
    static constexpr RequestType kType = {"buytodayshopitem"};
};
using CBuyTodayShopItemInfoResult = Reply<CBuyTodayShopItemInfoResultData>;
using CBuyTodayShopItemInfoData = ReplyData<CBuyTodayShopItemInfoResultData>;

// Heroes come in a list of their own and the points in `point_result`, so applying ITEM_RESULT
// alone would miss both.
struct CBuySpecialShopItemInfoResultData {
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
    JSON_FIELDS(Shared<CPlayerSetting>, PLAYER_SETTING_INFO);
    JSON_FIELDS(OptionalList<Shared<CHeroData>>, NEW_HERO_LIST);
    JSON_FIELDS(Text, point_result);
};

/// Buys from the point shop that `m_strMode` names.
struct CBuySpecialShopItemInfo : RequestRecord<CBuySpecialShopItemInfo, CBuySpecialShopItemInfoResultData> {
    // The mode selects the shop here, not an action as in the daily shop, so it has to match the
    // shop the item id was taken from.
    REQUEST_FIELDS(m_nItemID, m_strMode);
    static constexpr RequestType kType = {"buyspecialshopitem"};
};
using CBuySpecialShopItemInfoResult = Reply<CBuySpecialShopItemInfoResultData>;
using CBuySpecialShopItemInfoData = ReplyData<CBuySpecialShopItemInfoResultData>;

struct CBuyDustShopItemInfoResultData {
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
    // The shared first argument is the starting text: "0" still converts to a number when the
    // reply leaves a counter out, which an empty text would not.
    JSON_TEXTS("0", ps_shop_dust_date, ps_shop_dust_recv, ps_shop_dust_reset);
};

/// Buys slot 1 to 9 of the dust shop.
struct CBuyDustShopItemInfo : RequestRecord<CBuyDustShopItemInfo, CBuyDustShopItemInfoResultData> {
    // Slots are counted from 1, so the last valid one is 9 and a zero-based index must be raised
    // by one: index 0 is sent as 1.
    REQUEST_FIELDS(m_nSlot, m_strMode);
    static constexpr RequestType kType = {"buydustshopitem"};
};
using CBuyDustShopItemInfoResult = Reply<CBuyDustShopItemInfoResultData>;
using CBuyDustShopItemInfoData = ReplyData<CBuyDustShopItemInfoResultData>;

struct CBuyBookShopInfoResultData {
    JSON_FIELDS(Text, RESULT);
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
};

/// Buys slot 1 to 3 of the hero book's shop.
struct CBuyBookShopInfo : RequestRecord<CBuyBookShopInfo, CBuyBookShopInfoResultData> {
    // Counted from 1 like the dust shop's slots, but ending at 3.
    REQUEST_FIELDS(m_nSlot, m_strMode);
    static constexpr RequestType kType = {"buybookshop"};
};
using CBuyBookShopInfoResult = Reply<CBuyBookShopInfoResultData>;
using CBuyBookShopInfoData = ReplyData<CBuyBookShopInfoResultData>;

struct CBuyShopOfferInfoResultData {
    JSON_FIELDS(Text, ps_shop_offer);
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
};

/// Buys the special offer that the player is being shown.
struct CBuyShopOfferInfo : RequestRecord<CBuyShopOfferInfo, CBuyShopOfferInfoResultData> {
    // The mode stands before the id here, while the other shop requests end with it. Code that
    // fills the fields by position must follow this order.
    REQUEST_FIELDS(m_strMode, m_nOfferSID);
    static constexpr RequestType kType = {"buyshopoffer"};
};
using CBuyShopOfferInfoResult = Reply<CBuyShopOfferInfoResultData>;
using CBuyShopOfferInfoData = ReplyData<CBuyShopOfferInfoResultData>;

// ITEM_RESULT_TYPE comes beside the items as a separate text, and the free counter and its date
// come back together, so they should be stored together.
struct CRecvFreeItemInfoResultData {
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
    JSON_FIELDS(Text, ITEM_RESULT_TYPE, pl_shop_free_cnt, pl_shop_free_date);
};

/// Takes the free reward for a watched video.
struct CRecvFreeItemInfo : RequestRecord<CRecvFreeItemInfo, CRecvFreeItemInfoResultData> {
    REQUEST_FIELDS(m_strMode);
    static constexpr RequestType kType = {"recvfreeitem"};
};
using CRecvFreeItemInfoResult = Reply<CRecvFreeItemInfoResultData>;
using CRecvFreeItemInfoData = ReplyData<CRecvFreeItemInfoResultData>;

struct CRecvPackageRewardInfoResultData {
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
    JSON_FIELDS(Shared<CPlayerSetting>, PLAYER_SETTING_INFO);
};

/// Takes what "PACKAGE1" or "PACKAGE2" has saved up.
struct CRecvPackageRewardInfo : RequestRecord<CRecvPackageRewardInfo, CRecvPackageRewardInfoResultData> {
    // The package name has a field of its own: "PACKAGE1" or "PACKAGE2" belongs in `m_strPackage`,
    // not in the mode.
    REQUEST_FIELDS(m_strPackage, m_strMode);
    static constexpr RequestType kType = {"recvpackagereward"};
};
using CRecvPackageRewardInfoResult = Reply<CRecvPackageRewardInfoResultData>;
using CRecvPackageRewardInfoData = ReplyData<CRecvPackageRewardInfoResultData>;
