/*
 * Simulates drawn particles frame by frame. Each update moves and ages those already in the air,
 * then, while emission is on, adds new ones from a burst and a steady rate; a burst can instead
 * cut one picture into a grid of pieces. Size, speed, spin, colour and life are drawn once at
 * birth, while gravity, drag, fades and end values are read from the style as they are needed, so
 * changing those also affects particles in flight. A run is over when emission has ended and the
 * particle list is empty.
 */
#include "engine/animation/ParticleEmitter.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Pictures.h"

namespace {

constexpr float kPrewarmStep = 0.05f;

float Pick(ParticleStyle::Range range) {
    return Lerp(range.from, range.to, Random::Cosmetic().Value());
}

template <typename T>
T PickOne(const std::vector<T>& choices) {
    // An empty list gives a null picture, which `NewParticle` treats as a 1 by 1 shape.
    return choices.empty() ? T() : choices[Random::Cosmetic().Range(0, Count(choices))];
}

}  // namespace

void ParticleEmitter::SetPicture(std::string_view name) {
    const PicturePtr picture = Pictures::Find(name);
    if (!picture) return Log::Error("The particles on \"{}\" have no picture \"{}\"", GetNode().Name(), name);
    m_hStyle.pictures = {picture};
}

void ParticleEmitter::Play() {
    for (const auto& emitter : GetNode().GetComponentsInChildren<ParticleEmitter>()) {
        // `Begin` would reset the clock and the owed fraction, so an emitter in mid-run is passed
        // over.
        if (!emitter->m_bEmitting) emitter->Begin();
    }
}

void ParticleEmitter::Stop() {
    for (const auto& emitter : GetNode().GetComponentsInChildren<ParticleEmitter>()) emitter->m_bEmitting = false;
}

void ParticleEmitter::Clear() {
    for (const auto& emitter : GetNode().GetComponentsInChildren<ParticleEmitter>()) emitter->m_hParticles.clear();
}

void ParticleEmitter::Rewind() {
    Stop();
    Clear();
}

void ParticleEmitter::Draw(Canvas& canvas) const {
    for (const Particle& particle : m_hParticles) {
        const float scale = Lerp(1.0f, m_hStyle.endScale, particle.age / particle.life);
        const float angle = particle.angle + (m_hStyle.pointsAhead ? particle.velocity.Angle() : 0);
        canvas.DrawRect(particle.picture.get(), Rect::Around({}, particle.size), particle.uv,
                        Affine::From(particle.position, angle, {scale, scale}), ColorOf(particle), m_hStyle.material);
    }
}

void ParticleEmitter::OnEnable() {
    if (!m_bAutoPlay) return;
    // `Begin` keeps what is in the air, so leftovers from the last showing are dropped here.
    m_hParticles.clear();
    Begin();
}

void ParticleEmitter::Update() {
    if (!IsPlaying()) return;
    Advance(m_bRealTime ? Time::RealDelta() : Time::Delta());
    // Still playing above and not here means that the run ended in this very step, so the finish
    // is handled once. A `Rewind` from outside never gets this far.
    if (IsPlaying()) return;
    if (m_bDestroyOnFinish) GetNode().Destroy();
    Invoke(m_hOnFinish);
}

// Nothing is emitted before the next frame, so that code can still set the size, colour and picture.
void ParticleEmitter::Begin() {
    m_fTime = -m_hStyle.delay;
    m_fOwed = 0;
    m_bEmitting = true;
    m_bBurstDue = true;
    if (!m_hStyle.prewarms) return;
    // Simulates one longest life in advance: a `life.to` of 1 takes 20 steps. Any delay is used up
    // by these steps too.
    for (int steps = ToInt32(m_hStyle.life.to / kPrewarmStep); steps > 0; --steps) Advance(kPrewarmStep);
}

void ParticleEmitter::Advance(float seconds) {
    // Flying comes first, so that a new particle is not moved in the step that creates it and
    // shattered pieces start out in place.
    Fly(seconds);
    if (m_bEmitting) Emit(seconds);
}

