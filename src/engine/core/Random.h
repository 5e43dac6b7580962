#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>

/// A seeded source of numbers that gives the same sequence on every machine; not for secrets.
class Random {
public:
    explicit Random(uint64_t seed = 0) : m_nState(seed) {}

    /// What the rules draw from. Main thread only.
    static Random& Game();
    /// What sparks and other decoration draw from, so that they never change a battle.
    static Random& Cosmetic();

    void Seed(uint64_t seed);

    /// From `min` up to but not including `max`; `min` when that leaves nothing to choose.
    int Range(int min, int max);
    float Range(float min, float max);
    /// From 0 up to 1.
    float Value();
    uint64_t Next();

    /// Fixes the next draws as fractions of their ranges, for tests of a chance.
    void Script(std::initializer_list<double> fractions) { m_hScripted = fractions; }

private:
    double Fraction();

    uint64_t m_nState;
    std::deque<double> m_hScripted;
};
