// "collector": a veteran with untrained copies, three of which are spare.
// "herder": a veteran with a trained monster of each of 21 kinds, and a spare untrained copy of each worth ten stones.

#include "server/player/Loot.h"
#include "tests/support/server/PreparedAccounts.h"

using namespace server;

namespace {

Shared<CHeroData> Give(Player& player, const HeroDesign& design) {
    return player.Goods().GiveHero(MakeHero(player.GetWorld(), design));
}

void GatherCopies(Player& player) {
    Give(player, {.m_nCode = 1, .m_nRarity = 1, .m_nPotential = 20});
    Give(player, {.m_nCode = 1, .m_nRarity = 2, .m_nPotential = 30});
    Give(player, {.m_nCode = 2, .m_nRarity = 2, .m_nPotential = 10});
    Give(player, {.m_nCode = 1004, .m_nRarity = 5, .m_nPotential = 90})->hr_hidden_poten = "1";
    Give(player, {.m_nCode = 1002, .m_nRarity = 6, .m_nLevel = 40, .m_nGrade = 10, .m_nCostume = 8});
}

// So many kinds of stone fill the row of a disassembly's gains to its narrowest pace.
constexpr int kMonstersInHerd = 21;

void GatherHerd(Player& player) {
    for (int code = 1; code <= kMonstersInHerd; ++code) {
        Give(player, {.m_nCode = code, .m_nRarity = 6, .m_nLevel = 40});
        Give(player, {.m_nCode = code, .m_nRarity = 5, .m_nPotential = 10});
    }
}

const PreparedAccount kCollector("collector", "veteran", &GatherCopies);
const PreparedAccount kHerder("herder", "veteran", &GatherHerd);

}  // namespace
