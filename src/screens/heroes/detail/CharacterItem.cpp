/*
 * Draws one equipment slot and reports taps and long presses on it to whoever filled it. SetItem
 * is the way in: it stores the item, hero and callback, then works out the recommendation mark and
 * draws either the item or an empty slot. The mark comes from a search through the session's items
 * for an unworn one of the same kind that beats the current item. Touches pass through Report,
 * which notes the kind of click before it runs the callback.
 */
#include "screens/heroes/detail/CharacterItem.h"

#include <algorithm>

#include "engine/input/TouchArea.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "screens/heroes/widgets/StarArea.h"
#include "shell/GetString.h"

REGISTER_COMPONENT(CharacterItem);

namespace {

constexpr float kLongPressTime = 0.4f;
constexpr int kShiningRarity = 5;
/// An untouched item with this much more base power would overtake the one worn.
constexpr float kPromise = 1.2f;
constexpr Color kEmptyText = Color::FromRgb(0x8F9BD0);

// Gives the last part of an empty slot's sprite name. A kind that isn't listed, None included,
// gets the sword.
std::string KindName(eEquipItemType kind) {
    using enum eEquipItemType;
    switch (kind) {
        case Armor: return "Armor";
        case Glove: return "Glove";
        case Helmet: return "Helmet";
        case Shield: return "Shield";
        case Shoes: return "Shoes";
        case Bow: return "Bow";
        case Wand: return "Wand";
        case Ring: return "Ring";
        case Pendant: return "Pendant";
        case PellowItem1: return "PellowItem1";
        default: return "Sword";
    }
}

std::string ShortOptionName(const Shared<CItemData>& item, int extra) {
    std::string name = SessionData::Instance().GetItemSpecialOptionName(item, extra);
    const std::string suffix = GetString("LABEL_ADD_SUFFIX");
    // Cuts out the first occurrence of the suffix; a name without it stays whole.
    if (const size_t at = name.find(suffix); at != std::string::npos) name.erase(at, suffix.size());
    return name;
}

}  // namespace

void CharacterItem::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_IconArea, m_ItemSprite, m_Level, m_ExtraOption, m_Tier, m_StarArea);
    BIND_FIELDS(layout, m_RecommandMark, m_SREffect, m_EmptyPlus, m_LockEffect);
    BIND_ACTIONS(layout, OnClickItem, OnHoldItem);
}

void CharacterItem::Awake() {
    GetComponent<TouchArea>()->SetLongPressTime(kLongPressTime);
}

void CharacterItem::SetItem(const Shared<CItemData>& item, int slotId, OnClick onClick, const Shared<CHeroData>& hero) {
    m_hItemData = item;
    m_nSlotID = slotId;
    m_hDelegate = std::move(onClick);
    m_hHeroData = hero;

    // Reads the members stored above, so it can't move before them.
    m_RecommandMark->SetActive(CheckRecommandItem());
    ShowItem(item != nullptr);
    if (!item) return ShowEmptySlot();

    m_ItemSprite->SetSprite(SessionData::GetItemObjectIcon(item));
    // Sets the number of stars only; UpdateItemOption decides afterwards whether they show.
    m_StarArea->SetStar(item->im_enchant_i());
    m_Tier->SetText(SessionData::GetTierName(item->im_rare_i(), Util::ToInt(item->im_hidden_poten, 0), true));
    UpdateItemOption();
}

bool CharacterItem::CheckRecommandItem() const {
    // An empty slot has no item to take the kind from, which is why m_ItemType must be set before
    // SetItem.
    const eEquipItemType kind = m_hItemData ? m_hItemData->ITEM_TYPE() : m_ItemType;
    return std::ranges::any_of(SessionData::Instance().ITEM_OBEJCT_INFO, [&](const auto& entry) {
        const CItemData& other = *entry.second;
        // An item counts as free when no hero's number is on it. For an empty slot any free item
        // of the kind is enough; otherwise it has to beat the worn one.
        return other.ITEM_TYPE() == kind && other.hr_sid_i() <= 0 && (!m_hItemData || IsBetter(other));
    });
}

// Needs a worn item. Without a hero the answer is no, so a creature's filled slot gets no mark. A
// special item counts only if its costume belongs to this hero.
bool CharacterItem::IsBetter(const CItemData& other) const {
    if (!m_hHeroData || (other.IsSpecial() && other.im_costume != m_hHeroData->hr_code)) return false;
    const CItemData& worn = *m_hItemData;
    // Applies to an item not yet enchanted and at least as rare: against a worn base power of 100,
    // 130 qualifies and 110 does not.
    const bool promising =
        other.im_rare_i() >= worn.im_rare_i() && other.im_enchant_i() <= 0 && other.BP() > kPromise * worn.BP();
    return other.CP() > worn.CP() || promising;
}

void CharacterItem::ShowItem(bool show) {
    m_EmptyPlus->SetActive(!show);
    m_Tier->SetActive(show);
    // Testing show first keeps the item from being read when the slot is empty.
    m_SREffect->SetActive(show && m_hItemData->im_rare_i() >= kShiningRarity);
    m_LockEffect->SetActive(show && m_hItemData->IsBound());
}

void CharacterItem::ShowEmptySlot() {
    m_ItemSprite->SetSprite("Slot_" + KindName(m_ItemType));
    // The level label holds the slot's name while nothing is worn.
    m_Level->SetText(GetString("LABEL_SLOT_" + ToText(m_ItemType)));
    m_Level->SetColor(kEmptyText);
    m_StarArea->SetActive(false);
    m_ExtraOption->SetActive(false);
}

void CharacterItem::UpdateItemOption() {
    // The mode is static, so it holds for all slots at once; a slot picks up a change when it is
    // next drawn.
    const bool showsName = DISPLAY_MODE == eItemObjectDisplayMode::Normal;
    const bool hasExtra = Util::ToInt(m_hItemData->im_option_value_extra, 0) > 0;
    m_Level->SetText(showsName ? SessionData::Instance().GetItemName(m_hItemData, true)
                               : ShortOptionName(m_hItemData, 0));
    // Both branches set the colour, because an empty slot may have left its own on the label.
    showsName ? UpdateBelongColorState() : m_Level->SetColor(Color::White);
    m_StarArea->SetActive(showsName && m_hItemData->im_enchant_i() > 0);
    m_ExtraOption->SetActive(!showsName && hasExtra);
    m_ExtraOption->SetText(ShortOptionName(m_hItemData, 1));
}

void CharacterItem::UpdateBelongColorState() {
    m_Level->SetColor(m_hItemData->IsBound() ? Color::Green : Color::White);
}

void CharacterItem::Report(eCharacterItemClickMode mode) {
    m_ClickMode = mode;
    Invoke(m_hDelegate, *this);
}
