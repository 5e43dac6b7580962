// Taking over a player's whole state, and the opponent's.

#include "data/SessionData.h"
#include "data/TimeManager.h"
#include "data/records/player/CPlayerInfoInfoResultData.h"

namespace {

/// Stores each record under the number in its `keyField`; a later record replaces an earlier one.
template <class Key, class Record>
void Merge(OrderedMap<Key, Shared<Record>>& map, const RecordList<Record>& records, Text Record::* keyField) {
    // Null records are skipped, so the loops over these maps can dereference what was merged.
    // Records with an unreadable number share the key -1, where the last one stays.
    for (const auto& record : records) {
        if (!record) continue;
        if constexpr (std::is_same_v<Key, int>) {
            map[Util::ToInt((*record).*keyField, -1)] = record;
        } else {
            map[Util::ToLong((*record).*keyField, -1)] = record;
        }
    }
}

// Clearing first means that a null or empty list leaves the map empty.
template <class Key, class Record>
void Replace(OrderedMap<Key, Shared<Record>>& map, const RecordList<Record>& records, Text Record::* keyField) {
    map.clear();
    Merge(map, records, keyField);
}

template <class Map>
void SetSide(const Map& records, bool opponent) {
    for (const auto& [serial, record] : records) record->m_bOpponent = opponent;
}

}  // namespace

// state.PLAYER_INFO must be set, as it is read at once. The records go in first and the
// calculations run at the end, because they read the player, items, heroes and stage progress
// stored before. m_bIsLogin is raised once everything is in place.
void SessionData::SetPlayerInfo(const CPlayerInfoInfoResultData& state) {
    // The login date serves as the current time, for TimeManager and as the server time below; an
    // unreadable one becomes -1.
    m_nAddStrengthTemporary = Util::ToLong(state.PLAYER_INFO->pl_logindate, -1);
    TimeManager::SetCurrentTimestamp(m_nAddStrengthTemporary);
    MEMBER_DATA->server_time = state.PLAYER_INFO->pl_logindate;
    PLAYER_INFO = state.PLAYER_INFO;
    // The whole state holds what a result kept for later brought already.
    m_HeldItems.clear();
    SetMailInfo(state.MAIL_INFO);

    SetHeroInfo(state.HERO_INFO);
    SetItemInfo(state.ITEM_OBJECT_INFO);
    SetConsumableItemInfo(state.ITEM_CONSUMABLE_INFO);
    SetEnchantInfo(state.ENCHANT_INFO);
    SetTaticsInfo(state.TATICS_INFO);
    SetHeroStoneInfo(state.STONE_INFO);

    ARENA_REWARD_INFO = state.ARENA_REWARD_INFO;
    ARENA_POINT_INFO = state.ARENA_POINT_INFO;
    // Unlike its neighbours, the craft shop keeps its old value when the state brings none.
    if (state.CRAFT_SHOP_INFO) CRAFT_SHOP_INFO = state.CRAFT_SHOP_INFO;
    VILLAGE_DATA = state.VILLAGE_DATA;
    DECK_INFO = state.DECK_INFO;
    SPECIAL_DUNGEON_INFO = state.SPECIAL_DUNGEON_INFO;
    SPECIAL_DUNGEON_LEVEL_INFO = state.SPECIAL_DUNGEON_LEVEL_INFO;
    // Quests are merged by number: those the state does not list stay, and a null list changes
    // nothing.
    SetQuestInfo(state.QUEST_INFO);
    PLAYER_SETTING_INFO = state.PLAYER_SETTING_INFO;
    SetVillageInfoList(state.VILLAGE_INFO, false);
    CMS_ENCRYPT_TIME = state.CMS_ENCRYPT_TIME;
    CMS_ENCRYPT_KEY = state.CMS_ENCRYPT_KEY;
    PURCHASE_INFO = state.PURCHASE_INFO;
    CLAN_DAY = state.CLAN_DAY;
    SetStageProgress(state);

    CalcTobbleSkillValue(true);
    CalcAllCP();
    MakeBestItemList();
    // 0 names no single area and so rebuilds the sums of all of them.
    MakeDungeonStarSumTable(0);
    m_bIsLogin = true;
}

// A null list clears the progress, while a present one is merged into it. With stages 1 and 2
// stored, a list holding just stage 2 replaces that one and keeps stage 1.
void SessionData::SetStageProgress(const CPlayerInfoInfoResultData& state) {
    if (state.DUNGEON_INFO.IsNull()) DUNGEON_INFO.clear();
    Merge(DUNGEON_INFO, state.DUNGEON_INFO, &CDungeonData::dn_id);
    // The star sums assign a stage to its area through dn_area, so it is filled in from the stage
    // table. A stage without a row keeps the area it came with.
    for (const auto& [stage, progress] : DUNGEON_INFO) {
        if (const auto row = GetDungeonCode(stage)) progress->dn_area = row->dn_area;
    }

    if (state.DUNGEON_AREA_INFO.IsNull()) DUNGEON_AREA_INFO.clear();
    Merge(DUNGEON_AREA_INFO, state.DUNGEON_AREA_INFO, &CDungeonAreaData::dn_area_id);
}

void SessionData::SetHeroInfo(const RecordList<CHeroData>& heroes) {
    Replace(HERO_INFO, heroes, &CHeroData::hr_sid);
    SetSide(HERO_INFO, false);
}

void SessionData::SetItemInfo(const RecordList<CItemData>& items) {
    Replace(ITEM_OBEJCT_INFO, items, &CItemData::im_sid);
}

// The key is the item code, not a serial, so there is one entry per code, with the amount in
// im_cnt.
void SessionData::SetConsumableItemInfo(const RecordList<CConsumableItemData>& consumables) {
    Replace(ITEM_CONSUMABLE_INFO, consumables, &CConsumableItemData::im_code);
}

void SessionData::SetEnchantInfo(const RecordList<CEnchantData>& enchants) {
    Replace(ENCHANT_INFO, enchants, &CEnchantData::im_sid);
}

void SessionData::SetTaticsInfo(const RecordList<CTaticsData>& tactics) {
    Replace(TATICS_INFO, tactics, &CTaticsData::hr_sid);
}

void SessionData::SetHeroStoneInfo(const RecordList<CHeroStoneData>& stones) {
    Replace(STONE_INFO, stones, &CHeroStoneData::hr_code);
}

// The opponent's records live in maps of their own, so equal serials cannot overwrite the player's
// heroes. The mark still tells the side when a record is handled apart from its map.
void SessionData::SetHeroInfo_Opponent(const RecordList<CHeroData>& heroes) {
    Replace(HERO_INFO_OPPONENT, heroes, &CHeroData::hr_sid);
    SetSide(HERO_INFO_OPPONENT, true);
}

void SessionData::SetItemInfo_Opponent(const RecordList<CItemData>& items) {
    Replace(ITEM_OBEJCT_INFO_OPPONENT, items, &CItemData::im_sid);
    SetSide(ITEM_OBEJCT_INFO_OPPONENT, true);
}

void SessionData::SetEnchantInfo_Opponent(const RecordList<CEnchantData>& enchants) {
    Replace(ENCHANT_INFO_OPPONENT, enchants, &CEnchantData::im_sid);
}

void SessionData::SetTaticsInfo_Opponent(const RecordList<CTaticsData>& tactics) {
    Replace(TATICS_INFO_OPPONENT, tactics, &CTaticsData::hr_sid);
}
