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

/// Whether the guest account is registered here but nothing kept for it could ever sign it in: its id or password
/// holds bytes that no one typed and no server sent, as a bad disk leaves them, and no sound token of the device stands
/// in for the password. Decided from what the device holds alone, so that a confused server costs no account. A
/// missing password is not spoilt: a keyring that is locked now may give it later.
bool IsGuestSpoilt();

/// The device's token for that account; empty when it has none. It goes out with each sign-in to the account.
Text DeviceTokenFor(const std::string& account);
/// Keeps the token that the server gave for the account, in place of any other; an empty one changes nothing, as an
/// older server gives none.
void KeepDeviceToken(const Text& account, const Text& token);

}  // namespace StoredLogin
