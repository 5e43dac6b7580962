#pragma once

/// What the player chose on the victory or defeat window.
enum class eGameResultWindow_Result {
    None = 0,
    Return = 1,
    Continue = 2,
    Retry = 3,
};
