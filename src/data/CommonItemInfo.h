#pragma once

#include <cstdint>
#include <functional>

#include "data/enums/eItemCategory.h"
#include "data/records/item/CConsumableItemData.h"
#include "data/records/item/CItemData.h"

/// One reward, as the result popups show it.
struct CommonItemInfo {
    eItemCategory m_ItemCategory = eItemCategory::None;
    int m_nItemCode = 0;
    int m_nItemTier = 0;
    int m_nItemLevel = 0;
    int64_t m_nItemCount = 0;
    int m_nItemCostume = 0;
    int64_t m_nItemSID = 0;

    CommonItemInfo& SetWeapon(const CItemData& weapon);
    /// The count is the amount just added, not the stock.
    CommonItemInfo& SetConsumable(const CConsumableItemData& consumable);
    CommonItemInfo& SetMoney(int itemCode, int64_t count);
    CommonItemInfo& SetHeroStone(int heroCode, int count);

private:
    CommonItemInfo& Set(eItemCategory category, int code, int64_t count, int64_t serial);
};

/// Hears of each gain while a result is applied.
using OnReward = std::function<void(const CommonItemInfo&)>;
