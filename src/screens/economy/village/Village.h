#pragma once

#include <functional>
#include <string>

#include "data/enums/eVillageCode.h"
#include "protocol/requests/VillageRequests.h"

class Component;
class Node;

/// What the village's screens have in common.
namespace Village {

using Yield = CReceiveTowerRewardInfoResultData;

/// What a plot, the tower or the circus pays flies in smaller than the carrot that the market sells.
constexpr float kRewardIconScale = 0.7f;

/// Empty while it is a building site.
Shared<CVillageInfo> Building(eVillageCode building);
std::string NameOf(eVillageCode building);
/// The effect of the building's level, or `unbuilt`.
int ValueOf(eVillageCode building, int unbuilt);
/// Only the main tower's picture changes with its level.
std::string PictureOf(eVillageCode building, int level);
bool HasCarrotStorage();

CReceiveTowerRewardInfo Request(const char* mode, const Text& target = "", const Text& type = "");
/// Sends the request with input blocked, and stores the timers of a successful reply before it hands that on.
void Ask(Component& owner, const CReceiveTowerRewardInfo& request, std::function<void(const Yield&)> onSuccess);

/// Empty when the result holds no consumable.
Shared<CConsumableItemData> FirstConsumable(const CItemObject& result);
std::string IconOf(const CConsumableItemData& consumable);
/// Flies the icon, at the size of a reward, to the top bar with input blocked, and applies the result when it lands.
void Deliver(const Shared<CItemObject>& result, const std::string& icon, const Node& start, Node& target);

}  // namespace Village
