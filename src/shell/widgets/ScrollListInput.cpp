// How a list follows the finger and the wheel, glides and springs back. All of it runs on real time.

#include <utility>

#include "engine/input/Input.h"
#include "engine/input/TouchArea.h"
#include "shell/MainScene.h"
#include "shell/widgets/ScrollList.h"
#include "shell/window/CWindow.h"

namespace {

constexpr float kRefreshDistance = 5;
constexpr float kSampleSeconds = 0.2f;
constexpr float kFlickFactor = 3;
constexpr float kGlideRate = 5;
constexpr float kSpringRate = 10;
constexpr float kArrived = 0.2f;
constexpr float kWheelNotch = 120;

constexpr float kPullLimit = -200;
/// A press that begins further into the content only scrolls it back.
constexpr float kPullStartReach = 50;
constexpr float kPullToClose = -160;
constexpr float kShortestPull = 0.1f;
constexpr float kBackAtRest = 35;

}  // namespace

// The order within a frame matters. On the frame of the release, `MouseDrag` still takes in the
// last pointer position before `MouseUp` works out the flick, and the glide then starts in that
// same frame. A block in the middle of a drag drops the finger without `MouseUp`, so it neither
// flicks nor reserves a close.
void ScrollList::PreUpdate() {
    if (IsInputBlocked()) {
        m_bMouseDown = false;
    } else if (Input::WasPointerPressed() && IsPointerOnView()) {
        MouseDown();
    } else if (m_bMouseDown) {
        MouseDrag();
        if (!Input::IsPointerHeld()) MouseUp();
    } else {
        TurnWheel();
    }

    if (!m_bMouseDown) {
        if (m_bAccelation) Glide();
        // A glide that was asked for is clamped already. A flick may run out of bounds, and is
        // caught here.
        if (!m_bEnsuring) SpringBack();
    }
    if (std::abs(m_nOldPosition - m_fOffset) > kRefreshDistance) AddRageValue(false);
    ShowPosition();
    CloseIfPulled();
}

bool ScrollList::IsInputBlocked() const {
    if (!MainScene::Exists()) return false;
    if (m_bCheckBlock && CWindow::IsMessageBlock(m_MainWindow)) return true;
    return m_bTutorialBlock && MainScene::Instance().IsTutorialStep();
}

bool ScrollList::IsPointerOnView() const {
    const Ref<TouchArea> area = TouchArea::At(Input::PointerPosition());
    return area && area->GetNode().IsWithin(*m_ScrollView);
}

float ScrollList::PointerAlong() const {
    return Along(m_ScrollView->ToLocal(Input::PointerPosition()));
}

void ScrollList::MouseDown() {
    StopMoving();
    m_bMouseDown = true;
    // The held place stays under the finger: pressed at 40 with offset 100, the grip is 140, and
    // moving the finger to 30 gives offset 110.
    m_fGrip = m_fOffset + PointerAlong();
    m_hOldPosition = m_fOffset;
    m_fClickTime = m_nLastDragTime = Time::RealNow();
    m_bMouseDownCheck = m_fOffset < kPullStartReach;
}

void ScrollList::MouseDrag() {
    const float offset = m_fGrip - PointerAlong();
    // With neither a set limit nor pull-to-close, the limit equals the offset and `max` changes
    // nothing.
    const float limit = m_fTopLimitPosition.value_or(m_bPullToClose ? kPullLimit : offset);
    SetOffset(std::max(offset, limit));
    // The sample is renewed once it is older than 0.2 seconds, so a slow drag leaves little flick.
    // Against the limit it is renewed on each call, so letting go there flicks nothing.
    if (offset >= limit && Time::RealNow() - m_nLastDragTime <= kSampleSeconds) return;
    m_nLastDragTime = Time::RealNow();
    m_hOldPosition = m_fOffset;
}

void ScrollList::MouseUp() {
    m_bMouseDown = false;
    // Released at 130 with a sample of 100, the list glides on to 220.
    m_fGlideTarget = m_fOffset + (m_fOffset - m_hOldPosition) * kFlickFactor;
    m_bAccelation = m_fGlideTarget != m_fOffset;
    // A short grab while the page springs back keeps the close that the pull before it reserved.
    const bool pulled = std::exchange(m_bMouseDownCheck, false) && m_fOffset < kPullToClose &&
                        Time::RealNow() - m_fClickTime > kShortestPull;
    if (m_bPullToClose && pulled) m_bCloseReserve = true;
}

void ScrollList::TurnWheel() {
    const Vec2 wheel = Input::Wheel();
    const float notches = m_ScrollType == eScrollType::Vertical ? -wheel.y : wheel.x - wheel.y;
    if (notches == 0 || !IsPointerOnView()) return;
    // Notches add up during a glide: a second one from the start aims at 240, not at 120 past the
    // place reached so far.
    const float from = m_bEnsuring ? m_fGlideTarget : m_fOffset;
    EnsureItem(std::clamp(from + notches * kWheelNotch, 0.0f, MaxOffset()));
}

void ScrollList::Glide() {
    // Clamped anew on each call, because the length of the content can change during the glide.
    const float target = m_bEnsuring ? std::clamp(m_fGlideTarget, 0.0f, MaxOffset()) : m_fGlideTarget;
    SetOffset(Lerp(m_fOffset, target, Time::RealDelta() * kGlideRate));
    if (std::abs(m_fOffset - target) >= kArrived) return;
    SetOffset(target);
    m_bAccelation = false;
    m_bEnsuring = false;
}

void ScrollList::SpringBack() {
    const float inside = std::clamp(m_fOffset, 0.0f, MaxOffset());
    if (inside == m_fOffset) return;
    // Ends a flick that has left the bounds, or it would pull against the spring.
    m_bAccelation = false;
    const bool arrived = std::abs(inside - m_fOffset) < kArrived;
    SetOffset(arrived ? inside : Lerp(m_fOffset, inside, Time::RealDelta() * kSpringRate));
}

// A reserved close waits until the page has sprung back to less than 35 from its start.
void ScrollList::CloseIfPulled() {
    if (!m_bCloseReserve || Input::IsPointerHeld()) return;
    // Let go inside the content, the page does not spring back: a grab on its way back has taken the pull back.
    if (m_fOffset >= kBackAtRest) m_bCloseReserve = false;
    if (std::abs(m_fOffset) >= kBackAtRest) return;
    m_bCloseReserve = false;
    m_MainWindow->OnCloseWindow();
}
