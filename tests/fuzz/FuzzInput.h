#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/system/Files.h"
#include "tests/support/engine/TempFolder.h"

/// libFuzzer's bytes: a few choices taken from the front, then the text that the target reads.
class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : m_strRest(reinterpret_cast<const char*>(data), size) {}

    /// 0 once the bytes have run out.
    uint8_t Choice() {
        if (m_strRest.empty()) return 0;
        const auto choice = static_cast<uint8_t>(m_strRest.front());
        m_strRest.remove_prefix(1);
        return choice;
    }

    std::string_view Rest() const { return m_strRest; }

private:
    std::string_view m_strRest;
};

/// A data folder of the fuzzer's own, and only errors printed, so that the log does not slow the run.
inline void PrepareFuzzing() {
    static const TempFolder folder;
    Files::UseDataFolder(folder.Path());
    Log::SetPrintedLevel(Log::Level::Error);
}

/// A slip that the frame loop caught costs the player only one action, but it is a fault all the same. Other errors
/// are what the game says of input that it cannot use, which is the point of the input. The line of a slip is written
/// while its exception is handled, which tells it from a line that merely starts with the same words.
inline void StopOnSlips() {
    static const Log::Listener listener([](Log::Level level, const std::string& line) {
        if (level != Log::Level::Error || !line.starts_with("Uncaught: ") || !std::current_exception()) return;
        fprintf(stderr, "%s\n", line.c_str());
        abort();
    });
}
