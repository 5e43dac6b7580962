/*
 * Lights the stars one by one with a sound for each. SetStar clears the row and starts a routine
 * that pauses after every star.
 */
#include "shell/widgets/AnimatedStarProgress.h"

#include "engine/layout/Binder.h"
#include "shell/AudioPlayer.h"
#include "shell/widgets/AnimatedStar.h"

REGISTER_COMPONENT(AnimatedStarProgress);

namespace {

constexpr float kSecondsBetweenStars = 0.4f;

}  // namespace

void AnimatedStarProgress::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_StarList);
}

void AnimatedStarProgress::ResetStar() {
    // A row still filling from an earlier call would otherwise go on lighting stars after the
    // reset.
    StopAllRoutines();
    for (const Ref<AnimatedStar>& star : m_StarList) star->EnableStar(false);
}

void AnimatedStarProgress::SetStar(int stars) {
    ResetStar();
    // Capped at the stars the layout holds: 5 asked of a row of 3 lights 3. Zero or less lights
    // none.
    StartRoutine(&AnimatedStarProgress::ShowStars, std::min(stars, Count(m_StarList)));
}

Routine AnimatedStarProgress::ShowStars(int stars) {
    for (int i = 0; i < stars; ++i) {
        m_StarList[i]->EnableStar(true);
        AudioPlayer::Instance().StarEffect();
        co_await Seconds(kSecondsBetweenStars);
    }
}
