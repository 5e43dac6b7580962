/*
 * Takes the payment for a listing or a set and hands over its wares, one by one. Deliver sorts
 * each ware into a hero, a piece of equipment or plain goods, and it can be called without Sell
 * when the payment is handled elsewhere. Heroes end in GiveBoughtHero, which other shops call
 * directly.
 */
#include "server/shop/Wares.h"

#include "data/enums/eEquipItemType.h"
#include "data/rules/ItemCodeRules.h"
#include "data/tables/rows/HeroCode.h"
#include "server/heroes/SummonDraw.h"
#include "server/player/Loot.h"

namespace server {
namespace {

using ShopGoods::Draw;

constexpr int kLeastPotential = 60;
constexpr int kMostPotential = 100;

int KindOf(const World& world, const ShopGoods::Ware& ware) {
    using enum eEquipItemType;
    // A ware with one of these draws leaves its kind to chance; otherwise its code already is the
    // kind.
    if (ware.m_Draw == Draw::Weapon) return static_cast<int>(world.PickFrom(std::array{Sword, Bow, Wand}));
    if (ware.m_Draw == Draw::Charm) return static_cast<int>(world.PickFrom(std::array{Ring, Pendant}));
    return ware.m_nCode;
}

}  // namespace

void Deliver(Player& player, const ShopGoods::Ware& ware) {
    const World& world = player.GetWorld();
    // This test comes first because a leader is picked from the list of leaders and the ware's own
    // code is not used.
    if (ware.m_Draw == Draw::Leader) {
        player.RequireHeroRoom();
        const int code = world.PickFrom(world.Tables().GetLeaderList())->hr_code_i();
        GiveBoughtHero(player, code, ware.m_nRarity, world.Dice().Range(kLeastPotential, kMostPotential + 1));
    } else if (ItemCodeRules::Category(ware.m_nCode) == eItemCategory::WEAPON) {
        player.RequireItemRoom();
        player.Goods().GiveItem(RollItemFor(player, {.m_nCode = KindOf(world, ware), .m_nRarity = ware.m_nRarity}));
    } else {
        player.Goods().Give(ware.m_nCode, ware.m_nCount);
    }
}

void Sell(Player& player, const ShopGoods::Listing& listing) {
    Sell(player, ShopGoods::Set{{listing.m_Ware}, listing.m_Price});
}

void Sell(Player& player, const ShopGoods::Set& set) {
    // The whole price is charged once, before the first ware is handed over.
    player.Goods().Charge(set.m_Price.m_nCode, set.m_Price.m_nAmount);
    for (const ShopGoods::Ware& ware : set.m_Wares) Deliver(player, ware);
}

void GiveBoughtHero(Player& player, int code, int rarity, int potential) {
    CHeroData hero = RollHero(player.GetWorld(), code, rarity);
    // Replaces the potential that came with the roll, and clears the hidden one.
    hero.hr_poten = ToText(potential);
    hero.hr_hidden_poten = "0";
    player.Goods().GiveHero(hero);
}

}  // namespace server
