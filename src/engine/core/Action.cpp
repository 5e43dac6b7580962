/*
 * Rethrows the current exception to reach its message, so call it inside a catch block.
 */
#include "engine/core/Action.h"

#include "engine/core/Log.h"

void LogCurrentException() {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error("Uncaught: {}", error.what());
    }
}
