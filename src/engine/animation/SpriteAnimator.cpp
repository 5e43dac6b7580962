/*
 * Moves a frame position through the current clip and draws the clip's layers as posed there. A
 * step works out its target frame, fires the events on the way in order, and then stores the
 * target, wraps it or completes the clip. Callbacks may jump, stop or swap the library in the
 * middle of a step; each of these raises the interruption count, and the step then leaves the new
 * state alone. The clip pointer points into the shared library, so the two have to change
 * together.
 */
#include "engine/animation/SpriteAnimator.h"

#include "engine/core/Log.h"
#include "engine/draw/Canvas.h"

void SpriteAnimator::SetLibrary(ClipLibraryPtr library) {
    m_fClipFps = Clip::kFps;
    if (library == m_hLibrary) return;

    // The name and the fired events are read from the old clip, so this has to happen before the
    // old library is let go.
    const Clip* namesake = library ? library->Find(CurrentClip()) : nullptr;
    const int firedUpTo = m_nNextEvent > 0 ? m_hClip->events[m_nNextEvent - 1].frame : -1;
    m_hLibrary = std::move(library);
    // Without a namesake the figure rests on the first frame of the new library's first clip.
    m_hClip = namesake || !m_hLibrary ? namesake : &m_hLibrary->clips.front();
    m_nNextEvent = 0;
    if (!namesake) {
        Stop();
        m_fFrame = 0;
        return;
    }
    // Clamps the frame to the new clip's length and finds its next event, since the old index
    // means nothing there.
    Seek(m_fFrame);
    // An event of this very frame has been heard already.
    while (HasIndex(m_hClip->events, m_nNextEvent) && m_hClip->events[m_nNextEvent].frame <= firedUpTo) ++m_nNextEvent;
}

bool SpriteAnimator::Play(std::string_view clip) {
    return IsPlaying(clip) || PlayFromFrame(clip, 0);
}

bool SpriteAnimator::PlayOnce(std::string_view clip) {
    if (!Play(clip)) return false;
    // Has to follow `Play`, which sets looping from the clip whenever it starts one.
    m_bLooping = false;
    return true;
}

bool SpriteAnimator::PlayLooping(std::string_view clip) {
    if (!Play(clip)) return false;
    m_bLooping = true;
    return true;
}

bool SpriteAnimator::PlayFromFrame(std::string_view clip, float frame) {
    if (!HasClip(clip)) {
        Log::Error("The figure on \"{}\" has no clip \"{}\"", GetNode().Name(), clip);
        return false;
    }
    m_hClip = m_hLibrary->Find(clip);
    m_bLooping = m_hClip->loops;
    m_bPlaying = true;
    Seek(frame);
    return true;
}

void SpriteAnimator::Stop() {
    m_bPlaying = false;
    ++m_nInterruptions;
}

void SpriteAnimator::Step(float seconds) {
    // The negated test also turns away a NaN, along with zero and negative steps.
    if (!m_bPlaying || !(seconds * m_fClipFps > 0)) return;
    const auto length = static_cast<float>(m_hClip->frames);
    float target = m_fFrame + seconds * m_fClipFps;
    if (!FireEventsUpTo(target)) return;
    if (target >= length) {
        if (!m_bLooping) return Complete();
        // With 30 frames, a step from 29 to 32 fires the last events, wraps to 2 and then fires
        // those from the start up to frame 2.
        target = std::fmod(target, length);
        m_nNextEvent = 0;
        if (!FireEventsUpTo(target)) return;
    }
    m_fFrame = target;
}

Rect SpriteAnimator::SpriteBounds() const {
    const Rect bounds = BoundsOf(false);
    return {bounds.min / kSpriteUnit, bounds.max / kSpriteUnit};
}

