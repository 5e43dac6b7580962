/*
 * Builds a rival's team to match a wanted size and power. MatchFor measures a challenger's deck
 * and turns it into a design. TrainRival disbands the old team, lets Recruits hire and equip a new
 * one, and then searches for the schooling and the potential that come closest to the design
 * without passing it. Every trial is written to the rival's real heroes and items and measured
 * with TeamPower, so the chosen values must be applied once more at the end.
 */
#include "server/rivals/RivalTeam.h"

#include <functional>

#include "data/rules/GameModeRules.h"
#include "data/tables/CodeTables.h"
#include "engine/core/Math.h"
#include "server/frame/Fields.h"
#include "server/player/Loot.h"
#include "server/rivals/Opponent.h"
#include "server/story/Decks.h"

namespace server {
namespace {

/// A team's schooling runs from 0 to this, and everything about its heroes grows with it.
constexpr int kTopSchooling = 120;
constexpr int kLowestPotential = 20;
constexpr int kTopPotential = 100;
constexpr int kMostLeaders = 4;

// Moves evenly from one value to the other, rounded down. The multiplication comes before the
// division to keep the steps in between: half schooling from 1 to 80 gives 1 + 79 * 60 / 120 = 40.
int Grown(int schooling, int from, int to) {
    return from + (to - from) * schooling / kTopSchooling;
}

void Shuffle(std::vector<Shared<HeroCode>>& rows, Random& taste) {
    // Each place from the end swaps with one at or before it. The upper bound of Range is not
    // drawn, hence last + 1.
    for (int last = Count(rows) - 1; last > 0; --last) std::swap(rows[last], rows[taste.Range(0, last + 1)]);
}

// Leaders come first, so that a small team has one too.
std::vector<Shared<HeroCode>> ChooseKinds(Player& rival, eGameType deckType, const TeamDesign& design) {
    // In a hero team mode, only kinds whose hr_leader equals the number of the deck type are
    // admitted. Zero stands for no such limit.
    const int team = GameModeRules::IsHeroTeamMode(deckType) ? static_cast<int>(deckType) : 0;
    std::vector<Shared<HeroCode>> leaders, monsters;
    for (const auto& [code, row] : rival.Tables().GetHeroCodeList()) {
        if (code == design.m_nBarredHero || (team != 0 && AsInt(row->hr_leader) != team)) continue;
        if (row->IsLeader() && deckType != eGameType::MinorPVP) leaders.push_back(row);
        if (row->hr_type_e() == eCharacterType::Monster && AsInt(row->hr_ratio) > 0) monsters.push_back(row);
    }
    // Seeding with the rival's serial repeats the same draws at each training. The order of the
    // two shuffles and the draw after them is part of that: changing it would give existing rivals
    // other heroes.
    Random taste(rival.Serial());
    Shuffle(leaders, taste);
    Shuffle(monsters, taste);
    // Keeps one to four leaders, or as many as there are if that is fewer.
    leaders.resize(std::min(Count(leaders), taste.Range(1, kMostLeaders + 1)));
    leaders.insert(leaders.end(), monsters.begin(), monsters.end());
    // Monsters fill what the leaders leave: with three leaders and a design of six, three monsters
    // follow. Too few admitted kinds make a smaller team.
    leaders.resize(std::min(Count(leaders), design.m_nHeroes));
    return leaders;
}

void Disband(Player& rival, eGameType deckType) {
    for (const auto& hero : HeroesOfDeck(rival, deckType)) {
        // Recruits gives each new team new gear, so the old pieces go with their wearers and do
        // not pile up.
        std::erase_if(rival.Items(), [&](const auto& item) { return item->hr_sid == hero->hr_sid; });
        if (const int64_t partner = AsLong(hero->hr_second); partner > 0) rival.RemoveHero(partner);
        rival.RemoveHero(hero->hr_sid_i());
    }
}

/// A rival's new team while it is being brought to strength.
class Recruits {
public:
    Recruits(Player& rival, eGameType deckType, const TeamDesign& design) : m_Rival(rival), m_DeckType(deckType) {
        auto slots = rival.Deck(deckType)->Slots();
        int slot = 0;
        for (const auto& row : ChooseKinds(rival, deckType, design)) {
            const auto hero = Hire(row->hr_code_i());
            *slots.at(slot) = hero->hr_sid;
            // The first m_nPartners slots may bring a partner, and slot advances whether or not
            // the hero has one. A kind without a second hero uses up its turn, so the team can end
            // up with fewer partners than the design names.
            if (slot++ < design.m_nPartners && row->HAS_SECOND_HERO()) {
                const auto partner = Hire(AsInt(row->hr_second));
                // The link is set on both sides. The partner is trained along with the others,
                // because Hire lists it too, but it gets no gear of its own.
                hero->hr_second = partner->hr_sid;
                partner->hr_second = hero->hr_sid;
            }
            Outfit(*hero, *row);
        }
    }

