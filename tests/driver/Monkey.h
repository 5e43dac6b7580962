#pragma once

#include <string>
#include <vector>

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
    /// Notes each live-looking button that did nothing, and each fault that a held finger showed.
    void Act(int step);
    void Note(int step, const std::string& fault);
    Vec2 AnyPoint();
    Vec2 AnyTouchablePoint();

    Journey& m_hJourney;
    Finger m_hFinger;
    Random m_hRandom;
    /// Each once, in the order found.
    std::vector<std::string> m_hFaults;
};
