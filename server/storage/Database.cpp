#include "server/storage/Database.h"

#include <SQLiteCpp/Transaction.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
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
        sequence INTEGER,
        UNIQUE (member, fingerprint)
    );
    CREATE INDEX kept_replies ON replies (member, id) WHERE body IS NOT NULL;
)";

// Schema 1 kept every answered form's fingerprint, and the forms of those not signed in under member 0.
constexpr const char* kFromSchema1 = R"(
    ALTER TABLE replies ADD COLUMN sequence INTEGER;
    DELETE FROM replies WHERE member = 0;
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

/// Why the file's folder takes no new files, or nothing. SQLite keeps its log and the readers' marks in files beside
/// the database, and cannot even read it without them. A file is tried rather than the permissions judged, which the
/// superuser and read-only mounts make misleading.
std::string FindFolderFault(const std::string& path) {
    const std::filesystem::path file(path);
    const std::string trial = path + "-trial";
    const int made = ::open(trial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (made >= 0 && ::close(made) == 0 && ::unlink(trial.c_str()) == 0) return "";
    return fmt::format("cannot be written, as its folder {} takes no new files ({})",
                       file.has_parent_path() ? file.parent_path().string() : std::string("."), std::strerror(errno));
}

SQLite::Database Open(const std::string& path) {
    const auto refuse = [&path](const std::string& fault) {
        return std::runtime_error(fmt::format("the database {} {}; it was left untouched", path, fault));
    };
    if (const std::string fault = FindFolderFault(path); !fault.empty()) throw refuse(fault);
    if (std::filesystem::exists(path)) {
        if (const std::string fault = FindFault(path); !fault.empty()) throw refuse(fault);
    }
    std::optional<SQLite::Database> connection;
    try {
        connection.emplace(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs);
    } catch (const SQLite::Exception& error) {
        throw std::runtime_error(fmt::format("the database {} cannot be opened ({})", path, error.what()));
    }
    // SQLite opens a write-protected file for reading only, and would refuse each write later.
    if (sqlite3_db_readonly(connection->getHandle(), "main") == 1) throw refuse("is write-protected");
    return std::move(*connection);
}

void CreateOrUpgradeSchema(SQLite::Database& connection) {
    SQLite::Transaction transaction(connection, SQLite::TransactionBehavior::IMMEDIATE);
    if (IsBlank(connection)) {
        connection.exec(kSchema);
    } else if (connection.execAndGet("PRAGMA user_version").getInt() == 1) {
        connection.exec(kFromSchema1);
    } else {
        return;
    }
    connection.exec(
        fmt::format("PRAGMA application_id = {}; PRAGMA user_version = {}", kApplicationId, Database::kSchemaVersion));
    transaction.commit();
}

}  // namespace

Database::Database(const std::string& path) : m_Connection(Open(path)) {
    // With a write-ahead log a commit outlives the process without waiting for the disk.
    m_Connection.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
    m_Connection.exec(fmt::format("PRAGMA wal_autocheckpoint = {}", kLongestLogPages));
    CreateOrUpgradeSchema(m_Connection);
    m_hFlusher = std::make_unique<LogFlusher>(path);
}

Database::~Database() = default;

}  // namespace server
