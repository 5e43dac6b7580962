#pragma once

#include "engine/animation/ParticleStyle.h"
#include "engine/widgets/Widget.h"

/// Throws out small pictures that fly, turn and fade, or breaks one picture into flying pieces.
///
/// Particles live in the node's coordinates, so they move and scale with it.
class ParticleEmitter : public Widget {
public:
    void SetStyle(ParticleStyle style) { m_hStyle = std::move(style); }
    /// In layout units, for the particles still to come.
    void SetStartSize(float size) { m_hStyle.startSize = {size, size}; }
    void SetStartColor(Color color) { m_hStyle.colors = {color}; }
    /// The picture to throw out or to shatter.
    void SetPicture(std::string_view name);

    /// Starts afresh whenever the node is shown.
    void SetAutoPlay(bool autoPlay) { m_bAutoPlay = autoPlay; }
    /// Goes on while the time scale is 0.
    void SetRealTime(bool realTime) { m_bRealTime = realTime; }
    /// Runs when the emission has ended and its last particle is gone.
    void SetOnFinish(Action action) { m_hOnFinish = std::move(action); }
    void SetDestroyOnFinish(bool destroy) { m_bDestroyOnFinish = destroy; }

    // These four also act on the emitters beneath the node.
    /// Starts emitting, unless it already is.
    void Play();
    /// Stops emitting; what is in the air flies on.
    void Stop();
    void Clear();
    /// Stops and clears, so that `Play` starts from the beginning.
    void Rewind();

    bool IsPlaying() const { return m_bEmitting || !m_hParticles.empty(); }
    int ParticleCount() const { return Count(m_hParticles); }

    void Draw(Canvas& canvas) const override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct Particle {
        PicturePtr picture;
        Rect uv{{0, 0}, {1, 1}};
        Color color;
        Vec2 size;
        Vec2 position;
        Vec2 velocity;
        float angle = 0;
        float spin = 0;
        float age = 0;
        float life = 0;
    };

    void Begin();
    void Advance(float seconds);
    void Fly(float seconds);
    void Emit(float seconds);
    void Burst();
    void Shatter();
    Particle NewParticle() const;
    Color ColorOf(const Particle& particle) const;

    ParticleStyle m_hStyle;
    std::vector<Particle> m_hParticles;
    Action m_hOnFinish;
    /// Since this round of the emission began; negative during the delay.
    float m_fTime = 0;
    /// The fraction of a particle that the rate has earned so far.
    float m_fOwed = 0;
    bool m_bEmitting = false;
    bool m_bBurstDue = false;
    bool m_bAutoPlay = false;
    bool m_bRealTime = false;
    bool m_bDestroyOnFinish = false;
};
