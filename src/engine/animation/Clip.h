#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Affine.h"

/// One named motion of a cut-out figure, sampled frame by frame.
struct Clip {
    static constexpr float kFps = 30;

    enum Channel { X, Y, Turn, ScaleX, ScaleY, Alpha, ChannelCount };

    struct Joint {
        /// An earlier joint, or -1.
        int parent = -1;
        /// One value for a channel at rest; else one for each frame and one for the end.
        std::array<std::vector<float>, ChannelCount> samples;
    };
    /// A picture of the library, carried by a joint.
    struct Layer {
        int joint = 0;
        int cutout = 0;
        bool additive = false;
    };
    struct Event {
        int frame = 0;
        std::string text;
        float number = 0;
    };
    struct PosedJoint {
        Affine transform;
        float alpha = 1;
    };

    /// Where every joint is at a frame, which may lie between two samples.
    std::vector<PosedJoint> Pose(float frame, const Affine& base) const;

    std::string name;
    int frames = 1;
    bool loops = false;
    std::vector<Joint> joints;
    /// From back to front.
    std::vector<Layer> layers;
    /// In the order of their frames.
    std::vector<Event> events;
};
