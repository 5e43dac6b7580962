#pragma once

#include "engine/core/Color.h"

/// Two colours that blend from top to bottom.
struct Gradient {
    Color top;
    Color bottom;

    bool operator==(const Gradient&) const = default;
};
