/*
 * Writes one ranking record into a row of labels and marks. Each optional mark is switched on or
 * off in every call, so a row can be filled again without keeping marks from its previous record.
 */
#include "screens/social/ranking/RankItem.h"

#include "data/SessionData.h"
#include "data/records/progress/CRankData.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

REGISTER_COMPONENT(RankItem);

namespace {

constexpr int kMedals = 3;

}  // namespace

void RankItem::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_RankLabel, m_LevelLabel, m_NameLabel, m_ValueLabel, m_SpecialMark, m_Medal, m_OwnMark);
}

void RankItem::SetItem(const CRankData& row, const std::string& unitFormatId) {
    m_RankLabel->SetText(row.rank_id);
    m_LevelLabel->SetText(row.pl_level);
    m_NameLabel->SetFont(SessionData::GetFontByLanguage(row.pl_language));
    m_NameLabel->SetText(row.pl_name);
    m_ValueLabel->SetText(Util::ToCount(Util::ToLong(row.rank_value, -1), unitFormatId));
    m_OwnMark->SetActive(row.mb_sid == SessionData::Instance().PLAYER_INFO->mb_sid);

    // An unreadable rank becomes 0 and earns no medal. Rank 2 gives "Rank_Medal2", and rank 4
    // hides the medal.
    const int rank = Util::ToInt(row.rank_id, 0);
    const bool hasMedal = rank >= 1 && rank <= kMedals;
    m_Medal->SetActive(hasMedal);
    if (hasMedal) m_Medal->SetSprite("Rank_Medal" + ToText(rank));

    const int years = Util::ToInt(row.pl_1year, 0);
    m_SpecialMark->SetActive(years >= 1);
    // Only a value of 1 gets the first icon; 2 and above share the second. At 0 the sprite is set
    // too, but stays hidden.
    m_SpecialMark->SetSprite(years == 1 ? "Icon_1st" : "Icon_2nd");
}
