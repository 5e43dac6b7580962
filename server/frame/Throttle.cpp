#include "server/frame/Throttle.h"

#include <algorithm>

namespace server {
namespace {

constexpr int64_t kAccountsWindowSeconds = 3600;
constexpr int64_t kReportsWindowSeconds = 60;
constexpr int kMostCounted = 1'000'000;
// Those whose time has passed are dropped whenever a table has doubled since the last time, so that a flood of
// addresses or names costs memory only while it is remembered anyway.
constexpr size_t kFirstSweep = 1024;

template <class Table, class HasPassed>
void Sweep(Table& table, size_t& sweepAt, const HasPassed& hasPassed) {
    if (table.size() < std::max(sweepAt, kFirstSweep)) return;
    std::erase_if(table, [&](const auto& entry) { return hasPassed(entry.second); });
    sweepAt = 2 * table.size();
}

}  // namespace

int64_t Throttle::WaitForPassword(const std::string& key, int freeTries, int64_t now,
                                  const SignInLimits& limits) const {
    const auto found = m_WrongPasswords.find(key);
    if (found == m_WrongPasswords.end()) return 0;
    const WrongPasswords& wrong = found->second;
    const int64_t since = now - wrong.m_nLast;
    if (wrong.m_nCount < freeTries || since >= limits.m_nForgetSeconds) return 0;
    const int doublings = std::min(wrong.m_nCount - freeTries, 30);
    const int64_t wait =
        std::min<int64_t>(int64_t{limits.m_nFirstWaitSeconds} << doublings, limits.m_nLongestWaitSeconds);
    return std::max<int64_t>(wait - since, 0);
}

void Throttle::CountWrongPassword(const std::string& key, int64_t now, const SignInLimits& limits) {
    WrongPasswords& wrong = m_WrongPasswords[key];
    if (now - wrong.m_nLast >= limits.m_nForgetSeconds) wrong.m_nCount = 0;
    wrong.m_nCount = std::min(wrong.m_nCount + 1, kMostCounted);
    wrong.m_nLast = now;
    Sweep(m_WrongPasswords, m_nSweepPasswordsAt,
          [&](const WrongPasswords& entry) { return now - entry.m_nLast >= limits.m_nForgetSeconds; });
}

void Throttle::ForgetWrongPasswords(const std::string& key) {
    m_WrongPasswords.erase(key);
}

int64_t Throttle::WaitForAccount(const std::string& address, int64_t now, const SignInLimits& limits) const {
    const auto found = m_Accounts.find(address);
    if (found == m_Accounts.end() || found->second.m_nCount < limits.m_nAccountsPerHour) return 0;
    return std::max<int64_t>(found->second.m_nSince + kAccountsWindowSeconds - now, 0);
}

void Throttle::CountAccount(const std::string& address, int64_t now) {
    Accounts& made = m_Accounts[address];
    if (now - made.m_nSince >= kAccountsWindowSeconds) made = {.m_nSince = now, .m_nCount = 0};
    ++made.m_nCount;
    Sweep(m_Accounts, m_nSweepAccountsAt,
          [&](const Accounts& entry) { return now - entry.m_nSince >= kAccountsWindowSeconds; });
}

int Throttle::CountReport(int64_t now) {
    if (now - m_nReportsSince >= kReportsWindowSeconds) {
        m_nReportsSince = now;
        m_nReports = 0;
    }
    m_nReports = std::min(m_nReports + 1, kMostCounted);
    return m_nReports;
}

}  // namespace server
