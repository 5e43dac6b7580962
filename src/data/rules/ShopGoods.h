#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "data/enums/eSpecialShopType.h"

/// What the shops with fixed shelves sell, and for how much. The screens show these rows and the server charges them.
namespace ShopGoods {

constexpr int kSR = 5;
constexpr int kUR = 6;

/// Wares that are chosen only when they are handed over.
enum class Draw { None, Weapon, Charm, Leader };

struct Ware {
    /// A currency, a consumable or a kind of equipment; for a draw of equipment, the kind that stands for it.
    int m_nCode = 0;
    int m_nCount = 1;
    /// Of equipment and heroes.
    int m_nRarity = 0;
    Draw m_Draw = Draw::None;
};

/// The price code of the points that the colosseum and the minor league each keep for themselves.
constexpr int kLeaguePoints = 0;

struct Price {
    /// A currency or a consumable.
    int m_nCode = 0;
    int64_t m_nAmount = 0;
};

struct Listing {
    Ware m_Ware;
    Price m_Price;
};

/// Several wares for one price.
struct Set {
    std::vector<Ware> m_Wares;
    Price m_Price;
};

// Requests count the rows of each table from 1.

std::span<const Listing> DustShop();
std::span<const Listing> BookShop();
std::span<const Listing> PointShop(eSpecialShopType shop);
/// They take turns, and have four wares each.
std::span<const Set> DailyOffers();
/// What "BUYITEM" events sell.
std::span<const Set> ItemSets();
/// The store product that "PACKAGE" events sell under the payment code 3000.
std::span<const Ware> SupplyPackage();

/// The positions, from 0, of the boss shop's two rows of which only the present boss's is shown.
constexpr int kHadesRow = 3;
constexpr int kPoseidonRow = 6;

}  // namespace ShopGoods
