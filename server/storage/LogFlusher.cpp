#include "server/storage/LogFlusher.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "engine/core/Log.h"

namespace server {
namespace {

constexpr std::chrono::seconds kInterval{1};

}  // namespace

LogFlusher::LogFlusher(const std::string& databasePath)
    : m_Connection(databasePath, SQLite::OPEN_READWRITE),
      m_Thread([this](const std::stop_token& stop) { FlushUntil(stop); }) {}

void LogFlusher::FlushUntil(const std::stop_token& stop) try {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any alarm;
    while (!alarm.wait_for(lock, stop, kInterval, [&stop] { return stop.stop_requested(); })) {
        // A passive checkpoint never holds up a writer.
        m_Connection.exec("PRAGMA wal_checkpoint(PASSIVE)");
    }
} catch (const SQLite::Exception& error) {
    Log::Warning("The database's log is now flushed only when it is full: {}", error.what());
}

}  // namespace server
