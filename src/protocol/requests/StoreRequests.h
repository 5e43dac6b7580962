/*
 * Handles real-money purchases: one request fetches the product list, the other hands in the
 * receipt and brings back what was bought. The receipt request can also run beforehand as a check,
 * with the same record and reply type.
 */
#pragma once

#include "data/records/account/CPlayerSetting.h"
#include "data/records/hero/CHeroData.h"
#include "data/records/player/CItemObject.h"
#include "data/records/player/CPaymentItem.h"
#include "data/records/player/PurchaseEventData.h"
#include "protocol/wire/RequestRecord.h"

// The same payload type answers a precheck and a real receipt, so the caller must remember which
// one it sent.
struct CChargeInfoResultData {
    JSON_FIELDS(Shared<CItemObject>, ITEM_RESULT);
    JSON_FIELDS(Shared<CPlayerSetting>, PLAYER_SETTING_INFO);
    JSON_FIELDS(OptionalList<Shared<CHeroData>>, NEW_HERO_LIST);
    JSON_FIELDS(OptionalList<Shared<PurchaseEventData>>, PURCHASE_INFO);
};

/// Hands in a store receipt. The receipt "PRECHECK" only asks whether the product may be bought.
struct CChargeInfo : RequestRecord<CChargeInfo, CChargeInfoResultData> {
    // There is no mode field: the text in `m_strReceipt` alone tells a precheck from a purchase,
    // so "PRECHECK" must go exactly there.
    REQUEST_FIELDS(m_strItemID, m_strReceipt, m_strSignature, m_strTxID, m_strAppID, m_strPayload, m_nPayType);
    static constexpr RequestType kType = {"charge"};
};
using CChargeInfoResult = Reply<CChargeInfoResultData>;
using CChargeInfoData = ReplyData<CChargeInfoResultData>;

struct CLoadPaymentItemTableInfoResultData {
    JSON_FIELDS(OptionalList<Shared<CPaymentItem>>, PAYMENT_ITEM_LIST);
};

/// Fetches the store's products.
struct CLoadPaymentItemTableInfo : RequestRecord<CLoadPaymentItemTableInfo, CLoadPaymentItemTableInfoResultData> {
    REQUEST_FIELDS(m_strMode);
    static constexpr RequestType kType = {"loadpaymentitemtable"};
};
using CLoadPaymentItemTableInfoResult = Reply<CLoadPaymentItemTableInfoResultData>;
using CLoadPaymentItemTableInfoData = ReplyData<CLoadPaymentItemTableInfoResultData>;
