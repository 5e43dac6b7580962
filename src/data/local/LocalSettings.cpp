/*
 * Removes read marks that have expired or whose mail or notice is given, and has the matching
 * badge checked after each sweep.
 */
#include "data/local/LocalSettings.h"

#include "data/TimeManager.h"
#include "data/Util.h"
#include "data/services/ShellServices.h"

namespace {

bool HasPassed(const Text& time) {
    // A time that is no number reads as -1 and so counts as passed.
    return Util::ToLong(time, -1) < TimeManager::GetCurrentTimestamp();
}

}  // namespace

void LocalSettings::CleanExpireMailRead(int64_t mailSid, int noticeSid) {
    std::erase_if(READ_MAIL,
                  [&](const auto& mark) { return HasPassed(mark.expire) || mark.Marks(mailSid, noticeSid); });
    ShellServices::Get().CheckMailBadge();
}

void LocalSettings::CleanExpireEventRead() {
    std::erase_if(READ_EVENT, [](const auto& mark) { return HasPassed(mark.expire); });
    ShellServices::Get().CheckEventBadge();
}
