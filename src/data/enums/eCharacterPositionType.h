#pragma once

/// The rank in which a character stands.
enum class eCharacterPositionType {
    None = 0,
    Front = 1,
    Middle = 2,
    Back = 3,
};
