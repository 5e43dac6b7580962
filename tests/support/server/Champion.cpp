/*
 * Registers two prepared accounts for server tests, each built on another by name: "champion" adds
 * to "veteran", and "keyless" starts from "champion" and loses its chest keys.
 */
#include "data/records/player/CArenaPointInfo.h"
#include "data/rules/ArenaRules.h"
#include "server/versus/Arena.h"
#include "server/versus/ArenaChests.h"
#include "tests/support/server/PreparedAccounts.h"

using namespace server;

namespace {

// One victory short of the seventh league, with three chests waiting.
void PrepareChampion(Player& player) {
    // Held by reference, so the changes below reach the player's own standing.
    CArenaPointInfo& standing = ArenaStanding(player, eGameType::MainPVP);
    standing.ap_league = "6";
    standing.ap_point = "1790";
    for (const int grade : {1, 3, 5}) AwardChest(player, eGameType::MainPVP, 6, grade);
}

void LoseKeys(Player& player) {
    // Charging the whole balance leaves exactly none, whatever the account had before.
    player.Goods().Charge(ArenaRules::kChestKey, player.Goods().Balance(ArenaRules::kChestKey));
}

const PreparedAccount kChampion("champion", "veteran", &PrepareChampion);
const PreparedAccount kKeyless("keyless", "champion", &LoseKeys);

}  // namespace
