/*
 * Shows one item with its stats and enchants, colours its figures against a second item, and tells
 * its owner through one callback what became of it. SetItem stores the item and the callback and
 * fills the labels; CompareItem then works on the stored item and can be called again with another
 * target. The two button handlers send an equip request or open the detail window. Their outcomes
 * go through Report, which leaves the reason in m_Result for the callback to read.
 */
#include "screens/items/inventory/ItemPreviewCard.h"

#include "data/rules/ItemRules.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "screens/items/ItemActions.h"
#include "screens/items/detail/ItemInfoWindow.h"
#include "screens/items/inventory/ItemPreviewCard_EnchantStat.h"
#include "screens/items/widgets/ItemColors.h"
#include "screens/items/widgets/ItemIcon.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"

REGISTER_COMPONENT(ItemPreviewCard);

namespace {

const char* SlotSprite(eEquipItemType slot) {
    switch (slot) {
        case eEquipItemType::Armor: return "Slot_Armor";
        case eEquipItemType::Glove: return "Slot_Glove";
        case eEquipItemType::Helmet: return "Slot_Helmet";
        case eEquipItemType::Shield: return "Slot_Shield";
        case eEquipItemType::Shoes: return "Slot_Shoes";
        case eEquipItemType::Sword: return "Slot_Sword";
        case eEquipItemType::Bow: return "Slot_Bow";
        case eEquipItemType::Wand: return "Slot_Wand";
        case eEquipItemType::Ring: return "Slot_Ring";
        case eEquipItemType::Pendant: return "Slot_Pendant";
        case eEquipItemType::PellowItem1: return "Slot_PellowItem1";
        default: return "";
    }
}

// Equality is tested first, so what remains is higher or lower: 12 against 10 gives `higher`, 10
// against 10 gives `equal`. The look has a type of its own, which lets the same helper pick
// colours and text tags.
template <class Value, class Look>
Look ByComparison(Value own, Value other, Look higher, Look lower, Look equal) {
    if (own == other) return equal;
    return own > other ? higher : lower;
}

template <class Value>
Color ColorAgainst(Value own, Value other) {
    return ByComparison(own, other, ItemColors::kGood, ItemColors::kBad, Color::White);
}

}  // namespace

void ItemPreviewCard::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_EquipButton, m_ContentsArea, m_EmptyArea, m_EmptySprite, m_Icon, m_ItemNameLabel, m_NameLabel,
                m_CP, m_BaseStatName1, m_BaseStatName2, m_BaseStatValue1, m_BaseStatValue2, m_SpecialStatLabel1,
                m_SpecialStatLabel2, m_EquipLabel, m_EmptyEnchant, m_EnchantArea, m_EnchantStatList);
    BIND_ACTIONS(layout, OnEquipItem, ShowItemDetail);
}

void ItemPreviewCard::SetItem(const Shared<CItemData>& item, int64_t heroSid, Callback onReport, eEquipItemType slot) {
    // Stored ahead of the early return, so that an empty card also forgets its former item and the
    // button handlers find nothing to act on.
    m_hItemData = item;
    m_nHeroSID = heroSid;
    OnClose = std::move(onReport);
    // ManageItemWindow refills its cards without a slot after the detail window has closed, and
    // the picture has to survive that.
    if (slot != eEquipItemType::None) m_EmptySprite->SetSprite(SlotSprite(slot));
    SetActive(true);
    m_ContentsArea->SetActive(item != nullptr);
    m_EmptyArea->SetActive(!item);
    if (!item) return;

    // Comes before CompareItem below, which reads CP() and POTEN() for the label.
    item->CalcCP(false, false);
    m_Icon->SetItem(item);
    m_ItemNameLabel->SetText(SessionData::Instance().GetItemName(item, false));
    m_NameLabel->SetText("Lv." + item->im_level.Str());
    ShowStats();
    ShowEnchants();
    // Not just a reset of the colours: CompareItem is also the one place that writes the CP label.
    CompareItem(nullptr);
}

void ItemPreviewCard::ShowStats() {
    const CStatInfo first = CItemData::GetBaseStatName(*m_hItemData, 1);
    const CStatInfo second = CItemData::GetBaseStatName(*m_hItemData, 2);
    m_BaseStatName1->SetText(first.m_strStatName);
    m_BaseStatName2->SetText(second.m_strStatName);
    m_BaseStatValue1->SetText(Util::ToNumber(ToInt64(first.m_nStatValue)));
    m_BaseStatValue2->SetText(Util::ToNumber(ToInt64(second.m_nStatValue)));
    m_BaseStatValue2->SetActive(second.m_strStatName != "");
    // Special options count from 0, while the base stats above count from 1.
    m_SpecialStatLabel1->SetText(SessionData::Instance().GetItemSpecialOptionName(m_hItemData, 0));
    m_SpecialStatLabel2->SetText(SessionData::Instance().GetItemSpecialOptionName(m_hItemData, 1));
}

