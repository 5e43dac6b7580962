// Breaking heroes down, and the locks that keep heroes and items from that fate.

#include "data/rules/HeroRules.h"
#include "engine/core/Math.h"
#include "protocol/requests/HeroRequests.h"
#include "protocol/requests/ItemRequests.h"
#include "server/frame/Fields.h"
#include "server/frame/Handler.h"
#include "server/heroes/HeroBook.h"
#include "server/player/Deeds.h"

namespace server {
namespace {

// Hero stones and orbs are given for the broken hero's own code. m_nInsignia is not an amount but
// the item type handed to Give, always one piece of it, and 0 means none.
struct Payout {
    int m_nHeroStones;
    int m_nCreatureStones;
    int m_nOrbs = 0;
    int m_nInsignia = 0;
};

/// By rarity, from C to UR.
constexpr Payout kPayouts[] = {
    {1, 2},
    {2, 4},
    {3, 8},
    {5, 16, 0, HeroRules::kInsignias[0]},
    {10, 40, 0, HeroRules::kInsignias[1]},
    {20, 100, 1, HeroRules::kInsignias[2]},
};

/// Half of the stones that went into the hero's grades.
int GradeRefund(const CHeroData& hero) {
    // Counts the steps already taken: a hero of grade 4 adds up the costs of leaving grades 1, 2
    // and 3, and one of grade 1 gets 0. The sum is halved as a whole, so at most one stone is lost
    // to rounding.
    int spent = 0;
    for (int grade = 1; grade < AsInt(hero.hr_grade); ++grade) spent += HeroRules::GradeUpStoneCount(grade);
    return spent / 2;
}

// Rarity counts from 1 and the table from 0, and a rarity beyond either end takes the nearest row.
// Rarity 4 reads the fourth row: 5 hero stones plus the grade refund, 16 creature stones, no orb
// and one insignia.
void PayFor(Player& player, const CHeroData& hero) {
    const Payout& payout = kPayouts[std::clamp(AsInt(hero.hr_rare), 1, Count(kPayouts)) - 1];
    Ledger& goods = player.Goods();
    goods.GiveHeroStones(AsInt(hero.hr_code), payout.m_nHeroStones + GradeRefund(hero));
    goods.Give(eItemType::Stone, payout.m_nCreatureStones);
    if (payout.m_nOrbs > 0) goods.GiveOrbs(AsInt(hero.hr_code), payout.m_nOrbs);
    if (payout.m_nInsignia > 0) goods.Give(payout.m_nInsignia, 1);
}

// A hero is tied down by an item that it wears, a place in any deck, its lock or a value in
// hr_second. Each tie has a message of its own, and the first one found is the one reported.
void RequireFree(Player& player, const CHeroData& hero) {
    const int64_t serial = AsLong(hero.hr_sid);
    const auto holdsHero = [&](const auto& deck) { return deck->ContainsSID(serial); };
    Require(!FindBy(player.Items(), &CItemData::hr_sid, serial), "MSG_ERROR_DIASSEMBLE_HERO_ITEM");
    Require(std::ranges::none_of(player.Decks(), holdsHero), "MSG_ERROR_CONTAIN_HERO_ITEM");
    Require(AsInt(hero.hr_favorite) == 0, "MSG_ERROR_LOCK_HERO_ITEM");
    Require(AsLong(hero.hr_second) == 0, "MSG_ERROR_PARTNER_HERO_ITEM");
}

CDiassembleHeroInfoResultData DisassembleHeroes(Player& player, const CDiassembleHeroInfo& request) {
    // FORCED passes a limit of 1 and skips RequireFree, so that even a locked hero goes. The only
    // other mode accepted is the empty one, with as many serials as the player has heroes.
    const bool forced = request.m_strMode == "FORCED";
    const auto serials = RequireSerials(request.m_strHeroList, forced ? 1 : Count(player.Heroes()));
    Require(!serials.empty() && (forced || request.m_strMode.Str().empty()));
    for (const int64_t serial : serials) {
        const auto hero = player.Hero(serial);
        if (!forced) RequireFree(player, *hero);
        // The book entry and the payment both read the hero's record, so they come before its
        // removal.
        NoteInBook(player, *hero);
        PayFor(player, *hero);
        player.RemoveHero(serial);
    }
    CountDeed(player, Deed::DisassembleHero, Count(serials));
    return {.RESULT = "OK", .ITEM_RESULT = player.Goods().Result(), .QUEST_INFO = player.ChangedQuest()};
}

// The type's first digit is 1 for heroes and 2 for items; its second is the new mark.
CLockStateInfoResultData SetLocks(Player& player, const CLockStateInfo& request) {
    const int type = RequireInt(request.m_nType, 10, 21);
    const bool ofHeroes = type / 10 == 1;
    const int mark = type % 10;
    // The range alone would let 12 to 19 through, whose second digit is no mark. What remains is
    // 10 and 11 for heroes, 20 and 21 for items.
    Require(mark <= 1);
    const int owned = ofHeroes ? Count(player.Heroes()) : Count(player.Items());
    for (const int64_t serial : RequireSerials(request.m_strTargetList, owned)) {
        // A reference to the record's own field, so the assignment below changes the hero or item
        // itself. A hero marked 1 here is refused by RequireFree until it is marked 0 again.
        Text& lock = ofHeroes ? player.Hero(serial)->hr_favorite : player.Item(serial)->im_favorite;
        lock = ToText(mark);
    }
    return {.RESULT = "OK"};
}

const Handler kDisassembleHero(&DisassembleHeroes);
const Handler kLockState(&SetLocks);

}  // namespace
}  // namespace server
