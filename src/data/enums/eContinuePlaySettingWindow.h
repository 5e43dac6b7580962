#pragma once

/// What follows a battle unasked: nothing, the same stage again, or the next stage.
enum class eContinuePlaySettingWindow {
    None = 0,
    Loop = 1,
    Continue = 2,
};
