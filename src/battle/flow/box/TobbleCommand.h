#pragma once

#include <cstdint>

#include "data/enums/eItemCategory.h"
#include "data/enums/eTobbleItemType.h"

enum class eTobbleCommandType {
    None = 0,
    Attack_Ally = 1,
    Attack_Enemy = 2,
    Taming = 3,
    Item_Ally = 4,
    Item_Enemy = 5,
    Reward = 6,
    Star_Enable = 7,
    Star_Disable = 8,
};

/// What one door of the command box holds: an attack, an item, a reward or a star.
struct TobbleCommand {
    bool IsItem() const {
        return COMMAND_TYPE == eTobbleCommandType::Item_Ally || COMMAND_TYPE == eTobbleCommandType::Item_Enemy;
    }
    bool IsAllyAttack() const {
        return COMMAND_TYPE == eTobbleCommandType::Attack_Ally || COMMAND_TYPE == eTobbleCommandType::Taming;
    }

    eTobbleCommandType COMMAND_TYPE = eTobbleCommandType::None;
    eTobbleItemType ITEM_TYPE = eTobbleItemType::None;
    /// How many doors of the turn hold this kind of attack.
    int LEVEL = 0;
    eItemCategory REWARD_TYPE = eItemCategory::None;
    /// A reward's item serial, chest grade or item code.
    int64_t VALUE = 0;
    int COUNT = 0;
};
