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
#include <utility>
#include <vector>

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

// Which devices may sign in to an account without its password; schema 2 had none. A token goes with its credential.
// `made` is when the device last came with its token, or was given it.
constexpr const char* kDeviceTokens = R"(
    CREATE TABLE device_tokens (
        fingerprint TEXT PRIMARY KEY,
        provider TEXT NOT NULL,
        account TEXT NOT NULL,
        made INTEGER NOT NULL,
        FOREIGN KEY (provider, account) REFERENCES credentials ON DELETE CASCADE
    );
    CREATE INDEX account_devices ON device_tokens (provider, account, made);
)";

bool IsBlank(SQLite::Database& connection) {
    return connection.execAndGet("SELECT count(*) FROM sqlite_schema").getInt() == 0;
}

/// What SQLite's failure says of the file, in the disk's own words when it has run out of room.
std::string Describe(const SQLite::Exception& error, const std::optional<SQLite::Database>& connection,
                     const char* otherwise) {
    // SQLite calls a full disk by its name only where it writes pages; where it grows a file it says "disk I/O error".
    int cause = connection ? sqlite3_system_errno(connection->getHandle()) : 0;
    if (error.getErrorCode() == SQLITE_FULL) cause = ENOSPC;
    if (cause == ENOSPC || cause == EDQUOT || cause == EFBIG) {
        return fmt::format("cannot be written, as its disk has no room for it ({})", std::strerror(cause));
    }
    return fmt::format("{} ({})", otherwise, error.what());
}

/// What is wrong with an existing file, or nothing. It is opened read-only, so that looking cannot harm it.
std::string FindFault(const std::string& path) {
    std::optional<SQLite::Database> connection;
    try {
        connection.emplace(path, SQLite::OPEN_READONLY, kBusyTimeoutMs);
        if (IsBlank(*connection)) return "";
        if (connection->execAndGet("PRAGMA application_id").getInt() != kApplicationId)
            return "is not a Rollcall database";
        if (const int version = connection->execAndGet("PRAGMA user_version").getInt();
            version > Database::kSchemaVersion)
            return fmt::format("was made by a newer Rollcall (schema {}; this one knows {})", version,
                               Database::kSchemaVersion);
        if (connection->execAndGet("PRAGMA quick_check(1)").getString() != "ok") return "is damaged";
        return "";
    } catch (const SQLite::Exception& error) {
        return Describe(error, connection, "is damaged or unreadable");
    }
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

/// Why the database's file, its log or its readers' marks cannot be written, or nothing. They are judged before SQLite
/// opens anything: even a look makes the marks, as unwritable as the file it looked at, and the next start could not
/// write them either. The kernel judges, for the server's own rights, so the superuser and read-only mounts count.
std::string FindFileFault(const std::string& path) {
    struct Side {
        const char* m_strSuffix;
        const char* m_strFault;
    };
    static constexpr Side kSides[] = {
        {"", "is write-protected ({1})"},
        {"-wal",
         "cannot be written, as its log {0} is write-protected ({1}). Make that file writable; it holds the "
         "latest changes, so do not delete it"},
        {"-shm",
         "cannot be written, as its readers' marks {0} are write-protected ({1}). Make that file writable, or "
         "delete it while no server has the database open"},
    };
    for (const Side& side : kSides) {
        const std::string file = path + side.m_strSuffix;
        if (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0 || errno == ENOENT) continue;
        return fmt::format(fmt::runtime(side.m_strFault), file, std::strerror(errno));
    }
    return "";
}

void CreateOrUpgradeSchema(SQLite::Database& connection) {
    SQLite::Transaction transaction(connection, SQLite::TransactionBehavior::IMMEDIATE);
    if (IsBlank(connection)) {
        connection.exec(kSchema);
        connection.exec(kDeviceTokens);
    } else if (const int version = connection.execAndGet("PRAGMA user_version").getInt(); version < 3) {
        if (version == 1) connection.exec(kFromSchema1);
        connection.exec(kDeviceTokens);
    } else {
        return;
    }
    connection.exec(
        fmt::format("PRAGMA application_id = {}; PRAGMA user_version = {}", kApplicationId, Database::kSchemaVersion));
    transaction.commit();
}

void Prepare(SQLite::Database& connection) {
    // With a write-ahead log a commit outlives the process without waiting for the disk.
    connection.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
    connection.exec(fmt::format("PRAGMA wal_autocheckpoint = {}", kLongestLogPages));
    CreateOrUpgradeSchema(connection);
}

/// The files that an attempt to open the database may make, and whether each was there before it. An attempt that
/// fails removes those it made, so that its refusal leaves the folder as it was: a look at the file makes its log and
/// its readers' marks, even on a full disk, and a new file that could not be set up holds nothing.
class MadeFiles {
public:
    explicit MadeFiles(const std::string& path) {
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::error_code unknown;
            const std::string file = path + suffix;
            if (!std::filesystem::exists(file, unknown) && !unknown) m_Absent.push_back(file);
        }
    }
    /// Once nothing has them open.
    void Remove() const {
        for (const std::string& file : m_Absent) {
            std::error_code ignored;
            std::filesystem::remove(file, ignored);
        }
    }

private:
    std::vector<std::string> m_Absent;
};

