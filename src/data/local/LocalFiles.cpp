#include "data/local/LocalFiles.h"

#include "data/services/CrashServices.h"
#include "data/services/ShellServices.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/system/Files.h"
#include "engine/system/SecretStore.h"

namespace {

constexpr const char* kSettingsFile = "/LOCAL_SETTING.dat";
constexpr const char* kLanguageFile = "/LOCAL_SETTING_LANGUAGE.dat";

constexpr std::pair<const char*, Text LocalSettings_LoginInfo::*> kSecrets[] = {
    {"m_strPW", &LocalSettings_LoginInfo::m_strPW},
    {"m_strPW_Guest", &LocalSettings_LoginInfo::m_strPW_Guest},
    {"m_strLastAppleToken", &LocalSettings_LoginInfo::m_strLastAppleToken},
    {"m_strDeviceToken", &LocalSettings_LoginInfo::m_strDeviceToken},
};

void Mark(const char* step) {
    CrashServices::Get().SetLastLog(step);
}

/// The parser's message is dropped, since it may quote a password.
template <class Record>
Shared<Record> ParseOrNothing(const std::optional<std::string>& json) {
    try {
        return json ? Json::Read<Record>(*json) : nullptr;
    } catch (const JsonError&) {
        return nullptr;
    }
}

Shared<LocalSettings> ReadSettingsFile() {
    const std::string path = Files::DataFolder() + kSettingsFile;
    if (!Files::Exists(path)) return nullptr;
    Mark("LS3");
    const auto json = Files::Read(path);
    Mark("LS4");
    auto settings = ParseOrNothing<LocalSettings>(json);
    if (!settings) return nullptr;
    Mark("LS5");
    if (!settings->LOGIN_INFO) settings->LOGIN_INFO = MakeShared<LocalSettings_LoginInfo>();
    if (!settings->OPTION_INFO) settings->OPTION_INFO = MakeShared<LocalSettings_Option>();
    Mark("LS6");
    return settings;
}

void ReportFailedSave(const char* file) {
    if (Files::IsWritable(Files::DataFolder())) ShellServices::Get().ShowOkBox("Disk Full!");
    Log::Warning("Could not save {}{}", Files::DataFolder(), file);
}

bool Save(const char* file, const std::string& json) {
    const bool saved = Files::Write(Files::DataFolder() + file, json);
    if (!saved) ReportFailedSave(file);
    return saved;
}

}  // namespace

Shared<LocalSettings> LocalFiles::LoadSettings() {
    Shared<LocalSettings> settings = ReadSettingsFile();
    if (!settings) settings = MakeShared<LocalSettings>();
    const bool fileHeldSecrets = FillSecrets(*settings->LOGIN_INFO);
    if (fileHeldSecrets) SaveSettings(*settings);
    return settings;
}

Shared<LocalLanguage> LocalFiles::LoadLanguage() {
    return ParseOrNothing<LocalLanguage>(Files::Read(Files::DataFolder() + kLanguageFile));
}

bool LocalFiles::SaveSettings(const LocalSettings& settings) {
    LocalSettings withoutSecrets = settings;
    withoutSecrets.LOGIN_INFO = MakeShared<LocalSettings_LoginInfo>(*settings.LOGIN_INFO);
    if (!StoreSecrets(*withoutSecrets.LOGIN_INFO)) {
        ReportFailedSave(kSettingsFile);
        return false;
    }
    return Save(kSettingsFile, Json::Write(withoutSecrets));
}

bool LocalFiles::SaveLanguage(const LocalLanguage& language) {
    return Save(kLanguageFile, Json::Write(language));
}

bool LocalFiles::FillSecrets(LocalSettings_LoginInfo& login) {
    bool hadSecret = false;
    for (const auto& [name, member] : kSecrets) {
        m_hStoredSecrets[name] = SecretStore::Read(name);
        if ((login.*member).IsEmpty()) {
            login.*member = m_hStoredSecrets[name];
        } else {
            hadSecret = true;
        }
    }
    return hadSecret;
}

bool LocalFiles::StoreSecrets(LocalSettings_LoginInfo& login) {
    for (const auto& [name, member] : kSecrets) {
        const std::string secret = std::exchange(login.*member, "").Str();
        if (secret == m_hStoredSecrets[name]) continue;
        if (!SecretStore::Write(name, secret)) return false;
        m_hStoredSecrets[name] = secret;
    }
    return true;
}
