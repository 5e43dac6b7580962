#pragma once

#include <vector>

#include "data/records/hero/CHeroData.h"

struct HeroCode;
class CodeTables;

// The odds of a summon, for the draw and for the page that publishes them. Who comes and at which rarity are drawn
// separately.
namespace server {

class World;

/// From C upwards. The top rarity comes only from a cube.
inline const std::vector<int> kSummonRarityWeights = {400, 310, 180, 80, 30};

/// The heroes that can be summoned, with a weight for each.
struct SummonPool {
    std::vector<Shared<HeroCode>> m_Heroes;
    std::vector<int> m_Weights;
};

SummonPool SummonPoolOf(const World& world);
SummonPool SummonPoolOf(const CodeTables& tables);

int DrawHeroCode(const World& world);
int DrawHeroRarity(const World& world);

/// An untrained hero with a rolled potential; a leader wears the costume of its rarity.
CHeroData RollHero(const World& world, int code, int rarity);

}  // namespace server
