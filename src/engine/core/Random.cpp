/*
 * Keeps two separate generators, one for rules and one for decoration. Ranges and values draw
 * through Fraction, which uses up scripted numbers before generated ones; Next ignores the script.
 */
#include "engine/core/Random.h"

Random& Random::Game() {
    static Random random;
    return random;
}

Random& Random::Cosmetic() {
    static Random random;
    return random;
}

void Random::Seed(uint64_t seed) {
    m_nState = seed;
    // Leftover scripted draws would otherwise come before the seeded sequence.
    m_hScripted.clear();
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Range(2, 5) with a fraction of 0.5 gives 2 + 1 = 3. The difference is taken as a double
    // because it can overflow an int.
    return static_cast<int>(min + static_cast<int64_t>(Fraction() * (static_cast<double>(max) - min)));
}

float Random::Range(float min, float max) {
    return min + Value() * (max - min);
}

float Random::Value() {
    return static_cast<float>(Fraction());
}

// SplitMix64.
uint64_t Random::Next() {
    uint64_t mixed = m_nState += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

double Random::Fraction() {
    // Keeps the top 53 bits, as many as a double holds exactly, so the result stays below 1.
    if (m_hScripted.empty()) return static_cast<double>(Next() >> 11) * 0x1p-53;
    const double fraction = m_hScripted.front();
    m_hScripted.pop_front();
    return fraction;
}
