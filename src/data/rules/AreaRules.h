#pragma once

/// How the stars of an area's stages count towards its reward boxes.
namespace AreaRules {

constexpr int kMaxStageStars = 3;

/// The boxes on offer are those of `rewardLevel`. An area that has moved past that difficulty has earned all of its
/// stars; otherwise only a result made on that very difficulty counts.
constexpr int StageStars(int rewardLevel, int areaLevel, int stageLevel, int stageStars) {
    if (rewardLevel < areaLevel) return kMaxStageStars;
    return rewardLevel == areaLevel && stageLevel == areaLevel ? stageStars : 0;
}

}  // namespace AreaRules
