#pragma once

/// The side of the field that a team fights on; the player's is the left.
enum class eTeamDir {
    None = 0,
    LEFT = 1,
    RIGHT = 2,
};
