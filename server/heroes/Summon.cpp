// Summoning heroes, and the cube that every summon helps to fill.

#include <algorithm>

#include "data/rules/SummonRules.h"
#include "data/tables/rows/HeroCode.h"
#include "protocol/requests/HeroRequests.h"
#include "server/frame/Fields.h"
#include "server/frame/Handler.h"
#include "server/frame/Refusal.h"
#include "server/heroes/SummonDraw.h"
#include "server/player/Deeds.h"
#include "server/player/Player.h"

namespace server {
namespace {

using namespace SummonRules;

/// The tutorial's summon brings the magician whom a new team lacks.
constexpr int kMirabel = 3000;
// On the scale of hr_rare, which counts from 1. It lies below the rarity from which RollHero may
// hide a hero's potential.
constexpr int kMirabelsRarity = 3;

// Kept with the player's state, so that the tutorial's hero can come only with the first summon.
struct Summoner {
    static constexpr const char* kName = "summoner";
    JSON_FIELDS(bool, hasSummoned);
};

// Free summons and those after an ad share one count. It is written from the allowance's figure
// for today rather than raised in place, so a number left from an earlier day does not carry over:
// with none used today, 1 is stored whatever stood there.
void UseAllowance(Player& player, bool afterAd) {
    Profile& profile = player.Info();
    const Allowance allowance = AllowanceOf(profile, player.Now(), player.GetWorld().Midnight());
    Require(afterAd ? allowance.OffersAd() : allowance.OffersFree(), "IDS_ERROR_NO_FREE_SUMMON");
    profile.pl_summon_free_cnt = ToText(allowance.m_nUsedToday + 1);
    profile.pl_summon_free_date = ToText(player.Now());
}

// An empty mode pays cash for either size, a ticket pays for a whole batch, and the free and ad
// modes for a single summon. An unknown mode ends in the last Require.
void Pay(Player& player, const Text& mode, int count) {
    if (mode.IsEmpty()) {
        player.Goods().Charge(eItemType::Cash, Price(count, player.GetWorld().EventRatio(kPriceEvent)));
    } else if (mode == kModeTicket) {
        Require(count == kBatch);
        player.Goods().Charge(kTicket, 1);
    } else {
        Require(count == 1 && (mode == kModeFree || mode == kModeAds));
        UseAllowance(player, mode == kModeAds);
    }
}

// The last door opens slowly, so the rarest of a batch is saved for it.
std::vector<CHeroData> Draw(const World& world, int count) {
    std::vector<CHeroData> heroes;
    for (int drawn = 0; drawn < count; ++drawn) {
        const int code = DrawHeroCode(world);
        heroes.push_back(RollHero(world, code, DrawHeroRarity(world)));
    }
    const auto merit = [](const CHeroData& hero) { return std::pair(AsInt(hero.hr_rare), hero.hr_code_i()); };
    // Rarity decides first and the hero's code breaks ties, so of (2, 10), (4, 20) and (4, 30) the
    // last one wins. The list must not be empty; a single hero is swapped with itself.
    std::iter_swap(std::ranges::max_element(heroes, {}, merit), heroes.end() - 1);
    return heroes;
}

std::vector<CHeroData> SummonAndFillCube(Player& player, const Text& mode, int count) {
    // Comes before the payment, so nobody pays for a summon that a full cube holds up. The count
    // may still pass the goal within a batch, and OpenCube keeps the surplus.
    Require(!IsCubeFull(player.Info()), "MSG_EXIST_QUEST_CUBE");
    Pay(player, mode, count);
    Increase(player.Info().pl_summon_cnt, count);

    std::vector<CHeroData> heroes = Draw(player.GetWorld(), count);
    // The exchange marks the summon before the story is looked at, so a first summon made after
    // the tutorial uses up the chance too. In the tutorial the hero takes the last place, which
    // leaves the number of heroes unchanged.
    const bool isFirst = !std::exchange(player.State<Summoner>().hasSummoned, true);
    if (isFirst && AsInt(player.Info().pl_story) < Player::kPastTutorial) {
        heroes.back() = RollHero(player.GetWorld(), kMirabel, kMirabelsRarity);
    }
    return heroes;
}

std::vector<CHeroData> OpenCube(Player& player, int count) {
    Profile& profile = player.Info();
    Require(count == kBatch);
    Require(IsCubeFull(profile), Errors::kNotEarned);
    // Read before the count and the stage change, because the leader below needs the rarity of the
    // cube being opened, not of the next one.
    const Cube cube = CubeOf(profile);
    // Takes off the goal instead of setting 0: with a goal of 100, a count of 105 leaves 5 for the
    // next cube.
    Increase(profile.pl_summon_cnt, -cube.m_nGoal);
    profile.pl_summon_level = ToText(NextCubeStage(AsInt(profile.pl_summon_level)));

    const World& world = player.GetWorld();
    std::vector<CHeroData> heroes = Draw(world, kBatch - 1);
    // Added after Draw has done its swap, so the cube's leader stands last even when an ordinary
    // hero is rarer.
    heroes.push_back(RollHero(world, world.PickFrom(world.Tables().GetLeaderList())->hr_code_i(), cube.m_nRarity));
    return heroes;
}

CSummonHeroInfoResultData SummonHero(Player& player, const CSummonHeroInfo& request) {
    const int count = RequireInt(request.m_nType);
    Require(count == 1 || count == kBatch);
    // Room for the whole count is required before anything is paid or the cube is emptied.
    player.RequireHeroRoom(count);

    const Text& mode = request.m_strMode;
    const auto heroes = mode == kModeBonus ? OpenCube(player, count) : SummonAndFillCube(player, mode, count);
    for (const CHeroData& hero : heroes) player.Goods().GiveHero(hero);
    // Heroes from a cube count for the deed as well, though OpenCube does not count them towards
    // the next cube.
    CountDeed(player, Deed::SummonHero, count);

    const Profile& profile = player.Info();
    return {.RESULT = "OK",
            .ITEM_RESULT = player.Goods().Result(),
            .NEW_HERO_LIST = player.Goods().NewHeroes(),
            .pl_summon_cnt = profile.pl_summon_cnt,
            .pl_summon_level = profile.pl_summon_level,
            .pl_summon_free_cnt = profile.pl_summon_free_cnt,
            .pl_summon_free_date = profile.pl_summon_free_date};
}

const Handler kSummonHero(&SummonHero);

}  // namespace
}  // namespace server
