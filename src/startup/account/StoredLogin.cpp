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

}  // namespace StoredLogin
