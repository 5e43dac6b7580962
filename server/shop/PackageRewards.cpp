// What the monthly pass and the growth pack save up.

#include "data/rules/ShopRules.h"
#include "protocol/requests/ShopRequests.h"
#include "server/frame/Fields.h"
#include "server/frame/Handler.h"
#include "server/story/StoryProgress.h"

namespace server {
namespace {

// The caller passes a reference into the player's setting, so raising it here records the claim in
// the same step that gives the moonstones. A reward of zero or less is refused before either of
// them changes.
void PayOut(Player& player, Text& received, int64_t moonstones) {
    Require(moonstones > 0, "IDS_ERROR_NOTHING_TO_CLAIM");
    Increase(received, moonstones);
    player.Goods().Give(eItemType::Cash, moonstones);
}

void ClaimPass(Player& player) {
    Text& received = player.Setting().ps_shop_package1_recv;
    const int64_t boughtAt = AsLong(player.Setting().ps_shop_package1_date);
    Require(ShopRules::IsMonthlyPackageRunning(AsInt(received), boughtAt, player.Now()), Errors::kNotEarned);
    // PassReward gets both the time since the purchase and the total received so far, which is why
    // a second claim depends on PayOut having raised that total.
    PayOut(player, received, ShopRules::PassReward(player.Now() - boughtAt, AsInt(received)));
}

void ClaimGrowth(Player& player) {
    Text& received = player.Setting().ps_shop_package2_recv;
    Require(ShopRules::OwnsPackage(AsInt(received)), Errors::kNotEarned);
    int levels = 0;
    // Growth is the sum of dn_level over all stages of the story: three stages at 3, 2 and 0 count
    // as 5.
    for (const auto& stage : player.State<StoryProgress>().stages) levels += AsInt(stage->dn_level);
    PayOut(player, received, ShopRules::GrowthReward(levels, AsInt(received)));
}

CRecvPackageRewardInfoResultData RecvPackageReward(Player& player, const CRecvPackageRewardInfo& request) {
    if (request.m_strPackage == "PACKAGE1") {
        ClaimPass(player);
    } else {
        Require(request.m_strPackage == "PACKAGE2");
        ClaimGrowth(player);
    }
    return {.ITEM_RESULT = player.Goods().Result(),
            .PLAYER_SETTING_INFO = MakeShared<CPlayerSetting>(player.Setting())};
}

const Handler kRecvPackageReward(&RecvPackageReward);

}  // namespace
}  // namespace server
