// Web pages, the tower's notification, and leaving the game.

#include "data/SessionData.h"
#include "data/Settings.h"
#include "data/TimeManager.h"
#include "data/rules/VillageRules.h"
#include "data/services/BridgeServices.h"
#include "data/services/ShellServices.h"
#include "engine/core/Log.h"
#include "engine/crypto/AES256Cipher.h"
#include "engine/json/Json.h"
#include "engine/net/Url.h"
#include "engine/platform/Application.h"
#include "engine/system/Device.h"
#include "protocol/Server.h"

namespace {

// Both the id and the type of the tower's notification.
constexpr int kTowerNotification = 2;

// Decides whether an address may be given the player's session, by its host alone.
bool IsOurSite(const std::string& address) {
    // A browser reads a backslash as a slash, and so would find another host in the address than we do.
    if (address.find('\\') != std::string::npos) return false;
    const std::string& domain = Settings::Instance().m_strWebDomain;
    const std::string host = Url::Host(address);
    // The dot before the domain lets subdomains pass but not a foreign host whose name merely ends
    // in the same letters. An unset domain matches nothing; without that test an address with no
    // host would equal it.
    return !domain.empty() && (host == domain || host.ends_with("." + domain));
}

}  // namespace

/// Tells our web site who is visiting.
struct SessionData::HTTP_PARAM {
    JSON_FIELDS(Text, mode, mb_sid, pl_sid, sv_sid, store, os, lang);
};

// Writes the player's ids, store, system and language as JSON and encrypts the text with the
// session's key. The member and player records must be loaded, as both are read without a test.
// The mode stays unset.
std::string SessionData::EncryptedSessionParameter() {
    const HTTP_PARAM parameter{
        .mb_sid = MEMBER_DATA->mb_sid,
        .pl_sid = PLAYER_INFO->pl_sid,
        .sv_sid = PLAYER_INFO->sv_sid,
        .store = STORE_INFO,
        .os = Settings::Instance().IsIOS() ? "i" : "a",
        .lang = NameOf(GetLanguageType()),
    };
    return AES256Cipher::AES_encrypt(Json::Write(parameter), m_strAesKey);
}

void SessionData::OpenUrlWithSession(const Text& address) {
    if (address.IsNull()) return;
    Log::Info("OpenURL : {}", address);
    if (address == "UPDATE") return;
    // Two words are commands and not addresses: "UPDATE" opens nothing, and "SHOP" opens the shop
    // inside the game.
    if (address == "SHOP") return ShellServices::Get().ShowShopWindow();

    std::string url = address;
    const bool isCommunityArticle = url.find("attp://CAFE_ARTICLE_") != std::string::npos;
    // The whole address is replaced before the site check below, so that check judges the redirect
    // page and not the marker.
    if (isCommunityArticle) url = Server::GetInstance().m_strServerPath + "/service/community_redirect.en";
    // Any other site is opened without the parameter. The encrypted text is escaped because it may
    // hold characters that have a meaning in an address.
    if (IsOurSite(url)) url += "&session=" + Url::Escape(EncryptedSessionParameter());
    Device::OpenUrl(url);
}

void SessionData::GoUpdatePage() const {
    const Text store = !STORE_INFO.IsEmpty() ? STORE_INFO : Text(Settings::Instance().IsAndroid() ? "GOOGLE" : "IOS");
    // Google's page is the starting choice, so a store name other than "IOS" or "ONE" ends up
    // there.
    Text url = CONFIG_DATA->MAINTENANCE_UPDATE_GOOGLE;
    if (store == "IOS") url = CONFIG_DATA->MAINTENANCE_UPDATE_APPLE;
    if (store == "ONE") url = CONFIG_DATA->MAINTENANCE_UPDATE_ONE;
    // Covers a store without a configured page: "ONE" with an empty address opens the help page,
    // not Google's.
    if (url.IsEmpty()) url = Settings::Instance().WebPage("/gateway.dev?page=updatehelp");
    Log::Info("{}", url);
    Device::OpenUrl(url);
}

void SessionData::CheckPush_MainTower() {
    // The reward is ready one interval after the stored tower date. The push takes the time left
    // from now, so 100 after that date the delay is the interval less 100. It is negative once the
    // reward is due, and an unset date counts as 0.
    const int64_t readyAt = Util::ToLong(GetVillageData()->vl_tower_date, 0) + VillageRules::kTowerRewardInterval;
    BridgeServices::Get().SendLocalPush(kTowerNotification, readyAt - TimeManager::GetCurrentTimestamp(),
                                        GetString("MSG_PUSH_TOWER_TITLE"), GetString("MSG_PUSH_TOWER_DESC"), 1,
                                        kTowerNotification);
}

void SessionData::QuitApplication() {
    // Only iOS quits through the engine; elsewhere the native host is asked to close the app.
    if (Settings::Instance().IsIOS()) return Application::Quit();
    BridgeServices::Get().ExitApp();
}
