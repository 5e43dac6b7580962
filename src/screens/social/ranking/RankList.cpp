/*
 * Takes over the rows of a ranking and shows a RankItem for each one that is not null.
 */
#include "screens/social/ranking/RankList.h"

#include "engine/core/Math.h"
#include "engine/layout/Binder.h"
#include "screens/social/ranking/RankItem.h"

REGISTER_COMPONENT(RankList);

void RankList::Init(Rows rows, std::string unitFormatId) {
    m_ListData = std::move(rows);
    // Has to come before the count, since the cell callback dereferences its row untested.
    std::erase(m_ListData, nullptr);
    m_strUnitFormatId = std::move(unitFormatId);
    ShowCells<RankItem>("UI/RankItem", Count(m_ListData),
                        [this](RankItem& cell, int index) { cell.SetItem(*m_ListData[index], m_strUnitFormatId); });
    ResetScroll();
}
