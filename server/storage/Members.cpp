#include "server/storage/Members.h"

#include "server/storage/Database.h"
#include "server/storage/ProvedSessions.h"
#include "server/storage/Secrets.h"

namespace server {
namespace {

std::string FirstText(Database::Statement rows) {
    return rows.executeStep() ? rows.getColumn(0).getString() : "";
}

constexpr const char* kSessionsOf = "SELECT session, ousted_session FROM members WHERE serial = ?";

Members::Session SessionOf(SQLite::Statement& row, const std::string& offered) {
    if (!row.executeStep()) return Members::Session::Unknown;
    if (offered == row.getColumn(0).getString()) return Members::Session::Current;
    return offered == row.getColumn(1).getString() ? Members::Session::Ousted : Members::Session::Unknown;
}

}  // namespace

int64_t Members::Add(const std::string& name) {
    m_Database.Execute("INSERT INTO members (name) VALUES (?)", name);
    return m_Database.Connection().getLastInsertRowid();
}

bool Members::Exists(int64_t member) {
    return m_Database.Query("SELECT 1 FROM members WHERE serial = ?", member).executeStep();
}

std::string Members::NameOf(int64_t member) {
    return FirstText(m_Database.Query("SELECT name FROM members WHERE serial = ?", member));
}

std::optional<Members::Credential> Members::FindCredential(const std::string& provider, const std::string& account) {
    auto row = m_Database.Query("SELECT member, password FROM credentials WHERE provider = ? AND account = ?", provider,
                                account);
    if (!row.executeStep()) return std::nullopt;
    return Credential{row.getColumn(0).getInt64(), row.getColumn(1).getString()};
}

void Members::AddCredential(const std::string& provider, const std::string& account, const Credential& credential) {
    m_Database.Execute("INSERT INTO credentials VALUES (?, ?, ?, ?)", provider, account, credential.m_nMember,
                       credential.m_strPasswordHash);
}

std::string Members::AddDeviceToken(const std::string& provider, const std::string& account, int64_t now) {
    std::string token = RandomKey(kDeviceTokenBytes);
    const std::string fingerprint = Fingerprint(token);
    m_Database.Execute("INSERT INTO device_tokens VALUES (?, ?, ?, ?)", fingerprint, provider, account, now);
    // Before the commit, as a session's key is: should the turn be undone, the token is never handed out, and its mark
    // only ever sorts a sign-in that brings it.
    if (m_Proved) m_Proved->RememberDevice(provider, account, fingerprint);
    m_Database.Execute(
        "DELETE FROM device_tokens WHERE provider = ?1 AND account = ?2 AND fingerprint NOT IN "
        "(SELECT fingerprint FROM device_tokens WHERE provider = ?1 AND account = ?2 ORDER BY made DESC, rowid DESC "
        "LIMIT ?3)",
        provider, account, kDevicesPerAccount);
    return token;
}

bool Members::HoldsDeviceToken(const std::string& provider, const std::string& account, const std::string& token,
                               int64_t now) {
    const std::string fingerprint = Fingerprint(token);
    const bool isHeld = m_Database
                            .Query("SELECT 1 FROM device_tokens WHERE fingerprint = ? AND provider = ? AND account = ?",
                                   fingerprint, provider, account)
                            .executeStep();
    if (!isHeld) return false;
    // `made` is when the device last came, so that a device in use outlasts newer ones that stopped coming, and a
    // restart remembers first those that came latest.
    m_Database.Execute("UPDATE device_tokens SET made = max(made, ?) WHERE fingerprint = ?", now, fingerprint);
    if (m_Proved) m_Proved->RememberDevice(provider, account, fingerprint);
    return true;
}

void Members::RecallDeviceTokens() {
    if (!m_Proved) return;
    // Those that came longest ago first, so that, should there be more than it keeps, the table forgets them.
    auto rows = m_Database.Query("SELECT provider, account, fingerprint FROM device_tokens ORDER BY made, rowid");
    while (rows.executeStep()) {
        m_Proved->RememberDevice(rows.getColumn(0).getString(), rows.getColumn(1).getString(),
                                 rows.getColumn(2).getString());
    }
}

std::string Members::AccountOf(int64_t member, const std::string& provider) {
    return FirstText(
        m_Database.Query("SELECT account FROM credentials WHERE member = ? AND provider = ?", member, provider));
}

std::string Members::OpenSession(int64_t member) {
    std::string authKey = RandomKey();
    std::string fingerprint = Fingerprint(authKey);
    m_Database.Execute("UPDATE members SET ousted_session = session, session = ? WHERE serial = ?", fingerprint,
                       member);
    // Before the commit: should the turn be undone, the key is never handed out, and the member's earlier one, still
    // good, waits in the open lane until it is proved again.
    if (m_Proved) m_Proved->Remember(member, std::move(fingerprint));
    return authKey;
}

Members::Session Members::CheckSession(int64_t member, const std::string& authKey) {
    std::string offered = Fingerprint(authKey);
    Database::Statement row = m_Database.Query(kSessionsOf, member);
    const Session session = SessionOf(row, offered);
    if (session == Session::Current && m_Proved) m_Proved->Remember(member, std::move(offered));
    return session;
}

Members::Session Members::CheckSession(SQLite::Database& connection, int64_t member, const std::string& authKey) {
    SQLite::Statement row(connection, kSessionsOf);
    row.bind(1, member);
    return SessionOf(row, Fingerprint(authKey));
}

void Members::EndAllSessions() {
    m_Database.Execute("UPDATE members SET session = '', ousted_session = ''");
    if (m_Proved) m_Proved->ForgetAll();
}

bool Members::ClaimPlayerName(int64_t member, const std::string& name) {
    if (m_Database.Query("SELECT 1 FROM player_names WHERE name = ? AND member != ?", name, member).executeStep()) {
        return false;
    }
    m_Database.Execute("INSERT OR REPLACE INTO player_names VALUES (?, ?)", name, member);
    return true;
}

}  // namespace server