void ItemPreviewCard::ShowEnchants() {
    const bool enchanted = m_hItemData->im_enchant_i() > 0;
    m_EmptyEnchant->SetActive(!enchanted);
    m_EnchantArea->SetActive(enchanted);
    // An item without enchants needs no lookup of its enchant record.
    if (!enchanted) return;
    const Shared<CEnchantData> enchants = SessionData::Instance().GetEnchantData(m_hItemData->im_sid_i());
    for (int i = 0; i < Count(m_EnchantStatList); ++i) m_EnchantStatList[i]->SetEchantData(i + 1, *enchants);
}

void ItemPreviewCard::SetMode(eItemPreviewCardMode mode) {
    // Kept even for a mode without a caption, since OnEquipItem sends it along with the request.
    m_hEquipType = mode;
    switch (mode) {
        case eItemPreviewCardMode::Equip: return m_EquipLabel->SetText(GetString("BUTTON_ITEM_EQUIP"));
        case eItemPreviewCardMode::UnEqup: return m_EquipLabel->SetText(GetString("BUTTON_ITEM_UNEQUIP"));
        case eItemPreviewCardMode::Change: return m_EquipLabel->SetText(GetString("BUTTON_ITEM_CHANGE"));
        default: return;
    }
}

void ItemPreviewCard::CompareItem(const Shared<CItemData>& target) {
    if (!m_hItemData) return;
    const CItemData& own = *m_hItemData;
    // Without a target the item is compared with itself, so each comparison comes out equal and
    // the colours return to white.
    const CItemData& other = target ? *target : own;
    m_BaseStatValue1->SetColor(ColorAgainst(own.V1_Cache, other.V1_Cache));
    m_BaseStatValue2->SetColor(ColorAgainst(own.V2_Cache, other.V2_Cache));
    // Levels are compared as numbers, since as text "9" would rank above "10".
    m_NameLabel->SetColor(ColorAgainst(Util::ToInt(own.im_level, 0), Util::ToInt(other.im_level, 0)));

    // One label carries two separately coloured figures, so the colours are tags inside the text
    // and not a SetColor call. An own CP of 1500 against 1200 picks [00FF00]; against 1800 it
    // picks [FF0000].
    const char* powerTag = ByComparison(own.CP(), other.CP(), "[00FF00]", "[FF0000]", "[FFFFFF]");
    const char* potenTag = ByComparison(own.POTEN(), other.POTEN(), "[00ee00]", "[ee0000]", "[FFFFFF]");
    m_CP->SetText(fmt::format("{}{}[-] ({}: {}{}%[-])", powerTag, Util::Format("{0:n0}", own.CP()),
                              GetString("ABILITY_POTEN"), potenTag, own.POTEN()));
}

void ItemPreviewCard::Report(eItemPreviewCardResult result) {
    // Set before the call, because the callback receives only the card and has to read the reason
    // from it.
    m_Result = result;
    Invoke(OnClose, *this);
}

void ItemPreviewCard::OnEquipItem() {
    if (!m_hItemData) return;
    // The answer comes later and the lambda holds a bare `this`, so it is tied to the card's life.
    ItemActions::SendEquipItemInfo(m_hItemData->im_sid_i(), m_nHeroSID, m_hEquipType,
                                   WhileAlive([this] { Report(eItemPreviewCardResult::Equip); }));
}

void ItemPreviewCard::ShowItemDetail() {
    if (!m_hItemData) return;
    // Reported first, so that the owner can hide its own window before the detail window opens.
    Report(eItemPreviewCardResult::Close);
    MainScene::Instance().m_ItemInfoWindow->ShowItemInfoWindow(m_hItemData->im_sid_i(),
                                                               WhileAlive([this] { OnDetailClosed(); }));
}

// The detail window may have taken the item off, which replaces its record.
void ItemPreviewCard::OnDetailClosed() {
    // Fetched again by its serial, before Report, because the callback may refill the card from
    // GetItemData. The lookup can come back empty; the mode then stays as it was, and the refresh
    // is still reported.
    if (m_hItemData) m_hItemData = SessionData::Instance().GetItemData(m_hItemData->im_sid_i());
    if (m_hItemData) {
        SetMode(ItemRules::IsWorn(*m_hItemData) ? eItemPreviewCardMode::UnEqup : eItemPreviewCardMode::Equip);
    }
    Report(eItemPreviewCardResult::Refresh);
}