void ParticleEmitter::Fly(float seconds) {
    // Exponential decay makes drag independent of the frame rate: two half steps slow a particle
    // as much as one whole step.
    const float slowing = std::exp(-m_hStyle.drag * seconds);
    for (Particle& particle : m_hParticles) {
        particle.velocity = particle.velocity * slowing - Vec2(0, m_hStyle.gravity * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(m_hParticles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleEmitter::Emit(float seconds) {
    m_fTime += seconds;
    if (m_fTime < 0) return;
    if (std::exchange(m_bBurstDue, false)) Burst();
    // The remainder carries over. At a rate of 30 and steps of 0.05 s, the first step earns 1.5
    // and emits one; the next reaches 2 and emits two.
    for (m_fOwed += m_hStyle.rate * seconds; m_fOwed >= 1; --m_fOwed) m_hParticles.push_back(NewParticle());

    // With neither a rate nor a loop there is nothing to wait for after the burst, so the duration
    // is ignored.
    const bool isSingleBurst = m_hStyle.rate <= 0 && !m_hStyle.loops;
    if (!isSingleBurst && m_fTime < m_hStyle.duration) return;
    m_fTime = 0;
    // A loop goes straight into its next round with a new burst; the delay is not repeated.
    m_bEmitting = m_bBurstDue = m_hStyle.loops;
}

void ParticleEmitter::Burst() {
    if (m_hStyle.shards != Vec2()) return Shatter();
    for (int i = 0; i < m_hStyle.burst; ++i) m_hParticles.push_back(NewParticle());
}

/// The pieces start where they make up the whole picture, and fly away from its centre.
void ParticleEmitter::Shatter() {
    if (m_hStyle.pictures.empty()) return;
    const PicturePtr picture = m_hStyle.pictures.front();
    const Vec2 whole = m_hStyle.area == Vec2() ? picture->Size() : m_hStyle.area;
    const Vec2 share(1 / m_hStyle.shards.x, 1 / m_hStyle.shards.y);
    for (int row = 0; row < ToInt32(m_hStyle.shards.y); ++row) {
        for (int column = 0; column < ToInt32(m_hStyle.shards.x); ++column) {
            Particle& piece = m_hParticles.emplace_back(NewParticle());
            piece.picture = picture;
            piece.uv = {Vec2(column, row) * share, Vec2(column + 1, row + 1) * share};
            piece.size = whole * share;
            // In a 2 by 2 grid over a 100 by 100 whole, the first piece has its uv centre at 0.25
            // and so lands at (-25, -25).
            piece.position = (piece.uv.Center() - Vec2(0.5f, 0.5f)) * whole;
            // The random speed is turned outwards, and half of the random velocity is added to
            // scatter the pieces.
            piece.velocity = piece.position.Normalized() * piece.velocity.Length() + piece.velocity / 2;
            piece.angle = 0;
        }
    }
}

ParticleEmitter::Particle ParticleEmitter::NewParticle() const {
    Particle particle;
    particle.picture = PickOne(m_hStyle.pictures);
    particle.color = PickOne(m_hStyle.colors);
    const Vec2 shape = particle.picture ? particle.picture->Size() : Vec2(1, 1);
    // The start size is that of the longer side: a 200 by 100 picture at size 16 becomes 16 by 8.
    particle.size = shape * (Pick(m_hStyle.startSize) / std::max(shape.x, shape.y));
    particle.position = m_hStyle.area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
    particle.velocity = Vec2::FromAngle(Pick(m_hStyle.direction)) * Pick(m_hStyle.speed);
    particle.angle = Pick(m_hStyle.angle);
    particle.spin = Pick(m_hStyle.spin);
    particle.life = Pick(m_hStyle.life);
    return particle;
}

Color ParticleEmitter::ColorOf(const Particle& particle) const {
    const float lived = Clamp01(particle.age / particle.life);
    Color color = GetColor() * particle.color * Lerp(Color::White, m_hStyle.endTint, lived);
    if (m_hStyle.fadeIn > 0) color.a *= Clamp01(lived / m_hStyle.fadeIn);
    // Fades are fractions of the life. With a fade-out of 0.3, a particle at 0.85 of its life has
    // 0.15 / 0.3, or half, of its alpha.
    if (m_hStyle.fadeOut > 0) color.a *= Clamp01((1 - lived) / m_hStyle.fadeOut);
    return color;
}
