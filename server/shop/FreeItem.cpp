/*
 * Gives a random cash prize for a "SHOW_AD" request, provided that the day's count and the time of
 * the last prize allow one, and then stores the new count and time for the next request.
 */
#include "data/rules/ShopRules.h"
#include "protocol/requests/ShopRequests.h"
#include "server/frame/Fields.h"
#include "server/frame/Handler.h"
#include "server/player/Loot.h"
#include "server/player/Player.h"

namespace server {
namespace {

/// Of prize types 1 to 6, in a thousand.
const std::vector<int> kPrizeWeights = {600, 240, 100, 48, 9, 3};

CRecvFreeItemInfoResultData RecvFreeItem(Player& player, const CRecvFreeItemInfo& request) {
    Require(request.m_strMode == "SHOW_AD");
    Profile& profile = player.Info();
    const int64_t midnight = player.GetWorld().Midnight();
    const int64_t lastTaken = AsLong(profile.pl_shop_free_date);
    // The stored count holds only for the day of the last prize. After 3 prizes yesterday, today
    // starts from 0 without anything having reset the profile.
    const int takenToday = lastTaken < midnight ? 0 : AsInt(profile.pl_shop_free_cnt);
    Require(ShopRules::IsFreeItemReady(takenToday, lastTaken, player.Now(), midnight), "IDS_ERROR_FREE_ITEM_WAIT");

    // The draw gives a place in the list counted from 0, so 1 is added to get the prize type.
    const int type = DrawByWeight(player.GetWorld(), kPrizeWeights) + 1;
    player.Goods().Give(eItemType::Cash, ShopRules::FreeItemPrize(type));
    // Written from today's count and not added to the stored one, which may still be yesterday's.
    profile.pl_shop_free_cnt = ToText(takenToday + 1);
    profile.pl_shop_free_date = ToText(player.Now());
    return {.ITEM_RESULT = player.Goods().Result(),
            .ITEM_RESULT_TYPE = ToText(type),
            .pl_shop_free_cnt = profile.pl_shop_free_cnt,
            .pl_shop_free_date = profile.pl_shop_free_date};
}

const Handler kRecvFreeItem(&RecvFreeItem);

}  // namespace
}  // namespace server
