#pragma once

#include <string>
#include <vector>

#include "data/records/mail/CEventData.h"
#include "data/records/player/CConfigInfoResult_Data.h"

namespace server {

/// How dear guessing at passwords and making accounts are. The client's address counts as well as the account, though
/// players who share an address share its allowance.
struct SignInLimits {
    /// Wrong passwords that are heard at once, for one account and from one address. After those, each further try
    /// has to wait, and until it has waited it is refused unheard, even with the right password.
    int m_nFreeTriesPerAccount = 5;
    int m_nFreeTriesPerAddress = 20;
    /// The first wait, which doubles with each wrong password after it, up to the longest.
    int m_nFirstWaitSeconds = 2;
    int m_nLongestWaitSeconds = 300;
    /// An account or an address with no wrong password for this long starts afresh.
    int m_nForgetSeconds = 900;
    /// The accounts that one address may make in an hour, by registering or with a platform's first sign-in.
    int m_nAccountsPerHour = 20;
};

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
    SignInLimits m_SignIn;
};

}  // namespace server
