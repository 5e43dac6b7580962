#pragma once

#include <string_view>

/// How one kind of request goes over the wire. Most kinds name their tag and nothing else.
struct RequestType {
    /// How much of the session a new record copies: `Member` leaves out the player serial.
    enum class Identity { None, Member, Player };

    std::string_view m_strTag;
    /// The posted fields in order. When empty: member, player, the record's own fields, login time, auth key, hash.
    std::string_view m_strForm = {};
    /// The digested fields in order. When empty: member, player, the record's own fields, auth key, login time.
    std::string_view m_strDigest = {};
    /// What the digested text starts with. When empty: the tag in capitals.
    std::string_view m_strDigestTag = {};
    /// Goes between the server's address and the tag.
    std::string_view m_strPath = "/protocol/?type=";
    Identity m_Identity = Identity::Player;
    /// Whether the posted login time is the session's at the moment of sending, rather than the record's copy.
    bool m_bFreshLoginTime = true;
    /// A simple post names no language and leaves out unset fields without complaint.
    bool m_bSimple = false;
};
