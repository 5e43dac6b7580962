#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace SQLite {
class Database;
}

namespace server {

class Database;
class ProvedSessions;

/// Who has an account, how they prove it, and who is signed in. A member and their player share one serial.
class Members {
public:
    /// One way into an account.
    struct Credential {
        int64_t m_nMember = 0;
        std::string m_strPasswordHash;
    };

    enum class Session { Current, Ousted, Unknown };

    /// 256 bits: as hard to guess as any key the server makes, so one quick fingerprint is check enough.
    static constexpr size_t kDeviceTokenBytes = 32;
    /// A player's phones, tablets and computers. A device whose token has been dropped signs in with its password
    /// again.
    static constexpr int kDevicesPerAccount = 8;

    /// `proved`, when given, hears of each session opened, proved or ended here, and of each device's token given out
    /// or proved, so that the lanes may find them.
    explicit Members(Database& database, ProvedSessions* proved = nullptr) : m_Database(database), m_Proved(proved) {}

    int64_t Add(const std::string& name);
    bool Exists(int64_t member);
    std::string NameOf(int64_t member);

    std::optional<Credential> FindCredential(const std::string& provider, const std::string& account);
    void AddCredential(const std::string& provider, const std::string& account, const Credential& credential);
    /// A fresh token that lets a device into the account without its password. Only its fingerprint is kept, and only
    /// those of an account's few devices that came latest.
    std::string AddDeviceToken(const std::string& provider, const std::string& account, int64_t now);
    /// Whether a device of the account holds the token; one that does is marked as come at `now`.
    bool HoldsDeviceToken(const std::string& provider, const std::string& account, const std::string& token,
                          int64_t now);
    /// Tells `proved` of every device's token on record, as a server that starts knows none.
    void RecallDeviceTokens();
    /// The member's id with this provider; empty when they have none.
    std::string AccountOf(int64_t member, const std::string& provider);

    /// Returns the new auth key, and ends the session before it.
    std::string OpenSession(int64_t member);
    Session CheckSession(int64_t member, const std::string& authKey);
    /// The same on a connection of the caller's, which sees what was last committed.
    static Session CheckSession(SQLite::Database& connection, int64_t member, const std::string& authKey);
    void EndAllSessions();

    /// False when another player has that name. The member's old name becomes free.
    bool ClaimPlayerName(int64_t member, const std::string& name);

private:
    Database& m_Database;
    ProvedSessions* m_Proved;
};

}  // namespace server
