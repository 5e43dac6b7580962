/*
 * Shows a single mail, identified by a mail id and a notice id together. ShowMailView looks up the
 * record, keeps the ids, link and callback for later actions, fills the parts of the window and
 * marks the mail read. RecvMailInfo sends a request for a mail; its reply updates the session,
 * removes the mail and closes the window. Closing runs the caller's callback, which is how the
 * mail list returns.
 */
#include "screens/progress/mail/MailView.h"

#include "data/TimeManager.h"
#include "data/enums/eMailType.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Layouts.h"
#include "engine/widgets/Label.h"
#include "protocol/requests/RewardRequests.h"
#include "screens/progress/mail/MailAttachment.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/lobby/MainLobby.h"
#include "shell/widgets/ImageLoader.h"
#include "shell/widgets/ScrollList.h"

REGISTER_COMPONENT(MailView);

namespace {

constexpr std::string_view kImageMarker = "[IMG]";

/// A mail without a picture or link has "0" or the like in its place.
bool IsAddress(const Text& text) {
    return text.Str().size() > 3;
}

}  // namespace

void MailView::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_TitleLabel, m_MessageLabelTop, m_MessageLabelBottom, m_ExpireLabel, m_ImageLoader,
                m_MailViewScroller, m_ItemArea);
    BIND_FIELDS(layout, m_ButtonSet_Item, m_ButtonSet_Text, m_ButtonSet_URL, m_ButtonSet_Text_Protect,
                m_ButtonSet_URL_Protect);
    BIND_ACTIONS(layout, OnReceiveItem, OnDelete, OnOpenURL);
}

void MailView::ShowMailView(OnClose hDelegate, int64_t nMailSID, int nNoticeSID) {
    SessionData& session = SessionData::Instance();
    const Shared<CMailData> mail = session.GetMailData(nMailSID, nNoticeSID);
    // The callback runs without the window being shown, and the members keep the values of the
    // mail before.
    if (!mail) return Invoke(hDelegate, *this);

    m_hDelegate = std::move(hDelegate);
    m_nMailSID = nMailSID;
    m_nNoticeSID = nNoticeSID;
    // Kept for OnOpenURL, which then needs no second lookup.
    m_strURL = mail->nt_url;

    m_TitleLabel->SetText(session.GetMailTitle(mail));
    ShowBody(session.GetMailText(mail));
    ShowAttachments(*mail);
    ShowButtons(*mail);
    ShowExpiry(*mail);
    ShowWindow();
    ShowImage(*mail);
    m_MailViewScroller->ResetScroll();
    MarkRead(*mail);
}

// Splits the text around the picture. "Hi[IMG]there[IMG]x" puts "Hi" above and "there" below, and
// drops what follows the second marker. Without a marker the whole text goes above and the lower
// label is emptied.
void MailView::ShowBody(const std::string& text) {
    const size_t marker = text.find(kImageMarker);
    const std::string below = marker == std::string::npos ? "" : text.substr(marker + kImageMarker.size());
    m_MessageLabelTop->SetText(text.substr(0, marker));
    m_MessageLabelBottom->SetText(below.substr(0, below.find(kImageMarker)));
}

void MailView::ShowImage(const CMailData& mail) {
    m_ImageLoader->SetActive(IsAddress(mail.mi_image));
    if (!m_ImageLoader->IsActiveSelf()) return;
    Node& image = m_ImageLoader->GetNode();
    // The width stays as it is; the height comes from the mail, with negative values raised to 0.
    Layouts::Resize(image, {Layouts::SizeOf(image).x, std::max(Util::ToFloat(mail.mi_height, 0), 0.0f)});
    m_ImageLoader->ReLoadImage(mail.mi_image);
}

void MailView::ShowAttachments(const CMailData& mail) {
    // Slots outlive the mail they were made for, so all go off before the needed ones are filled:
    // after a mail with three things, a mail with one leaves the other two hidden.
    for (const Ref<MailAttachment>& slot : m_AttachmentList) slot->SetActive(false);

    const auto attachments = MailAttachment::AllOf(mail);
    // Every slot ever needed is kept for the next mail; a hero-stone gift takes the first.
    while (Count(m_AttachmentList) < std::max(Count(attachments), 1)) {
        m_AttachmentList.push_back(Layouts::Instantiate<MailAttachment>("MailAttachment", *m_ItemArea));
    }
    for (int index = 0; index < Count(attachments); ++index) {
        const CNoticeItemData& item = *attachments[index];
        m_AttachmentList[index]->SetItem(Util::ToInt(item.im_code, -1), Util::ToInt(item.im_cnt, -1),
                                         Util::ToInt(item.im_grade, -1));
    }
    // For a hero-stone gift mi_height is the number of stones, whereas ShowImage reads the same
    // field as the picture's height.
    if (attachments.empty() && eMailType{Util::ToInt(mail.mi_type, -1)} == eMailType::GiftOrb) {
        m_AttachmentList.front()->SetHeroStone(Util::ToInt(mail.mi_item, -1), Util::ToInt(mail.mi_height, -1));
    }
    // Slots fill from the front, so the first tells whether there is anything to show. The loop
    // above has made at least one, which keeps front() valid.
    m_ItemArea->SetActive(m_AttachmentList.front()->IsActiveSelf());
}

