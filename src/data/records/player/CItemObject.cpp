/*
 * Searches the changed consumables for a gain; entries of the same code without a positive
 * `im_add` are passed over.
 */
#include "data/records/player/CItemObject.h"

#include "data/Util.h"

int CItemObject::ContainConsumable(int itemCode) const {
    for (const auto& consumable : ConsumableRet) {
        if (consumable->im_code_i() != itemCode) continue;
        if (const int added = Util::ToInt(consumable->im_add, 0); added > 0) return added;
    }
    return 0;
}
