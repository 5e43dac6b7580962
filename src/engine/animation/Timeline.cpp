/*
 * Runs a clock over sorted events and keyframe tracks. Each frame fires the events that have come
 * due, moving all tracks to an event's time before its action runs, and then moves the tracks to
 * the frame's own time, wraps or finishes. An action may take over the timeline, in which case the
 * rest of that frame is dropped.
 */
#include "engine/animation/Timeline.h"

#include "engine/widgets/Panel.h"

void Timeline::AddTrack(Node& target, Channel channel, std::vector<Key> keys) {
    // `Track::Apply` uses the panel without a check, so it is made sure of here.
    if (channel == Channel::Alpha && !target.GetComponent<Panel>()) target.AddComponent<Panel>();
    ExtendTo(keys.back().time);
    m_hTracks.push_back({target, channel, std::move(keys)});
}

void Timeline::AddEvent(float time, Action action) {
    ExtendTo(time);
    // The upper bound keeps the events sorted and lets those of equal time run in the order they
    // were added.
    m_hEvents.insert(std::ranges::upper_bound(m_hEvents, time, {}, &Event::time), {time, std::move(action)});
}

void Timeline::Play() {
    ++m_nInterruptions;
    m_bPlaying = true;
    m_nNextEvent = 0;
    MoveTo(0);
}

void Timeline::Stop() {
    ++m_nInterruptions;
    m_bPlaying = false;
}

void Timeline::OnEnable() {
    if (m_bAutoPlay) Play();
}

void Timeline::Update() {
    if (!m_bPlaying || m_fSpeed <= 0) return;
    float target = m_fPosition + m_fSpeed * (m_bRealTime ? Time::RealDelta() : Time::Delta());
    if (!FireEventsUpTo(target)) return;
    if (target >= m_fDuration) {
        // A duration of 0 cannot loop, as the remainder below would divide by it.
        if (!m_bLooping || m_fDuration <= 0) return Finish();
        target = std::fmod(target, m_fDuration);
        m_nNextEvent = 0;
        if (!FireEventsUpTo(target)) return;
    }
    MoveTo(target);
}

void Timeline::MoveTo(float time) {
    m_fPosition = time;
    for (Track& track : m_hTracks) {
        if (track.target) track.Apply(time);
    }
}

/// Returns false when an action has paused, stopped, restarted or hidden the timeline.
bool Timeline::FireEventsUpTo(float time) {
    const unsigned interruptions = m_nInterruptions;
    while (HasIndex(m_hEvents, m_nNextEvent) && m_hEvents[m_nNextEvent].time <= time) {
        // Copied, because the action may add events and so move the list's storage. The index goes
        // on first, so an event that pauses the timeline does not fire again afterwards.
        const Event event = m_hEvents[m_nNextEvent++];
        MoveTo(event.time);
        Invoke(event.action);
        if (m_nInterruptions != interruptions || m_fSpeed <= 0 || !IsActiveInScene()) return false;
    }
    return true;
}

void Timeline::Finish() {
    m_bPlaying = false;
    MoveTo(m_fDuration);
    if (m_bDestroyOnFinish) GetNode().Destroy();
    Invoke(m_hOnFinish);
}

float Timeline::Track::ValueAt(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    // Past this line `last.time <= time < next->time`, so the division below is never by zero.
    if (next == keys.end() || channel == Channel::Visible) return last.value;
    // Not Lerp, which would cut off an ease that overshoots.
    return last.value + (next->value - last.value) * Eased(next->ease, (time - last.time) / (next->time - last.time));
}

void Timeline::Track::Apply(float time) {
    const float value = ValueAt(time);
    switch (channel) {
        // Only the change in offset is added: a node at 100 with 10 applied goes to 105 for a
        // value of 15. Movement from elsewhere is thus kept.
        case Channel::X: return target->SetX(target->Position().x + value - std::exchange(appliedOffset, value));
        case Channel::Y: return target->SetY(target->Position().y + value - std::exchange(appliedOffset, value));
        case Channel::Scale: return target->SetScale(value);
        case Channel::ScaleX: return target->SetScale({value, target->Scale().y});
        case Channel::ScaleY: return target->SetScale({target->Scale().x, value});
        case Channel::Rotation: return target->SetRotation(value);
        case Channel::Alpha: return target->GetComponent<Panel>()->SetAlpha(value);
        case Channel::Visible: return target->SetActive(value > 0);
    }
}
