/*
 * Holds the lookups, the request path and the reward flight that the village's windows share. Ask
 * blocks input, sends a request and updates the stored village data before it calls the caller's
 * handler. Handlers with an item to show pass the result to Deliver, which blocks input again and
 * applies the result only when the icon lands. The state itself lives in SessionData and
 * MainScene.
 */
#include "screens/economy/village/Village.h"

#include "data/SessionData.h"
#include "data/rules/VillageRules.h"
#include "data/tables/rows/VillageCode.h"
#include "protocol/Send.h"
#include "shell/AudioPlayer.h"
#include "shell/MainScene.h"
#include "shell/widgets/MovingSprite.h"

namespace Village {
namespace {

/// Long enough for a reward to fly home before the loading window shows.
constexpr float kPatience = 5;

void BlockInput() {
    MainScene::Instance().ShowLoading(true, kPatience);
}

void ReleaseInput() {
    MainScene::Instance().ShowLoading(false);
}

}  // namespace

Shared<CVillageInfo> Building(eVillageCode building) {
    return SessionData::Instance().GetVillageInfo(static_cast<int>(building));
}

std::string NameOf(eVillageCode building) {
    const auto row = SessionData::Instance().GetVillageCode(static_cast<int>(building));
    // A code without a table row gives an empty name, so callers need no check of their own.
    return row ? std::string(row->vl_name()) : std::string();
}

int ValueOf(eVillageCode building, int unbuilt) {
    return VillageRules::LevelValue(SessionData::Instance(), Building(building), unbuilt);
}

std::string PictureOf(eVillageCode building, int level) {
    const std::string picture = fmt::format("Village{}", static_cast<int>(building));
    // At level 3 the main tower's name ends in "_3"; for other buildings the level is ignored.
    return building == eVillageCode::MainTower ? fmt::format("{}_{}", picture, level) : picture;
}

bool HasCarrotStorage() {
    return Util::ToInt(SessionData::Instance().PLAYER_INFO->pl_carrotstorage, -1) >= 1;
}

CReceiveTowerRewardInfo Request(const char* mode, const Text& target, const Text& type) {
    CReceiveTowerRewardInfo request;
    request.m_strMode = mode;
    request.m_nTarget = target;
    request.m_nType = type;
    return request;
}

void Ask(Component& owner, const CReceiveTowerRewardInfo& request, std::function<void(const Yield&)> onSuccess) {
    const auto accept = [onSuccess = std::move(onSuccess)](const Yield& reply) {
        // A reply without village data leaves the stored data alone. The order matters, because
        // handlers redraw from the session.
        if (reply.VILLAGE_DATA) SessionData::Instance().VILLAGE_DATA = reply.VILLAGE_DATA;
        onSuccess(reply);
    };
    BlockInput();
    SendQuietly(&Server::ReceiveTowerReward, request, accept).While(owner).OnArrival(&ReleaseInput);
}

Shared<CConsumableItemData> FirstConsumable(const CItemObject& result) {
    return result.ConsumableRet.empty() ? nullptr : result.ConsumableRet.front();
}

std::string IconOf(const CConsumableItemData& consumable) {
    return SessionData::Instance().GetItemIcon(Util::ToInt(consumable.im_code, -1), 0, 1);
}

void Deliver(const Shared<CItemObject>& result, const std::string& icon, const Node& start, Node& target) {
    // The callback holds a share of the result, which keeps it alive until the icon lands, after
    // the reply's handler has returned.
    MovingSprite::Fly(start, target, icon, [result] {
        ReleaseInput();
        SessionData::Instance().UpdateItem(result);
    }).ScaleBody(kRewardIconScale);
    BlockInput();
    AudioPlayer::Instance().GetItem();
}

}  // namespace Village
