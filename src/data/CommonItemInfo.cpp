/*
 * Turns a gain into a reward record, with one setter for each kind of gain. All of them go through
 * Set and return the record itself, so it can be filled and passed on in one expression.
 */
#include "data/CommonItemInfo.h"

#include "data/Util.h"

CommonItemInfo& CommonItemInfo::SetWeapon(const CItemData& weapon) {
    // Set has to come first, since it zeroes the tier and level that are filled in below.
    Set(eItemCategory::WEAPON, weapon.im_code_i(), 1, weapon.im_sid_i());
    m_nItemTier = weapon.im_rare_i();
    m_nItemLevel = Util::ToInt(weapon.im_level, -1);
    m_nItemCostume = Util::ToInt(weapon.im_costume, -1);
    return *this;
}

CommonItemInfo& CommonItemInfo::SetConsumable(const CConsumableItemData& consumable) {
    const int added = Util::ToInt(consumable.im_add, -1);
    return Set(eItemCategory::CONSUMABLE, consumable.im_code_i(), added, consumable.im_sid_i());
}

CommonItemInfo& CommonItemInfo::SetMoney(int itemCode, int64_t count) {
    // Money and hero stones are told apart by code alone, so their serial is 0.
    return Set(eItemCategory::MONEY, itemCode, count, 0);
}

CommonItemInfo& CommonItemInfo::SetHeroStone(int heroCode, int count) {
    return Set(eItemCategory::HERO_STONE, heroCode, count, 0);
}

CommonItemInfo& CommonItemInfo::Set(eItemCategory category, int code, int64_t count, int64_t serial) {
    m_ItemCategory = category;
    m_nItemCode = code;
    m_nItemTier = 0;
    m_nItemLevel = 0;
    m_nItemCount = count;
    m_nItemSID = serial;
    return *this;
}
