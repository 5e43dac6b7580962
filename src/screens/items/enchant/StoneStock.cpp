/*
 * Reads the player's stock to find a stone to start with and to label one with its count.
 */
#include "screens/items/enchant/StoneStock.h"

#include "data/SessionData.h"
#include "data/rules/ItemRules.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "screens/items/widgets/ItemColors.h"

namespace StoneStock {

int FindLastRestEnchantStoneCode(int baseCode) {
    // Counts down from the top and stops at 1 without checking it: owning levels 2 and 4 gives
    // base + 4, owning none gives base + 1.
    int level = ItemRules::kStoneLevels;
    while (level > 1 && SessionData::Instance().GetConsumableItemCount(baseCode + level) < 1) --level;
    return baseCode + level;
}

void Show(int stoneCode, Sprite& icon, Label& name) {
    SessionData& session = SessionData::Instance();
    const int owned = session.GetConsumableItemCount(stoneCode);
    icon.SetSprite(session.GetItemIcon(stoneCode));
    name.SetText(session.GetItemName(stoneCode) + " x" + ToText(owned));
    name.SetColor(ItemColors::OfAmount(owned));
}

}  // namespace StoneStock
