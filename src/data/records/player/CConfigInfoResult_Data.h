#pragma once

#include <cstdint>

#include "data/records/player/CPaymentItem.h"
#include "engine/json/JsonMembers.h"

/// The limits, switches and texts that the server hands to every client before sign-in.
struct CConfigInfoResult_Data {
    /// The version of the tables that ship with the game; the server's tables are downloaded when theirs is higher.
    static constexpr uint32_t TEXTASSET_VERSION_CLIENT = 126;

    JSON_FIELDS(Text, REVIEW_MODE, DEBUG_MODE, STRENGTH_INTERVAL, MAX_STRENGTH, MAX_HERO_BAG, MAX_ITEM_BAG, MAX_DUNGEON,
                MAX_LEAGUE);
    JSON_FIELDS(Text, UNITY_RATIO, SECOND_MEDIA, BANNER_TYPE, APPLE_LOGIN, FBADS_RATIO, ADMOB_INTER_RATIO,
                FBINTER_RATIO, MAX_AD_CNT);
    JSON_FIELDS(Text, MAX_HERO_GRADE, CLAN_WAR_TRYCOUNT, TEXTASSET_VERSION);
    /// The mode "UPDATE" demands a new client; any other text of more than three characters means maintenance.
    JSON_TEXTS("", MAINTENANCE_MODE, MAINTENANCE_URL);
    JSON_FIELDS(Text, MAINTENANCE_TIME, MAINTENANCE_IMAGE, MAINTENANCE_DESC, MAINTENANCE_UPDATE_GOOGLE,
                MAINTENANCE_UPDATE_APPLE, MAINTENANCE_UPDATE_ONE);
    JSON_FIELDS(Text, SHOW_GUEST_BTN, SHOW_RATIO_BTN, ONESTORE_PLAYSERVICE, GOOGLE_PLAYSERVICE);
    /// The publisher's ids at the three ad networks.
    JSON_TEXTS("", m_strAppID, m_strUnityAdsAppID, m_strBannerID, m_strAdmobReward, m_strInterID, m_strRewardID,
               m_strFbReward, m_strFbReward_High, m_strFbInter);
    JSON_FIELDS(OptionalList<Shared<CPaymentItem>>, PAYMENT_ITEM_LIST);

    int m_nMaxAreaCode = 0;

    /// The area of the highest open stage; 0 when the tables have no such stage.
    int GetMaxAreaCode();
    /// The server's table version as the download compares it: one that is not a number counts as newer than any.
    uint32_t GetTextAssetVersion() const;
};
