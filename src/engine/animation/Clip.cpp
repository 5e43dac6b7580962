/*
 * Poses a figure by sampling each joint's channels at a frame and chaining the joint onto its
 * parent.
 */
#include "engine/animation/Clip.h"

namespace {

float Sample(const std::vector<float>& samples, float frame) {
    const int index = std::max(ToInt32(frame), 0);
    // A channel at rest has one sample and always ends here, as does a frame at or past the end.
    // The samples must not be empty.
    if (index >= Count(samples) - 1) return samples.back();
    return Lerp(samples[index], samples[index + 1], frame - static_cast<float>(index));
}

}  // namespace

std::vector<Clip::PosedJoint> Clip::Pose(float frame, const Affine& base) const {
    std::vector<PosedJoint> pose;
    pose.reserve(joints.size());
    for (const Joint& joint : joints) {
        const auto value = [&](Channel channel) { return Sample(joint.samples[channel], frame); };
        // Parents come earlier in the list, so their pose is already computed.
        const PosedJoint parent = joint.parent < 0 ? PosedJoint{base} : pose[joint.parent];
        const Affine local = Affine::From({value(X), value(Y)}, value(Turn), {value(ScaleX), value(ScaleY)});
        pose.push_back({parent.transform * local, parent.alpha * value(Alpha)});
    }
    return pose;
}
