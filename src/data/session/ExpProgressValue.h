#pragma once

/// The player's experience within the current level.
struct ExpProgressValue {
    float fRange = 0;
    float fValue = 0;
    /// In percent.
    float fProgress = 0;
};
