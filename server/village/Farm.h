#pragma once

struct CReceiveTowerRewardInfo;

namespace server {

class Player;

// Each works on the plot that the request names.
void Sow(Player& player, const CReceiveTowerRewardInfo& request);
void Harvest(Player& player, const CReceiveTowerRewardInfo& request);
void PullCrop(Player& player, const CReceiveTowerRewardInfo& request);

}  // namespace server
