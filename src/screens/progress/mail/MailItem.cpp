/*
 * Fills a mail box row from a mail record: date, title, unread mark and icon. The row keeps the
 * record and the callback, so a tap can hand over the row and the receiver can ask it for its
 * mail.
 */
#include "screens/progress/mail/MailItem.h"

#include "data/SessionData.h"
#include "data/TimeManager.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "screens/progress/mail/MailAttachment.h"

REGISTER_COMPONENT(MailItem);

namespace {

/// Empty for a mail that carries nothing.
std::string GiftIcon(const CMailData& mail) {
    // Attachments go before mi_item, and the last one lends its icon, asked for with grade 0.
    if (const auto attachments = MailAttachment::AllOf(mail); !attachments.empty()) {
        return SessionData::Instance().GetItemIcon(Util::ToInt(attachments.back()->im_code, -1), 0, 1);
    }
    // Item 7 gives "Stone_7"; anything below 1 gives no icon.
    return Util::ToInt(mail.mi_item, -1) >= 1 ? "Stone_" + mail.mi_item.Str() : "";
}

}  // namespace

void MailItem::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_TitleLabel, m_DateLabel, m_ItemSprite, m_TextIcon, m_NewMark);
    BIND_ACTIONS(layout, OnSelectItem);
}

void MailItem::SetItem(const Shared<CMailData>& hMailData, OnSelect hDelegate) {
    m_hMailData = hMailData;
    m_hDelegate = std::move(hDelegate);

    SessionData& session = SessionData::Instance();
    const DateTime sent = TimeManager::LocalDateTimeFromUnixTimestamp(Util::ToLong(hMailData->mi_start_date, -1));
    m_DateLabel->SetText(
        fmt::format("{}-{:02}-{:02} {:02}:{:02}", sent.Year, sent.Month, sent.Day, sent.Hour, sent.Minute));
    m_TitleLabel->SetText(session.GetMailTitle(hMailData));
    m_NewMark->SetActive(!session.IsReadMail(Util::ToLong(hMailData->mi_sid, -1), Util::ToInt(hMailData->nt_sid, -1)));

    const std::string icon = GiftIcon(*hMailData);
    m_ItemSprite->SetSprite(icon);
    // Exactly one of the two icons is active: the gift's, or the text icon when the name is empty.
    m_ItemSprite->SetActive(!icon.empty());
    m_TextIcon->SetActive(icon.empty());
}
