#pragma once

#include <string>

/// Passwords and tokens, by name: in the desktop's keyring or, where there is none, in files that only their owner
/// can read. Each data folder has secrets of its own.
namespace SecretStore {

/// Until the game's `main` calls this only the files are used, so that no test ever touches the user's keyring.
void UseKeyring();

/// Empty when there is no such secret.
std::string Read(const std::string& name);
/// An empty secret removes the name. Returns false when the secret could be kept nowhere.
bool Write(const std::string& name, const std::string& secret);

}  // namespace SecretStore
