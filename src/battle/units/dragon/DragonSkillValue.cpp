/*
 * Turns a creature's skill level into the dragon's three percentages and its look. Without a
 * profile the level is 1.
 */
#include "battle/units/dragon/DragonSkillValue.h"

#include "data/SessionData.h"
#include "engine/core/Log.h"

namespace {

constexpr int kMainCreatureSkill = 100;

}  // namespace

int DragonSkillValue::CalcSkill(bool deckLimit, bool opponent) {
    const SessionData& session = SessionData::Instance();
    const auto& profile = opponent ? session.PLAYER_INFO_OPPONENT : session.PLAYER_INFO;
    int level = profile ? profile->GetTobbleSkillLevel(kMainCreatureSkill) : 1;
    if (deckLimit) {
        Log::Info("DeckLimit:{}", opponent);
        // Halving rounds down and comes before the thresholds: level 25 becomes 12, which gives
        // 135 before the bonus, 34 for the second value and the ice dragon.
        level = std::max(level / 2, 1);
    }

    const float bonus = opponent ? session.m_fInceaseDragonAttack_Opponent : session.m_fInceaseDragonAttack;
    m_nValue1 = 5 * level + 75 + ToInt32(bonus);
    m_nDragonCode = kWhelp;
    if (level >= kIceLevel) {
        m_nValue2 = 2 * level + 10;
        m_nDragonCode = kIceDragon;
    }
    if (level >= kSunLevel) {
        m_nValue3 = 9 * level - 170;
        m_nDragonCode = kSunDragon;
    }
    return level;
}
