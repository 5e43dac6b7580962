#include "tests/support/server/PreparedAccounts.h"

using namespace server;

namespace {

// A veteran with a short list of consumables, and two pieces too few of the first table's first material.
void PackBag(Player& player) {
    player.Consumables().clear();
    const Bundle bag[] = {{10101, 7}, {10104, 20}, {10201, 3}, {10202, 12}, {10203, 9}, {10701, 2},
                          {10702, 2}, {10903, 4},  {10953, 3}, {11001, 7},  {11006, 1}, {11401, 2}};
    for (const Bundle& bundle : bag) player.Goods().Give(bundle);
}

const PreparedAccount kCrafter("crafter", "veteran", &PackBag);

}  // namespace
