#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/Routine.h"

/// One started routine, with the routines it awaits, and the moment at which it goes on.
struct RoutineRun {
    RoutineRun(RoutineName name, Routine routine);

    bool IsOver() const { return stopped || !root; }
    /// Runs to the next wait.
    void Resume();
    /// A routine that stops itself still runs on to its next wait.
    void Stop();

    RoutineName name;
    std::optional<Routine> root;
    Routine::Handle innermost;
    Wait::Kind waitKind = Wait::Kind::RealTime;
    double wakeTime = 0;
    int64_t waitFrame = 0;
    bool running = false;
    bool stopped = false;
};
