/*
 * Fills a reward slot from one item record. SetItem picks the labels, the slot face and the icon
 * by category, then SetTooltip hands the same item to the TooltipLauncher. The short form of
 * SetItem builds a record from a code and a count and takes the same path.
 */
#include "shell/widgets/ItemRewardBox.h"

#include "data/SessionData.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "shell/widgets/TooltipLauncher.h"

REGISTER_COMPONENT(ItemRewardBox);

namespace {

std::string IconOf(const CommonItemInfo& info) {
    if (info.m_ItemCategory == eItemCategory::HERO_STONE) return "Stone_" + ToText(info.m_nItemCode);
    return SessionData::Instance().GetItemIcon(info.m_nItemCode, info.m_nItemCostume, 1);
}

const char* FaceOf(eItemCategory category) {
    switch (category) {
        case eItemCategory::MONEY: return "Slot_Gold";
        case eItemCategory::WEAPON: return "Slot_Blue";
        case eItemCategory::HERO:
        case eItemCategory::HERO_STONE: return "Slot_Violet";
        default: return "Slot_Teal";
    }
}

}  // namespace

void ItemRewardBox::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_Face, m_Sprite, m_TierLabel, m_InfoLabel);
}

void ItemRewardBox::SetItem(int itemCode, int64_t count) {
    // Level, tier and SID keep their defaults, so this form suits items that are shown by their
    // count.
    SetItem({.m_ItemCategory = SessionData::GetItemCategory(itemCode), .m_nItemCode = itemCode, .m_nItemCount = count});
}

void ItemRewardBox::SetItem(const CommonItemInfo& info) {
    // Weapons and heroes show a tier and a level, such as "Lv.5"; everything else shows a count,
    // such as "x20".
    const bool hasTier = info.m_ItemCategory == eItemCategory::WEAPON || info.m_ItemCategory == eItemCategory::HERO;
    m_TierLabel->SetActive(hasTier);
    if (hasTier) m_TierLabel->SetText(SessionData::GetTierName(info.m_nItemTier, 0, true));
    m_InfoLabel->SetText(hasTier ? "Lv." + ToText(info.m_nItemLevel) : "x" + ToText(info.m_nItemCount));
    m_Face->SetSprite(FaceOf(info.m_ItemCategory));
    m_Sprite->SetSprite(IconOf(info));
    SetTooltip(info);
}

void ItemRewardBox::SetTooltip(const CommonItemInfo& info) {
    const eItemCategory category = info.m_ItemCategory;
    // The box needs a TooltipLauncher component, because the result is used without a test.
    TooltipLauncher& tooltip = *GetComponent<TooltipLauncher>();
    tooltip.m_ItemCategory = category;
    // A weapon is identified by its own SID, all other categories by their item code.
    tooltip.m_nSID = category == eItemCategory::WEAPON ? info.m_nItemSID : info.m_nItemCode;
    tooltip.m_ItemSprite = category == eItemCategory::HERO_STONE ? m_Sprite : nullptr;
    // Cleared first, so that a box used again does not keep the count of its last item.
    tooltip.m_nCount.reset();
    if (category == eItemCategory::CONSUMABLE || category == eItemCategory::MONEY) {
        tooltip.m_nCount = info.m_nItemCount;
        tooltip.m_strText = SessionData::Instance().GetItemName(info.m_nItemCode) + "+" + ToText(info.m_nItemCount);
    }
}
