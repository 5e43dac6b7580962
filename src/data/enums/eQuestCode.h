/*
 * Numbers the daily quests by position, from 1001 to 1011, so inserting one renumbers those after
 * it.
 */
#pragma once

/// The daily quests.
enum class eQuestCode {
    CLEAR_DUNGEON = 1001,
    CRAFT_SHOP,
    OPEN_CUBE,
    FIGHT_LEADER,
    FIGHT_MONSTER,
    GATHER_CARROT,
    CLEAR_SDUNGEON,
    SUMMON_DRAGON,
    MINE,
    LEVELUP_HERO,
    ENCHANT_ITEM,
};
