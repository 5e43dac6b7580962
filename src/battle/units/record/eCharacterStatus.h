#pragma once

/// What a figure on the field is doing.
enum class eCharacterStatus {
    None = 0,
    Idle = 1,
    /// On the spot, while its whole team moves.
    Walk = 2,
    Attack = 3,
    /// Walking to its place in the formation.
    Reposition = 4,
    /// Running back after an attack.
    ComeBack = 5,
    /// Running up to its target.
    Moving = 6,
};
