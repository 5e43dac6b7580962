#pragma once

#include "engine/core/Random.h"
#include "tests/driver/Finger.h"

/// Taps, drags, holds and presses the back key at random, to find what no script thought of.
class Monkey {
public:
    explicit Monkey(Journey& journey);

    /// With `lossy`, about one reply in ten goes astray; every thousand steps and at the end, the losses pause until
    /// the game has sent again what was lost and agrees with what it plays on.
    void Play(int steps, bool lossy = false);

private:
    void Act();
    Vec2 AnyPoint();
    Vec2 AnyTouchablePoint();

    Journey& m_hJourney;
    Finger m_hFinger;
    Random m_hRandom;
};
