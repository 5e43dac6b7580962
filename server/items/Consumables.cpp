// Selling, composing and opening consumables.

#include <array>

#include "data/rules/ConsumableRules.h"
#include "data/rules/ItemCodeRules.h"
#include "protocol/requests/ItemRequests.h"
#include "server/frame/Fields.h"
#include "server/frame/Handler.h"
#include "server/frame/Refusal.h"
#include "server/heroes/SummonDraw.h"
#include "server/player/Loot.h"
#include "server/player/Player.h"

namespace server {
namespace {

constexpr int kHeroInvitation = 10702;
constexpr int kJewelPouch = 10790;
constexpr int kWoodenChest = 10951;
constexpr int kRoyalChest = 10955;

// Open picks from these for a usable consumable that has no branch of its own there.
constexpr std::array<Bundle, 8> kParcelContents = {{
    {10101, 3},
    {10104, 3},
    {10201, 5},
    {10202, 5},
    {10203, 4},
    {10903, 2},
    {10915, 2},
    {11001, 3},
}};
/// From the first level up.
const std::vector<int> kJewelWeights = {50, 35, 12, 3};

/// A copy, since the record goes when its last piece does.
struct Stack {
    int m_nCode;
    int m_nCount;
    Shared<ConsumableItemCode> m_Row;
};

// Refuses a serial that the player does not hold and a code without a row, so callers may read
// m_Row without a check.
Stack RequireStack(Player& player, int64_t serial) {
    const auto stack = FindBy(player.Consumables(), &CConsumableItemData::im_sid, serial);
    Require(stack != nullptr, "IDS_ERROR_NONE_LEFT");
    const auto row = player.Tables().GetConsumableItemCode(stack->im_code_i());
    Require(row != nullptr);
    return {stack->im_code_i(), stack->im_cnt_i(), row};
}

// Sells the whole stack. The price goes by the count taken in the copy, which still stands once
// the charge has emptied the stack.
void Sell(Player& player, const Stack& stack) {
    player.Goods().Charge(stack.m_nCode, stack.m_nCount);
    player.Goods().Give(eItemType::Coin, ConsumableRules::SalePrice(*stack.m_Row, stack.m_nCount));
}

CSellItemsInfoResultData SellItems(Player& player, const CSellItemsInfo& request) {
    const auto serials = RequireSerials(request.m_strItemList, Count(player.Tables().m_hConsumableItemTable));
    Require(!serials.empty());
    // Each stack is looked up just before its own sale, among the goods as the earlier sales have
    // left them.
    for (const int64_t serial : serials) Sell(player, RequireStack(player, serial));
    return {.ITEM_RESULT = player.Goods().Result()};
}

CComposeItemInfoResultData ComposeItem(Player& player, const CComposeItemInfo& request) {
    Require(request.m_strMode == "FULL" || request.m_strMode == "HALF");
    const Stack stones = RequireStack(player, RequireLong(request.m_nItemSID));
    const int setSize = ConsumableRules::SetSize(*stones.m_Row);
    Require(setSize >= 1, "MSG_COMPOSE_STONE_LIMIT");
    // Either mode may use fewer stones than the stack holds; the rest stay with the player. When
    // not one piece would come of it, the request is refused before anything is charged.
    const auto [used, made] = ConsumableRules::Compose(stones.m_nCount, setSize, request.m_strMode == "HALF");
    Require(made > 0, Errors::kNotEnoughItems);

    player.Goods().Charge(stones.m_nCode, used);
    // The product is the very next code, so the item table must number the levels of a stone one
    // after the other.
    player.Goods().Give(stones.m_nCode + 1, made);
    return {.ITEM_RESULT = player.Goods().Result()};
}

// Heroes and equipment have popups of their own; other finds are announced in words.
Text Announce(Player& player, const Bundle& find) {
    // The find's code must have a row in the consumable table, since the message takes its name
    // from there.
    const World& world = player.GetWorld();
    player.Goods().Give(find);
    const auto row = world.Tables().GetConsumableItemCode(find.m_Code.m_nValue);
    return world.String("MSG_CONSUMABLE_FOUND",
                        {FormatArg(row->im_name.In(world.Language())), FormatArg(find.m_nCount)});
}

// The chest's grade is the least rarity that it holds.
void OpenChest(Player& player, int grade) {
    player.RequireItemRoom();
    const CItemData rolled = RollItemFor(player);
    // The first roll is open to any rarity and is kept if it is good enough; otherwise a second is
    // made at exactly the grade. With grade 3, a roll of 4 is kept and a roll of 2 gives way to
    // one of rarity 3.
    player.Goods().GiveItem(rolled.im_rare_i() >= grade ? rolled : RollItemFor(player, {.m_nRarity = grade}));
}

void InviteHero(Player& player) {
    const World& world = player.GetWorld();
    player.RequireHeroRoom();
    const int code = DrawHeroCode(world);
    player.Goods().GiveHero(RollHero(world, code, DrawHeroRarity(world)));
}

/// Returns the message for the player, if there is one.
Text Open(Player& player, const Stack& stack) {
    const World& world = player.GetWorld();
    // One piece is used up, however many the stack holds.
    player.Goods().Charge(stack.m_nCode, 1);
    if (stack.m_nCode == kHeroInvitation) {
        InviteHero(player);
    } else if (stack.m_nCode >= kWoodenChest && stack.m_nCode <= kRoyalChest) {
        OpenChest(player, AsInt(stack.m_Row->im_grade));
    } else if (stack.m_nCode == kJewelPouch) {
        // The draw is an index from 0 to 3, so the code runs from kJewelBase + 1, at 50 in 100, to
        // kJewelBase + 4, at 3 in 100.
        return Announce(player, {ItemCodeRules::kJewelBase + 1 + DrawByWeight(world, kJewelWeights)});
    } else {
        return Announce(player, world.PickFrom(kParcelContents));
    }
    return "";
}

CExchangeConsumableInfoResultData ExchangeConsumable(Player& player, const CExchangeConsumableInfo& request) {
    const Stack stack = RequireStack(player, RequireLong(request.m_nItemSID));
    CExchangeConsumableInfoResultData reply;
    // What can be used is opened one piece at a time, while anything else is sold as a whole
    // stack.
    if (ConsumableRules::IsUsable(*stack.m_Row)) {
        reply.RESULT_MESSAGE = Open(player, stack);
    } else {
        Sell(player, stack);
    }
    // Read only after the goods have changed, so that the reply covers both what was spent and
    // what was gained.
    reply.ITEM_RESULT = player.Goods().Result();
    reply.NEW_HERO_LIST = player.Goods().NewHeroes();
    return reply;
}

const Handler kSellItems(&SellItems);
const Handler kComposeItem(&ComposeItem);
const Handler kExchangeConsumable(&ExchangeConsumable);

}  // namespace
}  // namespace server
