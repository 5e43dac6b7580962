#pragma once

#include "engine/json/JsonMembers.h"

/// The player's progress through one area of the stage map.
struct CDungeonAreaData {
    JSON_FIELDS(Text, dn_area_id);
    /// The highest difficulty reached, and the one whose reward boxes are on offer.
    JSON_TEXTS("1", dn_area_level, dn_area_reward_level);
    /// For each box, the difficulty up to which it has been opened.
    JSON_TEXTS("0", dn_area_reward1, dn_area_reward2, dn_area_reward3);

    int m_nRateSum = 0;  // the stars of the area's stages

    /// For box 1 to 3; -1 for any other.
    int GetRewardValue(int box) const;
    bool IsReceiveReward(int box) const;
};
