#include "startup/account/StoredLogin.h"

#include "data/SessionData.h"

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

Text DeviceTokenFor(const std::string& account) {
    const LocalSettings_LoginInfo& stored = Get();
    return !account.empty() && stored.m_strDeviceTokenID.Str() == account ? stored.m_strDeviceToken : Text("");
}

void KeepDeviceToken(const Text& account, const Text& token) {
    if (token.IsEmpty()) return;
    Get().m_strDeviceTokenID = account;
    Get().m_strDeviceToken = token;
}

}  // namespace StoredLogin
