#pragma once

#include "data/records/hero/CHeroData.h"
#include "data/records/hero/CHeroDeckData.h"
#include "data/records/hero/CTaticsData.h"
#include "data/records/item/CEnchantData.h"
#include "data/records/item/CItemData.h"
#include "data/records/player/CPlayerInfoResultData_PlayerInfo.h"
#include "data/records/player/CVillageInfo.h"
#include "engine/json/JsonMembers.h"

/// An opponent's whole team, as the start of an arena, colosseum or clan war battle brings it.
struct OpponentBlock {
    JSON_FIELDS(OptionalList<Shared<CHeroData>>, HERO_INFO);
    JSON_FIELDS(OptionalList<Shared<CItemData>>, ITEM_OBJECT_INFO);
    JSON_FIELDS(OptionalList<Shared<CEnchantData>>, ENCHANT_INFO);
    JSON_FIELDS(OptionalList<Shared<CTaticsData>>, TATICS_INFO);
    JSON_FIELDS(OptionalList<Shared<CHeroDeckData>>, DECK_INFO);
    JSON_FIELDS(OptionalList<Shared<CVillageInfo>>, VILLAGE_INFO);
    Shared<CPlayerInfoResultData_PlayerInfo> PLAYER_INFO_OPPONENT = MakeShared<CPlayerInfoResultData_PlayerInfo>();
    JSON_MEMBERS(PLAYER_INFO_OPPONENT);

    /// What a reply must not lack: "" when nothing is missing.
    std::string MissingKey() const { return MissingProfileKey(PLAYER_INFO_OPPONENT, "PLAYER_INFO_OPPONENT"); }
};
