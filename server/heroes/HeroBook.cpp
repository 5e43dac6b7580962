/*
 * Records which costumes of a hero a player has had, and pays one reward for each. Both facts live
 * as bits in the player's stones record for that hero, hs_costume for the collected ones and
 * hs_reward for the rewards taken. NoteInBook writes the first and needs the hero's record, so it
 * has to run before the hero is removed.
 */
#include "server/heroes/HeroBook.h"

#include "data/rules/HeroBookRules.h"
#include "data/tables/rows/HeroCode.h"
#include "protocol/requests/HeroRequests.h"
#include "server/frame/Fields.h"
#include "server/frame/Handler.h"
#include "server/frame/Refusal.h"
#include "server/player/Player.h"

namespace server {
namespace {

using namespace HeroBookRules;

CRecvHeroBookRewardInfoResultData RecvHeroBookReward(Player& player, const CRecvHeroBookRewardInfo& request) {
    const int code = RequireInt(request.m_nHeroCode);
    const int costume = RequireInt(request.m_nHeroCostume);
    const auto row = player.Tables().GetHeroCode(code);
    Require(row && std::ranges::count(CostumesOf(*row), costume) > 0);
    const auto known = FindBy(player.HeroStones(), &CHeroStoneData::hr_code, code);
    // known is null for a hero without a stones record, and both rules are handed it as it is.
    Require(IsExistHero(*row, costume, player.Heroes(), known), Errors::kNotEarned);
    Require(!IsRewardTaken(costume, known), Errors::kAlreadyReceived);

    const auto stones = player.StonesOf(code);
    // The bit is added with OR, so rewards taken for other costumes stay: a stored 1 and a bit of
    // 4 give 5.
    stones->hs_reward = ToText(AsInt(stones->hs_reward) | CostumeBit(costume));
    player.Goods().Give(eItemType::Coin, kCoinReward);
    player.Goods().Give(eItemType::Cash, kCashReward);
    return {.ITEM_RESULT = player.Goods().Result(), .HERO_STONE = stones};
}

const Handler kRecvHeroBookReward(&RecvHeroBookReward);

}  // namespace

void NoteInBook(Player& player, const CHeroData& hero) {
    // A costume below 1 has no place in the book. Noting the same costume twice changes nothing,
    // as its bit is already set.
    if (hero.hr_costume_i() < 1) return;
    Text& collected = player.StonesOf(hero.hr_code_i())->hs_costume;
    collected = ToText(AsInt(collected) | CostumeBit(hero.hr_costume_i()));
    player.Goods().ReportHeroStones(hero.hr_code_i());
}

}  // namespace server
