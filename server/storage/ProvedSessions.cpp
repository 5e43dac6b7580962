#include "server/storage/ProvedSessions.h"

#include <algorithm>
#include <mutex>

#include "server/storage/Members.h"
#include "server/storage/Secrets.h"

namespace server {

bool ProvedSessions::Knows(int64_t member, std::string_view authKey) const {
    if (member <= 0 || authKey.empty()) return false;
    // Hashed outside the lock, so that readers and writers hold it only for a look-up.
    const std::string offered = Fingerprint(authKey);
    const std::shared_lock lock(m_Lock);
    const std::string* known = m_Fingerprints.Find(member);
    return known && IsSameHash(offered, *known);
}

void ProvedSessions::Remember(int64_t member, std::string fingerprint) {
    if (member <= 0) return;
    const std::unique_lock lock(m_Lock);
    m_Fingerprints.Touch(member) = std::move(fingerprint);
}

void ProvedSessions::ForgetAll() {
    const std::unique_lock lock(m_Lock);
    m_Fingerprints.Clear();
}

bool ProvedSessions::KnowsDevice(std::string_view provider, std::string_view account, std::string_view token) const {
    // Any other length is none that the server gave, and is not worth hashing: a form may bring a long one.
    if (token.size() != 2 * Members::kDeviceTokenBytes) return false;
    const Mark offered = MarkOf(Fingerprint(token));
    const std::string owner = DeviceOwner(provider, account);
    const std::shared_lock lock(m_Lock);
    const std::vector<Mark>* devices = m_Devices.Find(owner);
    if (!devices) return false;
    bool isKnown = false;
    for (const Mark& mark : *devices) {
        isKnown |= IsSameHash({offered.data(), offered.size()}, {mark.data(), mark.size()});
    }
    return isKnown;
}

void ProvedSessions::RememberDevice(std::string_view provider, std::string_view account, std::string_view fingerprint) {
    const Mark mark = MarkOf(fingerprint);
    const std::string owner = DeviceOwner(provider, account);
    const std::unique_lock lock(m_Lock);
    std::vector<Mark>& marks = m_Devices.Touch(owner);
    if (std::ranges::find(marks, mark) != marks.end()) return;
    if (marks.size() >= static_cast<size_t>(Members::kDevicesPerAccount)) marks.erase(marks.begin());
    marks.push_back(mark);
}

std::string ProvedSessions::DeviceOwner(std::string_view provider, std::string_view account) {
    // No provider's name has a line break, so the account's id after it may have anything.
    std::string owner(provider);
    owner += '\n';
    owner += account;
    return owner;
}

ProvedSessions::Mark ProvedSessions::MarkOf(std::string_view fingerprint) {
    Mark mark{};
    std::copy_n(fingerprint.begin(), std::min(fingerprint.size(), mark.size()), mark.begin());
    return mark;
}

}  // namespace server