void SpriteAnimator::Draw(Canvas& canvas) const {
    if (!m_hClip) return;
    // Fractions from (0, 0) to (1, 0.5) of bounds from (-50, 0) to (50, 200) show only (-50, 0) to
    // (50, 100).
    if (m_hClipRect != kUnclipped) {
        const Rect bounds = FrameBounds();
        canvas.ClipTo({bounds.min + bounds.Size() * m_hClipRect.min, bounds.min + bounds.Size() * m_hClipRect.max});
    }
    const std::vector<Clip::PosedJoint> pose = Pose(m_bFlipX);
    for (const Clip::Layer& layer : m_hClip->layers) {
        const auto& [transform, alpha] = pose[layer.joint];
        // `BoundsOf` leaves out the same layers, so the bounds match what is drawn.
        if (alpha <= 0) continue;
        const ClipLibrary::Cutout& cutout = m_hLibrary->cutouts[layer.cutout];
        canvas.DrawRect(m_hLibrary->sheet.get(), cutout.bounds, cutout.uv, transform,
                        GetColor().WithAlpha(Alpha() * alpha), layer.additive ? Material::Additive : m_nMaterial);
    }
}

void SpriteAnimator::OnEnable() {
    if (m_bAutoPlay && m_hLibrary) PlayFromFrame(DefaultClip(), 0);
}

void SpriteAnimator::Update() {
    Step(m_bRealTime ? Time::RealDelta() : Time::Delta());
}

std::string SpriteAnimator::DefaultClip() const {
    return m_strDefaultClip.empty() && m_hLibrary ? m_hLibrary->clips.front().name : m_strDefaultClip;
}

void SpriteAnimator::Seek(float frame) {
    m_fFrame = frame > 0 ? std::min(frame, static_cast<float>(m_hClip->frames)) : 0;
    // An event on the target frame itself stays due: with events at 5, 10 and 15, a seek to 10
    // gives index 1. The count serves as an index only while the events are in frame order.
    const auto isPast = [this](const Clip::Event& event) { return static_cast<float>(event.frame) < m_fFrame; };
    m_nNextEvent = static_cast<int>(std::ranges::count_if(m_hClip->events, isPast));
    ++m_nInterruptions;
}

/// Returns false when a callback has stopped the clip or started another.
bool SpriteAnimator::FireEventsUpTo(float frame) {
    const unsigned interruptions = m_nInterruptions;
    while (HasIndex(m_hClip->events, m_nNextEvent)) {
        // A copy, since the callback may drop the library.
        const Clip::Event event = m_hClip->events[m_nNextEvent];
        if (static_cast<float>(event.frame) > frame) break;
        // The callback sees the frame of its event, and a stop from inside it holds the pose
        // exactly there.
        m_fFrame = static_cast<float>(event.frame);
        ++m_nNextEvent;
        Invoke(m_hOnEvent, event.text, event.number);
        if (m_nInterruptions != interruptions) return false;
    }
    return true;
}

void SpriteAnimator::Complete() {
    m_fFrame = static_cast<float>(m_hClip->frames);
    // Cleared before the callback, which can then start the same clip again and have that start
    // last.
    m_bPlaying = false;
    if (m_bDestroyOnComplete) GetNode().Destroy();
    Invoke(m_hOnComplete, CurrentClip());
}

std::vector<Clip::PosedJoint> SpriteAnimator::Pose(bool flipped) const {
    return m_hClip->Pose(m_fFrame, Affine::From({}, 0, m_hLibrary->scale * Vec2(flipped ? -1 : 1, 1)));
}

Rect SpriteAnimator::BoundsOf(bool flipped) const {
    if (!m_hClip) return {};
    const std::vector<Clip::PosedJoint> pose = Pose(flipped);
    // Starts without a value, so that the node's origin is not drawn into the bounds when the
    // layers lie away from it.
    std::optional<Rect> bounds;
    for (const Clip::Layer& layer : m_hClip->layers) {
        if (pose[layer.joint].alpha <= 0) continue;
        const Rect piece = pose[layer.joint].transform.Apply(m_hLibrary->cutouts[layer.cutout].bounds);
        bounds = piece.Union(bounds.value_or(piece));
    }
    return bounds.value_or(Rect());
}
