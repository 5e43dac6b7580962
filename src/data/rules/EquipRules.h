#pragma once

#include <array>

#include "data/enums/eEquipItemType.h"

struct CHeroData;
struct CItemData;
struct HeroCode;

/// Who may wear what.
namespace EquipRules {

constexpr int kHeroSlots = 8;

/// What each of a hero's slots takes; the first is the weapon of its class.
std::array<eEquipItemType, kHeroSlots> SlotsOf(const HeroCode& row);

/// The item is neither made for another kind of hero nor bound to another hero.
bool IsOpenTo(const CItemData& item, const CHeroData& hero);

}  // namespace EquipRules
