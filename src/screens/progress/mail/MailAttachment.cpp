/*
 * Finds the things attached to a mail and shows one of them in a slot. SetItem and SetHeroStone
 * differ in how they name the icon; both end in Show, which also switches the slot back on after
 * MailView has turned it off.
 */
#include "screens/progress/mail/MailAttachment.h"

#include "data/SessionData.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "shell/widgets/TooltipLauncher.h"

REGISTER_COMPONENT(MailAttachment);

void MailAttachment::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_ItemSprite, m_CountLabel);
}

RecordList<CNoticeItemData> MailAttachment::AllOf(const CMailData& mail) {
    RecordList<CNoticeItemData> attachments;
    // Zero or a negative group means no attachments, so the notice items are not searched.
    if (Util::ToLong(mail.im_group, -1) <= 0) return attachments;
    for (const auto& attachment : SessionData::Instance().MAIL_INFO->NOTICE_ITEM_LIST) {
        if (attachment->im_group == mail.im_group) attachments.push_back(attachment);
    }
    return attachments;
}

void MailAttachment::SetItem(int nItemCode, int nItemCount, int nItemGrade) {
    Show(SessionData::Instance().GetItemIcon(nItemCode, nItemGrade, 1), nItemCount);
}

void MailAttachment::SetHeroStone(int nItemCode, int nItemCount) {
    // Code 12 takes the sprite "Stone_12".
    Show("Stone_" + ToText(nItemCode), nItemCount);
}

void MailAttachment::Show(const std::string& icon, int count) {
    SetActive(true);
    m_ItemSprite->SetSprite(icon);
    m_CountLabel->SetText("x" + Util::ToUnit(count));
    TooltipLauncher::ShowCount(GetNode(), count);
}
