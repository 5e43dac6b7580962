#pragma once

struct CHeroData;

/// Which upgrades the player could buy for a hero right now.
namespace HeroUpgrades {

bool CanLevelUp(CHeroData& hero);
bool CanGradeUp(CHeroData& hero);
bool IsAtHighestGrade(const CHeroData& hero);

}  // namespace HeroUpgrades
