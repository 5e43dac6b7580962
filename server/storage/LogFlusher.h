#pragma once

#include <SQLiteCpp/Database.h>
#include <string>
#include <thread>

namespace server {

/// Moves the write-ahead log into the database file from a thread of its own. That waits for the disk, and SQLite would
/// otherwise do it in the middle of some request's commit.
class LogFlusher {
public:
    explicit LogFlusher(const std::string& databasePath);

private:
    void FlushUntil(const std::stop_token& stop);

    SQLite::Database m_Connection;
    std::jthread m_Thread;
};

}  // namespace server
