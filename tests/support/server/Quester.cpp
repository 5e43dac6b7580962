#include "server/player/Deeds.h"
#include "server/player/Mail.h"
#include "tests/support/server/PreparedAccounts.h"

using namespace server;

namespace {

// A veteran who is one stage short of a daily quest and twenty scrolls short of a full cube.
void NearlyFinish(Player& player) {
    player.CatchUp();
    CountDeed(player, Deed::ClearStage, 4);
    player.Info().pl_quest_scroll = "80";
}

// A veteran with the monthly package, five days on the board, a gift from the clan and an overfull parcel.
void BecomeRegular(Player& player) {
    player.Setting().ps_attend_cnt = "5";
    player.Setting().ps_shop_package1_recv = "1";
    player.Setting().ps_shop_package1_date = ToText(player.Now());

    const auto gift = SendMail(player, {"Wren", ""});
    gift->mi_type = "100";
    gift->mi_item = "1004";
    gift->mi_height = "2";
    SendMail(player, {"Seven things", "One of each.", {{1}, {2}, {3}, {4}, {10911}, {10912}, {10915}}, 1});
}

// A beginner whose board count reads as no attendance at all.
void LoseCount(Player& player) {
    player.Setting().ps_attend_cnt = "-1";
}

const PreparedAccount kQuester("quester", "veteran", &NearlyFinish);
const PreparedAccount kRegular("regular", "veteran", &BecomeRegular);
const PreparedAccount kUncounted("uncounted", "beginner", &LoseCount);

}  // namespace
