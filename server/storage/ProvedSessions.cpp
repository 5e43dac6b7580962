#include "server/storage/ProvedSessions.h"

#include <mutex>

#include "server/storage/Secrets.h"

namespace server {

bool ProvedSessions::Knows(int64_t member, std::string_view authKey) const {
    if (member <= 0 || authKey.empty()) return false;
    // Hashed outside the lock, so that readers and writers hold it only for a look-up.
    const std::string offered = Fingerprint(authKey);
    const std::shared_lock lock(m_Lock);
    const auto known = m_Fingerprints.find(member);
    return known != m_Fingerprints.end() && IsSameHash(offered, known->second);
}

void ProvedSessions::Remember(int64_t member, std::string fingerprint) {
    if (member <= 0) return;
    const std::unique_lock lock(m_Lock);
    if (m_Fingerprints.size() >= kMostMembers && !m_Fingerprints.contains(member)) {
        m_Fingerprints.erase(m_Fingerprints.begin());
    }
    m_Fingerprints.insert_or_assign(member, std::move(fingerprint));
}

void ProvedSessions::ForgetAll() {
    const std::unique_lock lock(m_Lock);
    m_Fingerprints.clear();
}

}  // namespace server
