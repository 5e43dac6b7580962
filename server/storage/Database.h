#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/VariadicBind.h>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace server {

class LogFlusher;

/// The server's SQLite file. Statements are literals and values are always bound, never spliced in.
class Database {
public:
    static constexpr int kSchemaVersion = 3;

    /// Creates the file when it is absent, and brings an older one up to date. Throws, leaving it as it is, when it is
    /// damaged, foreign, newer or cannot be written.
    explicit Database(const std::string& path);
    ~Database();

    /// A statement prepared once for its text, and kept for the next that has the same text once it goes, reset and
    /// with its values cleared: preparing each anew took a seventh of a request's turn.
    class Statement : public SQLite::Statement {
    public:
        Statement(Database& home, const char* sql);
        Statement(Statement&& other) noexcept;
        Statement& operator=(Statement&&) = delete;
        ~Statement();

    private:
        Database* m_pHome;
    };

    /// A statement to step through with `executeStep`.
    template <class... Values>
    Statement Query(const char* sql, const Values&... values) {
        Statement statement(*this, sql);
        if constexpr (sizeof...(values) > 0) SQLite::bind(statement, values...);
        return statement;
    }

    /// Returns the number of rows changed.
    template <class... Values>
    int Execute(const char* sql, const Values&... values) {
        return Query(sql, values...).exec();
    }

    SQLite::Database& Connection() { return m_Connection; }

private:
    /// A few kept for each text at most, as that many are in use at once only while one is stepped through and another
    /// alike is asked for meanwhile.
    static constexpr size_t kKeptForAText = 4;

    SQLite::Database m_Connection;
    std::unique_ptr<LogFlusher> m_hFlusher;
    /// Closed before the connection.
    std::mutex m_KeptLock;
    std::unordered_map<std::string, std::vector<SQLite::Statement>> m_Kept;
};

}  // namespace server
