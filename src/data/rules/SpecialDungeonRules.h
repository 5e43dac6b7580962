#pragma once

#include "data/enums/eGameType.h"

struct HeroCode;

/// Who may enter the special dungeons.
namespace SpecialDungeonRules {

/// Whether the hero has the property that the dungeon asks for; false for a mode that asks for none.
bool Admits(eGameType dungeon, const HeroCode& hero);

}  // namespace SpecialDungeonRules
