/*
 * Looks up a unit's hero record and keeps the first one found, whatever serial later calls pass.
 */
#include "battle/units/record/CharacterData_Playing.h"

#include "battle/flow/teams/CharacterTeamManager.h"
#include "data/SessionData.h"

Shared<CHeroData> CharacterData_Playing::GetHeroData(int64_t heroSid) {
    if (!m_hHeroData && heroSid != 0) {
        m_hHeroData = SessionData::Instance().GetHeroData(heroSid, m_Team && m_Team->IsOpponentTeam());
    }
    return m_hHeroData;
}
