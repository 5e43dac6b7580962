#pragma once

#include "engine/core/Random.h"
#include "tests/driver/Finger.h"

/// Taps, drags, holds and presses the back key at random, to find what no script thought of.
class Monkey {
public:
    explicit Monkey(Journey& journey);

    void Play(int steps);

private:
    void Act();
    Vec2 AnyPoint();
    Vec2 AnyTouchablePoint();

    Journey& m_hJourney;
    Finger m_hFinger;
    Random m_hRandom;
};
