#pragma once

#include "engine/json/JsonMembers.h"

/// The last sign-in. Its two passwords and its token are kept in the secret store, not in the settings file.
struct LocalSettings_LoginInfo {
    /// The number of an eLoginType, or "LOGOUT" once the player has signed out.
    JSON_TEXTS("", m_LoginType);
    JSON_TEXTS("", m_strID, m_strPW, m_strID_Guest, m_strPW_Guest, m_strLastAppleID, m_strLastAppleToken);
    /// "Y" once a guest account was registered on this device.
    JSON_TEXTS("", m_strGuestRegist);
};
