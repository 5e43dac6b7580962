#pragma once

#include <cstddef>
#include <cstdint>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace server {

/// The sessions that the server has lately seen proved, in memory, for each member the fingerprint of the latest key:
/// a network thread may ask it whether a form's key is its member's without reading the disk. It only ever decides
/// where a form waits for its turn, never whether the form is carried out, which its turn checks against what is
/// stored: so it may lag behind, or have forgotten a member, as after a restart.
class ProvedSessions {
public:
    /// Members remembered at most; past them, one is forgotten to make room for the next.
    static constexpr size_t kMostMembers = 1 << 16;

    /// Whether `authKey` is the key last proved for `member`.
    bool Knows(int64_t member, std::string_view authKey) const;
    /// Takes the fingerprint of a key, as it is stored; the member's earlier key is forgotten.
    void Remember(int64_t member, std::string fingerprint);
    void ForgetAll();

private:
    mutable std::shared_mutex m_Lock;
    std::unordered_map<int64_t, std::string> m_Fingerprints;
};

}  // namespace server
