#pragma once

#include "server/player/Player.h"

namespace server {

/// A player's stars on the stage map.
struct StoryProgress {
    static constexpr const char* kName = "story";
    Records<CDungeonData> stages;
    Records<CDungeonAreaData> areas;
    JSON_MEMBERS(stages, areas);

    /// Empty until the stage has been cleared.
    Shared<CDungeonData> Stage(int stage) const;
    /// Made when there is none yet.
    Shared<CDungeonAreaData> Area(int area);

    /// The hardest difficulty on which the stage may be played.
    int DifficultyLimit(int stage);
    /// The stars that count towards the area's boxes.
    int Stars(int area);
};

/// Keeps the better of this result and the stored one, and opens the next stage and difficulty as they are earned.
void RecordClear(Player& player, int stage, int difficulty, int stars);

}  // namespace server
