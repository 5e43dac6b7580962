#pragma once

#include <functional>

using Action = std::function<void()>;

/// Calls a callback if there is one. It is taken by value, so it may replace or clear itself while it runs.
template <typename... Parameters, typename... Args>
// NOLINTNEXTLINE(performance-unnecessary-value-param): the copy is what lets it replace itself.
void Invoke(std::function<void(Parameters...)> callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

/// Logs the exception being handled as an error.
void LogCurrentException();

/// Runs one callback of the frame loop: a slip inside costs the player one action, not the game.
template <typename Callback>
void Shielded(Callback&& callback) {
    try {
        callback();
    } catch (...) {
        LogCurrentException();
    }
}
