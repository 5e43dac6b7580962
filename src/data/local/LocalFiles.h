#pragma once

#include <string>

#include "data/local/LocalLanguage.h"
#include "data/local/LocalSettings.h"
#include "engine/core/OrderedMap.h"

/// Reads and writes the two files of the device, and keeps the sign-in secrets out of them.
class LocalFiles {
public:
    /// A missing, unreadable or broken file gives the defaults.
    Shared<LocalSettings> LoadSettings();
    /// Empty for a missing, unreadable or broken file.
    static Shared<LocalLanguage> LoadLanguage();

    /// After a failure, which the player is told of if the disk is full, the previous file is still whole.
    bool SaveSettings(const LocalSettings& settings);
    static bool SaveLanguage(const LocalLanguage& language);

private:
    /// Returns whether the record came with a secret of its own, as files of early versions did.
    bool FillSecrets(LocalSettings_LoginInfo& login);
    /// Moves the secrets from the record into the secret store.
    bool StoreSecrets(LocalSettings_LoginInfo& login);

    /// What the secret store gave or took last. Only changes are written, so a keyring that was locked at start-up
    /// does not have its passwords replaced by empty ones.
    OrderedMap<std::string, std::string> m_hStoredSecrets;
};
