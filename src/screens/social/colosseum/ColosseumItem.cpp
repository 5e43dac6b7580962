/*
 * Fills one opponent's row and stores the id together with the callback, so that a reused row
 * reports the opponent it now shows.
 */
#include "screens/social/colosseum/ColosseumItem.h"

#include "data/records/progress/CRankData.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "shell/GetString.h"

REGISTER_COMPONENT(ColosseumItem);

void ColosseumItem::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_RankLabel, m_NameLabel);
    BIND_ACTIONS(layout, OnButtonEvent);
}

void ColosseumItem::SetOpponent(const CRankData& row, OnChallenge onChallenge) {
    // The font follows the opponent's language, not the reader's, because the name is written in
    // it.
    m_NameLabel->SetFont(SessionData::GetFontByLanguage(row.pl_language));
    m_NameLabel->SetText(GetString("LABEL_HERO_NAME_LV", row.pl_level, row.pl_name));
    m_RankLabel->SetText(row.rank_id);
    m_nMemberSID = Util::ToLong(row.mb_sid, -1);
    m_hDelegate = std::move(onChallenge);
}
