#pragma once

/// Whether a team stands or walks to the next area.
enum class eTeamStatus {
    None = 0,
    Moving = 1,
    Idle = 2,
};
