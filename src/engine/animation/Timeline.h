#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Ease.h"

/// Plays keyframes on nodes, and calls actions at set times.
class Timeline : public Component {
public:
    /// `X` and `Y` are offsets from wherever the node stands; `Visible` shows the node from a key above 0 on.
    enum class Channel { X, Y, Scale, ScaleX, ScaleY, Rotation, Alpha, Visible };

    struct Key {
        float time = 0;
        float value = 0;
        /// How the value gets here from the key before.
        Ease ease = Ease::InOut;
    };

    /// The keys are in the order of their times, and there is at least one.
    void AddTrack(Node& target, Channel channel, std::vector<Key> keys);
    void AddEvent(float time, Action action);
    /// Runs at the end, unless the timeline loops.
    void SetOnFinish(Action action) { m_hOnFinish = std::move(action); }

    /// It lasts at least until its last key and event.
    void ExtendTo(float seconds) { m_fDuration = std::max(m_fDuration, seconds); }
    float Duration() const { return m_fDuration; }
    void SetLooping(bool looping) { m_bLooping = looping; }
    /// Plays whenever the node is shown.
    void SetAutoPlay(bool autoPlay) { m_bAutoPlay = autoPlay; }
    /// Goes on while the time scale is 0.
    void SetRealTime(bool realTime) { m_bRealTime = realTime; }
    void SetDestroyOnFinish(bool destroy) { m_bDestroyOnFinish = destroy; }

    /// Starts from the beginning.
    void Play();
    /// Leaves the nodes as they are.
    void Stop();
    bool IsPlaying() const { return m_bPlaying; }
    float Position() const { return m_fPosition; }
    /// At 0 it waits; set by an event, it waits exactly there, and later events wait with it.
    void SetSpeed(float speed) { m_fSpeed = speed; }
    float Speed() const { return m_fSpeed; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct Track {
        Ref<Node> target;
        Channel channel;
        std::vector<Key> keys;
        float appliedOffset = 0;

        float ValueAt(float time) const;
        void Apply(float time);
    };
    struct Event {
        float time;
        Action action;
    };

    void MoveTo(float time);
    bool FireEventsUpTo(float time);
    void Finish();

    std::vector<Track> m_hTracks;
    std::vector<Event> m_hEvents;
    Action m_hOnFinish;
    float m_fDuration = 0;
    float m_fPosition = 0;
    float m_fSpeed = 1;
    int m_nNextEvent = 0;
    /// Counts starts and stops, so that a frame can tell that an action has taken over.
    unsigned m_nInterruptions = 0;
    bool m_bPlaying = false;
    bool m_bLooping = false;
    bool m_bAutoPlay = false;
    bool m_bRealTime = false;
    bool m_bDestroyOnFinish = false;
};
