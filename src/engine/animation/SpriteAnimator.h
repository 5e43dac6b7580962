#pragma once

#include "engine/animation/ClipLibrary.h"
#include "engine/draw/Material.h"
#include "engine/widgets/Widget.h"

/// Shows a cut-out figure standing on its node, and plays the clips of its library. Its colour tints the figure.
class SpriteAnimator : public Widget {
public:
    using EventCallback = std::function<void(const std::string& text, float number)>;
    using CompleteCallback = std::function<void(const std::string& clip)>;

    /// Layout units to one unit of `SpriteBounds`.
    static constexpr float kSpriteUnit = 110;

    /// Resets the clip rate. The current clip goes on if the new library has one of its name.
    void SetLibrary(const std::string& path) { SetLibrary(ClipLibrary::Load(path)); }
    void SetLibrary(ClipLibraryPtr library);
    const ClipLibraryPtr& Library() const { return m_hLibrary; }
    bool HasClip(std::string_view clip) const { return m_hLibrary && m_hLibrary->Find(clip); }

    /// The clip that `Play()` starts; without one, the library's first.
    void SetDefaultClip(std::string clip) { m_strDefaultClip = std::move(clip); }
    /// Plays the default clip from its start whenever the node is shown.
    void SetAutoPlay(bool autoPlay) { m_bAutoPlay = autoPlay; }
    /// Goes on while the time scale is 0.
    void SetRealTime(bool realTime) { m_bRealTime = realTime; }
    void SetDestroyOnComplete(bool destroy) { m_bDestroyOnComplete = destroy; }

    // A clip that is already playing is not restarted. An unknown clip is logged as an error and gives false.
    bool Play() { return Play(DefaultClip()); }
    bool Play(std::string_view clip);
    bool PlayOnce(std::string_view clip);
    bool PlayLooping(std::string_view clip);
    // These always jump. Events before that point are skipped.
    bool PlayFrom(std::string_view clip, float seconds) { return PlayFromFrame(clip, seconds * m_fClipFps); }
    bool PlayFromFrame(std::string_view clip, float frame);
    /// Holds the pose; the clip does not complete.
    void Stop();
    /// Overrides the current clip's own setting until another starts. A looping clip never completes.
    void SetLooping(bool looping) { m_bLooping = looping; }
    /// Advances by hand, for while game time stands still.
    void Step(float seconds);

    bool IsPlaying() const { return m_bPlaying; }
    bool IsPlaying(std::string_view clip) const { return m_bPlaying && CurrentClip() == clip; }
    /// Empty without a library.
    std::string CurrentClip() const { return m_hClip ? m_hClip->name : std::string(); }
    int CurrentFrame() const { return ToInt32(m_fFrame); }
    /// Frames a second, for this clip and those after it.
    float ClipFps() const { return m_fClipFps; }
    void SetClipFps(float fps) { m_fClipFps = fps; }

    /// Each replaces the one before, and may do so while it runs.
    void SetOnEvent(EventCallback callback) { m_hOnEvent = std::move(callback); }
    void SetOnComplete(CompleteCallback callback) { m_hOnComplete = std::move(callback); }

    bool FlipX() const { return m_bFlipX; }
    void SetFlipX(bool flip) { m_bFlipX = flip; }
    void SetMaterial(Material material) { m_nMaterial = material; }
    /// The part that is shown, as fractions of `FrameBounds`.
    const Rect& ClipRect() const { return m_hClipRect; }
    void SetClipRect(const Rect& fractions) { m_hClipRect = fractions; }
    int SortOrder() const { return GetNode().SortOrder().value_or(0); }
    void SetSortOrder(int order) { GetNode().SetSortOrder(order); }

    /// Around what the current frame shows, in the node's coordinates; empty when that is nothing.
    Rect FrameBounds() const { return BoundsOf(m_bFlipX); }
    /// The same in sprite units, and as if not flipped.
    Rect SpriteBounds() const;

    void Draw(Canvas& canvas) const override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    static constexpr Rect kUnclipped{{0, 0}, {1, 1}};

    std::string DefaultClip() const;
    void Seek(float frame);
    bool FireEventsUpTo(float frame);
    void Complete();
    std::vector<Clip::PosedJoint> Pose(bool flipped) const;
    Rect BoundsOf(bool flipped) const;

    ClipLibraryPtr m_hLibrary;
    /// One of the library's; null only without a library.
    const Clip* m_hClip = nullptr;
    std::string m_strDefaultClip;
    EventCallback m_hOnEvent;
    CompleteCallback m_hOnComplete;
    Rect m_hClipRect = kUnclipped;
    Material m_nMaterial = Material::Normal;
    float m_fFrame = 0;
    float m_fClipFps = Clip::kFps;
    int m_nNextEvent = 0;
    /// Counts jumps and stops, so that a step can tell that a callback has taken over.
    unsigned m_nInterruptions = 0;
    bool m_bPlaying = false;
    bool m_bLooping = false;
    bool m_bFlipX = false;
    bool m_bAutoPlay = false;
    bool m_bRealTime = false;
    bool m_bDestroyOnComplete = false;
};
