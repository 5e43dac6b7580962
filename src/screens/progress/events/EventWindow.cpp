/*
 * Shows event banners, one alone or the popup events one after another. ShowEventWindow drops
 * expired events and picks a starting index; ShowEventAt then stores index and record before
 * ShowEvent fills the window from them. In next mode closing is what advances: OnCloseWindow looks
 * for a later popup event, and the delegate runs when none is left. The indices point into the
 * event list shared through the session.
 */
#include "screens/progress/events/EventWindow.h"

#include "data/SessionData.h"
#include "data/TimeManager.h"
#include "engine/layout/Binder.h"
#include "engine/ui/Toggle.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "shell/MainScene.h"
#include "shell/widgets/ImageLoader.h"
#include "shell/widgets/UIButtonHelper.h"

REGISTER_COMPONENT(EventWindow);

namespace {

constexpr float kStepSeconds = 0.02f;
constexpr float kPauseSeconds = 0.2f;
/// The loading bar takes at least this many steps, however quickly the banner comes.
constexpr int kLeastSteps = 10;
constexpr int kLoadedPercent = 99;

// Needs MAIL_INFO to be set, so HasEvents and ShowEventWindow test it first.
RecordList<CEventData>& Events() {
    return SessionData::Instance().MAIL_INFO->EVENT_LIST;
}

std::string DayOfMonth() {
    return ToText(TimeManager::KoreanDateTimeFromUnixTimestamp(TimeManager::GetCurrentTimestamp()).Day);
}

}  // namespace

void EventWindow::Bind(Binder& layout) {
    CWindow::Bind(layout);
    BIND_FIELDS(layout, m_ImageLoader, m_ExpireDateLabel, m_ProgressObject, m_ProgressLabel, m_PriceLabel, m_Progress);
    BIND_FIELDS(layout, m_NewBadge, m_DontShowCheckBox, m_LabelArea, m_ActionButton);
    BIND_ACTIONS(layout, OnAction, OnNext);
}

bool EventWindow::HasEvents() {
    if (!SessionData::Instance().MAIL_INFO) return false;
    const int64_t now = TimeManager::GetCurrentTimestamp();
    // An event that ends exactly now stays for this call.
    std::erase_if(Events(), [now](const auto& event) { return Util::ToLong(event->ev_enddate, -1) < now; });
    return !Events().empty();
}

bool EventWindow::IsDismissedForToday() {
    return SessionData::Instance().LOCAL_SETTING->SHOW_EVENT_DAY == DayOfMonth();
}

void EventWindow::ShowEventWindow(int nEventID, bool bNext, OnClose hDelegate, Ref<CWindow> hTargetWindow) {
    const SessionData& session = SessionData::Instance();
    if (!session.MAIL_INFO) return;
    if (!HasEvents()) {
        // Before the lobby has first shown itself, the player has asked for nothing.
        if (!session.m_bFirstLobby) MainScene::Instance().ShowMessageBox("#MSG_EVENT_NOT_FOUND");
        return;
    }
    // OnCloseWindow writes the checkbox back to the settings, so it must start from the stored
    // choice or closing would overwrite that.
    m_DontShowCheckBox->SetOn(IsDismissedForToday());
    m_hTargetWindow = std::move(hTargetWindow);
    m_bNextMode = bNext;
    m_hDelegate = std::move(hDelegate);

    const auto found =
        std::ranges::find(Events(), nEventID, [](auto& event) { return Util::ToInt(event->ev_sid, -1); });
    // Index 0 is valid here because HasEvents has just found the list not empty.
    const int index = found == Events().end() ? 0 : static_cast<int>(found - Events().begin());
    if (!bNext) {
        ShowEventAt(index);
    } else if (!ShowPopupFrom(index)) {
        // The base close is called directly, as the override would save the checkbox and look for
        // another popup.
        Invoke(m_hDelegate, *this);
        return CWindow::OnCloseWindow();
    }
    RestartRoutine(&EventWindow::CheckPriceProcess);
}

