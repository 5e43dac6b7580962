#pragma once

#include <string>

#include "data/local/LocalSettings_LoginInfo.h"
#include "startup/account/eLoginType.h"

/// The last sign-in, as this device remembers it.
namespace StoredLogin {

inline constexpr const char* kSignedOut = "LOGOUT";

LocalSettings_LoginInfo& Get();
bool Is(eLoginType type);
/// Makes the next start show the sign-in buttons.
void SaveSignedOut();

/// The device's token for that account; empty when it has none. It goes out with each sign-in to the account.
Text DeviceTokenFor(const std::string& account);
/// Keeps the token that the server gave for the account, in place of any other; an empty one changes nothing, as an
/// older server gives none.
void KeepDeviceToken(const Text& account, const Text& token);

}  // namespace StoredLogin
