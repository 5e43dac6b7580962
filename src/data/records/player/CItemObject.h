#pragma once

#include "data/records/hero/CExpData.h"
#include "data/records/hero/CHeroStoneData.h"
#include "data/records/item/CConsumableItemData.h"
#include "data/records/item/CItemData.h"
#include "engine/json/JsonMembers.h"

/// What a request changed among the player's goods. A "Ret" member is the new total and an "Add" member the change;
/// what is absent has not changed.
struct CItemObject {
    JSON_FIELDS(Text, Reason, CoinRet, StoneRet, TicketRet, BossPointRet, LevelupStoneRet, CashRet, DustRet, ExpRet,
                LevelRet, TokenRet, StrengthRet, StrengthDate, UpdateTime);
    JSON_FIELDS(Text, CoinAdd, CashAdd, DustAdd, StoneAdd, BossPointAdd, ExpAdd, TicketAdd, LevelupStoneAdd,
                StrengthAdd);
    JSON_FIELDS(OptionalList<Shared<CHeroStoneData>>, StoneList);
    JSON_FIELDS(OptionalList<Shared<CConsumableItemData>>, ConsumableRet);
    JSON_FIELDS(OptionalList<Shared<CItemData>>, WeaponRet);
    JSON_FIELDS(OptionalList<Shared<CExpData>>, HeroExpRet);
    JSON_FIELDS(Text, IsCancel);

    /// How many pieces of this consumable were gained.
    int ContainConsumable(int itemCode) const;
};
