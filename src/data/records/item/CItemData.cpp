/*
 * Interprets an item's text fields, with their caps and defaults, and offers the power computation
 * and base stat lookup that draw on the session store.
 */
#include "data/records/item/CItemData.h"

#include <algorithm>

#include "data/SessionData.h"
#include "data/power/SessionPowerSource.h"

namespace {

constexpr int kAssumedPotential = 50;

}  // namespace

int CItemData::im_evolution_i() const {
    // Evolution "18" counts as 15; text that cannot be read gives -1.
    return std::min(Util::ToInt(im_evolution, -1), kMaxEvolution);
}

int CItemData::im_shield_extra_i() const {
    if (ITEM_TYPE() != eEquipItemType::Shield) return 0;
    // Raising the value to the cap before subtracting keeps the result from going negative: 18
    // gives 3, and 12 gives 0.
    return std::max(Util::ToInt(im_evolution, -1), kMaxEvolution) - kMaxEvolution;
}

int CItemData::POTEN() const {
    const bool hidden = !im_hidden_poten.IsNull() && im_hidden_poten != "0";
    return hidden ? kAssumedPotential : Util::ToInt(im_poten, 0);
}

bool CItemData::IsWeaponType(eEquipItemType type) {
    return type == eEquipItemType::Sword || type == eEquipItemType::Bow || type == eEquipItemType::Wand;
}

float CItemData::CalcCP(bool basePower, bool checkCache) {
    SessionPowerSource source(m_bOpponent);
    return CalcCP(basePower, checkCache, source);
}

CStatInfo CItemData::GetBaseStatName(const CItemData& item, int number) {
    SessionData& session = SessionData::Instance();
    CStatInfo stat;
    // The value was left by the last CalcCP, so that has to run first. Without a table row the
    // value is still returned, but the code and name keep their defaults.
    stat.m_nStatValue = number == 1 ? item.V1_Cache : item.V2_Cache;
    if (const auto row = session.GetBaseStats(item.im_code_i(), Util::ToInt(item.im_costume, -1))) {
        stat.m_nStatCode = Util::ToInt(number == 1 ? row->im_type1 : row->im_type2, -1);
        stat.m_strStatName = session.GetStatName(stat.m_nStatCode);
    }
    return stat;
}
