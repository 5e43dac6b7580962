#pragma once

#include "engine/json/JsonMembers.h"

/// The last sign-in. Its two passwords and its tokens are kept in the secret store, not in the settings file.
struct LocalSettings_LoginInfo {
    /// The number of an eLoginType, or "LOGOUT" once the player has signed out.
    JSON_TEXTS("", m_LoginType);
    JSON_TEXTS("", m_strID, m_strPW, m_strID_Guest, m_strPW_Guest, m_strLastAppleID, m_strLastAppleToken);
    /// What the server gave this device at its last sign-in with a password, and the account that it lets in.
    JSON_TEXTS("", m_strDeviceTokenID, m_strDeviceToken);
    /// "Y" once a guest account was registered on this device.
    JSON_TEXTS("", m_strGuestRegist);
};
