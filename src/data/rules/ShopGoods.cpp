/*
 * Holds the shelves of the fixed shops as tables and hands them out as views, without copying.
 * Plain listings are compile-time arrays; the bundles are built on first use, because their wares
 * sit in vectors. Both live until the program ends, so a caller may keep a span. The order of rows
 * matters as much as their contents: moving one changes what a requested row number buys.
 */
#include "data/rules/ShopGoods.h"

#include "data/enums/eEquipItemType.h"
#include "data/enums/eItemType.h"
#include "data/rules/ArenaRules.h"

namespace ShopGoods {
namespace {

// Currencies are cast to plain numbers so that they share one code field with the consumables
// below, both as wares and as prices.
constexpr int kMoonStones = static_cast<int>(eItemType::Cash);
constexpr int kGold = static_cast<int>(eItemType::Coin);
constexpr int kCarrots = static_cast<int>(eItemType::Strength);
constexpr int kTallyStones = static_cast<int>(eItemType::Stone);
constexpr int kBossPoints = static_cast<int>(eItemType::BossPoint);
constexpr int kDust = static_cast<int>(eItemType::Dust);

constexpr int kJewelPouch = 10790;
using ArenaRules::kChestKey;
constexpr int kRespinKey = 10903;
constexpr int kLimitStone = 10911;
constexpr int kPrismStone = 10912;
constexpr int kSummonTicket = 10913;
constexpr int kCostumeTicket = 10914;
constexpr int kSpeedTicket = 10915;
constexpr int kSilverChest = 10953;
constexpr int kGoldenChest = 10954;
constexpr int kEnchantStone3 = 11003;
constexpr int kEnchantStone6 = 11006;
constexpr int kArmourCrest = 11301;
constexpr int kGloveCrest = 11302;
constexpr int kHelmetCrest = 11303;
constexpr int kShieldCrest = 11304;
constexpr int kBootCrest = 11305;
constexpr int kWeaponCrest = 11306;
constexpr int kCharmCrest = 11307;
constexpr int kBugleCrest = 11308;
constexpr int kJewel6 = 11406;
constexpr int kGoldInsignia = 11703;

// One step below kSR; only the minor league's leader uses it.
constexpr int kR = 4;

using enum eEquipItemType;

// The kind goes into the code field, which otherwise holds item codes, so a reader needs the
// rarity to tell them apart: it is 0 for currencies and consumables. Equipment(Sword, kSR,
// Draw::Weapon) becomes code Sword, count 1, rarity 5, with Sword only standing for whichever
// weapon is drawn.
constexpr Ware Equipment(eEquipItemType kind, int rarity, Draw draw = Draw::None) {
    return {static_cast<int>(kind), 1, rarity, draw};
}

// The code stays 0, since the hero is not known before the draw; whoever hands it over must go by
// m_Draw and the rarity. The count keeps its default of 1.
constexpr Ware AnyLeader(int rarity) {
    return {.m_nRarity = rarity, .m_Draw = Draw::Leader};
}

// clang-format off
constexpr Listing kDustShop[] = {
    {{kGold, 50000},       {kDust, 100}},
    {{kCarrots, 60},       {kDust, 150}},
    {{kTallyStones, 20},   {kDust, 200}},
    {{kRespinKey, 5},      {kDust, 150}},
    {{kSpeedTicket, 5},    {kDust, 300}},
    {{kChestKey, 3},       {kDust, 300}},
    {{kJewelPouch, 1},     {kDust, 400}},
    {{kCostumeTicket, 1},  {kDust, 900}},
    {{kSummonTicket, 1},   {kDust, 4000}},
};

// A price covers the whole row: 500 moonstones buy all three enchant stones, not one.
constexpr Listing kBookShop[] = {
    {{kEnchantStone6, 3},  {kMoonStones, 500}},
    {{kLimitStone, 10},    {kMoonStones, 280}},
    {{kJewel6, 1},         {kMoonStones, 680}},
};

// The ring and the pendant must stay at positions 3 and 6, because kHadesRow and kPoseidonRow
// point to them. A row inserted above either one has to move those constants too.
constexpr Listing kBossShop[] = {
    {{kLimitStone, 5},         {kBossPoints, 150}},
    {{kPrismStone, 3},         {kBossPoints, 250}},
    {{kGoldInsignia, 5},       {kBossPoints, 400}},
    {Equipment(Ring, kSR),     {kBossPoints, 2000}},
    {{kJewel6, 1},             {kBossPoints, 700}},
    {AnyLeader(kSR),           {kBossPoints, 6000}},
    {Equipment(Pendant, kSR),  {kBossPoints, 2000}},
};

// Each equipment row takes its own crest. Only the sword and the ring are drawn from a wider
// group; the other rows give exactly the kind they name. The last row is a plain exchange, paid in
// enchant stones.
constexpr Listing kSpecialDungeonShop[] = {
    {Equipment(Sword, kSR, Draw::Weapon),  {kWeaponCrest, 85}},
    {Equipment(Ring, kSR, Draw::Charm),    {kCharmCrest, 85}},
    {Equipment(PellowItem1, kSR),          {kBugleCrest, 105}},
    {Equipment(Shield, kSR),               {kShieldCrest, 70}},
    {Equipment(Armor, kSR),                {kArmourCrest, 70}},
    {Equipment(Glove, kSR),                {kGloveCrest, 70}},
    {Equipment(Helmet, kSR),               {kHelmetCrest, 70}},
    {Equipment(Shoes, kSR),                {kBootCrest, 80}},
    {{kJewel6, 5},                         {kEnchantStone6, 30}},
};

// The price code kLeaguePoints is the same here and in the minor league, though the points are
// separate. The code alone therefore doesn't tell which balance to charge; the shop type has to.
constexpr Listing kColosseumShop[] = {
    {{kGold, 200000},                      {kLeaguePoints, 300}},
    {{kEnchantStone6, 2},                  {kLeaguePoints, 900}},
    {{kPrismStone, 5},                     {kLeaguePoints, 1000}},
    {{kSummonTicket, 1},                   {kLeaguePoints, 3000}},
    {Equipment(Sword, kSR, Draw::Weapon),  {kLeaguePoints, 6000}},
    {AnyLeader(kSR),                       {kLeaguePoints, 15000}},
};

constexpr Listing kMinorLeagueShop[] = {
    {{kTallyStones, 30},                  {kLeaguePoints, 300}},
    {{kChestKey, 5},                      {kLeaguePoints, 400}},
    {{kLimitStone, 10},                   {kLeaguePoints, 800}},
    {{kGoldenChest, 1},                   {kLeaguePoints, 900}},
    {Equipment(Ring, kSR, Draw::Charm),   {kLeaguePoints, 6000}},
    {AnyLeader(kR),                       {kLeaguePoints, 5000}},
};
// clang-format on

}  // namespace

std::span<const Listing> DustShop() {
    return kDustShop;
}

std::span<const Listing> BookShop() {
    return kBookShop;
}

// Any other shop type yields an empty span, so check the size before using a row number.
std::span<const Listing> PointShop(eSpecialShopType shop) {
    switch (shop) {
        case eSpecialShopType::Boss: return kBossShop;
        case eSpecialShopType::SpecialDungeon: return kSpecialDungeonShop;
        case eSpecialShopType::Colosseum: return kColosseumShop;
        case eSpecialShopType::MinorLeague: return kMinorLeagueShop;
        default: return {};
    }
}

// The four offers are priced in three currencies: moonstones twice, then dust, then gold. The
// charge must follow the price code of the row.
std::span<const Set> DailyOffers() {
    // A vector's heap memory cannot outlive constant evaluation, so this is static const and not
    // constexpr. The first call builds it, and the language makes that safe across threads.
    static const Set offers[] = {
        {{{kGold, 100000}, {kCarrots, 60}, {kRespinKey, 5}, {kSpeedTicket, 5}}, {kMoonStones, 200}},
        {{{kSilverChest, 1}, {kLimitStone, 3}, {kEnchantStone3, 3}, {kJewelPouch, 1}}, {kMoonStones, 300}},
        {{{kTallyStones, 30}, {kChestKey, 3}, {kGold, 50000}, {kCarrots, 40}}, {kDust, 500}},
        {{{kRespinKey, 3}, {kSpeedTicket, 3}, {kChestKey, 1}, {kCarrots, 20}}, {kGold, 80000}},
    };
    return offers;
}

// These hold two or three wares, unlike the daily offers, so loops must go by the size of m_Wares.
std::span<const Set> ItemSets() {
    static const Set sets[] = {
        {{{kCarrots, 120}, {kSpeedTicket, 10}}, {kMoonStones, 200}},
        {{{kGoldenChest, 1}, {kLimitStone, 5}, {kPrismStone, 2}}, {kMoonStones, 400}},
        {{{kSummonTicket, 1}, {kTallyStones, 50}}, {kMoonStones, 1000}},
    };
    return sets;
}

std::span<const Ware> SupplyPackage() {
    // Without static the returned span would point into an array that is gone after the return.
    static constexpr Ware wares[] = {{kMoonStones, 1500}, {kSummonTicket, 1}, {kGold, 500000}};
    return wares;
}

}  // namespace ShopGoods
