#include "server/clans/Clan.h"
#include "tests/driver/Journey.h"
#include "tests/driver/Verb.h"
#include "tests/driver/game/GameStage.h"

namespace {

/// Takes the player out of their clan behind the game's back, as an officer elsewhere would.
const Verb kDismiss("dismiss-from-clan", [](Journey& journey, Step&) {
    GameStage& stage = journey.GetStage<GameStage>();
    stage.GetServer().Edit(stage.Member(), [](server::Player& player) { Dismiss(*ClanOf(player), player); });
});

}  // namespace
