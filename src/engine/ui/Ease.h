#pragma once

/// How a movement spreads over its time.
enum class Ease {
    Linear,
    In,
    Out,
    InOut,
    /// Drops in, and bounces on arrival.
    BounceIn,
    /// Bounces before it leaves.
    BounceOut,
    /// Overshoots a little and settles.
    Back,
};

/// Maps the elapsed fraction of the time, clamped to 0..1, to the fraction of the way.
float Eased(Ease ease, float time);
