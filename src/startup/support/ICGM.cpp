/*
 * Puts together the help desk's address from the fields that the caller has filled in and asks the
 * device to open it. The values are escaped and appended in a fixed order, with the signature
 * last. The signature is an MD5 over some of the same fields, so a caller that signs locally does
 * so after setting them and before opening the page.
 */
#include "startup/support/ICGM.h"

#include "data/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/crypto/Md5.h"
#include "engine/net/Url.h"
#include "engine/system/Device.h"
#include "startup/bridge/ExternalInterface.h"

void ICGM::OpenURL() const {
    const std::pair<const char*, const Text&> fields[] = {
        {"cpid", cpid},
        {"serviceid", serviceid},
        {"userid", userid},
        {"playerid", playerid},
        {"serverid", serverid},
        {"servername", servername},
        {"appversion", appversion},
        {"storesid", storesid},
        {"username", username},
        {"playername", playername},
        {"lang", lang},
        {"time", time},
    };
    std::string address = Settings::Instance().HelpDeskPage("/?");
    for (const auto& [key, value] : fields) address += fmt::format("{}={}&", key, Url::Escape(value));

    // The log gets the same address with the signature masked.
    Log::Info("{}encryptkey=***", address);
    Device::OpenUrl(address + "encryptkey=" + Url::Escape(encryptkey));
}

Text ICGM::StoreSid() {
    const Settings& settings = Settings::Instance();
    // The editor is asked about before iOS, so a run in the editor gives "1" even with iOS
    // settings.
    if (settings.IsAndroid() || ExternalInterface::Instance().IsEditor()) return "1";
    return settings.IsIOS() ? "2" : "3";
}

int64_t ICGM::GetCurrentTimestamp() {
    return WallClock::NowSeconds();
}

void ICGM::CreateLocalEncryptKey(const std::string& strKey) {
    Log::Warning("This function is not completely secure! It is recommended to work on the server!");
    // The digest takes the fields as they stand now. Init() has to set the time first, and a later
    // change to any of them leaves the key out of step with the address.
    encryptkey = Md5Hex(fmt::format("{}{}{}{}{}", cpid, strKey, serviceid, userid, time));
}