SQLite::Database Open(const std::string& path) {
    const auto refuse = [&path](const std::string& fault) {
        return std::runtime_error(fmt::format("the database {} {}; it was left untouched", path, fault));
    };
    std::error_code unknown;
    if (std::filesystem::is_directory(path, unknown)) {
        throw std::runtime_error(
            fmt::format("the database {0} is a folder, not a file; name a file in it, such as {0}/server.db", path));
    }
    for (const auto& find : {&FindFolderFault, &FindFileFault}) {
        if (const std::string fault = find(path); !fault.empty()) throw refuse(fault);
    }
    const MadeFiles made(path);
    if (std::filesystem::exists(path)) {
        if (const std::string fault = FindFault(path); !fault.empty()) {
            made.Remove();
            throw refuse(fault);
        }
    }
    std::optional<SQLite::Database> connection;
    try {
        connection.emplace(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs);
        // SQLite opens a write-protected file for reading only, and would refuse each write later.
        if (sqlite3_db_readonly(connection->getHandle(), "main") == 1) throw refuse("is write-protected");
        Prepare(*connection);
    } catch (const SQLite::Exception& error) {
        const std::string fault = Describe(error, connection, "cannot be opened");
        // Nothing was committed, so what this attempt made holds nothing.
        connection.reset();
        made.Remove();
        throw std::runtime_error(
            fmt::format("the database {} {}; {}", path, fault,
                        std::filesystem::exists(path) ? "it was left as it was" : "no file was left behind"));
    }
    return std::move(*connection);
}

}  // namespace

Database::Database(const std::string& path) : m_Connection(Open(path)) {
    m_hFlusher = std::make_unique<LogFlusher>(path);
}

Database::~Database() = default;

namespace {

SQLite::Statement Prepared(Database& home, std::mutex& lock,
                           std::unordered_map<std::string, std::vector<SQLite::Statement>>& kept, const char* sql) {
    {
        const std::lock_guard guard(lock);
        const auto found = kept.find(sql);
        if (found != kept.end() && !found->second.empty()) {
            SQLite::Statement statement = std::move(found->second.back());
            found->second.pop_back();
            return statement;
        }
    }
    return SQLite::Statement(home.Connection(), sql);
}

}  // namespace

Database::Statement::Statement(Database& home, const char* sql)
    : SQLite::Statement(Prepared(home, home.m_KeptLock, home.m_Kept, sql)), m_pHome(&home) {}

Database::Statement::Statement(Statement&& other) noexcept
    : SQLite::Statement(std::move(other)), m_pHome(std::exchange(other.m_pHome, nullptr)) {}

Database::Statement::~Statement() {
    // One whose statement went to another, as to a plain statement, has nothing to keep.
    if (!m_pHome || getQuery().empty() || tryReset() != SQLITE_OK) return;
    try {
        clearBindings();
    } catch (const SQLite::Exception&) {
        return;
    }
    const std::lock_guard guard(m_pHome->m_KeptLock);
    std::vector<SQLite::Statement>& kept = m_pHome->m_Kept[getQuery()];
    if (kept.size() < kKeptForAText) kept.push_back(std::move(static_cast<SQLite::Statement&>(*this)));
}

}  // namespace server
