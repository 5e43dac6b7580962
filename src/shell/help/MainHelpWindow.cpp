/*
 * Pages through a guide whose texts come from numbered strings and whose pictures are nodes of the
 * layout. Turning a page changes the index and redraws title, text, counter and picture from it.
 */
#include "shell/help/MainHelpWindow.h"

#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "shell/GetString.h"

REGISTER_COMPONENT(MainHelpWindow);

void MainHelpWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_TitleLabel, m_DescLabel, m_PageLabel, m_PageList);
    BIND_ACTIONS(layout, OnLeft, OnRight);
}

void MainHelpWindow::ShowMainHelpWindow() {
    UpdateHelp();
    ShowWindow();
}

void MainHelpWindow::Turn(int pages) {
    // Adding the count keeps the index from going negative. With 5 pages, left from index 0 gives
    // (0 - 1 + 5) % 5 = 4, and right from index 4 gives 10 % 5 = 0. The list must hold at least
    // one page.
    m_nPageIdx = (m_nPageIdx + pages + Count(m_PageList)) % Count(m_PageList);
    UpdateHelp();
}

void MainHelpWindow::UpdateHelp() {
    // The index counts from 0, the string ids and the page label from 1.
    const std::string number = ToText(m_nPageIdx + 1);
    m_TitleLabel->SetText(GetString("MSG_MAIN_HELP_TITLE_" + number));
    m_DescLabel->SetText(GetString("MSG_MAIN_HELP_DESC_" + number));
    m_PageLabel->SetText(number + " / " + ToText(Count(m_PageList)));
    for (int i = 0; i < Count(m_PageList); ++i) m_PageList[i]->SetActive(i == m_nPageIdx);
}
