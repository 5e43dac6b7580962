#pragma once

#include "data/local/LocalSettings_LoginInfo.h"
#include "startup/account/eLoginType.h"

/// The last sign-in, as this device remembers it.
namespace StoredLogin {

inline constexpr const char* kSignedOut = "LOGOUT";

LocalSettings_LoginInfo& Get();
bool Is(eLoginType type);
/// Makes the next start show the sign-in buttons.
void SaveSignedOut();

}  // namespace StoredLogin
