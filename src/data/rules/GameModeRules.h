#pragma once

#include "data/enums/eGameType.h"

/// Which battle modes behave alike.
namespace GameModeRules {

/// Special dungeon N is the battle mode kSpecialDungeonBase + N.
constexpr int kSpecialDungeonBase = 10000;

/// The arenas in which only one leader's fixed team fights.
constexpr bool IsHeroTeamMode(eGameType type) {
    return (type >= eGameType::HERO_TEAM_1000 && type <= eGameType::HERO_TEAM_1002) ||
           type == eGameType::HERO_TEAM_1004 ||
           (type >= eGameType::HERO_TEAM_2000 && type <= eGameType::HERO_TEAM_2003) ||
           (type >= eGameType::HERO_TEAM_3000 && type <= eGameType::HERO_TEAM_3002);
}

constexpr bool IsLeaderPVPMode(eGameType type) {
    return type == eGameType::LeaderPVP || IsHeroTeamMode(type);
}

/// The enemy is another player's deck.
constexpr bool IsPVPMode(eGameType type) {
    return (type >= eGameType::MainPVP && type <= eGameType::MinorPVP) || IsHeroTeamMode(type) ||
           type == eGameType::CLAN_WAR_ATTACK;
}

constexpr bool IsSpecialDungeonMode(eGameType type) {
    return type >= eGameType::SPECIAL_DUNGEON1 && type < eGameType::BOSS_DUNGEON_HADES;
}

/// Wider than its name: the boss war and the clan war count too.
constexpr bool IsSpecialDungeon(eGameType type) {
    return static_cast<int>(type) >= kSpecialDungeonBase;
}

constexpr bool IsBossDungeonType(eGameType type) {
    return type == eGameType::BOSS_DUNGEON_HADES || type == eGameType::BOSS_DUNGEON_POSEIDON;
}

}  // namespace GameModeRules
