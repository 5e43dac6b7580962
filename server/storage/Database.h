#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/VariadicBind.h>
#include <memory>
#include <string>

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

    /// A statement to step through with `executeStep`.
    template <class... Values>
    SQLite::Statement Query(const char* sql, const Values&... values) {
        SQLite::Statement statement(m_Connection, sql);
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
    SQLite::Database m_Connection;
    std::unique_ptr<LogFlusher> m_hFlusher;
};

}  // namespace server
