/*
 * Stores letters with their attachments in a player's mailbox and builds the reply that shows
 * them. Sending only records the goods and gives the player nothing yet. Delivery drops expired
 * mail and translates copies, so the stored texts keep their string ids.
 */
#include "server/player/Mail.h"

#include "data/GameDay.h"
#include "server/frame/Fields.h"
#include "server/news/Notices.h"

namespace server {
namespace {

Text Translate(const World& world, const std::string& text) {
    return text.starts_with('#') ? world.String(text.substr(1)) : text;
}

}  // namespace

// Attachments must go too, because DeliverMail sends that whole list without matching it to the
// mails.
void MailBox::Remove(int64_t mailSerial) {
    std::erase_if(mails, [=](const auto& mail) { return AsLong(mail->mi_sid) == mailSerial; });
    std::erase_if(attachments, [=](const auto& attachment) { return AsLong(attachment->im_group) == mailSerial; });
}

Shared<CMailData> SendMail(Player& recipient, const Letter& letter) {
    World& world = recipient.GetWorld();
    MailBox& box = recipient.State<MailBox>();
    const auto mail = MakeShared<CMailData>();
    mail->mi_sid = ToText(world.NextSerial());
    mail->mi_title = letter.m_strTitle;
    mail->mi_text = letter.m_strText;
    mail->mi_start_date = ToText(world.Now());
    // Widened before multiplying, so that a long stay cannot overflow 32 bits.
    mail->mi_end_date = ToText(world.Now() + int64_t{letter.m_nDaysKept} * GameDay::kSecondsPerDay);
    for (const Bundle& bundle : letter.m_Attachments) {
        const auto attachment = box.attachments.emplace_back(MakeShared<CNoticeItemData>());
        attachment->ni_sid = ToText(world.NextSerial());
        // This link is the only tie between the two lists. A mail without attachments keeps its
        // im_group unset.
        attachment->im_group = mail->im_group = mail->mi_sid;
        attachment->im_code = ToText(bundle.m_Code.m_nValue);
        attachment->im_cnt = ToText(bundle.m_nCount);
    }
    // The caller gets the stored record itself, so fields set on it afterwards are kept.
    return box.mails.emplace_back(mail);
}

Shared<MailInfo> DeliverMail(Player& player) {
    World& world = player.GetWorld();
    MailBox& box = player.State<MailBox>();
    const auto info = MakeShared<MailInfo>();
    info->MAIL_LIST.MakePresent();
    // Walks a copy of the list, since Remove erases from the original.
    for (const auto& stored : Records<CMailData>(box.mails)) {
        // A mail is already gone at the very second of its end date.
        if (AsLong(stored->mi_end_date) <= world.Now()) {
            box.Remove(AsLong(stored->mi_sid));
            continue;
        }
        const auto mail = info->MAIL_LIST.emplace_back(MakeShared<CMailData>(*stored));
        mail->mi_title = Translate(world, mail->mi_title);
        mail->mi_text = Translate(world, mail->mi_text);
    }
    info->NOTICE_LIST = NoticesFor(player);
    // Taken after the loop, when the attachments of expired mail are gone.
    info->NOTICE_ITEM_LIST = box.attachments;
    info->EVENT_LIST = world.Events();
    return info;
}

}  // namespace server
