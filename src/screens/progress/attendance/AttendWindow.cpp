/*
 * Shows the attendance board and claims the day's gift and a further one. A claim goes through
 * AttendInfo to the server, and the new counters wait in m_hResultCache while a card flies from
 * the day's button to a cell of the current set. LandCard then writes them into the player's
 * settings and redraws the board. Until then the settings hold the old counters, which the flight
 * needs to find both its ends. m_bSending keeps the player from closing the window during the
 * request and the flight.
 */
#include "screens/progress/attendance/AttendWindow.h"

#include "data/Settings.h"
#include "data/TimeManager.h"
#include "engine/layout/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "protocol/requests/RewardRequests.h"
#include "screens/economy/shop/ShopWindow.h"
#include "screens/progress/attendance/AttendButton.h"
#include "screens/progress/attendance/AttendProgress.h"
#include "shell/AudioPlayer.h"
#include "shell/GetString.h"
#include "shell/MainScene.h"
#include "shell/badges/LEDBox.h"
#include "shell/lobby/MainLobby.h"
#include "shell/lobby/TopMenu.h"
#include "shell/message/MessageBox.h"

REGISTER_COMPONENT(AttendWindow);

namespace {

// The share of the remaining way that the card would cover in a second.
constexpr float kRiseSpeed = 6;
constexpr float kFallSpeed = 10;
// Each step covers only a share of what is left, so the card would creep on without quite
// arriving; this near counts as there.
constexpr float kArrivalDistance = 2.4f;

CPlayerSetting& Setting() {
    return *SessionData::Instance().PLAYER_SETTING_INFO;
}

int DaysTaken() {
    return Util::ToInt(Setting().ps_attend_cnt, -1);
}

bool IsToday(const Text& date) {
    return TimeManager::IsToday(Util::ToLong(date, 0));
}

void OfferMonthlyPackage(const Text& reason) {
    const auto onAnswer = [](eMessageBoxResultType answer) {
        // Any answer other than OK leaves the player where they are.
        if (answer != eMessageBoxResultType::OK_ACTION) return;
        TopMenu::Instance().OnSideMenu_ShowShopWindow();
        MainScene::Instance().m_ShopWindow->SetScrollToPackage1();
    };
    MainScene::Instance()
        .ShowMessageBox(reason, eMessageBoxType::OKACTION, {}, onAnswer)
        .SetActionLabel(GetString("LABEL_BUY"));
}

}  // namespace

void AttendWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_ButtonList, m_AttendProgressList, m_RewardCard, m_RewardCardIcon, m_MiddleTransform);
    BIND_FIELDS(layout, m_hAttendBtn, m_hMoreAttendButton, m_hCloseButton, m_hCloseArea, m_ResetTimeLabel);
    BIND_ACTIONS(layout, OnAttend, OnAttendMore, OnCommunityReward, OnBlockerClick);
}

void AttendWindow::ShowAttendWindow(OnClose hDelegate, bool bAutoClose) {
    m_hDelegate = std::move(hDelegate);
    // ResetLayout takes a board away without a word, and its card with it.
    if (m_hResultCache && !IsVisible()) LandCard();
    // A waiting claim has been landed just above, so its date already counts here. When the board
    // stays away like this, hDelegate is not called.
    if (bAutoClose && IsToday(Setting().ps_attend_date)) return;
    m_ResetTimeLabel->SetText(GetString("LABEL_RESET_TIME_DESC", TimeManager::GetLocalHour(0)));
    UpdateView();
    ShowWindow();
}

void AttendWindow::UpdateView() {
    ShowButtons();
    ShowDays();
    // A claim changes what is still due, so the lobby's badge is checked again with each redraw.
    MainScene::Instance().SCENE_LOBBY->m_AttendLED->StartCheck();
}

// One of three buttons shows: attend before the first claim of the day, more after it, close after
// the second. The dimmer works only once the first claim is made, so a stray tap cannot dismiss an
// unclaimed gift.
void AttendWindow::ShowButtons() {
    const bool taken = IsToday(Setting().ps_attend_date);
    const bool takenTwice = taken && IsToday(Setting().ps_attend_date_more);
    m_hCloseArea->SetEnabled(taken);
    m_hAttendBtn->SetActive(!taken);
    m_hMoreAttendButton->SetActive(taken && !takenTwice);
    m_hCloseButton->SetActive(takenTwice);
}

void AttendWindow::ShowDays() {
    const float ratio = SessionData::Instance().GetEventRatio(AttendRules::kEvent);
    const int today = AttendRules::DayOf(DaysTaken());
    for (int day = 0; day < AttendRules::kDaysPerSet; ++day) {
        const AttendRules::Gift& gift = AttendRules::kDayGifts[day];
        // After a claim the count has moved on and `today` points at the next gift, which has to
        // stay gray until the date changes.
        const bool isDue = day == today && !IsToday(Setting().ps_attend_date);
        m_ButtonList[day]->SetItem(gift.m_nItemCode, gift.Count(ratio));
        // With `today` at 2, days 0 and 1 are blue, day 2 is white or gray, and the later ones are
        // gray.
        m_ButtonList[day]->SetState(day < today ? AttendState::Blue : isDue ? AttendState::White : AttendState::Gray);
    }

    const int present = AttendRules::SetOf(DaysTaken());
    for (int set = 0; set < Count(m_AttendProgressList); ++set) {
        m_AttendProgressList[set]->SetPrize(AttendRules::kSetPrizes[set]);
        // Sets before the present one are full, the present one shows its days, and later ones are
        // empty: with `present` 1 and `today` 2 the rows get kDaysPerSet, 2 and 0.
        m_AttendProgressList[set]->SetProgress(set < present ? AttendRules::kDaysPerSet : set == present ? today : 0);
    }
}

