/*
 * Reads and changes the sign-in record inside the session's local settings. The other functions
 * reach it through Get, which calls LoadLocalSetting first and returns a reference, so an
 * assignment changes the record in place. SaveSignedOut also saves the settings; KeepDeviceToken
 * leaves that to its caller.
 */
#include "startup/account/StoredLogin.h"

#include "data/SessionData.h"
#include "engine/core/Unicode.h"

namespace StoredLogin {

LocalSettings_LoginInfo& Get() {
    SessionData& session = SessionData::Instance();
    session.LoadLocalSetting();
    return *session.LOCAL_SETTING->LOGIN_INFO;
}

bool Is(eLoginType type) {
    return Get().m_LoginType == ToText(type);
}

void SaveSignedOut() {
    Get().m_strID = "";
    Get().m_LoginType = kSignedOut;
    SessionData::Instance().SaveLocalSetting();
}

bool IsGuestSpoilt() {
    const LocalSettings_LoginInfo& stored = Get();
    if (stored.m_strGuestRegist != "Y") return false;
    // A damaged id settles the matter before the password is looked at, because the device token
    // is found by that id.
    if (!Unicode::IsPlainText(stored.m_strID_Guest.Str())) return true;
    if (Unicode::IsPlainText(stored.m_strPW_Guest.Str())) return false;
    return DeviceTokenFor(stored.m_strID_Guest.Str()).IsEmpty();
}

Text DeviceTokenFor(const std::string& account) {
    const LocalSettings_LoginInfo& stored = Get();
    // The emptiness check matters when no token is stored: an empty account would otherwise equal
    // the empty stored id.
    const bool isOwn = !account.empty() && stored.m_strDeviceTokenID.Str() == account;
    // One that a bad disk spoilt could only be refused.
    return isOwn && Unicode::IsPlainText(stored.m_strDeviceToken.Str()) ? stored.m_strDeviceToken : Text("");
}

void KeepDeviceToken(const Text& account, const Text& token) {
    if (token.IsEmpty()) return;
    Get().m_strDeviceTokenID = account;
    Get().m_strDeviceToken = token;
}

}  // namespace StoredLogin
