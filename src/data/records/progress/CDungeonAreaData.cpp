/*
 * Reads the reward boxes of an area and compares them with the difficulty on offer.
 */
#include "data/records/progress/CDungeonAreaData.h"

#include "data/Util.h"

int CDungeonAreaData::GetRewardValue(int box) const {
    switch (box) {
        case 1: return Util::ToInt(dn_area_reward1, -1);
        case 2: return Util::ToInt(dn_area_reward2, -1);
        case 3: return Util::ToInt(dn_area_reward3, -1);
        default: return -1;
    }
}

bool CDungeonAreaData::IsReceiveReward(int box) const {
    // A box opened up to 2 counts as received at reward level 2, but not at 3.
    return GetRewardValue(box) >= Util::ToInt(dn_area_reward_level, -1);
}
