/*
 * Two plain enumerations for badges: the state a badge can be in, and the reason it may be lit.
 * There is no logic here. Each value is written out, so an entry added in between leaves the
 * numbers of the others as they are.
 */
#pragma once

/// Only `Red` shows the dot.
enum class eLEDStatus { None = 0, White = 1, Red = 2 };

/// Something that may be waiting for the player.
enum class eLED_Code {
    None = 0,
    FreeSummon = 1,
    SummonBox = 2,
    Arena1_OpenBox = 3,
    Arena2_OpenBox = 4,
    Arena1_Empty = 5,
    Arena2_Empty = 6,
    Craft_Enable = 7,
    Quest_Cube = 8,
    Craft_Order = 9,
    Village_Reward = 10,
    Village_Build = 11,
    Carrot_Free = 12,
    GoldMine_Free = 13,
    SpecialDungeon_Enable = 14,
    HeroBook_Reward = 15,
    Quest_Complete = 16,
    Achieve_Complete = 17,
    Tobble_Upgrade = 18,
    Hero_LevelUp = 19,
    Hero_Equip = 20,
    Hero_GradeUp = 21,
    Item_LevelUp = 22,
    Dungeon_Reward = 23,
    Shop = 24,
    Consumable = 25,
    Circus = 26,
    Account = 27,
    Mail = 28,
    FreeItem = 29,
    Event = 30,
    DiassemableHero = 31,
    Attend = 32,
};
