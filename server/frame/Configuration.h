#pragma once

#include <string>
#include <vector>

#include "data/records/mail/CEventData.h"
#include "data/records/player/CConfigInfoResult_Data.h"

namespace server {

/// How this server is run.
struct Configuration {
    Configuration();

    bool IsUnderMaintenance() const;

    /// The limits and switches that every client is told; the server's rules read them here too.
    CConfigInfoResult_Data m_Published;
    /// Events besides those of the features' own calendars; they come first.
    std::vector<Shared<CEventData>> m_Events;
    /// Off, there are no notices and only the standing event, which changes no price or reward.
    bool m_bRunsCalendar = true;
    /// When it is not empty, the table download sends this in place of the built-in tables.
    std::string m_strTableBundle;
    std::string m_strReplySalt;
    std::string m_strAesKey;
    int m_nPasswordRounds = 210'000;
};

}  // namespace server
