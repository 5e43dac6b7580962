#pragma once

#include "data/services/CrashServices.h"

/// Notes how far the battle has come, for the next crash report.
inline void Trace(const Text& mark) {
    CrashServices::Get().SetLastLog(mark);
}
