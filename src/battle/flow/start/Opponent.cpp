/*
 * Copies the reply's opponent block part by part into the session singleton. UpdateAllEquipItem
 * runs only after heroes, items and enchants are stored, and CalcTobbleSkillValue comes last, once
 * the village list is in.
 */
#include "battle/flow/start/Opponent.h"

#include "data/SessionData.h"
#include "protocol/requests/OpponentBlock.h"

void TakeOpponent(const OpponentBlock& opponent) {
    SessionData& session = SessionData::Instance();
    session.SetHeroInfo_Opponent(opponent.HERO_INFO);
    session.SetItemInfo_Opponent(opponent.ITEM_OBJECT_INFO);
    session.DECK_INFO_OPPONENT = opponent.DECK_INFO;
    session.PLAYER_INFO_OPPONENT = opponent.PLAYER_INFO_OPPONENT;
    session.SetEnchantInfo_Opponent(opponent.ENCHANT_INFO);
    session.SetTaticsInfo_Opponent(opponent.TATICS_INFO);
    session.UpdateAllEquipItem(true);
    session.SetVillageInfoList(opponent.VILLAGE_INFO, true);
    session.CalcTobbleSkillValue(false);
}
