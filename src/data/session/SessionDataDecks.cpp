// The decks of the player and the opponent.

#include "data/SessionData.h"
#include "data/rules/HeroRules.h"
#include "data/session/RecordLists.h"
#include "engine/core/Log.h"

namespace {

bool IsOfType(const CHeroDeckData& deck, eGameType type) {
    return eGameType{Util::ToInt(deck.hd_type, -1)} == type;
}

}  // namespace

Shared<CHeroDeckData> SessionData::GetHeroDeck(eGameType type, bool opponent) {
    auto& decks = opponent ? DECK_INFO_OPPONENT : DECK_INFO;
    if (const auto found = FindRecord(decks, [&](const auto& deck) { return IsOfType(deck, type); })) return found;

    const auto deck = MakeShared<CHeroDeckData>();
    deck->Create(type, "0");
    // The caller gets a usable deck in either case. While the list is null the new deck is not
    // stored, so it belongs to the caller alone and the next call makes another.
    if (!decks.IsNull()) decks.push_back(deck);
    return deck;
}

void SessionData::SetHeroDeck(eGameType type, const Shared<CHeroDeckData>& source) {
    for (const auto& deck : DECK_INFO) {
        // Only the HeroLineup part is assigned; what the deck holds beyond it stays. A type
        // without a stored deck is not added, and `source` must not be empty.
        if (IsOfType(*deck, type)) static_cast<HeroLineup&>(*deck) = *source;
    }
}

RecordList<CHeroData> SessionData::GetHeroDeckList(eGameType type, eHeroSort order, bool opponent,
                                                   bool useLeaderSetting) {
    const auto deck = GetHeroDeck(type, opponent);
    const int64_t leaderSid = Util::ToLong(deck->hd_leader, -1);
    RecordList<CHeroData> heroes;
    for (const Text* slot : deck->Slots()) {
        // Without the leader setting 0 is passed, which matches no hero, so all of them are marked
        // "0". The marks have to be written before SortHero, which reads them to put the leader
        // first.
        AddDeckData(Util::ToLong(*slot, 0), heroes, opponent, useLeaderSetting ? leaderSid : 0);
    }
    if (order != eHeroSort::None) SortHero(heroes, order, leaderSid);
    return heroes;
}

void SessionData::AddDeckData(int64_t heroSid, RecordList<CHeroData>& heroes, bool opponent, int64_t leaderSid) const {
    if (heroSid < 1) return;
    const auto hero = GetHeroData(heroSid, opponent);
    if (!hero) {
        Log::Error("Hero Not Found!");
        return;
    }
    // The mark goes into the shared hero record, not into a copy, so the list built last decides
    // it. With leader 42, hero 42 gets "42" and the others get "0".
    hero->hr_leader = ToText(heroSid == leaderSid ? leaderSid : 0);
    heroes.push_back(hero);
}

void SessionData::ResetHeroUseCount() {
    for (const auto& [serial, hero] : HERO_INFO) hero->nHeroUseCount = 0;
}

void SessionData::CalcHeroUseCount() {
    // A null list leaves the earlier counts as they are; otherwise all heroes start again from 0
    // before the decks are gone through.
    if (DECK_INFO.IsNull()) return;
    ResetHeroUseCount();
    for (const auto& deck : DECK_INFO) deck->CalcHeroUseCount();
}

// Looks into the decks themselves and does not read nHeroUseCount, so it needs no CalcHeroUseCount
// beforehand.
int SessionData::GetHeroUseCount(int64_t heroSid) const {
    return static_cast<int>(
        std::ranges::count_if(DECK_INFO, [&](const auto& deck) { return deck->ContainsSID(heroSid); }));
}

int SessionData::GetDeckLimit() const {
    return HeroRules::DeckLimit(PLAYER_INFO->pl_level_i());
}

int SessionData::GetDeckLimitLevel(int slot) {
    return HeroRules::DeckSlotLevel(slot);
}
