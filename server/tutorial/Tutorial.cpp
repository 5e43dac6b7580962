// The tutorial's gifts, and the carrots that see a new player through its battles.

#include <algorithm>
#include <map>

#include "data/records/player/CPlayerInfoInfoResultData.h"
#include "data/rules/StageRules.h"
#include "protocol/requests/RewardRequests.h"
#include "server/frame/Fields.h"
#include "server/frame/Handler.h"
#include "server/frame/Hooks.h"
#include "server/frame/Refusal.h"

namespace server {
namespace {

constexpr int kBattles = 3;

constexpr int kArmour = 30001;
constexpr int kHelmet = 30003;
constexpr int kCopperOre = 10201;
constexpr int kSoftHide = 10202;
constexpr int kAmberResin = 10203;

/// By the codes of the script's reward rows. The experience lifts the winner of the first stage to level 5, which
/// makes room for a third hero.
const std::map<int, std::vector<Bundle>> kGifts = {
    {1, {{eItemType::Exp, 2900}, {kArmour}, {kHelmet}}},
    {2, {{kCopperOre, 10}, {kSoftHide, 10}, {kAmberResin, 5}}},
    {3, {{eItemType::Cash, 200}, {eItemType::Coin, 5000}, {StageRules::kRespinKey, 3}}},
};

struct TutorialGifts {
    static constexpr const char* kName = "tutorial";
    JSON_FIELDS(std::vector<int>, received);
};

CReceiveTutorialRewardInfoResultData ReceiveGift(Player& player, const CReceiveTutorialRewardInfo& request) {
    const int code = RequireInt(request.m_nRewardCode);
    Require(kGifts.contains(code));
    std::vector<int>& received = player.State<TutorialGifts>().received;
    Require(std::ranges::count(received, code) == 0, "IDS_ERROR_TUTORIAL_REWARD_TAKEN");
    received.push_back(code);

    for (const Bundle& bundle : kGifts.at(code)) player.Goods().Give(bundle);
    return {.ITEM_RESULT = player.Goods().Result()};
}

// A battle that the player quits is paid for again, and the farm stays shut until the tutorial is over.
void PackCarrots(Player& player, CPlayerInfoInfoResultData&) {
    if (AsInt(player.Info().pl_story) >= Player::kPastTutorial) return;
    const int64_t missing = kBattles - player.Goods().Balance(eItemType::Strength);
    if (missing > 0) player.Goods().Give(eItemType::Strength, missing);
}

const Handler kReceiveGift(&ReceiveGift);
const OnPlayerInfo kPackCarrots(&PackCarrots);

}  // namespace
}  // namespace server
