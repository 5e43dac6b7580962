/*
 * Prints each message to stderr through spdlog and then passes it to the listeners, all under one
 * lock. Listeners join on construction and leave on destruction under the same lock, so no other
 * thread can remove one in the middle of a call.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>
#include <vector>

namespace Log {
namespace {

struct State {
    State() { printer.set_pattern("%T %^%l%$ %v"); }

    // Recursive because a callback that logs or creates a listener locks it again on the same
    // thread.
    std::recursive_mutex mutex;
    std::vector<Listener*> listeners;
    spdlog::logger printer{"rollcall", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
};

// Never destroyed, so that destructors of statics may still log.
State& TheState() {
    // Created on first use, so statics may also log while they are being constructed.
    static auto* state = new State;
    return *state;
}

spdlog::level::level_enum ToSpdlog(Level level) {
    if (level == Level::Info) return spdlog::level::info;
    return level == Level::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void Write(Level level, const std::string& message) {
    State& state = TheState();
    const std::lock_guard lock(state.mutex);
    state.printer.log(ToSpdlog(level), message);
    // By index: a listener may log, or add another listener.
    for (size_t i = 0; i < state.listeners.size(); ++i) {
        const Listener& listener = *state.listeners[i];
        // By default a listener hears only lines written on the thread that created it.
        if (listener.m_nThreads == Listener::Threads::All || listener.m_hOwnThread == std::this_thread::get_id()) {
            listener.m_hCallback(level, message);
        }
    }
}

void SetPrintedLevel(Level level) {
    TheState().printer.set_level(ToSpdlog(level));
}

Listener::Listener(Callback callback, Threads threads) : m_hCallback(std::move(callback)), m_nThreads(threads) {
    const std::lock_guard lock(TheState().mutex);
    TheState().listeners.push_back(this);
}

Listener::~Listener() {
    const std::lock_guard lock(TheState().mutex);
    std::erase(TheState().listeners, this);
}

}  // namespace Log
