#pragma once

/// Where the player is.
enum class eGamePlace {
    None = 0,
    Lobby = 1,
    Ingame = 2,
};
