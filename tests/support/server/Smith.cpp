/*
 * Defines the "smith" kind, which adds four pieces of equipment to a veteran. Each piece is rolled
 * and given to the player first, and then edited through the handle that giving returns, so the
 * values set here replace those it came with.
 */
#include "server/player/Loot.h"
#include "tests/support/server/PreparedAccounts.h"

using namespace server;

namespace {

constexpr int kRowan = 1004;

// A veteran with pieces at the later stages of every upgrade, each with a name of its own.
void FillArmoury(Player& player) {
    const auto give = [&](eEquipItemType type, int rarity, int costume) {
        const auto item = player.Goods().GiveItem(RollItemFor(
            player, {.m_nCode = static_cast<int>(type), .m_nRarity = rarity, .m_nLevel = 50, .m_nCostume = costume}));
        // Overrides what the piece came with, so that only the helmet, set to "1" below, ends up
        // different.
        item->im_hidden_poten = "0";
        return item;
    };

    const auto highNoon = give(eEquipItemType::Sword, 6, kRowan);
    highNoon->im_limit = "25";
    highNoon->im_evolution = "14";
    highNoon->im_insignia = "14";

    const auto eternalShield = give(eEquipItemType::Shield, 5, 12);
    eternalShield->im_limit = "15";
    eternalShield->im_evolution = "49";

    give(eEquipItemType::Helmet, 3, 9)->im_hidden_poten = "1";
    give(eEquipItemType::PellowItem1, 5, 10);
}

const PreparedAccount kSmith("smith", "veteran", &FillArmoury);

}  // namespace
