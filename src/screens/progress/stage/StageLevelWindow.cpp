/*
 * Fills a row of grade buttons and reports the outcome through the opener's callback, which gets
 * the window and reads the pick from it, whether a grade was chosen or not.
 */
#include "screens/progress/stage/StageLevelWindow.h"

#include "engine/layout/Binder.h"
#include "screens/progress/stage/StageLevelLabel.h"

REGISTER_COMPONENT(StageLevelWindow);

void StageLevelWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_LabelList);
    BIND_ACTIONS(layout, SelectLevel);
}

void StageLevelWindow::ShowStageLevelWindow(int limit, OnSelect onSelect) {
    m_nLevelLimit = limit;
    OnCompleteSelectLevel = std::move(onSelect);
    // Cleared on each showing, or closing without a choice would report the previous pick.
    m_nLevel = 0;
    InitButtons();
    ShowWindow();
}

void StageLevelWindow::InitButtons() {
    for (int i = 0; i < Count(m_LabelList); ++i) m_LabelList[i]->SetLevel(i + 1, m_nLevelLimit);
}

void StageLevelWindow::SelectLevel(int grade) {
    if (!OnCompleteSelectLevel) return;
    m_nLevel = grade;
    OnCloseWindow();
}

void StageLevelWindow::OnCloseWindow() {
    HideWindow();
    // Calls a copy, so the callback may show this window again and replace the stored function
    // while it runs.
    if (const OnSelect onSelect = OnCompleteSelectLevel) onSelect(*this);
}
