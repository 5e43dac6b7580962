/*
 * Draws one item record on a card and keeps the mark in that record, not in the card. SetItem
 * stores the record and UpdateData redraws the card from it, while Mark changes the record's
 * m_bSelect and redraws just the background and the icon's tint. A mark changed directly on the
 * record therefore shows only after the next redraw.
 */
#include "screens/items/inventory/ItemObjectListItem.h"

#include "data/SessionData.h"
#include "data/rules/ItemRules.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "screens/heroes/widgets/StarArea.h"
#include "screens/items/widgets/ItemColors.h"
#include "screens/items/widgets/ItemIcon.h"

REGISTER_COMPONENT(ItemObjectListItem);

void ItemObjectListItem::Bind(Binder& layout) {
    SelectableCell::Bind(layout);
    BIND_FIELDS(layout, m_ContentsArea, m_Icon, m_NameLabel, m_OptionArea, m_OptionLabel, m_OptionLabel_Extra, m_CP,
                m_StarArea, m_Background, m_EquipState, m_LockIcon, m_HeroSprite, ENABLE_DISPLAY_MODE);
}

void ItemObjectListItem::SetItem(const Shared<CItemData>& item, bool basePower) {
    m_hItemData = item;
    m_bBasePower = basePower;
    UpdateData();
}

void ItemObjectListItem::UpdateData() {
    // Without an item the redraw stops here, and the card keeps its earlier look.
    if (!m_hItemData) return;
    m_ContentsArea->SetActive(true);
    m_Icon->SetItem(m_hItemData);
    m_StarArea->SetStar(m_hItemData->im_enchant_i());
    m_CP->SetText(Util::Format("{0:n0}", m_bBasePower ? m_hItemData->BP() : m_hItemData->CP()));
    m_CP->SetColor(m_bBasePower ? ItemColors::kGood : Color::White);
    ShowMarks();
    ShowName();
    ShowSelection();
}

void ItemObjectListItem::ShowMarks() {
    const CItemData& item = *m_hItemData;
    m_HeroSprite->SetSprite(item.strHeroSprite.Str());
    m_EquipState->SetActive(ItemRules::IsWorn(item));
    // One icon serves two states. If a piece is both locked and bound, the bound colour wins.
    m_LockIcon->SetActive(ItemRules::IsLocked(item) || item.IsBound());
    m_LockIcon->SetColor(item.IsBound() ? ItemColors::kBad : ItemColors::kGood);
}

void ItemObjectListItem::ShowName() {
    SessionData& session = SessionData::Instance();
    // Both the card's own switch and the shared mode must agree. DISPLAY_MODE is static, so a
    // change reaches all cards, but each shows it only when it is next redrawn.
    const bool showOptions = ENABLE_DISPLAY_MODE && DISPLAY_MODE == eItemObjectDisplayMode::StatList;
    // All three are set either way, so a card that is filled again shows nothing left over from
    // the other mode.
    m_OptionArea->SetActive(showOptions);
    m_NameLabel->SetActive(!showOptions);
    m_StarArea->SetActive(!showOptions);
    if (!showOptions) return m_NameLabel->SetText(session.GetItemName(m_hItemData, true));

    // The second option counts only above 0; otherwise its label is emptied, or it would keep the
    // text of the item shown before.
    const bool hasExtra = Util::ToFloat(m_hItemData->im_option_value_extra, 0) > 0;
    m_OptionLabel->SetText(session.GetItemSpecialOptionName(m_hItemData, 0));
    m_OptionLabel_Extra->SetText(hasExtra ? session.GetItemSpecialOptionName(m_hItemData, 1) : "");
}

void ItemObjectListItem::ShowSelection() {
    m_Background->SetActive(IsSelect());
    CheckRed();
}

// Red warns that the selection holds something that cannot be disassembled.
void ItemObjectListItem::CheckRed() {
    const bool red = IsSelect() && ItemRules::DisassemblyObjection(*m_hItemData);
    // White is set explicitly so that unmarking a red piece clears its tint.
    m_Icon->m_ItemSprite->SetColor(red ? ItemColors::kBad : Color::White);
}

bool ItemObjectListItem::IsSelect() const {
    // A card without an item counts as not selected, which also keeps CheckRed from dereferencing
    // null.
    return m_hItemData && m_hItemData->m_bSelect;
}

void ItemObjectListItem::Mark(bool selected) {
    if (!m_hItemData) return;
    m_hItemData->m_bSelect = selected;
    ShowSelection();
}
