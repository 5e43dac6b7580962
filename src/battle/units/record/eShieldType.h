#pragma once

/// The kinds of shield. When struck, red reflects, golden drains the attacker's gauge and green fills its bearer's.
enum class eShieldType {
    None = 0,
    White = 1,
    Red = 2,
    Golden = 3,
    Green = 4,
    Simple = 5,
};
