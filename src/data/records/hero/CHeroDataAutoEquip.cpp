/*
 * Proposes, for each equipment slot that the hero's class can use, the strongest free item whose
 * CP() exceeds that of the worn one. Candidates come from the session's best-item list and, unless
 * the caller leaves them out, from the unworn items bound to the hero. Nothing is equipped here;
 * the caller only receives the list of proposals.
 */
#include <algorithm>

#include "data/SessionData.h"
#include "data/records/hero/CHeroData.h"

namespace {

using Items = std::vector<Shared<CItemData>>;

// Slots other than weapons are open to every class. A class outside the three named ones accepts
// each of the weapon slots.
bool ClassUsesSlot(eCharacterClass heroClass, eEquipItemType slot) {
    if (!CItemData::IsWeaponType(slot)) return true;
    switch (heroClass) {
        case eCharacterClass::Knight: return slot == eEquipItemType::Sword;
        case eCharacterClass::Archer: return slot == eEquipItemType::Bow;
        case eCharacterClass::Magician: return slot == eEquipItemType::Wand;
        default: return true;
    }
}

/// The items bound to a hero that nobody wears, strongest first.
Items UnwornItemsBoundTo(int64_t heroSid) {
    Items bound;
    for (const auto& [sid, item] : SessionData::Instance().ITEM_OBEJCT_INFO) {
        // An im_belong that cannot be read becomes -1, and IsBound rejects it, so such an item is
        // never matched to a hero.
        const bool belongs = item->IsBound() && Util::ToLong(item->im_belong, -1) == heroSid;
        if (belongs && item->hr_sid_i() <= 0) bound.push_back(item);
    }
    return SessionData::SortItem(bound, eItemSort::CP);
}

/// Any item beats none; an equal one does not beat its rival.
bool Beats(const Shared<CItemData>& item, const Shared<CItemData>& rival) {
    return item && (!rival || item->CP() > rival->CP());
}

Shared<CItemData> BestCandidate(const CHeroData& hero, int slotCode, const Items& bound) {
    const auto& bestItems = SessionData::Instance().m_hBestItemList;
    // The special weapon that was made for this hero is listed under the hero's code, and wins a tie.
    const bool isWeapon = CItemData::IsWeaponType(eEquipItemType{slotCode});
    // Hero codes and slot codes are keys of the same list, so this lookup ignores which weapon
    // slot is being filled.
    Shared<CItemData> best = isWeapon ? Lookup(bestItems, hero.hr_code_i()) : nullptr;

    if (const Shared<CItemData> general = Lookup(bestItems, slotCode); Beats(general, best)) best = general;
    // Beats is strict, so earlier sources keep a tie: with a special weapon at 500 and a general
    // one at 500, a bound item needs more than 500 to win.
    for (const Shared<CItemData>& item : bound) {
        if (item->im_code_i() == slotCode && Beats(item, best)) best = item;
    }
    return best;
}

// Returns null for a bare slot, which lets any candidate beat it. If two worn items share the
// code, the last one counts.
Shared<CItemData> WornItem(const CHeroData& hero, int slotCode) {
    Shared<CItemData> worn;
    for (const Shared<CItemData>& item : hero.ITEM_LIST) {
        if (item->im_code_i() == slotCode) worn = item;
    }
    return worn;
}

}  // namespace

void CHeroData::MakeItemCodeList() {
    // Filled once per hero; its order is also the order of the proposals.
    if (!m_hItemCodeList.empty()) return;
    using enum eEquipItemType;
    for (const eEquipItemType slot : {Armor, Helmet, Shield, Shoes, Glove, Ring, Pendant, Bow, Sword, Wand}) {
        m_hItemCodeList.push_back(static_cast<int>(slot));
    }
}

Items CHeroData::CheckAutoEquipable(bool ignoreBelongItem) {
    const Shared<HeroCode> row = GetHeroCode();
    if (!row) return {};
    MakeItemCodeList();
    const Items bound = ignoreBelongItem ? Items() : UnwornItemsBoundTo(hr_sid_i());

    Items better;
    for (const int slotCode : m_hItemCodeList) {
        if (!ClassUsesSlot(row->hr_class_e(), eEquipItemType{slotCode})) continue;
        const Shared<CItemData> candidate = BestCandidate(*this, slotCode, bound);
        // A class with several weapon slots can meet the same special weapon at each of them, so
        // it is listed once.
        const bool proposed = std::ranges::count(better, candidate) > 0;
        if (Beats(candidate, WornItem(*this, slotCode)) && !proposed) better.push_back(candidate);
    }
    return better;
}
