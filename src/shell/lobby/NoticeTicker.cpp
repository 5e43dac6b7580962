/*
 * Runs an endless loop that shows one message per round and slides the text when it is wider than
 * its strip. Each round NextMessage picks the text and sets m_nNoticeSID, which decides whether
 * the button takes a tap and which mail ShowNotice opens. Enabling the component restarts the loop
 * at the first message.
 */
#include "shell/lobby/NoticeTicker.h"

#include "data/TimeManager.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Layouts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Tweens.h"
#include "engine/widgets/Label.h"
#include "screens/progress/mail/MailView.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"

REGISTER_COMPONENT(NoticeTicker);

namespace {

constexpr int kTips = 4;
constexpr float kRoundSeconds = 4.3f;
/// A message that is too long rests for this long at each end of its slide.
constexpr float kRestSeconds = 1.2f;

}  // namespace

void NoticeTicker::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_NoticeButton, m_NoticeMessageLabel, m_MessageSlide);
    BIND_ACTIONS(layout, ShowNotice);
}

void NoticeTicker::Restart() {
    m_nNoticeID = 0;
    m_nNoticeSID = 0;
    RestartRoutine(&NoticeTicker::Run);
}

void NoticeTicker::ShowNotice() {
    if (m_nNoticeSID <= 0) return;
    MainScene::Instance().m_MailView->ShowMailView({}, 0, m_nNoticeSID);
}

Routine NoticeTicker::Run() {
    while (true) {
        m_NoticeMessageLabel->SetText(NextMessage());
        // Has to follow NextMessage, which sets m_nNoticeSID for the message now showing.
        m_NoticeButton->SetEnabled(m_nNoticeSID > 0);
        // The overhang to slide away: a text 500 wide in a strip of 300 moves by 200, and one that
        // fits moves by 0.
        const float hidden = std::max(m_NoticeMessageLabel->Measure().x - Layouts::SizeOf(*m_MessageSlide).x, 0.0f);
        m_MessageSlide->SetX(0);
        // The slide takes 4.3 - 2 * 1.2 = 1.9 seconds after its delay, which leaves 1.2 seconds of
        // rest before the next message.
        TweenPosition::Begin(*m_MessageSlide, kRoundSeconds - 2 * kRestSeconds, {-hidden, 0}).SetDelay(kRestSeconds);
        co_await Seconds(kRoundSeconds);
    }
}

std::string NoticeTicker::NextMessage() {
    const Shared<MailInfo> mailBox = SessionData::Instance().MAIL_INFO;
    const int notices = mailBox ? Count(mailBox->NOTICE_LIST) : 0;
    // Places run from 1 and wrap: with 3 notices, place 3 steps to 4 and returns to 1. The same
    // check pulls the place back when the list has become shorter.
    if (++m_nNoticeID > (notices > 0 ? notices : kTips)) m_nNoticeID = 1;
    if (notices == 0) {
        m_nNoticeSID = 0;
        return "[00DD00][TIP][-] " + GetString("MSG_TIP_0" + ToText(m_nNoticeID));
    }

    const Shared<CNoticeData> notice = mailBox->NOTICE_LIST[m_nNoticeID - 1];
    m_nNoticeSID = Util::ToInt(notice->nt_sid, 0);
    // An expired notice is still shown this once, then leaves the list. Stepping the place back
    // gives its index for the erase, and lets the next round land on the notice that moved into
    // the gap.
    if (Util::ToLong(notice->nt_end_date, 0) < TimeManager::GetCurrentTimestamp()) {
        mailBox->NOTICE_LIST.erase(mailBox->NOTICE_LIST.begin() + --m_nNoticeID);
    }
    return "[00DD00][NOTICE][-] " + notice->nt_title.Str();
}
