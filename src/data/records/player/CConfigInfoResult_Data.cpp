/*
 * Turns configuration texts into numbers, looking up the highest area through the session's stage
 * table.
 */
#include "data/records/player/CConfigInfoResult_Data.h"

#include "data/SessionData.h"
#include "data/Util.h"
#include "data/tables/rows/DungeonCode.h"

int CConfigInfoResult_Data::GetMaxAreaCode() {
    // Only a positive area is kept, so a failed lookup is tried again on the next call.
    if (m_nMaxAreaCode > 0) return m_nMaxAreaCode;
    SessionData& session = SessionData::Instance();
    if (const auto stage = session.GetDungeonCode(Util::ToInt(session.CONFIG_DATA->MAX_DUNGEON, -1)))
        m_nMaxAreaCode = Util::ToInt(stage->dn_area, -1);
    return m_nMaxAreaCode;
}

uint32_t CConfigInfoResult_Data::GetTextAssetVersion() const {
    return static_cast<uint32_t>(Util::ToInt(TEXTASSET_VERSION, -1));
}
