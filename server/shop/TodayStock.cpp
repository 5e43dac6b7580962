/*
 * Draws the today shop's stock from a seed: three offers for gold, then three for moonstones. The
 * first two of each three are goods from a shelf and the third is a hero, a monster for gold or a
 * leader for moonstones. A single generator feeds all the draws in turn, so the shelves, the
 * prices and the order of the draws all shape what a given seed yields.
 */
#include "server/shop/TodayStock.h"

#include "data/enums/eItemCategory.h"
#include "data/rules/ItemCodeRules.h"
#include "data/rules/ShopRules.h"
#include "data/tables/rows/HeroCode.h"
#include "server/frame/Fields.h"

namespace server {
namespace {

using Offer = CPlayerSetting_TodayItem;

constexpr const char* kGold = ShopRules::kPricedInGold;
constexpr const char* kMoonStones = "2";

/// Goods of which an offer holds one to three lots.
struct Goods {
    std::vector<GoodsCode> m_Codes;
    int m_nLot;
    int m_nLotPrice;
};

// clang-format off
const std::vector<Goods> kMaterials = {
    {{10101, 10104}, 10, 12000},
    {{10102, 10105}, 5, 12000},
    {{10103, 10106}, 3, 14000},
    {{10201, 10202, 10203, 10204, 10205, 10206}, 2, 18000},
};
const std::vector<Goods> kTools = {
    {{11001}, 6, 9000},     // enchant stones
    {{11002}, 2, 12000},
    {{10903}, 3, 9000},     // respin keys
    {{10951}, 1, 12000},    // a wooden chest
};
// Both the amount and the price are for one lot: two lots of coins are 100000 for 80 moonstones.
const std::vector<Goods> kCurrencies = {
    {{eItemType::Coin}, 50000, 40},
    {{eItemType::Strength}, 30, 25},
    {{eItemType::Stone}, 10, 30},
};
const std::vector<Goods> kRarities = {
    {{10902, 10911}, 2, 45},    // chest keys, limit stones
    {{10912, 10790}, 1, 65},    // a prism stone, a jewel pouch
    {{10915}, 3, 45},           // speed tickets
    {{10953}, 1, 120},          // a silver chest
};
// clang-format on

/// By rarity, from C up.
constexpr std::array kMonsterPrices = {10000, 25000, 60000, 95000};
// The length of a price list is also the highest rarity DrawHero may give, so leaders reach 5 and
// monsters 4. Adding a price widens the draw.
constexpr std::array kLeaderPrices = {150, 300, 600, 1500, 4000};

template <class List>
const auto& Pick(Random& dice, const List& choices) {
    // Range leaves out its upper end, so the size itself is never drawn as an index.
    return choices.at(dice.Range(0, static_cast<int>(choices.size())));
}

Offer DrawGoods(Random& dice, const std::vector<Goods>& shelf, const char* priceType) {
    const Goods& goods = Pick(dice, shelf);
    const int code = Pick(dice, goods.m_Codes).m_nValue;
    // One to three lots, as the 4 is left out. Three lots of a material with a lot of 10 at 12000
    // make 30 pieces for 36000.
    const int lots = dice.Range(1, 4);
    return {.type = ToText(static_cast<int>(ItemCodeRules::Category(code))),
            .code = ToText(code),
            .price_type = priceType,
            .count = ToText(goods.m_nLot * lots),
            .price = ToText(goods.m_nLotPrice * lots)};
}

Offer DrawHero(Random& dice, const CodeTables& tables, eCharacterType type, std::span<const int> prices,
               const char* priceType) {
    const int topRarity = static_cast<int>(prices.size());
    Records<HeroCode> candidates;
    for (const auto& [code, row] : tables.GetHeroCodeList()) {
        // Heroes with an hr_ratio of 0 are left out, and so are those whose own rarity is above
        // the last price.
        const bool isForSale = row->hr_type_e() == type && AsInt(row->hr_ratio) > 0 && AsInt(row->hr_rare) <= topRarity;
        if (isForSale) candidates.push_back(row);
    }
    const HeroCode& hero = *Pick(dice, candidates);
    // The hero may be offered above its own rarity but not below it. A leader of rarity 3 comes as
    // 3, 4 or 5, for 600, 1500 or 4000. The filter above keeps this range from being empty.
    const int rarity = dice.Range(std::max(1, AsInt(hero.hr_rare)), topRarity + 1);
    return {.type = ToText(static_cast<int>(eItemCategory::HERO)),
            .code = hero.hr_code,
            .price_type = priceType,
            .count = "1",
            .price = ToText(prices[rarity - 1]),
            .rare = ToText(rarity),
            .poten = ToText(dice.Range(40, 101))};
}

}  // namespace

Records<Offer> DrawTodayStock(const CodeTables& tables, uint64_t seed) {
    Random dice(seed);
    Records<Offer> stock;
    // The elements of a braced list are evaluated from left to right, so the draws use the dice in
    // the order written. Moving or adding one changes the offers after it for the same seed.
    for (const Offer& offer : {
             DrawGoods(dice, kMaterials, kGold),
             DrawGoods(dice, kTools, kGold),
             DrawHero(dice, tables, eCharacterType::Monster, kMonsterPrices, kGold),
             DrawGoods(dice, kCurrencies, kMoonStones),
             DrawGoods(dice, kRarities, kMoonStones),
             DrawHero(dice, tables, eCharacterType::Leader, kLeaderPrices, kMoonStones),
         }) {
        stock.push_back(MakeShared<Offer>(offer));
        stock.back()->id = ToText(stock.size());
    }
    return stock;
}

}  // namespace server
