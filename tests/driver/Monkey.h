#pragma once

#include "engine/core/Random.h"
#include "tests/driver/Finger.h"

/// What goes wrong on the way to the server while the monkey plays.
struct Mishaps {
    /// About one reply in ten goes astray.
    bool lossy = false;
    /// About one reply in five comes back spoiled.
    bool spoiled = false;
};

/// Taps, drags, holds and presses the back key at random, to find what no script thought of.
class Monkey {
public:
    explicit Monkey(Journey& journey);

    /// Every thousand steps and at the end, the mishaps pause until the game has sent again what was lost and agrees
    /// with what it plays on.
    void Play(int steps, Mishaps mishaps = {});

private:
    void Act();
    Vec2 AnyPoint();
    Vec2 AnyTouchablePoint();

    Journey& m_hJourney;
    Finger m_hFinger;
    Random m_hRandom;
};
