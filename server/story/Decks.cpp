/*
 * Stores a player's decks, one for each type of game, and reads their heroes back. Requests to
 * save a deck or set its leader first have their type checked against those that may have a deck.
 * StoreDeck then writes the slots, leader, power and date, and returns the heroes by reading the
 * stored slots again.
 */
#include "server/story/Decks.h"

#include "data/rules/GameModeRules.h"
#include "data/rules/HeroRules.h"
#include "protocol/requests/StoryRequests.h"
#include "server/frame/Handler.h"

namespace server {
namespace {

eGameType RequireDeckType(const Text& field) {
    // The cast accepts any number, so the type is checked against the known ones before a deck is
    // looked up by it.
    const auto type = eGameType{RequireInt(field)};
    Require(type == eGameType::Dungeon || type == eGameType::CLAN_WAR_DEFENSE || GameModeRules::IsPVPMode(type) ||
            GameModeRules::IsBossDungeonType(type) ||
            (type >= eGameType::SPECIAL_DUNGEON1 && type <= eGameType::SPECIAL_DUNGEON9));
    return type;
}

int SlotsOf(Player& player, eGameType type) {
    // PVP decks have a fixed number of slots, while the others are limited by the player's level.
    return GameModeRules::IsPVPMode(type) ? HeroRules::kDeckSlots : HeroRules::DeckLimit(player.Level());
}

CHeroDeckInfoResultData SaveDeck(Player& player, const CHeroDeckInfo& request) {
    StoreDeck(player, RequireDeckType(request.m_nDeckType), request.m_strHeroList, request.m_nCP);
    return {.RESULT = "OK"};
}

// The leader need not be in the stored deck: the client saves its edits to the list later.
CDeckLeaderInfoResultData SetDeckLeader(Player& player, const CDeckLeaderInfo& request) {
    const auto deck = player.Deck(RequireDeckType(request.m_nGameType));
    const int64_t leader = RequireLong(request.m_nHeroSID);
    // Zero takes the leader away; any other serial is looked up among the player's heroes.
    deck->hd_leader = leader == 0 ? "0" : player.Hero(leader)->hr_sid;
    return {.hd_leader = deck->hd_leader, .hd_type = deck->hd_type};
}

const Handler kHeroDeck(&SaveDeck);
const Handler kDeckLeader(&SetDeckLeader);

}  // namespace

Records<CHeroData> StoreDeck(Player& player, eGameType type, const Text& heroList, const Text& power) {
    const std::vector<int64_t> serials = RequireSerials(heroList, SlotsOf(player, type));
    const auto deck = player.Deck(type);
    const auto slots = deck->Slots();
    // Slots past the end of the list are emptied, so a shorter deck leaves none of the former
    // heroes: with five slots and three serials, the last two become "0".
    for (size_t slot = 0; slot < slots.size(); ++slot) *slots[slot] = ToText(slot < serials.size() ? serials[slot] : 0);
    // Checked after the slots are written, so that a leader set ahead of the list stays if the new
    // list has them and is dropped otherwise.
    if (!deck->ContainsSID(AsLong(deck->hd_leader))) deck->hd_leader = "0";
    deck->hd_cp = ToText(RequireLong(power));
    deck->hd_date = ToText(player.Now());
    return HeroesOfDeck(player, type);
}

Records<CHeroData> HeroesOfDeck(Player& player, eGameType type) {
    Records<CHeroData> heroes;
    for (const Text* slot : player.Deck(type)->Slots()) {
        // Empty slots are skipped, so a hero's place in the result may differ from their slot.
        if (*slot != "0") heroes.push_back(player.Hero(AsLong(*slot)));
    }
    return heroes;
}

}  // namespace server
