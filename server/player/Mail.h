#pragma once

#include <string>
#include <vector>

#include "server/player/Player.h"

namespace server {

/// A player's mail as it is stored. A mail's attachments are those whose `im_group` is its serial.
struct MailBox {
    static constexpr const char* kName = "mail";
    Records<CMailData> mails;
    Records<CNoticeItemData> attachments;
    JSON_MEMBERS(mails, attachments);

    void Remove(int64_t mailSerial);
};

struct Letter {
    /// String ids, put into the reader's language when the mail is delivered, or finished texts. An id starts with "#".
    std::string m_strTitle;
    std::string m_strText;
    std::vector<Bundle> m_Attachments = {};
    int m_nDaysKept = 30;
};

/// Returns the stored mail, for the kinds that also set a type, an item or a link.
Shared<CMailData> SendMail(Player& recipient, const Letter& letter);

/// The whole `MAIL_INFO`: the mail that has not expired, the notices and the events.
Shared<MailInfo> DeliverMail(Player& player);

}  // namespace server
