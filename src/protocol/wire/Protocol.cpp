/*
 * Fills the identity fields of a request from the session store and offers the MD5 digest as text.
 */
#include "protocol/wire/Protocol.h"

#include "data/SessionData.h"
#include "engine/crypto/Md5.h"

std::string Protocol::GetMD5(std::string_view input) {
    return Md5Hex(input);
}

void Protocol::CopySession(RequestType::Identity identity) {
    if (identity == RequestType::Identity::None) return;

    const SessionData& session = SessionData::Instance();
    if (session.PLAYER_INFO) {
        m_nMemberSID = session.PLAYER_INFO->mb_sid;
        // Member requests leave the player's id unset. The values are copied, so a later change of
        // session does not reach this request.
        if (identity == RequestType::Identity::Player) m_nPlayerSID = session.PLAYER_INFO->pl_sid;
    }
    if (session.MEMBER_DATA) {
        m_nLoginTime = session.MEMBER_DATA->server_time;
        m_strAuth_key = session.MEMBER_DATA->auth_key;
    }
}
