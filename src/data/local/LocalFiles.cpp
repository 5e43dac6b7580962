/*
 * Loads and saves the settings and the language choice as JSON, while passwords and tokens go to
 * the secret store. Loading takes the settings file or else its copy, then fills in what the store
 * holds; saving writes the store first, then the file, then the copy. Both share a record of what
 * the store last held, and until a load has filled that record, the store counts as empty.
 */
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
/// The settings file as it was last written whole, which stands in for it when a bad disk spoils it.
constexpr const char* kSettingsCopy = "/LOCAL_SETTING.dat.bak";

// Each name is also the key in the secret store, so renaming one loses touch with what devices
// have stored under it.
constexpr std::pair<const char*, Text LocalSettings_LoginInfo::*> kSecrets[] = {
    {"m_strPW", &LocalSettings_LoginInfo::m_strPW},
    {"m_strPW_Guest", &LocalSettings_LoginInfo::m_strPW_Guest},
    {"m_strLastAppleToken", &LocalSettings_LoginInfo::m_strLastAppleToken},
    {"m_strDeviceToken", &LocalSettings_LoginInfo::m_strDeviceToken},
};

/// Kept in the settings file and, so that a spoilt file does not cost the guest account, in the secret store too.
constexpr std::pair<const char*, Text LocalSettings_LoginInfo::*> kGuestFinders[] = {
    {"m_strID_Guest", &LocalSettings_LoginInfo::m_strID_Guest},
    {"m_strGuestRegist", &LocalSettings_LoginInfo::m_strGuestRegist},
    {"m_strDeviceTokenID", &LocalSettings_LoginInfo::m_strDeviceTokenID},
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

// Null stands for a missing, an unreadable and a broken file alike; LoadSettings tells them apart
// by asking whether the file exists.
Shared<LocalSettings> ReadSettingsFile(const char* file) {
    const std::string path = Files::DataFolder() + file;
    if (!Files::Exists(path)) return nullptr;
    Mark("LS3");
    const auto json = Files::Read(path);
    Mark("LS4");
    auto settings = ParseOrNothing<LocalSettings>(json);
    if (!settings) return nullptr;
    Mark("LS5");
    // The JSON may leave either part null, yet loading and saving dereference LOGIN_INFO without a
    // test.
    if (!settings->LOGIN_INFO) settings->LOGIN_INFO = MakeShared<LocalSettings_LoginInfo>();
    if (!settings->OPTION_INFO) settings->OPTION_INFO = MakeShared<LocalSettings_Option>();
    Mark("LS6");
    return settings;
}

bool HoldsGuest(const LocalSettings_LoginInfo& login) {
    return login.m_strGuestRegist == "Y" && !login.m_strID_Guest.IsEmpty() && !login.m_strPW_Guest.IsEmpty();
}

// If a write failed although the folder is writable, the disk is taken to be full and the player
// is told; otherwise the log alone hears of it.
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
    Shared<LocalSettings> settings = ReadSettingsFile(kSettingsFile);
    // A file is never removed once written, so a missing one with a copy beside it was lost too.
    const bool damaged = !settings && (Files::Exists(Files::DataFolder() + kSettingsFile) ||
                                       Files::Exists(Files::DataFolder() + kSettingsCopy));
    // On a first start neither file exists, so nothing counts as damaged and the defaults are used
    // without a warning.
    const Shared<LocalSettings> copy = damaged ? ReadSettingsFile(kSettingsCopy) : nullptr;
    if (copy) settings = copy;
    if (!settings) settings = MakeShared<LocalSettings>();

    LocalSettings_LoginInfo& login = *settings->LOGIN_INFO;
    // This must precede HoldsGuest, because the guest's password is kept in the store and not in
    // the file.
    const bool fileHeldSecrets = FillSecrets(login);
    if (damaged) {
        Log::Warning("The settings file could not be read; {}",
                     copy ? "its last good copy stands in" : "it starts afresh");
        if (copy) {
            m_eDamage = SettingsDamage::Restored;
        } else {
            m_eDamage = HoldsGuest(login) ? SettingsDamage::GuestKept : SettingsDamage::Lost;
        }
    }
    // Saving at once moves secrets found in the file into the store and rewrites the file without
    // them; after damage it also puts a readable file back in place.
    if (fileHeldSecrets || damaged) SaveSettings(*settings);
    return settings;
}

