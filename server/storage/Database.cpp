#include "server/storage/Database.h"

#include <SQLiteCpp/Transaction.h>
#include <fmt/format.h>
#include <filesystem>
#include <stdexcept>

#include "server/storage/LogFlusher.h"

namespace server {
namespace {

constexpr int kApplicationId = 0x526f6c6c;  // "Roll"
constexpr int kBusyTimeoutMs = 5000;
// 64 MB. Only requests without a pause let the log grow so long that a commit has to flush it.
constexpr int kLongestLogPages = 16384;

constexpr const char* kSchema = R"(
    CREATE TABLE members (
        serial INTEGER PRIMARY KEY,
        name TEXT NOT NULL,
        session TEXT NOT NULL DEFAULT '',
        ousted_session TEXT NOT NULL DEFAULT ''
    );
    CREATE TABLE credentials (
        provider TEXT NOT NULL,
        account TEXT NOT NULL,
        member INTEGER NOT NULL REFERENCES members,
        password TEXT NOT NULL,
        PRIMARY KEY (provider, account),
        UNIQUE (member, provider)
    );
    CREATE TABLE player_names (
        name TEXT PRIMARY KEY COLLATE NOCASE,
        member INTEGER NOT NULL UNIQUE REFERENCES members
    );
    CREATE TABLE documents (
        name TEXT NOT NULL,
        key INTEGER NOT NULL,
        body TEXT NOT NULL,
        PRIMARY KEY (name, key)
    );
    CREATE TABLE replies (
        id INTEGER PRIMARY KEY,
        member INTEGER NOT NULL,
        fingerprint TEXT NOT NULL,
        body TEXT,
        UNIQUE (member, fingerprint)
    );
    CREATE INDEX kept_replies ON replies (member, id) WHERE body IS NOT NULL;
)";

bool IsBlank(SQLite::Database& connection) {
    return connection.execAndGet("SELECT count(*) FROM sqlite_schema").getInt() == 0;
}

/// What is wrong with an existing file, or nothing. It is opened read-only, so that looking cannot harm it.
std::string FindFault(const std::string& path) try {
    SQLite::Database connection(path, SQLite::OPEN_READONLY, kBusyTimeoutMs);
    if (IsBlank(connection)) return "";
    if (connection.execAndGet("PRAGMA application_id").getInt() != kApplicationId) return "is not a Rollcall database";
    if (const int version = connection.execAndGet("PRAGMA user_version").getInt(); version > Database::kSchemaVersion)
        return fmt::format("was made by a newer Rollcall (schema {}; this one knows {})", version,
                           Database::kSchemaVersion);
    if (connection.execAndGet("PRAGMA quick_check(1)").getString() != "ok") return "is damaged";
    return "";
} catch (const SQLite::Exception& error) {
    return fmt::format("is damaged or unreadable ({})", error.what());
}

SQLite::Database Open(const std::string& path) {
    if (std::filesystem::exists(path)) {
        if (const std::string fault = FindFault(path); !fault.empty())
            throw std::runtime_error(fmt::format("the database {} {}; it was left untouched", path, fault));
    }
    try {
        return SQLite::Database(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs);
    } catch (const SQLite::Exception& error) {
        throw std::runtime_error(fmt::format("the database {} cannot be opened ({})", path, error.what()));
    }
}

void CreateSchemaIfBlank(SQLite::Database& connection) {
    SQLite::Transaction transaction(connection, SQLite::TransactionBehavior::IMMEDIATE);
    if (!IsBlank(connection)) return;
    connection.exec(kSchema);
    connection.exec(
        fmt::format("PRAGMA application_id = {}; PRAGMA user_version = {}", kApplicationId, Database::kSchemaVersion));
    transaction.commit();
}

}  // namespace

Database::Database(const std::string& path) : m_Connection(Open(path)) {
    // With a write-ahead log a commit outlives the process without waiting for the disk.
    m_Connection.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
    m_Connection.exec(fmt::format("PRAGMA wal_autocheckpoint = {}", kLongestLogPages));
    CreateSchemaIfBlank(m_Connection);
    m_hFlusher = std::make_unique<LogFlusher>(path);
}

Database::~Database() = default;

}  // namespace server
