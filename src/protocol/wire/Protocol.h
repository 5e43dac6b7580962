#pragma once

#include <string>
#include <string_view>

#include "engine/json/JsonMembers.h"
#include "protocol/wire/RequestType.h"

/// What every request carries: who is asking, and the digest of what is asked.
struct Protocol {
    JSON_FIELDS(Text, m_nMemberSID, m_nPlayerSID, m_strAuth_key, m_nLoginTime, m_strHash);

    /// The MD5 of the UTF-8 bytes as 32 lower-case hexadecimal digits.
    static std::string GetMD5(std::string_view input);

protected:
    /// Copies that much of the session store's identity.
    void CopySession(RequestType::Identity identity);
};
