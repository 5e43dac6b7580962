/*
 * Turns settings.json into one process-wide Settings object and builds page addresses from it.
 * Instance loads on first use, through Load and then Parse, so a broken file surfaces as an
 * exception in whichever caller asks first.
 */
#include "data/Settings.h"

#include <stdexcept>

#include "engine/json/Json.h"
#include "engine/net/Url.h"
#include "engine/system/Files.h"

namespace {

// Parse treats each key in this table as mandatory, so a new row also makes older settings files
// fail to load.
constexpr std::pair<const char*, std::string Settings::*> kKeys[] = {
    {"server_path", &Settings::m_strServerPath},
    {"primary_host", &Settings::m_strPrimaryHost},
    {"fallback_host", &Settings::m_strFallbackHost},
    {"reply_salt", &Settings::m_strReplySalt},
    {"aes_key", &Settings::m_strAesKey},
    {"system", &Settings::m_strSystem},
    {"store", &Settings::m_strStore},
    {"web_domain", &Settings::m_strWebDomain},
    {"web_host", &Settings::m_strWebHost},
    {"support_host", &Settings::m_strSupportHost},
    {"support_email", &Settings::m_strSupportEmail},
    {"help_desk_host", &Settings::m_strHelpDeskHost},
    {"help_desk_company_id", &Settings::m_strHelpDeskCompanyId},
    {"help_desk_service_id", &Settings::m_strHelpDeskServiceId},
};

}  // namespace

Settings& Settings::Instance() {
    // If Load throws, the static stays unbuilt and the next call tries again.
    static Settings settings = Load();
    return settings;
}

Settings Settings::Load() {
    const std::string path = Files::ContentFolder() + "/settings.json";
    const auto json = Files::Read(path);
    if (!json) throw std::runtime_error("cannot read " + path);
    return Parse(*json);
}

Settings Settings::Parse(std::string_view json) {
    const auto values = Json::ReadTextMap(json);
    Settings settings;
    for (const auto& [key, member] : kKeys) {
        if (!values.contains(key)) throw std::runtime_error(fmt::format("settings.json lacks \"{}\"", key));
        settings.*member = values.at(key);
    }
    // Named reads this copy, so changing a field later does not change what Named returns for its
    // key.
    settings.m_hValues.insert(values.begin(), values.end());
    return settings;
}

std::string Settings::PageAt(std::string_view host, std::string_view path) const {
    // The server path already ends in "/", so the page's own leading "/" is dropped. The path must
    // not be empty, or substr(1) throws.
    if (Url::IsLoopback(m_strServerPath)) return fmt::format("{}{}", m_strServerPath, path.substr(1));
    return fmt::format("https://{}{}", host, path);
}
