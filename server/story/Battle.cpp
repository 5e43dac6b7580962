/*
 * Keeps the one battle that a player has running, from the deck chosen at its start to the result
 * that ends it. StartBattle puts it into the player's state, Respin charges against it and counts
 * in it, and FinishBattle takes it out again. A type of None means that no battle runs.
 */
#include "server/story/Battle.h"

#include "data/rules/StageRules.h"
#include "protocol/requests/StoryRequests.h"
#include "server/frame/Handler.h"
#include "server/story/Decks.h"

namespace server {
namespace {

constexpr const char* kNoBattle = "IDS_ERROR_NO_BATTLE";

bool AllowsRespin(eGameType type) {
    return type != eGameType::ColosseumPVP && type != eGameType::MinorPVP && type != eGameType::CLAN_WAR_ATTACK;
}

CRespinInfoResultData Respin(Player& player, const CRespinInfo& request) {
    Battle& battle = player.State<Battle>();
    Require(battle.type != eGameType::None, kNoBattle);
    Require(AllowsRespin(battle.type));
    if (request.m_strMode == "KEY") {
        // The first respin costs no key and later ones cost one. The count is shared with respins
        // paid in cash, so one of those uses up the free one.
        player.Goods().Charge(StageRules::kRespinKey, battle.respins == 0 ? 0 : 1);
    } else {
        Require(request.m_strMode == "CASH");
        player.Goods().Charge(eItemType::Cash, StageRules::RespinPrice(battle.respins));
    }
    ++battle.respins;
    return {.RESULT = "OK", .ITEM_RESULT = player.Goods().Result(), .pl_respin = ToText(battle.respins)};
}

const Handler kRespin(&Respin);

}  // namespace

Records<CHeroData> StartBattle(Player& player, Battle battle, const Text& heroList, const Text& power) {
    const Records<CHeroData> heroes = StoreDeck(player, battle.type, heroList, power);
    Require(!heroes.empty(), "IDS_ERROR_EMPTY_DECK");
    for (const auto& hero : heroes) battle.heroes.push_back(AsLong(hero->hr_sid));
    // Replaced only once the new deck has been accepted, so a refused start leaves the running
    // battle in the state.
    player.State<Battle>() = std::move(battle);
    return heroes;
}

Battle FinishBattle(Player& player, eGameType type) {
    Require(player.State<Battle>().type == type && type != eGameType::None, kNoBattle);
    // The empty battle left behind has type None, so a second call for the same battle is refused.
    return std::exchange(player.State<Battle>(), {});
}

Records<CHeroData> HeroesOfBattle(Player& player, const Battle& battle) {
    Records<CHeroData> heroes;
    for (const int64_t serial : battle.heroes) {
        // Heroes who have gone since the start are skipped rather than refused.
        if (const auto hero = FindBy(player.Heroes(), &CHeroData::hr_sid, serial)) heroes.push_back(hero);
    }
    return heroes;
}

}  // namespace server
