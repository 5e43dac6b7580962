#pragma once

/// A hero's class, which decides its weapon and its strongest damage channel.
enum class eCharacterClass {
    None = 0,
    Knight = 1,
    Archer = 2,
    Magician = 3,
};
