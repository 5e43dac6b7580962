#pragma once

#include <fmt/format.h>

#include <random>
#include <string>

/// 32 hexadecimal digits that nobody can guess and that no other run repeats, whatever the game's seed.
inline std::string UniqueHex() {
    std::random_device device;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", device(), device(), device(), device());
}
