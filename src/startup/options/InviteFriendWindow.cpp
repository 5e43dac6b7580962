/*
 * Derives the invite code from the member's mb_sid, shows it, and on request passes a message and
 * a web page to the native host. Init has to run before sharing, since the message takes the code
 * from the label.
 */
#include "startup/options/InviteFriendWindow.h"

#include "data/Settings.h"
#include "data/rules/AccountRules.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "shell/GetString.h"
#include "startup/bridge/ExternalInterface.h"

REGISTER_COMPONENT(InviteFriendWindow);

void InviteFriendWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_CouponLabel);
    BIND_ACTIONS(layout, OnSendCoupon);
}

void InviteFriendWindow::Init() {
    m_CouponLabel->SetText(AccountRules::InviteCode(SessionData::Instance().MEMBER_DATA->mb_sid));
}

void InviteFriendWindow::OnSendCoupon() {
    const std::string member = SessionData::Instance().MEMBER_DATA->mb_sid;
    // Member 42 gives "/invite/?s=42&m=" followed by the check value for 42.
    const std::string page = fmt::format("/invite/?s={}&m={}", member, AccountRules::InviteCheck(member));
    ExternalInterface::Instance().SimpleCommand(
        {"FRIEND", GetString("LABEL_COUPON_MESSAGE", m_CouponLabel->GetText()), Settings::Instance().WebPage(page)});
    OnCloseWindow();
}
