// "collector": a veteran with untrained copies, three of which are spare.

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

const PreparedAccount kCollector("collector", "veteran", &GatherCopies);

}  // namespace
