/*
 * Turns weights into heroes: a code is drawn from the pool by hr_ratio, a rarity from
 * kSummonRarityWeights, and RollHero makes a record of the two. The pool is built from the tables
 * alone, so that the odds page can read the very weights that the draw uses.
 */
#include "server/heroes/SummonDraw.h"

#include "data/rules/SummonRules.h"
#include "data/tables/rows/HeroCode.h"
#include "server/frame/Fields.h"
#include "server/frame/World.h"
#include "server/player/Loot.h"

namespace server {
namespace {

constexpr int kMaxPotential = 100;
constexpr int kFirstSecretiveRarity = 4;
constexpr int kHiddenPotentialPercent = 25;

}  // namespace

SummonPool SummonPoolOf(const World& world) {
    return SummonPoolOf(world.Tables());
}

SummonPool SummonPoolOf(const CodeTables& tables) {
    SummonPool pool;
    for (const auto& [code, row] : tables.GetHeroCodeList()) {
        // A hero with a ratio below 1 is left out of both lists. They must stay in step, as an
        // index drawn from the weights picks the hero.
        if (AsInt(row->hr_ratio) < 1) continue;
        pool.m_Heroes.push_back(row);
        pool.m_Weights.push_back(AsInt(row->hr_ratio));
    }
    return pool;
}

int DrawHeroCode(const World& world) {
    const SummonPool pool = SummonPoolOf(world);
    return pool.m_Heroes.at(DrawByWeight(world, pool.m_Weights))->hr_code_i();
}

int DrawHeroRarity(const World& world) {
    // The draw gives an index from 0 and rarities count from 1. Index 0, with 400 of 1000, becomes
    // rarity 1, and index 4, with 30, becomes rarity 5.
    return DrawByWeight(world, kSummonRarityWeights) + 1;
}

CHeroData RollHero(const World& world, int code, int rarity) {
    const int potential = world.Dice().Range(1, kMaxPotential + 1);
    CHeroData hero = MakeHero(world, {.m_nCode = code, .m_nRarity = rarity, .m_nPotential = potential});
    // The code must be in the tables, as its row is used unchecked.
    if (world.Tables().GetHeroCode(code)->IsLeader()) {
        hero.hr_costume = ToText(SummonRules::LeaderCostume(code, rarity));
    }
    if (rarity >= kFirstSecretiveRarity && world.Chance(kHiddenPotentialPercent)) hero.hr_hidden_poten = "1";
    return hero;
}

}  // namespace server