Shared<LocalLanguage> LocalFiles::LoadLanguage() {
    return ParseOrNothing<LocalLanguage>(Files::Read(Files::DataFolder() + kLanguageFile));
}

bool LocalFiles::SaveSettings(const LocalSettings& settings) {
    LocalSettings withoutSecrets = settings;
    // StoreSecrets empties the secrets of the record it is given. Without a login record of its
    // own, the copy would share the caller's, and the running game would lose its passwords.
    withoutSecrets.LOGIN_INFO = MakeShared<LocalSettings_LoginInfo>(*settings.LOGIN_INFO);
    // The store goes first: if it fails, the old file stays as it was, with any secret that it
    // still holds.
    if (!StoreSecrets(*withoutSecrets.LOGIN_INFO)) {
        ReportFailedSave(kSettingsFile);
        return false;
    }
    const std::string json = Json::Write(withoutSecrets);
    if (!Save(kSettingsFile, json)) return false;
    // The copy is touched only after the main file was written, so a failed save leaves the last
    // good copy alone.
    KeepCopy(json);
    return true;
}

void LocalFiles::KeepCopy(const std::string& json) {
    const std::string path = Files::DataFolder() + kSettingsCopy;
    // The remembered text starts out empty, so the first save of a run writes the copy even if
    // nothing has changed.
    if (json == m_strCopied && Files::Exists(path)) return;
    if (Files::Write(path, json)) {
        m_strCopied = json;
    } else {
        // The settings themselves are saved by now, so the save still succeeds. The remembered
        // text stays as it was, and saving the same settings again makes another attempt.
        Log::Info("Could not keep a copy of the settings");
    }
}

bool LocalFiles::SaveLanguage(const LocalLanguage& language) {
    return Save(kLanguageFile, Json::Write(language));
}

bool LocalFiles::FillSecrets(LocalSettings_LoginInfo& login) {
    bool hadSecret = false;
    for (const auto& [name, member] : kSecrets) {
        m_hStoredSecrets[name] = SecretStore::Read(name);
        if ((login.*member).IsEmpty()) {
            // A secret in the file wins over the stored one. The record keeps the store's value,
            // so the difference is noticed and written at the next save.
            login.*member = m_hStoredSecrets[name];
        } else {
            hadSecret = true;
        }
    }
    // What the file lacks, the secret store may still have: the file was spoilt, or failed to save after the store.
    for (const auto& [name, member] : kGuestFinders) {
        m_hStoredSecrets[name] = SecretStore::Read(name);
        if ((login.*member).IsEmpty()) login.*member = m_hStoredSecrets[name];
    }
    // The guest finders do not count here, since they belong in the file and are no reason to
    // rewrite it.
    return hadSecret;
}

bool LocalFiles::StoreSecrets(LocalSettings_LoginInfo& login) {
    for (const auto& [name, member] : kSecrets) {
        // The value is taken out of the record as it is handed over. A failure midway leaves some
        // members emptied, so the record passed in should be one that can be thrown away.
        if (!Keep(name, std::exchange(login.*member, "").Str())) return false;
    }
    for (const auto& [name, member] : kGuestFinders) {
        if (!Keep(name, (login.*member).Str())) return false;
    }
    return true;
}

bool LocalFiles::Keep(const char* name, const std::string& value) {
    if (value == m_hStoredSecrets[name]) return true;
    if (!SecretStore::Write(name, value)) return false;
    // Noted only after the write succeeded, so that a failed one is tried again at the next save.
    m_hStoredSecrets[name] = value;
    return true;
}
