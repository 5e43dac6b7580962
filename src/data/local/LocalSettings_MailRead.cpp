/*
 * Matches a mark by either serial; requiring serials above 0 keeps an unset "0" or the fallback -1
 * from matching.
 */
#include "data/local/LocalSettings_MailRead.h"

#include "data/Util.h"

bool LocalSettings_MailRead::Marks(int64_t mailSid, int noticeSid) const {
    return (mailSid > 0 && Util::ToLong(midx, -1) == mailSid) || (noticeSid > 0 && Util::ToInt(nidx, -1) == noticeSid);
}