    /// Returns the team's power afterwards.
    int64_t Raise(int schooling, int potential) {
        // Every value is set outright and none is added to, so a trial leaves no trace in the next
        // and the search may jump up and down.
        for (const auto& hero : m_Heroes) {
            const HeroCode& row = *m_Rival.Tables().GetHeroCode(hero->hr_code_i());
            // The growth aims beyond the cap, so the level reaches 60 at schooling 90 already: 1 +
            // 79 * 90 / 120 = 60.
            hero->hr_level = ToText(std::min(60, Grown(schooling, 1, 80)));
            hero->hr_grade = ToText(Grown(schooling, 1, 10));
            hero->hr_rare = ToText(std::min(5, Grown(schooling, 1, 7)));
            hero->hr_poten = ToText(potential);
            if (row.IsLeader()) hero->hr_costume = ToText(Grown(schooling, 0, 5));
        }
        for (const Gear& gear : m_Gear) {
            // A piece is put on once the schooling reaches its threshold and taken off again when
            // a later trial is lower.
            gear.m_hItem->hr_sid = schooling >= gear.m_nFromSchooling ? gear.m_strWearer : "0";
            gear.m_hItem->im_level = ToText(Grown(schooling, 1, 80));
            gear.m_hItem->im_rare = ToText(Grown(schooling, 1, 5));
            gear.m_hItem->im_costume = ToText(Grown(schooling, 1, 12));
        }
        return TeamPower(m_Rival, m_DeckType);
    }

private:
    // A piece, the hero it is meant for, and the schooling from which that hero wears it.
    struct Gear {
        Shared<CItemData> m_hItem;
        Text m_strWearer;
        int m_nFromSchooling;
    };

    Shared<CHeroData> Hire(int code) {
        return m_Heroes.emplace_back(m_Rival.Goods().GiveHero(MakeHero(m_Rival.GetWorld(), {.m_nCode = code})));
    }

    void Outfit(const CHeroData& hero, const HeroCode& row) {
        using enum eEquipItemType;
        constexpr int kSchoolingPerPiece = 15;
        // The weapon kinds are counted on from Sword by hero class, and classes start at 1: class
        // 1 gets Sword itself, class 3 the kind two places after it.
        const eEquipItemType weapon{static_cast<int>(Sword) + row.hr_class_i() - 1};
        int from = 0;
        for (const eEquipItemType kind : {weapon, Armor, Helmet, Shoes, Glove, Shield}) {
            const CItemData piece = RollItemFor(m_Rival, {.m_nCode = static_cast<int>(kind), .m_nRarity = 1});
            // The six pieces come into use at 15, 30, 45, 60, 75 and 90, the weapon first and the
            // shield last.
            from += kSchoolingPerPiece;
            m_Gear.push_back({m_Rival.Goods().GiveItem(piece), hero.hr_sid, from});
        }
    }

    Player& m_Rival;
    eGameType m_DeckType;
    Records<CHeroData> m_Heroes;
    std::vector<Gear> m_Gear;
};

/// The highest number of the range that fits, or else its lowest.
int HighestFitting(int low, int high, const std::function<bool(int)>& fits) {
    // Halves the range at each step, which needs a test that, once it fails, fails for all higher
    // numbers as well. Rounding the middle up keeps the loop moving: between 4 and 5 it tries 5,
    // where rounding down would try 4 for ever. The lowest number is returned untested when
    // nothing else fits. From 0 to 120 this takes at most seven trials.
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (fits(middle)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

}  // namespace

TeamDesign MatchFor(Player& challenger, eGameType deckType, float ratio) {
    const Records<CHeroData> heroes = HeroesOfDeck(challenger, deckType);
    const auto hasPartner = [](const auto& hero) { return AsLong(hero->hr_second) > 0; };
    // An empty deck has no power to match, so the design asks for a full lineup at a power of 0.
    return {.m_nPower = ToInt64(static_cast<float>(TeamPower(challenger, deckType)) * ratio),
            .m_nHeroes = heroes.empty() ? HeroLineup::kSize : Count(heroes),
            .m_nPartners = static_cast<int>(std::ranges::count_if(heroes, hasPartner))};
}

void TrainRival(Player& rival, eGameType deckType, const TeamDesign& design) {
    // The old team is found through the deck, so it must go before Recruits writes new heroes into
    // the slots.
    Disband(rival, deckType);
    Recruits team(rival, deckType, design);
    // Schooling moves the power in leaps; potential closes the gap that is left.
    const int schooling = HighestFitting(
        0, kTopSchooling, [&](int tried) { return team.Raise(tried, kLowestPotential) <= design.m_nPower; });
    // This search starts at 1, below the potential used for the schooling, so a team that is too
    // strong even at schooling 0 can still be weakened.
    const int potential =
        HighestFitting(1, kTopPotential, [&](int tried) { return team.Raise(schooling, tried) <= design.m_nPower; });
    // The last trial of a search need not be the one chosen, so the team is set to the chosen
    // values here, and the deck records the power that results.
    rival.Deck(deckType)->hd_cp = ToText(team.Raise(schooling, potential));
    // Pieces whose threshold was not reached have "0" as wearer and are dropped. This must wait
    // until the trials are over, since a trial may still put them on.
    std::erase_if(rival.Items(), [](const auto& item) { return item->hr_sid_i() < 1; });
}

}  // namespace server
