// Breaking equipment down into stones.

#include <algorithm>

#include "data/rules/ItemCodeRules.h"
#include "data/rules/ItemRules.h"
#include "engine/core/Math.h"
#include "protocol/requests/ItemRequests.h"
#include "server/frame/Fields.h"
#include "server/frame/Handler.h"
#include "server/frame/Refusal.h"
#include "server/player/Deeds.h"
#include "server/player/Player.h"

namespace server {
namespace {

constexpr int kRarityOfFirstJewel = 3;
constexpr int kRarityOfFirstLimitStone = 4;
constexpr int kJewelPercent = 30;

// Enchant stones of the item's own rarity; the rarer kinds also hold limit stones and, with luck, a jewel.
void Salvage(Player& player, const CItemData& item, CDiassembleItemInfoResultData_Add& tally) {
    // Keeps the stone's code among the kStoneLevels codes after the base, even for a rarity
    // outside them.
    const int rarity = std::clamp(item.im_rare_i(), 1, ItemRules::kStoneLevels);
    // Whole division: an enchant of 0 or 1 gives one stone, 2 or 3 give two, and 5 gives three.
    const int enchantStones = 1 + AsInt(item.im_enchant) / 2;
    player.Goods().Give(ItemRules::kEnchantStoneBase + rarity, enchantStones);
    Increase(tally.ec_stone_cnt, enchantStones);

    if (rarity >= kRarityOfFirstLimitStone) {
        // One at rarity 4, and one more for each rarity above it.
        const int limitStones = 1 + rarity - kRarityOfFirstLimitStone;
        player.Goods().Give(ItemRules::kLimitStone, limitStones);
        Increase(tally.im_stone_cnt, limitStones);
    }
    if (rarity >= kRarityOfFirstJewel && player.GetWorld().Chance(kJewelPercent)) {
        // Rarity 3 gives the first jewel code after the base, rarity 4 the second.
        player.Goods().Give(ItemCodeRules::kJewelBase + 1 + rarity - kRarityOfFirstJewel, 1);
    }
}

CDiassembleItemInfoResultData Disassemble(Player& player, const CDiassembleItemInfo& request) {
    const std::vector<int64_t> serials = RequireSerials(request.m_strItemList, Count(player.Items()));
    Require(!serials.empty());

    const auto tally = MakeShared<CDiassembleItemInfoResultData_Add>();
    // Both counts start from a written zero, so that Increase has a number to add to and a kind
    // that did not turn up is reported as 0.
    tally->ec_stone_cnt = tally->im_stone_cnt = "0";
    for (const int64_t serial : serials) {
        const Shared<CItemData> item = player.Item(serial);
        // Checked before this item yields anything. An objection to any item ends the request
        // there.
        if (const char* objection = ItemRules::DisassemblyObjection(*item)) throw Refusal(objection);
        // Salvage reads the item's rarity and enchant, so it comes before the removal.
        Salvage(player, *item, *tally);
        player.RemoveItem(serial);
    }
    // Counted once for the whole request, with the number of items broken down.
    CountDeed(player, Deed::DisassembleItem, Count(serials));
    return {.ITEM_RESULT = player.Goods().Result(), .ITEM_ADD = tally, .QUEST_INFO = player.ChangedQuest()};
}

const Handler kDisassemble(&Disassemble);

}  // namespace
}  // namespace server
