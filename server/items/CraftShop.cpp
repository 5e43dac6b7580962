// The craft shop. A table that has been given its three materials works for a while and then holds three products;
// once those are collected it asks for new materials. The make area turns out one piece of a material an hour.

#include <algorithm>

#include "data/records/player/CPlayerInfoInfoResultData.h"
#include "data/rules/CraftRules.h"
#include "protocol/requests/CraftRequests.h"
#include "server/frame/Fields.h"
#include "server/frame/Handler.h"
#include "server/frame/Hooks.h"
#include "server/frame/Refusal.h"
#include "server/player/Deeds.h"
#include "server/player/Loot.h"
#include "server/player/Player.h"

namespace server {
namespace {

using namespace CraftRules;

/// From the most common to the rarest.
constexpr std::array kMaterials = {10201, 10202, 10203, 10206, 10204, 10205};

// By table. Each slot has a list of its own, so that every job gives a mix; the last entry is the rare one.
using Products = std::array<int, 3>;
constexpr std::array<std::array<Products, kSlots>, kTables> kProducts = {{
    {{{10951, 10952, 10953}, {11001, 11002, 11003}, {10701, 10903, 10915}}},
    {{{10952, 10953, 10954}, {11002, 11402, 11003}, {10790, 10911, 10902}}},
    {{{10953, 10954, 10955}, {11003, 11403, 11004}, {10702, 10911, 10912}}},
}};
// Weights for the three entries of a Products list, in its order. The third slot of table 2 gives
// 10790 at 60 in 100, 10911 at 30 and 10902 at 10.
const std::vector<int> kProductWeights = {60, 30, 10};

// What is kept for each player: the shop, which is empty until ShopOf first makes it, and a count
// of the replies sent, which goes out as PSQ.
struct Workshop {
    static constexpr const char* kName = "workshop";
    JSON_FIELDS(Shared<CCraftShopInfo>, shop);
    JSON_FIELDS(int64_t, replies);
};

// Puts a table into the kReady state. From here on a slot's sign tells how far it has come: a
// positive code is still wanted, a negative one has been handed in. In the kResult state a
// positive code is a product to collect, and 0 one already collected. A Table refers to the shop's
// own fields, so writing through it changes the shop.
void AskFor(const Table& table, const std::vector<int>& materials) {
    for (int slot = 0; slot < kSlots; ++slot) *table.slots[slot] = ToText(materials[slot]);
    table.interval = ToText(kReady);
    table.start = "0";
}

// Only the better tables ask for the rarer materials.
std::vector<int> MaterialsOf(int tableId) {
    // Table 1 draws on the first four materials, table 3 on all six.
    return {kMaterials.begin(), kMaterials.begin() + kSlots + tableId};
}

const Shared<CCraftShopInfo>& ShopOf(Player& player) {
    Shared<CCraftShopInfo>& shop = player.State<Workshop>().shop;
    if (shop) return shop;
    shop = MakeShared<CCraftShopInfo>();
    for (int id = 1; id <= kTables; ++id) {
        // The first request is fixed instead of drawn: table 1 asks for the first three materials,
        // and table 3 for 10203, 10206 and 10204.
        AskFor(TableOf(*shop, id), {kMaterials[id - 1], kMaterials[id], kMaterials[id + 1]});
    }
    return shop;
}

void Restock(const World& world, const Table& table, int tableId) {
    // Materials are struck out until three are left, so a table never asks for the same one twice.
    // Table 1 loses one of its four, table 3 three of its six.
    std::vector<int> materials = MaterialsOf(tableId);
    while (Count(materials) > kSlots) std::erase(materials, world.PickFrom(materials));
    AskFor(table, materials);
}

int RequireTable(const CCraftShopInfoProtocol& request) {
    return RequireInt(request.m_nWorkTable, 1, kTables);
}

int RequireMaterial(const CCraftShopInfoProtocol& request) {
    // For BUY and MAKE the work table field carries a material's code instead of a table's number.
    const int code = RequireInt(request.m_nWorkTable);
    Require(std::ranges::count(kMaterials, code) > 0);
    return code;
}

/// A slot that holds something, on a table in this state.
Text& RequireSlot(const Table& table, int state, const CCraftShopInfoProtocol& request) {
    Text& slot = *table.slots[RequireInt(request.m_nSlotID, 1, kSlots) - 1];
    // The sign check keeps a slot from being served twice, as Use leaves a negative code behind
    // and Get a 0.
    Require(AsInt(table.interval) == state && AsInt(slot) > 0, kOutOfTurn);
    return slot;
}

bool AreSlotsSpent(const Table& table) {
    // Handed-in materials are negative and collected products are 0, so one test tells the end of
    // both phases.
    return std::ranges::all_of(table.slots, [](const Text* slot) { return AsInt(*slot) <= 0; });
}

int PiecesOf(Player& player, int material) {
    return PiecesNeeded(*player.Tables().GetConsumableItemCode(material));
}

// Zero or less when the player has enough.
int64_t Missing(Player& player, int material) {
    return PiecesOf(player, material) - player.Goods().Balance(material);
}

void Use(Player& player, const CCraftShopInfoProtocol& request) {
    const int tableId = RequireTable(request);
    const Table table = TableOf(*ShopOf(player), tableId);
    Text& slot = RequireSlot(table, kReady, request);
    const int material = AsInt(slot);
    if (const int64_t missing = Missing(player, material); missing > 0) {
        // The refusal carries the number of missing pieces and the material's code along with the
        // error.
        throw Refusal(Errors::kNotEnoughItems)
            .With(CCraftShopInfoResultData{.im_lack = ToText(missing), .im_code = slot});
    }

    player.Goods().Charge(material, PiecesOf(player, material));
    slot = ToText(-material);
    if (!AreSlotsSpent(table)) return;
    // The clock starts only when the last slot has been served. The interval then changes from a
    // state to the length of the work in seconds.
    table.start = ToText(player.Now());
    table.interval = ToText(WorkSeconds(tableId));
}

void Complete(Player& player, const CCraftShopInfoProtocol& request) {
    const int tableId = RequireTable(request);
    const Table table = TableOf(*ShopOf(player), tableId);
    const int seconds = AsInt(table.interval);
    // The interval field holds either a state or a duration, and only a value of at least
    // kShortestWork counts as running work.
    Require(seconds >= kShortestWork && player.Now() >= AsLong(table.start) + seconds, kOutOfTurn);

    // Products are drawn on completion, not when the work starts. They overwrite the negative
    // material codes, which makes the slots positive again for Get.
    for (int slot = 0; slot < kSlots; ++slot) {
        *table.slots[slot] = ToText(kProducts[tableId - 1][slot][DrawByWeight(player.GetWorld(), kProductWeights)]);
    }
    table.interval = ToText(kResult);
    CountDeed(player, Deed::FinishCraft);
}

void Get(Player& player, const CCraftShopInfoProtocol& request) {
    const int tableId = RequireTable(request);
    const Table table = TableOf(*ShopOf(player), tableId);
    Text& slot = RequireSlot(table, kResult, request);
    player.Goods().Give(AsInt(slot), Yield(player.GetWorld().EventRatio("CRAFTX")));
    // Emptied after the goods are given, since slot refers to the shop's own text and the code is
    // read from it.
    slot = "0";
    if (AreSlotsSpent(table)) Restock(player.GetWorld(), table, tableId);
}

void Buy(Player& player, const CCraftShopInfoProtocol& request) {
    const int material = RequireMaterial(request);
    // The slot field carries the number of pieces here.
    const int count = RequireInt(request.m_nSlotID, 1);
    // Only the shortfall can be bought: with 10 needed and 7 held, at most 3. With nothing missing
    // even a count of 1 is refused.
    Require(count <= Missing(player, material), kOutOfTurn);
    player.Goods().Charge(eItemType::Cash, int64_t{count} * kCashPerMissingPiece);
    player.Goods().Give(material, count);
}

void Make(Player& player, const CCraftShopInfoProtocol& request) {
    const int material = RequireMaterial(request);
    CCraftShopInfo& shop = *ShopOf(player);
    Require(!IsMaking(shop), kOutOfTurn);
    shop.cs_make_item = ToText(material);
    shop.cs_make_date = ToText(player.Now());
}

void CollectMade(Player& player, bool mayPay) {
    CCraftShopInfo& shop = *ShopOf(player);
    const int64_t secondsLeft = MakeSecondsLeft(shop, player.Now());
    // MAKE_COMPLETE has to wait until the time is up, while MAKE_BUY may come early and pay for
    // the seconds left. Once the time is up, MAKE_BUY costs nothing.
    Require(IsMaking(shop) && (mayPay || secondsLeft <= 0), kOutOfTurn);
    if (secondsLeft > 0) player.Goods().Charge(eItemType::Cash, InstantPrice(secondsLeft));
    player.Goods().Give(AsInt(shop.cs_make_item), 1);
    // Frees the make area, which turns out one piece at a time.
    shop.cs_make_item = shop.cs_make_date = "0";
}

void Act(Player& player, const CCraftShopInfoProtocol& request) {
    const Text& mode = request.m_strMode;
    if (mode == "USE") return Use(player, request);
    if (mode == "COMPLETE") return Complete(player, request);
    if (mode == "GET") return Get(player, request);
    if (mode == "BUY") return Buy(player, request);
    if (mode == "MAKE") return Make(player, request);
    if (mode == "MAKE_COMPLETE" || mode == "MAKE_BUY") return CollectMade(player, mode == "MAKE_BUY");
    // CREATE changes nothing and just gets the shop in reply; any other mode is refused.
    Require(mode == "CREATE");
}

CCraftShopInfoResultData CraftShop(Player& player, const CCraftShopInfoProtocol& request) {
    Act(player, request);
    return {.CRAFT_SHOP_INFO = ShopOf(player),
            .ITEM_RESULT = player.Goods().Result(),
            .PSQ = ToText(++player.State<Workshop>().replies),
            .QUEST_INFO = player.ChangedQuest()};
}

void AddShop(Player& player, CPlayerInfoInfoResultData& state) {
    state.CRAFT_SHOP_INFO = ShopOf(player);
}

const Handler kCraftShop(&CraftShop);
const OnPlayerInfo kAddShop(&AddShop);

}  // namespace
}  // namespace server
