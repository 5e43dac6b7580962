#pragma once

/// The items that the command box can roll in a battle.
enum class eTobbleItemType {
    None = 0,
    Potion = 3,
    Fury = 4,
    Ice = 5,
    Lightning = 6,
    Shield = 7,
};
