#pragma once

#include <cstdint>

/// What the session store says about the player's packages, for the shop and its badge.
namespace PackageStatus {

/// The stores' reviewers see a plainer shop, in which some packages never sell out.
bool InReview();
/// Seconds since the monthly pass was last bought.
int64_t PassAge();
/// The sum of the difficulties reached in all stages.
int StageLevels();
/// The pass or the growth pack has moonstones waiting.
bool HasRewardToClaim();

}  // namespace PackageStatus
