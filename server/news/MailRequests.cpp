// The welcome mail, and taking a mail out of the box.

#include "data/enums/eMailType.h"
#include "protocol/requests/RewardRequests.h"
#include "server/frame/Fields.h"
#include "server/frame/Handler.h"
#include "server/frame/Hooks.h"
#include "server/frame/Refusal.h"
#include "server/news/Notices.h"
#include "server/player/Mail.h"

namespace server {
namespace {

constexpr int kSpeedTicket = 10915;

void Welcome(Player& player) {
    SendMail(player, {"#MAIL_WELCOME_TITLE",
                      "#MAIL_WELCOME_TEXT",
                      {{eItemType::Coin, 10'000}, {kSpeedTicket, 5}, {eItemType::Cash, 300}}});
}

void TakeMail(Player& player, int64_t serial) {
    MailBox& box = player.State<MailBox>();
    const auto mail = FindBy(box.mails, &CMailData::mi_sid, serial);
    Require(mail && player.Now() < AsLong(mail->mi_end_date), Errors::kAlreadyReceived);

    for (const auto& attachment : box.attachments) {
        if (AsLong(attachment->im_group) != serial) continue;
        player.Goods().Give(AsInt(attachment->im_code), AsLong(attachment->im_cnt));
    }
    // A gift carries the number of its stones where other mail has the height of a picture.
    if (eMailType{AsInt(mail->mi_type)} == eMailType::GiftOrb) {
        player.Goods().GiveHeroStones(AsInt(mail->mi_item), std::max(AsInt(mail->mi_height), 1));
    }
    box.Remove(serial);
}

// Deleting pays as well, so that no slip of the finger loses a gift.
CRecvMailInfoResultData ReceiveMail(Player& player, const CRecvMailInfo& request) {
    Require(request.m_strMode == "RECV" || request.m_strMode == "DEL");
    if (const int64_t serial = RequireLong(request.m_nMailSID); serial > 0) {
        TakeMail(player, serial);
    } else {
        DeleteNotice(player, RequireLong(request.m_nNoticeSID));
    }
    return {.RESULT = "OK", .ITEM_RESULT = player.Goods().Result()};
}

const OnNewAccount kWelcome(&Welcome);
const Handler kReceiveMail(&ReceiveMail);

}  // namespace
}  // namespace server
