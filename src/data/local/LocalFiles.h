#pragma once

#include <string>
#include <utility>

#include "data/local/LocalLanguage.h"
#include "data/local/LocalSettings.h"
#include "engine/core/OrderedMap.h"

/// What was saved of a settings file that could not be read, for the player to be told.
enum class SettingsDamage {
    None,
    /// The last good copy stood in for it, whole.
    Restored,
    /// Only the guest account was found again, in the secret store; the rest starts afresh.
    GuestKept,
    /// Nothing was found again.
    Lost,
};

/// Reads and writes the two files of the device, and keeps the sign-in secrets out of them.
class LocalFiles {
public:
    /// A missing file gives the defaults. One that cannot be read is put back from its last good copy or, failing
    /// that, from the guest account that the secret store holds; `TakeDamage` then says so.
    Shared<LocalSettings> LoadSettings();
    /// Empty for a missing, unreadable or broken file.
    static Shared<LocalLanguage> LoadLanguage();

    /// After a failure, which the player is told of if the disk is full, the previous file is still whole.
    bool SaveSettings(const LocalSettings& settings);
    static bool SaveLanguage(const LocalLanguage& language);

    /// What the last damaged settings file cost, once: the next call says None.
    SettingsDamage TakeDamage() { return std::exchange(m_eDamage, SettingsDamage::None); }

private:
    /// Returns whether the record came with a secret of its own, as files of early versions did.
    bool FillSecrets(LocalSettings_LoginInfo& login);
    /// Moves the secrets from the record into the secret store, and copies there what finds the guest again.
    bool StoreSecrets(LocalSettings_LoginInfo& login);
    bool Keep(const char* name, const std::string& value);
    void KeepCopy(const std::string& json);

    /// What the secret store gave or took last. Only changes are written, so a keyring that was locked at start-up
    /// does not have its passwords replaced by empty ones.
    OrderedMap<std::string, std::string> m_hStoredSecrets;
    /// What the last good copy holds, as far as this run knows.
    std::string m_strCopied;
    SettingsDamage m_eDamage = SettingsDamage::None;
};
