#include "server/storage/LogFlusher.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>

#include "engine/core/Log.h"

namespace server {
namespace {

constexpr std::chrono::seconds kInterval{1};

}  // namespace

LogFlusher::LogFlusher(const std::string& databasePath)
    : m_Connection(databasePath, SQLite::OPEN_READWRITE),
      m_Thread([this](const std::stop_token& stop) { FlushUntil(stop); }) {}

// A full disk or a file that cannot be written for a while must not end the flushing for good: each round tries again,
// and until one works the log only grows, while every commit is still safe in it.
void LogFlusher::FlushUntil(const std::stop_token& stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any alarm;
    bool failing = false;
    while (!alarm.wait_for(lock, stop, kInterval, [&stop] { return stop.stop_requested(); })) {
        try {
            // A passive checkpoint never holds up a writer.
            m_Connection.exec("PRAGMA wal_checkpoint(PASSIVE)");
            if (std::exchange(failing, false)) Log::Info("The database's log is flushed into its file again");
        } catch (const SQLite::Exception& error) {
            if (!std::exchange(failing, true)) {
                Log::Warning("The database's log cannot be flushed into its file, and grows until it can: {}",
                             error.what());
            }
        }
    }
}

}  // namespace server
