// The player's name and the creature's skin.

#include "data/rules/AccountRules.h"
#include "data/rules/ShopRules.h"
#include "protocol/requests/AccountRequests.h"
#include "server/accounts/NewPlayer.h"
#include "server/frame/Handler.h"

namespace server {
namespace {

constexpr int kPackageSkin = 1;

void SetFirstName(Player& player, const Text& name) {
    // Any later name has its price.
    Require(player.Info().pl_name.IsEmpty() || player.Info().pl_name == name);
    NamePlayer(player, name);
}

void SetSkin(Player& player, int skin) {
    const bool ownsSkin = ShopRules::OwnsPackage(AsInt(player.Setting().ps_shop_package5_recv));
    Require(skin != kPackageSkin || ownsSkin, Errors::kNotEarned);
    player.Info().pl_tobble_skin = ToText(skin);
}

CSetPlayerInfoInfoResultData SetPlayerInfo(Player& player, const CSetPlayerInfoInfo& request) {
    if (request.m_strMode == "NICK") {
        SetFirstName(player, request.m_strValue);
    } else {
        Require(request.m_strMode == "COSTUME");
        SetSkin(player, RequireInt(request.m_strValue, 0, kPackageSkin));
    }
    return {.RESULT = "OK"};
}

CChangeNickNameInfoResultData ChangeNickName(Player& player, const CChangeNickNameInfo& request) {
    Require(request.m_strNickName != player.Info().pl_name, "IDS_ERROR_NAME_TAKEN");
    NamePlayer(player, request.m_strNickName);
    player.Goods().Charge(eItemType::Cash, AccountRules::kRenamePrice);
    return {.pl_name = player.Info().pl_name, .ITEM_RESULT = player.Goods().Result()};
}

const Handler kSetPlayerInfo(&SetPlayerInfo);
const Handler kChangeNickName(&ChangeNickName);

}  // namespace
}  // namespace server
