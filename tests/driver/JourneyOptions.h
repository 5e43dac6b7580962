#pragma once

#include <cstdint>
#include <string>

/// The driver's command line.
struct JourneyOptions {
    static constexpr const char* kScriptLanguage = "English";

    std::string file;
    int width = 480;
    int height = 854;
    std::string language = kScriptLanguage;
    uint64_t seed = 1;
    /// Where pictures go; empty takes none.
    std::string shots;
    /// Empty means a server of the journey's own.
    std::string server;
    int monkeySteps = 0;
    /// The monkey's steps lose about one reply in ten.
    bool lossy = false;
    /// The monkey's steps spoil about one reply in five.
    bool spoiled = false;
    bool stay = false;
};
