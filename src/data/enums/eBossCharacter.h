#pragma once

/// The bosses of the boss war, by hero code.
enum class eBossCharacter {
    None = 0,
    Hades = 10000,
    Poseidon = 10001,
};
