/*
 * Lists the session's mails in sorted order and opens the one tapped, swapping the list window for
 * the mail view and back.
 */
#include "screens/progress/mail/MailList.h"

#include "data/SessionData.h"
#include "engine/layout/Binder.h"
#include "screens/progress/mail/MailItem.h"
#include "screens/progress/mail/MailView.h"
#include "screens/progress/mail/MailWindow.h"
#include "shell/MainScene.h"

REGISTER_COMPONENT(MailList);

void MailList::SetListData() {
    m_ListData.clear();
    // A copy of the list, so sorting leaves the session's order alone.
    if (const auto mailBox = SessionData::Instance().MAIL_INFO) m_ListData = mailBox->MAIL_LIST;
    SessionData::SortMailData(m_ListData);
    ShowCells<MailItem>("UI/MailItem", Count(m_ListData), [this](MailItem& cell, int index) {
        cell.SetItem(m_ListData[index], [](MailItem& chosen) { Read(*chosen.GetMailData()); });
    });
}

void MailList::Read(const CMailData& mail) {
    const auto backToList = [](MailView&) {
        MailWindow& list = *MainScene::Instance().m_MailWindow;
        list.ShowWindow();
        list.Refresh();
    };
    MainScene& scene = MainScene::Instance();
    // Hidden first: if the mail is gone, ShowMailView runs backToList at once, and hiding
    // afterwards would take the list away again.
    scene.m_MailWindow->HideWindow();
    scene.m_MailView->ShowMailView(backToList, Util::ToLong(mail.mi_sid, -1), Util::ToInt(mail.nt_sid, -1));
}
