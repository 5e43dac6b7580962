#pragma once

#include <string>

#include "startup/account/eLoginType.h"

struct CLoginInfo;
struct LoginResult;

/// The outcome of one sign-in attempt, before the game server has seen it.
struct LoginObject {
    eLoginType m_LoginType = eLoginType::None;
    std::string m_strID;
    std::string m_strPass;
    std::string m_strToken;
    std::string m_strNick;
    std::string m_strProfile;
    /// Game Center's proof of identity.
    std::string m_strSalt;
    std::string m_strPublicKey;
    std::string m_strTimestamp;
    bool m_bSucess = false;
    std::string m_strErrorCode;
    std::string m_StrErrorDesc;

    static LoginObject FromHost(eLoginType type, const LoginResult& answer);
    CLoginInfo ToRequest() const;
};
