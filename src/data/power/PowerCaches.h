#pragma once

/// The numbers that the last power computation of a hero or an item left behind; all are 0 before the first.
struct PowerCaches {
    float CP_Cache = 0;  // combat power
    float BP_Cache = 0;  // base power: what is left without upgrades and equipment
    float AP_Cache = 0;  // attack
    float DP_Cache = 0;  // defence
    float LP_Cache = 0;  // life

    float CP() const { return CP_Cache; }
    float BP() const { return BP_Cache; }
    float AP() const { return AP_Cache; }
    float DP() const { return DP_Cache; }
    float LP() const { return LP_Cache; }
};
