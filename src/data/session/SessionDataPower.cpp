/*
 * Computes what is derived from the session's records: the tobble skill values of either side, the
 * CP of items and heroes, and the strongest free item of each kind. The results are stored in the
 * skill rows, the records and m_hBestItemList, so they have to be computed again when levels,
 * items or heroes change. MakeBestItemList refreshes the CP of the items it compares, while
 * CalcAllCP covers both variants for the whole inventory and then the heroes.
 */
#include "data/SessionData.h"
#include "engine/core/Log.h"

void SessionData::CalcTobbleSkillValue(bool ally) {
    if (m_hTobbleSkillodeTable.IsNull()) return Log::Error("TobbleSkillTable is null!");
    const auto& player = ally ? PLAYER_INFO : PLAYER_INFO_OPPONENT;
    if (!ally && !player) Log::Error("PLAYER_INFO_OPPONENT is null!");

    for (const Shared<TobbleSkillCode>& skill : m_hTobbleSkillodeTable) {
        if (!skill) {
            Log::Error("TobbleSkillCode is null!");
            continue;
        }
        // Without player data the level is 0.
        const int level = player ? player->GetTobbleSkillLevel(Util::ToInt(skill->rs_code, -1)) : 0;
        (ally ? skill->m_nAllyValue : skill->m_nEnemyValue) = skill->ValueAt(level);
    }
}

void SessionData::CalcAllCP() {
    // This also clears the creature's attack bonuses, which the heroes' computations then set again.
    UpdateAllEquipItem(false);
    CalcHeroUseCount();

    for (const auto& [sid, item] : ITEM_OBEJCT_INFO) {
        item->CalcCP(true, true);
        item->CalcCP(false, true);
    }
    for (const auto& [sid, hero] : HERO_INFO) {
        hero->CalcCP(true, true);
        hero->CalcCP(false, true);
    }
}

void SessionData::MakeBestItemList() {
    m_hBestItemList.clear();
    for (const auto& [sid, item] : ITEM_OBEJCT_INFO) {
        // Items assigned to a hero do not compete.
        if (item->hr_sid_i() > 0) continue;
        item->CalcCP(false, true);
        if (item->IsBound()) continue;

        // Special items are grouped by im_costume, the others by code. On equal CP the item found
        // first stays.
        const int key = item->IsSpecial() ? Util::ToInt(item->im_costume, -1) : item->im_code_i();
        Shared<CItemData>& best = m_hBestItemList[key];
        if (!best || best->CP() < item->CP()) best = item;
    }
}
