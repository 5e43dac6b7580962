/*
 * Carries a sign-in from the host's answer to the login request for the game server.
 */
#include "startup/account/LoginObject.h"

#include "protocol/requests/AccountRequests.h"
#include "startup/account/StoredLogin.h"
#include "startup/bridge/BridgeMessages.h"

// `m_strPass` is left empty, as the answer supplies a token instead. Designated initializers must
// keep the order in which the struct declares its fields.
LoginObject LoginObject::FromHost(eLoginType type, const LoginResult& answer) {
    return {
        .m_LoginType = type,
        .m_strID = answer.m_strID,
        .m_strToken = answer.m_strTokenID,
        .m_strNick = answer.m_strNickName,
        .m_strProfile = answer.m_strProfile,
        .m_strSalt = answer.m_strSalt,
        .m_strPublicKey = answer.m_strPublicKey,
        .m_strTimestamp = answer.m_strTimestamp,
        .m_bSucess = answer.IsSuccess(),
        .m_strErrorCode = answer.m_strErrorCode,
        .m_StrErrorDesc = answer.m_strErrorDesc,
    };
}

// The success flag and the error texts stay behind, so a caller has to look at them itself. The
// device token is not part of the attempt but is looked up by its id.
CLoginInfo LoginObject::ToRequest() const {
    CLoginInfo request;
    request.m_nLoginType = ToText(m_LoginType);
    request.m_strMemberID = m_strID;
    request.m_strPassword = m_strPass;
    request.m_strAccessToken = m_strToken;
    request.m_strNick = m_strNick;
    request.m_strProfileURL = m_strProfile;
    request.m_strSalt = m_strSalt;
    request.m_strPublicKey = m_strPublicKey;
    request.m_strTimestamp = m_strTimestamp;
    request.m_strDeviceToken = StoredLogin::DeviceTokenFor(m_strID);
    return request;
}
