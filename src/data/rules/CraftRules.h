#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "data/records/player/CCraftShopInfo.h"
#include "data/tables/rows/ConsumableItemCode.h"
#include "engine/core/Math.h"

/// The craft shop's times and prices. Tables and slots count from 1.
namespace CraftRules {

constexpr int kTables = 3;
constexpr int kSlots = 3;

// A table's interval is one of these states, or else the length of its work.
constexpr int kReady = 0;
constexpr int kResult = 1;
constexpr int kShortestWork = 4;

constexpr int kMakeSeconds = 3600;
constexpr int kCashPerMissingPiece = 35;

/// The refusal for what has been done already or is not due, which needs no message.
constexpr const char* kOutOfTurn = "IDS_CRAFT_SHOP_ALR";

/// One work table's members of the shop's record. A slot holds the material that it needs, the negative of one that
/// it has been given, or a product to collect.
struct Table {
    std::array<Text*, kSlots> slots;
    Text& start;
    Text& interval;
};

inline Table TableOf(CCraftShopInfo& shop, int table) {
    switch (table) {
        case 1: return {{&shop.cs_slot1_1, &shop.cs_slot1_2, &shop.cs_slot1_3}, shop.cs_startdate1, shop.cs_interval1};
        case 2: return {{&shop.cs_slot2_1, &shop.cs_slot2_2, &shop.cs_slot2_3}, shop.cs_startdate2, shop.cs_interval2};
        default: return {{&shop.cs_slot3_1, &shop.cs_slot3_2, &shop.cs_slot3_3}, shop.cs_startdate3, shop.cs_interval3};
    }
}

constexpr int WorkSeconds(int table) {
    constexpr std::array kSeconds = {3600, 3 * 3600, 6 * 3600};
    return kSeconds.at(table - 1);
}

/// How many pieces of this material fill a slot.
inline int PiecesNeeded(const ConsumableItemCode& material) {
    return Util::ToInt(material.im_grade, -1);
}

/// The pieces that a finished slot gives, at this ratio of the CRAFTX event.
inline int Yield(float eventRatio) {
    return std::max(1, ToInt32(eventRatio));
}

inline bool IsMaking(const CCraftShopInfo& shop) {
    return Util::ToInt(shop.cs_make_item, -1) >= 1;
}

inline int64_t MakeSecondsLeft(const CCraftShopInfo& shop, int64_t now) {
    return Util::ToLong(shop.cs_make_date, -1) + kMakeSeconds - now;
}

/// The cash that finishes the making at once.
constexpr int InstantPrice(int64_t secondsLeft) {
    return secondsLeft >= kMakeSeconds / 2 ? 105 : 60;
}

}  // namespace CraftRules