void AttendWindow::OnAttend() {
    AttendInfo(AttendRules::kDailyMode);
    // Goes at once, so that a second tap cannot send the claim again while the answer is pending.
    m_hAttendBtn->SetActive(false);
}

void AttendWindow::OnAttendMore() {
    AttendInfo(AttendRules::kMoreMode);
    m_hMoreAttendButton->SetActive(false);
}

void AttendWindow::AttendInfo(const std::string& strMode) {
    CAttendInfo request;
    request.m_strMode = strMode;
    m_bSending = true;
    const auto onPaid = [this](const CAttendInfoResultData& reply) {
        SessionData::Instance().UpdateItem(reply.ITEM_RESULT);
        // Held back and not yet written to the settings, or the routine would start from the
        // following day.
        m_hResultCache = reply.SETTING_DATA;
        // With the board hidden there is no flight to watch, so the counters are written straight
        // away.
        IsVisible() ? RestartRoutine(&AttendWindow::ShowRewardCardProcess) : LandCard();
    };
    Send(&Server::Attend, request, onPaid)
        .OnArrival([this] { m_bSending = false; })
        .OnFailure([this](const ReplyError& error) { OnRefused(error); });
}

void AttendWindow::OnRefused(const ReplyError& error) {
    error.ERROR_CODE == AttendRules::kNeedsPackage ? OfferMonthlyPackage(error.ERROR_DESC) : ShowServerError(error);
    // A refusal brings no UpdateView, so the ways out are opened here by hand; before the first
    // claim of the day both would be shut.
    m_hCloseArea->SetEnabled(true);
    m_hCloseButton->SetActive(true);
}

Routine AttendWindow::ShowRewardCardProcess() {
    // Raised again for the flight, because the arrival of the reply has lowered it.
    m_bSending = true;
    // The settings still hold the count from before the claim, so this is the day being claimed,
    // and the cell below is the one it fills.
    const AttendButton& day = *m_ButtonList[AttendRules::DayOf(DaysTaken())];
    const Ref<Node> cell = m_AttendProgressList[AttendRules::SetOf(DaysTaken())]->GetCurrentCell().GetNode();
    m_RewardCardIcon->SetSprite(day.m_Item->SpriteName());
    m_RewardCard->SetWorldPosition(day.GetNode().WorldPosition());
    // The last flight left the card with the rotation and scale of its target.
    m_RewardCard->SetRotation(0);
    m_RewardCard->SetScale(1);
    m_RewardCard->SetActive(true);
    AudioPlayer::Instance().GetItem();

    while (!MoveCard(*m_MiddleTransform, kRiseSpeed)) co_await EndOfFrame();
    while (!MoveCard(*cell, kFallSpeed)) co_await EndOfFrame();
    LandCard();
}

bool AttendWindow::MoveCard(const Node& target, float speed) {
    Node& card = *m_RewardCard;
    // Scaled by the frame time, so that the pace does not hang on the frame rate: at speed 6 a
    // frame of 0.02 s covers 0.12 of the way, and 100 units shrink to 88.
    const float share = speed * Time::Delta();
    card.SetWorldPosition(Lerp(card.WorldPosition(), target.WorldPosition(), share));
    card.SetRotation(Lerp(card.Rotation(), target.Rotation(), share));
    card.SetScale(Lerp(card.Scale(), target.Scale(), share));
    // Only the position decides the arrival; rotation and scale follow at the same share.
    return Distance(card.WorldPosition(), target.WorldPosition()) < kArrivalDistance;
}

void AttendWindow::LandCard() {
    m_bSending = false;
    m_RewardCard->SetActive(false);
    // Taking the counters out empties the cache, so a second landing writes nothing and merely
    // redraws.
    if (const auto counters = std::exchange(m_hResultCache, nullptr)) {
        Setting().ps_attend_cnt = counters->ps_attend_cnt;
        Setting().ps_attend_date = counters->ps_attend_date;
        Setting().ps_attend_date_more = counters->ps_attend_date_more;
    }
    // Comes after the counters are written, since the buttons and days are drawn from the
    // settings.
    UpdateView();
}

// A board that is swept away in mid-flight must not forget the claim.
void AttendWindow::HideWindow() {
    if (m_hResultCache) LandCard();
    CWindow::HideWindow();
}

void AttendWindow::OnCommunityReward() {
    OnCloseWindow();
    SessionData::Instance().OpenUrlWithSession(Settings::Instance().WebPage("/gateway.dev?page=daily"));
}

// The dimmer takes this tap only while it is enabled.
void AttendWindow::OnBlockerClick() {
    OnCloseWindow();
}

void AttendWindow::OnCloseWindow() {
    // Holds back the player's own closing only; HideWindow still works during a flight and lands
    // the card first.
    if (m_bSending) return;
    Invoke(m_hDelegate, *this);
    CWindow::OnCloseWindow();
}
