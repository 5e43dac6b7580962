/*
 * Answers the power formulas from the session store, for one side chosen at construction. The side
 * flag is either passed on to the store's lookups or picks between paired fields, so a computation
 * never needs to know whose hero it handles. The stone count and the sprite take no side.
 */
#include "data/power/SessionPowerSource.h"

#include "data/SessionData.h"

SessionPowerSource::SessionPowerSource(bool opponent)
    : PowerSource(SessionData::Instance()), m_Session(SessionData::Instance()), m_bOpponent(opponent) {}

Shared<CHeroData> SessionPowerSource::FindHero(int64_t heroSid) {
    return m_Session.GetHeroData(heroSid, m_bOpponent);
}

Shared<CEnchantData> SessionPowerSource::FindEnchant(int64_t itemSid) {
    return m_Session.GetEnchantData(itemSid, m_bOpponent);
}

Shared<CTaticsData> SessionPowerSource::FindTactics(int64_t heroSid) {
    return m_Session.GetTaticsData(heroSid, m_bOpponent);
}

// Returns a copy of the list, but its entries are still the session's own shared items.
std::vector<Shared<CItemData>> SessionPowerSource::CreatureItems() {
    return m_bOpponent ? m_Session.PELLOW_ITEM_INFO_OPPONENT : m_Session.PELLOW_ITEM_INFO;
}

int SessionPowerSource::CreatureSkillValue(const TobbleSkillCode& skill) {
    return m_bOpponent ? skill.m_nEnemyValue : skill.m_nAllyValue;
}

float SessionPowerSource::MagicTowerValue() {
    return m_bOpponent ? m_Session.MAGIC_TOWER_VALUE_OPPONENT : m_Session.MAGIC_TOWER_VALUE;
}

float SessionPowerSource::KnightTowerValue() {
    return m_bOpponent ? m_Session.KNIGHT_TOWER_VALUE_OPPONENT : m_Session.KNIGHT_TOWER_VALUE;
}

int SessionPowerSource::StoneCount(int heroCode) {
    return m_Session.GetHeroStoneCount(heroCode);
}

Text SessionPowerSource::HeroSprite(const CHeroData& hero) {
    return SessionData::GetCharacterSpriteName(hero.hr_code_i(), hero.hr_costume_i());
}

// The conditional yields the field itself, not its value, so the assignment lands in the session
// store and replaces the percentage left there by an earlier computation.
void SessionPowerSource::SetDragonAttackBonus(float percent) {
    (m_bOpponent ? m_Session.m_fInceaseDragonAttack_Opponent : m_Session.m_fInceaseDragonAttack) = percent;
}