bool EventWindow::ShowPopupFrom(int index) {
    while (index < Count(Events()) && Events()[index]->ev_popup != "Y") ++index;
    if (index >= Count(Events())) return false;
    ShowEventAt(index);
    return true;
}

void EventWindow::ShowEventAt(int index) {
    m_nIdx = index;
    m_hEventData = Events()[index];
    ShowEvent();
}

void EventWindow::ShowEvent() {
    UpdateExtraData();
    m_ActionButton->SetEnable(LeadsSomewhere());
    ShowWindow();

    const Text& banner = m_hEventData->ev_image();
    // A banner "a.png" of version 3 is requested as "a.png?v=3", so a new version has a new
    // address.
    m_ImageLoader->ReLoadImage(banner.IsEmpty() ? "" : banner.Str() + "?v=" + m_hEventData->ev_version.Str());
    RestartRoutine(&EventWindow::CheckReadProcess);
}

// Asks again every 0.2 seconds until the prices are in, then rewrites the banner's texts, since
// ShowPrice may have found none before.
Routine EventWindow::CheckPriceProcess() {
    while (!SessionData::Instance().m_bRefreshExternalPrice) {
        SessionData::Instance().RefreshExternalPrice();
        co_await Seconds(kPauseSeconds);
    }
    UpdateExtraData();
}

// Follows the download, then fills up the missing steps. If loading ends after 4 steps, the bar
// goes on from 4/10 to 10/10; after 10 or more it jumps to full and pauses. An event without an
// image counts as loaded at once. The event is marked read after the bar has finished.
Routine EventWindow::CheckReadProcess() {
    m_Progress->SetActive(true);
    int steps = 0;
    for (; !m_hEventData->ev_image().IsEmpty() && m_ImageLoader->DOWNLOAD_PROGRESS < kLoadedPercent; ++steps) {
        m_Progress->SetFillAmount(m_ImageLoader->DOWNLOAD_PROGRESS / 100.0f);
        co_await Seconds(kStepSeconds);
    }
    if (steps >= kLeastSteps) {
        m_Progress->SetFillAmount(1);
        co_await Seconds(kPauseSeconds);
    } else {
        for (; steps <= kLeastSteps; ++steps) {
            m_Progress->SetFillAmount(static_cast<float>(steps) / kLeastSteps);
            co_await Seconds(kStepSeconds);
        }
    }
    CheckRead();
    m_Progress->SetActive(false);
}

void EventWindow::CheckRead() {
    SessionData& session = SessionData::Instance();
    const int64_t serial = Util::ToLong(m_hEventData->ev_sid, -1);
    if (serial <= 0 || session.IsReadEvent(serial)) return;
    session.LOCAL_SETTING->READ_EVENT.push_back({.idx = m_hEventData->ev_sid, .expire = m_hEventData->ev_enddate});
    session.LOCAL_SETTING->CleanExpireEventRead();
    session.SaveLocalSetting();
}

// Leaves without saving the checkbox, advancing to the next popup or running the delegate, unlike
// OnCloseWindow.
void EventWindow::HideEventWindow() {
    m_LabelArea->DestroyChildren();
    HideWindow();
}

void EventWindow::OnCloseWindow() {
    SessionData& session = SessionData::Instance();
    // "0" equals no day of the month, so it clears the dismissal.
    session.LOCAL_SETTING->SHOW_EVENT_DAY = m_DontShowCheckBox->IsOn() ? DayOfMonth() : "0";
    session.SaveLocalSetting();

    // The search starts behind the current index, so each close moves forward; the window stays up
    // with the next event.
    if (m_bNextMode && ShowPopupFrom(m_nIdx + 1)) return;
    HideEventWindow();
    // A copy is invoked, because the callback may clear or replace m_hDelegate while it runs.
    if (m_bNextMode) Invoke(OnClose(m_hDelegate), *this);
}
