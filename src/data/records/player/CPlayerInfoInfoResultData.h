#pragma once

#include "data/records/Records.h"
#include "engine/json/JsonMembers.h"

/// The whole state of one player, as it arrives after sign-in.
struct CPlayerInfoInfoResultData {
    JSON_FIELDS(Shared<CPlayerInfoResultData_PlayerInfo>, PLAYER_INFO);
    JSON_FIELDS(OptionalList<Shared<CHeroData>>, HERO_INFO);
    JSON_FIELDS(OptionalList<Shared<CItemData>>, ITEM_OBJECT_INFO);
    JSON_FIELDS(OptionalList<Shared<CConsumableItemData>>, ITEM_CONSUMABLE_INFO);
    JSON_FIELDS(OptionalList<Shared<CHeroDeckData>>, DECK_INFO);
    JSON_FIELDS(OptionalList<Shared<CHeroStoneData>>, STONE_INFO);
    JSON_FIELDS(OptionalList<Shared<CDungeonData>>, DUNGEON_INFO);
    JSON_FIELDS(OptionalList<Shared<CDungeonAreaData>>, DUNGEON_AREA_INFO);
    JSON_FIELDS(OptionalList<Shared<CEnchantData>>, ENCHANT_INFO);
    JSON_FIELDS(OptionalList<Shared<CTaticsData>>, TATICS_INFO);
    JSON_FIELDS(OptionalList<Shared<CArenaRewardInfo>>, ARENA_REWARD_INFO);
    JSON_FIELDS(OptionalList<Shared<CArenaPointInfo>>, ARENA_POINT_INFO);
    JSON_FIELDS(Shared<CCraftShopInfo>, CRAFT_SHOP_INFO);
    JSON_FIELDS(OptionalList<Shared<CVillageInfo>>, VILLAGE_INFO);
    JSON_FIELDS(Shared<CVillageData>, VILLAGE_DATA);
    JSON_FIELDS(Shared<CSpecialDungeonInfo>, SPECIAL_DUNGEON_INFO);
    OptionalList<Shared<CSpecialDungeonLevelInfo>> SPECIAL_DUNGEON_LEVEL_INFO =
        std::vector<Shared<CSpecialDungeonLevelInfo>>();
    JSON_MEMBERS(SPECIAL_DUNGEON_LEVEL_INFO);
    JSON_FIELDS(OptionalList<Shared<CQuestData>>, QUEST_INFO);
    JSON_FIELDS(Shared<CPlayerSetting>, PLAYER_SETTING_INFO);
    JSON_FIELDS(OptionalList<Shared<PurchaseEventData>>, PURCHASE_INFO);
    /// The day of the month of the clan war.
    JSON_TEXTS("0", CLAN_DAY);
    JSON_FIELDS(Shared<MailInfo>, MAIL_INFO);
    /// For the customer-service page. The key is a secret: it is never logged or saved.
    JSON_FIELDS(Text, CMS_ENCRYPT_TIME, CMS_ENCRYPT_KEY);

    /// What a reply must not lack: "" when nothing is missing.
    std::string MissingKey() const { return MissingProfileKey(PLAYER_INFO, "PLAYER_INFO"); }
};
