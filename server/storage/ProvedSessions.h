#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <vector>

#include "server/storage/Recent.h"

namespace server {

/// The sessions that the server has lately seen proved, in memory, for each member the fingerprint of the latest key,
/// and the tokens that it has given accounts' devices: a network thread may ask it whether a form's key is its
/// member's, or a sign-in's token one of its account's, without reading the disk. It only ever decides where a form
/// waits for its turn, never whether the form is carried out, which its turn checks against what is stored: so it may
/// lag behind, or have forgotten a member, as after a restart, or an account.
class ProvedSessions {
public:
    /// Members remembered at most, and accounts with devices; past them, the one proved longest ago is forgotten to
    /// make room for the next, so that a crowd of new accounts pushes out only those that have not signed in since it
    /// came.
    static constexpr size_t kMostMembers = 1 << 16;

    explicit ProvedSessions(size_t most = kMostMembers) : m_Fingerprints(most), m_Devices(most) {}

    /// Whether `authKey` is the key last proved for `member`.
    bool Knows(int64_t member, std::string_view authKey) const;
    /// Takes the fingerprint of a key, as it is stored; the member's earlier key is forgotten.
    void Remember(int64_t member, std::string fingerprint);
    void ForgetAll();

    /// Whether `token` is one that the server has given a device of the provider's `account`, as far as it has seen:
    /// given out or proved since it started, or on record when it started. In a time that tells nothing of how much of
    /// it matched.
    bool KnowsDevice(std::string_view provider, std::string_view account, std::string_view token) const;
    /// Takes the fingerprint of a device's token, as it is stored; past the few devices that an account keeps, its
    /// oldest is forgotten.
    void RememberDevice(std::string_view provider, std::string_view account, std::string_view fingerprint);

private:
    /// The first half of a token's fingerprint: check enough to sort a sign-in, which its turn checks whole, in a
    /// sixth of the memory.
    using Mark = std::array<char, 32>;
    static std::string DeviceOwner(std::string_view provider, std::string_view account);
    static Mark MarkOf(std::string_view fingerprint);

    mutable std::shared_mutex m_Lock;
    Recent<int64_t, std::string> m_Fingerprints;
    /// For each account, by its provider and id, its devices' marks, the newest last.
    Recent<std::string, std::vector<Mark>> m_Devices;
};

}  // namespace server
