/*
 * Fills a fixed set of cells with received items, or shows an empty area instead, and runs the
 * caller's action on closing. The cells keep their state between uses, so Init has to clear them
 * before new rewards are added.
 */
#include "screens/progress/rewards/RewardResultWindow.h"

#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "shell/GetString.h"
#include "shell/widgets/ItemRewardBox.h"

REGISTER_COMPONENT(RewardResultWindow);

void RewardResultWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_ItemRewardBoxList, m_TitleLabel, m_EmptyArea, m_RewardArea);
    BIND_ACTIONS(layout, OnCloseRewardResultWindow);
}

void RewardResultWindow::Init() {
    m_nRewardIdx = 0;
    for (const auto& cell : m_ItemRewardBoxList) {
        cell->SetActive(false);
        // The parent is hidden as well, so AddReward has to turn both back on.
        cell->GetNode().Parent()->SetActive(false);
    }
}

void RewardResultWindow::AddReward(const CommonItemInfo& info) {
    if (m_nRewardIdx >= m_ItemRewardBoxList.size()) return;
    // Undoes an earlier SetEmpty, as Init leaves the two areas alone.
    m_EmptyArea->SetActive(false);
    m_RewardArea->SetActive(true);
    ItemRewardBox& cell = *m_ItemRewardBoxList[m_nRewardIdx++];
    cell.GetNode().Parent()->SetActive(true);
    cell.SetActive(true);
    cell.SetItem(info);
}

void RewardResultWindow::SetEmpty() {
    m_EmptyArea->SetActive(true);
    m_RewardArea->SetActive(false);
}

void RewardResultWindow::ShowRewardResultWindow(const std::string& title, Action onClose) {
    m_hDelegate = std::move(onClose);
    m_TitleLabel->SetText(title.empty() ? GetString("LABEL_GET_DUNGEON_REWARD") : title);
    ShowWindow();
}

void RewardResultWindow::OnCloseWindow() {
    // Runs from a copy, so an action that shows this window again can replace m_hDelegate without
    // destroying itself midway.
    if (const Action onClose = m_hDelegate) onClose();
    CWindow::OnCloseWindow();
}
