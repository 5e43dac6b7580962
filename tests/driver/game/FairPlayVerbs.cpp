// The verb that lets the fair player play, and checks how far it has come.

#include "tests/driver/game/FairPlayer.h"
#include "tests/driver/game/GameStage.h"

namespace {

// Reaching the number exactly is enough: `fair level 5` passes at level 5 and fails at 4 with "the
// level is only 4".
void RequireAtLeast(const char* what, int reached, Step& step) {
    if (reached < ToInt32(step.Number())) throw JourneyFailure(fmt::format("{} is only {}", what, reached));
}

// `fair wall after 10` holds if the first wall came at stage 11 or later, has since been cleared,
// and took at least one upgrade. A wall of 0 means none yet and is sorted out first, as it would
// otherwise be reported as a stage 0 that came too early. The fall is checked before the upgrades,
// whose count is -1 until then.
void RequireWallPassed(const FairPlayer& player, Step& step) {
    step.Require("after");
    const int wall = player.FirstWall();
    if (wall == 0) throw JourneyFailure("no stage has called for an upgrade");
    if (wall <= ToInt32(step.Number())) throw JourneyFailure(fmt::format("stage {} called for an upgrade", wall));
    if (FairPlayer::Cleared() < wall) throw JourneyFailure(fmt::format("stage {} still stands", wall));
    if (player.UpgradesForWall() <= 0) throw JourneyFailure(fmt::format("stage {} fell without an upgrade", wall));
}

// The words before `play` only check what has been reached and play nothing, so they belong after
// a `fair play` line, which takes its length in minutes.
void PlayFairly(Journey& journey, Step& step) {
    FairPlayer& player = journey.GetStage<GameStage>().GetFairPlayer();
    if (step.Accept("level")) return RequireAtLeast("the level", FairPlayer::Level(), step);
    if (step.Accept("cleared")) return RequireAtLeast("the last stage cleared", FairPlayer::Cleared(), step);
    if (step.Accept("starters")) {
        step.Require("cleared");
        return RequireAtLeast("the last stage cleared by the starters", player.ClearedByStarters(), step);
    }
    if (step.Accept("wall")) return RequireWallPassed(player, step);
    step.Require("play");
    player.PlayFor(step.Number());
}

const Verb kFair("fair", PlayFairly);

}  // namespace
