#pragma once

#include <cstdint>

#include "data/records/progress/CQuestData.h"
#include "engine/core/Shared.h"

namespace server {

class Player;

/// What daily quests and achievements count.
enum class Deed {
    // The amount is how many.
    ClearStage,
    CallDragon,
    SummonHero,
    LevelUpHero,
    GradeUpHero,
    DisassembleHero,
    UpgradeItem,
    EnchantItem,
    DisassembleItem,
    FinishCraft,
    FightArena,
    FightLeaderArena,
    WinArena,
    OpenArenaChest,
    ClearSpecialDungeon,
    HarvestPlot,
    DigMine,
    // The amount is the mark reached; only a better one counts.
    ReachLevel,
    ReachStage,
    ReachLeague,
    ReachBuildingLevel,        // the subject is the building
    ReachSpecialDungeonLevel,  // the subject is the dungeon, 1 to 9
};

/// Moves the open daily quest and the achievement that count this deed, and notes them in `Player::ChangedQuests`.
void CountDeed(Player& player, Deed deed, int64_t amount = 1, int subject = 0);

/// Adds a quest record that is open from `start`.
Shared<CQuestData> AddQuest(Player& player, int code, int64_t goal, int64_t start);

}  // namespace server
