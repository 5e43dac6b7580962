/*
 * Checks the heroes chosen for a fight against the mode: RequireFitDeck looks at which heroes they
 * are, RequireFullDeck at how many.
 */
#include "server/versus/VersusDeck.h"

#include <set>

#include "data/rules/GameModeRules.h"
#include "data/rules/HeroRules.h"
#include "data/tables/CodeTables.h"
#include "engine/core/Math.h"
#include "server/frame/Fields.h"
#include "server/frame/Refusal.h"

namespace server {
namespace {

// In a hero team mode the hero's own hr_leader must match the mode's number. Of the others, the
// minor league and the Poseidon boss take monsters only, and the rest take everybody.
bool Admits(eGameType mode, const HeroCode& kind) {
    if (GameModeRules::IsHeroTeamMode(mode)) return AsInt(kind.hr_leader) == static_cast<int>(mode);
    const bool monstersOnly = mode == eGameType::MinorPVP || mode == eGameType::BOSS_DUNGEON_POSEIDON;
    return !monstersOnly || kind.hr_type_e() == eCharacterType::Monster;
}

}  // namespace

void RequireFitDeck(Player& player, const Records<CHeroData>& deck, eGameType mode) {
    std::set<int> kinds;
    for (const auto& hero : deck) {
        const int code = hero->hr_code_i();
        // The insertion fails on a kind already seen, which exposes a double.
        Require(kinds.insert(code).second && Admits(mode, *player.Tables().GetHeroCode(code)), "IDS_ERROR_HERO_BARRED");
    }
}

void RequireFullDeck(Player& player, const Records<CHeroData>& deck) {
    if (AsInt(player.Info().pl_story) < Player::kPastTutorial || AsInt(player.GetWorld().Limits().REVIEW_MODE) > 0)
        return;
    Require(Count(deck) == HeroRules::kDeckSlots, "IDS_ERROR_DECK_NOT_FULL");
}

}  // namespace server
