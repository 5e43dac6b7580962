/*
 * Opens the mail box by drawing what the session already holds, then asks the server for news.
 */
#include "screens/progress/mail/MailWindow.h"

#include "data/SessionData.h"
#include "engine/layout/Binder.h"
#include "screens/progress/mail/MailList.h"

REGISTER_COMPONENT(MailWindow);

void MailWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_EmptyMessage, m_MailList);
}

void MailWindow::ShowMailWindow() {
    ShowWindow();
    Refresh();
    m_MailList->ResetScroll();
    SessionData::Instance().CheckServerDataInfo(0);
}

void MailWindow::Refresh() {
    m_MailList->SetListData();
    // Reads the count after SetListData has filled the list; the other way round it would judge
    // the previous contents.
    m_EmptyMessage->SetActive(m_MailList->m_nCount() == 0);
}
