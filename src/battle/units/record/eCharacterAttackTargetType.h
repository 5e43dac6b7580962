#pragma once

/// How many units a plain attack reaches.
enum class eCharacterAttackTargetType {
    None = 0,
    Normal = 1,
    Splash = 2,
};
