#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "server/frame/Configuration.h"

namespace server {

/// Who has lately guessed wrong, who has made accounts, and how many crash reports have been logged. It is kept in
/// memory only, behind the game's one lock, and a restart forgets it: that gives a guesser no more than a few minutes'
/// wait would. It holds no owner out who signs in with their device's token, which the database keeps.
class Throttle {
public:
    /// Seconds until a password from whoever `key` names is heard again; 0 when it may be tried now.
    int64_t WaitForPassword(const std::string& key, int freeTries, int64_t now, const SignInLimits& limits) const;
    void CountWrongPassword(const std::string& key, int64_t now, const SignInLimits& limits);
    void ForgetWrongPasswords(const std::string& key);

    /// Seconds until the address may make another account; 0 when it may now.
    int64_t WaitForAccount(const std::string& address, int64_t now, const SignInLimits& limits) const;
    void CountAccount(const std::string& address, int64_t now);

    /// Counts a crash report, and returns how many have come in its minute, itself included.
    int CountReport(int64_t now);

private:
    struct WrongPasswords {
        int m_nCount = 0;
        int64_t m_nLast = 0;
    };
    struct Accounts {
        int64_t m_nSince = 0;
        int m_nCount = 0;
    };

    std::unordered_map<std::string, WrongPasswords> m_WrongPasswords;
    std::unordered_map<std::string, Accounts> m_Accounts;
    int64_t m_nReportsSince = 0;
    int m_nReports = 0;
    size_t m_nSweepPasswordsAt = 0;
    size_t m_nSweepAccountsAt = 0;
};

}  // namespace server