// Exactly one button set is active. A gift outranks the rest; otherwise the link and the "N" mark
// choose among four. A mail with a link, no gift and nt_removable "N" gets
// m_ButtonSet_URL_Protect.
void MailView::ShowButtons(const CMailData& mail) {
    const bool carries = Util::ToLong(mail.im_group, -1) > 0 || Util::ToInt(mail.mi_item, -1) >= 1;
    const bool links = IsAddress(mail.nt_url);
    const bool kept = mail.nt_removable == "N";
    m_ButtonSet_Item->SetActive(carries);
    m_ButtonSet_URL->SetActive(!carries && links && !kept);
    m_ButtonSet_URL_Protect->SetActive(!carries && links && kept);
    m_ButtonSet_Text->SetActive(!carries && !links && !kept);
    m_ButtonSet_Text_Protect->SetActive(!carries && !links && kept);
}

void MailView::ShowExpiry(const CMailData& mail) {
    const int64_t left = Util::ToLong(mail.mi_end_date, -1) - TimeManager::GetCurrentTimestamp();
    // With exactly one day left the time format still applies; three days left gives 3 in the days
    // text.
    m_ExpireLabel->SetText(left <= GameDay::kSecondsPerDay
                               ? GetString("LABEL_MAIL_EXPIRE_D", Util::ToTimeFormat(left, "AUTO"))
                               : GetString("LABEL_REST_DAYS", left / GameDay::kSecondsPerDay));
}

void MailView::MarkRead(const CMailData& mail) const {
    SessionData& session = SessionData::Instance();
    // Avoids a second mark and a needless save when the mail is opened again.
    if (session.IsReadMail(m_nMailSID, m_nNoticeSID)) return;

    // This reference points into the list, so it must be filled before the cleaning below, which
    // may move or remove entries.
    LocalSettings_MailRead& mark = session.LOCAL_SETTING->READ_MAIL.emplace_back();
    mark.expire = mail.mi_end_date;
    // One id is stored: the mail's when it is positive, else the notice's.
    if (m_nMailSID > 0) {
        mark.midx = ToText(m_nMailSID);
    } else {
        mark.nidx = ToText(m_nNoticeSID);
    }
    session.LOCAL_SETTING->CleanExpireMailRead(0, 0);
    session.SaveLocalSetting();
}

void MailView::OnOpenURL() {
    SessionData::Instance().OpenUrlWithSession(m_strURL);
}

void MailView::RecvMailInfo(int64_t nMailSID, int nNoticeSID, const std::string& strMode) {
    CRecvMailInfo request;
    request.m_nMailSID = ToText(nMailSID);
    request.m_nNoticeSID = ToText(nNoticeSID);
    request.m_strMode = strMode;
    // The ids are captured by value, so the reply removes the mail that was asked for even if the
    // window shows another by then.
    Send(&Server::RecvMail, request, [this, nMailSID, nNoticeSID](const CRecvMailInfoResultData& reply) {
        SessionData& session = SessionData::Instance();
        session.UpdateItem(reply.ITEM_RESULT);
        // The mail has to leave the session before the notice is updated and the window closes,
        // because the callback rebuilds the list from the session and would show it again.
        session.DeleteMail(nMailSID, nNoticeSID);
        session.LOCAL_SETTING->CleanExpireMailRead(nMailSID, nNoticeSID);
        session.SaveLocalSetting();

        auto& lobby = MainScene::Instance().SCENE_LOBBY;
        if (lobby.IsVisible()) lobby->UpdateNotice();
        OnCloseWindow();
    });
}

void MailView::OnCloseWindow() {
    // The callback goes first, so the mail list is already back when this window closes.
    Invoke(m_hDelegate, *this);
    CWindow::OnCloseWindow();
}
