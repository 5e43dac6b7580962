/*
 * Draws one set of days as a row of cells that fill from the left, with a prize that gives way to
 * a check mark when the row is full. SetProgress stores the count that GetCurrentCell later uses.
 */
#include "screens/progress/attendance/AttendProgress.h"

#include "data/SessionData.h"
#include "data/rules/AttendRules.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Sprite.h"
#include "screens/progress/attendance/AttendCell.h"
#include "shell/widgets/TooltipLauncher.h"

REGISTER_COMPONENT(AttendProgress);

void AttendProgress::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_ItemList, m_RewardIcon, m_Check);
}

void AttendProgress::SetPrize(int itemCode) {
    m_RewardIcon->SetSprite(SessionData::Instance().GetItemIcon(itemCode));
    TooltipLauncher::ShowCount(m_RewardIcon->GetNode(), AttendRules::kSetPrizeCount);
}

void AttendProgress::SetProgress(int nProgress) {
    m_nProgress = nProgress;
    const bool finished = nProgress >= Count(m_ItemList);
    m_RewardIcon->SetActive(!finished);
    m_Check->SetActive(finished);
    for (int day = 0; day < Count(m_ItemList); ++day) {
        // A progress of 2 turns cells 0 and 1 blue and the rest gray.
        m_ItemList[day]->SetState(day < nProgress ? AttendState::Blue : AttendState::Gray);
    }
}

AttendCell& AttendProgress::GetCurrentCell() const {
    // The number of days taken is also the index of the next cell. A full row has no next one, so
    // 6 of 6 falls back to cell 5.
    return *m_ItemList[std::min(m_nProgress, Count(m_ItemList) - 1)];
}
