/*
 * Builds the configuration that a server starts with. The constructor takes the reply salt and the
 * AES key from the loaded settings, then three helpers fill the published record with fixed texts,
 * each its own part. Fields that no helper sets keep the record's defaults, and later changes to
 * the record are seen by whoever reads it next.
 */
#include "server/frame/Configuration.h"

#include "data/Settings.h"
#include "data/rules/MaintenanceRules.h"

namespace server {
namespace {

void SetLimits(CConfigInfoResult_Data& config) {
    config.STRENGTH_INTERVAL = "1200";
    config.MAX_STRENGTH = "20";
    config.MAX_HERO_BAG = "80";
    config.MAX_ITEM_BAG = "45";
    config.MAX_DUNGEON = "144";
    config.MAX_LEAGUE = "11";
    config.MAX_AD_CNT = "15";
    config.MAX_HERO_GRADE = "10";
    config.CLAN_WAR_TRYCOUNT = "3";
}

void SetSwitches(CConfigInfoResult_Data& config) {
    // Taken from the record's own constant for the client, so the two versions cannot drift apart.
    config.TEXTASSET_VERSION = ToText(CConfigInfoResult_Data::TEXTASSET_VERSION_CLIENT);
    config.REVIEW_MODE = "0";
    config.DEBUG_MODE = "0";
    config.SHOW_GUEST_BTN = "1";
    config.SHOW_RATIO_BTN = "1";
    config.APPLE_LOGIN = "ON";
    config.GOOGLE_PLAYSERVICE = "ON";
    config.ONESTORE_PLAYSERVICE = "ON";
    config.MAINTENANCE_TIME = "0";
    config.MAINTENANCE_DESC = "";
}

// The desktop stands in for the ad networks, so the ids only have to be there.
void SetAds(CConfigInfoResult_Data& config) {
    config.UNITY_RATIO = "50";
    config.SECOND_MEDIA = "admob";
    config.BANNER_TYPE = "normal";
    config.FBADS_RATIO = "0";
    config.FBINTER_RATIO = "0";
    config.ADMOB_INTER_RATIO = "10";
    for (Text* id : {&config.m_strAppID, &config.m_strUnityAdsAppID, &config.m_strBannerID, &config.m_strAdmobReward,
                     &config.m_strInterID, &config.m_strRewardID, &config.m_strFbReward, &config.m_strFbReward_High,
                     &config.m_strFbInter}) {
        *id = "rollcall-local";
    }
}

}  // namespace

Configuration::Configuration() {
    const Settings settings = Settings::Load();
    m_strReplySalt = settings.m_strReplySalt;
    m_strAesKey = settings.m_strAesKey;
    SetLimits(m_Published);
    SetSwitches(m_Published);
    SetAds(m_Published);
}

bool Configuration::IsUnderMaintenance() const {
    // Worked out afresh on each call from MAINTENANCE_MODE, which SetSwitches leaves alone;
    // MAINTENANCE_TIME and MAINTENANCE_DESC have no say in it.
    return MaintenanceRules::IsUnderMaintenance(m_Published.MAINTENANCE_MODE.Str());
}

}  // namespace server
