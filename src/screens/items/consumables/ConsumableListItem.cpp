/*
 * Fills one cell from a stack: icon, coloured face, name, count, selection background and
 * attention light. The cell keeps the shared stack, and marking writes to that stack, so the
 * selection belongs to the data and not to the cell.
 */
#include "screens/items/consumables/ConsumableListItem.h"

#include "data/SessionData.h"
#include "data/rules/ConsumableRules.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "shell/labels/ConsumableLook.h"

REGISTER_COMPONENT(ConsumableListItem);

namespace {

constexpr int kTopEnchantStone = 11006;

// A container lights up from one piece. An enchant stone needs two and a code below
// kTopEnchantStone: two of 11005 can light up, while 11006 does not light up as a stone at any
// count.
bool WantsAttention(int code, int count) {
    if (ConsumableRules::IsContainer(code)) return count > 0;
    return SessionData::IsEnchantStone(code) && code < kTopEnchantStone && count >= 2;
}

// The code tests come before the type, so a container is gold even when its type is Normal.
const char* FaceOf(const CConsumableItemData& stack) {
    const int code = stack.im_code_i();
    if (ConsumableRules::IsContainer(code)) return "Slot_Gold";
    if (SessionData::IsEnchantStone(code)) return "Slot_Teal";
    if (SessionData::IsJewelryStone(code)) return "Slot_Violet";
    return stack.ITEM_TYPE() == eConsumableType::Normal ? "Slot_Green" : "Slot_Blue";
}

}  // namespace

void ConsumableListItem::Bind(Binder& layout) {
    SelectableCell::Bind(layout);
    BIND_FIELDS(layout, m_ItemSprite, m_ButtonBack, m_NameLabel, m_CountLabel, m_Background, m_LEDBox);
}

// The stack must not be null. The background is set from its mark, so a reused cell does not keep
// the look of the previous stack.
void ConsumableListItem::SetItem(const Shared<CConsumableItemData>& stack) {
    m_hItemData = stack;
    const int code = stack->im_code_i();
    m_ItemSprite->SetSprite(ConsumableIcon(code));
    m_ButtonBack->SetSprite(FaceOf(*stack));
    m_NameLabel->SetText(SessionData::Instance().GetItemName(code));
    m_CountLabel->SetText(stack->im_cnt);
    m_Background->SetActive(stack->m_bSelect);
    m_LEDBox->SetActive(WantsAttention(code, stack->im_cnt_i()));
}

bool ConsumableListItem::IsSelect() const {
    return m_hItemData && m_hItemData->m_bSelect;
}

void ConsumableListItem::Mark(bool selected) {
    if (!m_hItemData) return;
    m_hItemData->m_bSelect = selected;
    m_Background->SetActive(selected);
}
