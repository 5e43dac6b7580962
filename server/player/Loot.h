#pragma once

#include "data/records/hero/CHeroData.h"
#include "data/records/item/CItemData.h"

// New heroes and equipment, ready to be handed over through the ledger.
namespace server {

class Player;
class World;

struct HeroDesign {
    int m_nCode = 0;
    int m_nRarity = 1;
    int m_nLevel = 1;
    int m_nGrade = 1;
    int m_nPotential = 50;
    int m_nCostume = 0;
};

/// Refuses a code that has no row.
CHeroData MakeHero(const World& world, const HeroDesign& design);

/// Whatever is left at 0 is rolled, or follows from the stage.
struct ItemDesign {
    int m_nCode = 0;
    int m_nRarity = 0;
    int m_nLevel = 0;
    int m_nCostume = 0;
    /// The rarity is the best of this many more rolls.
    int m_nLuck = 0;
};

/// Equipment such as that stage drops on that difficulty.
CItemData RollItem(const World& world, int stage, int difficulty, ItemDesign design = {});
/// Equipment such as the player's furthest stage drops.
CItemData RollItemFor(Player& player, ItemDesign design = {});

/// An option's code, drawn by the table's weights, and its value, as the records hold them.
std::pair<Text, Text> RollOption(const World& world);

/// An index into `weights`, each drawn as often as its weight says.
int DrawByWeight(const World& world, const std::vector<int>& weights);

}  // namespace server
