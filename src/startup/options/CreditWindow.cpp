/*
 * Scrolls the credits by moving the window body a little each frame; the pointer state that picks
 * the speed is also watched for a short tap that closes the window. ShowCreditWindow changes the
 * music and OnCloseWindow changes it back, so closing has to go through that override.
 */
#include "startup/options/CreditWindow.h"

#include "data/SessionData.h"
#include "data/tables/TextAssetContainer.h"
#include "engine/input/Input.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "shell/AudioPlayer.h"
#include "shell/GetString.h"

REGISTER_COMPONENT(CreditWindow);

namespace {

constexpr float kSpeed = 12;
constexpr float kHeldSpeed = 112;
constexpr float kRollLength = 3000;
constexpr float kTapDistance = 2;
constexpr float kTapSeconds = 0.4f;

}  // namespace

void CreditWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_SpecialThanks);
}

void CreditWindow::ShowCreditWindow() {
    SessionData& session = SessionData::Instance();
    m_WindowBody->SetY(0);
    // A press left over from the last showing would otherwise count as released on the first
    // frame.
    bMouseDown = false;
    AudioPlayer::Instance().StoryMusic();
    const std::string& credits = session.GetTextAssetContainer().GetSpecialThanks(session.GetLanguageType());
    m_SpecialThanks->SetText(credits + "\n\n\n" + GetString("LABEL_CREDITS_END", session.PLAYER_INFO->pl_name));
    ShowWindow();
}

void CreditWindow::OnCloseWindow() {
    AudioPlayer::Instance().MainBackground();
    CWindow::OnCloseWindow();
}

void CreditWindow::Update() {
    UpdateWindow();
    const bool held = Input::IsPointerHeld();
    WatchForTap(held);
    // At 12 units a second the 3000-unit roll takes 250 seconds; held, about 27.
    const float y = m_WindowBody->Position().y + (held ? kHeldSpeed : kSpeed) * Time::Delta();
    m_WindowBody->SetY(y > kRollLength ? 0 : y);
}

void CreditWindow::WatchForTap(bool held) {
    // exchange stores the new state and yields the old one, so only a change gets past this line.
    if (held == std::exchange(bMouseDown, held)) return;
    if (held) {
        m_OldPosition = Input::PointerPosition();
        m_fOldTime = Time::Now();
        return;
    }
    const bool stayed = (Input::PointerPosition() - m_OldPosition).Length() < kTapDistance;
    // A release after 0.3 seconds and 1 unit of travel closes; one after 0.4 seconds does not.
    if (stayed && Time::Now() - m_fOldTime < kTapSeconds) OnCloseWindow();
}
