#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <thread>

/// The program's log; any thread may write to it.
namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, const std::string& message);

/// Lines below this level still reach listeners but are not printed.
void SetPrintedLevel(Level level);

template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Hears every line for as long as it lives.
class Listener {
public:
    using Callback = std::function<void(Level, const std::string&)>;
    enum class Threads { Own, All };

    explicit Listener(Callback callback, Threads threads = Threads::Own);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

private:
    friend void Write(Level level, const std::string& message);

    Callback m_hCallback;
    Threads m_nThreads;
    std::thread::id m_hOwnThread = std::this_thread::get_id();
};

}  // namespace Log
