/*
 * Runs the chests won in the arenas, from the victory that brings one to the moment it is emptied.
 * AwardChest fills a free slot, StartOpening sets its clock going, and Claim pays out once the
 * time is up, or sooner for moonstones or keys. Each slot is one record that is emptied in place
 * and used again, so an empty slot is a record without a league, not a missing one. The records
 * are shared with the replies, which therefore show a slot as the request left it.
 */
#include "server/versus/ArenaChests.h"

#include <array>

#include "data/GameDay.h"
#include "data/records/player/CPlayerInfoInfoResultData.h"
#include "data/rules/ArenaRules.h"
#include "data/tables/CodeTables.h"
#include "protocol/requests/ArenaRequests.h"
#include "server/frame/Handler.h"
#include "server/frame/Hooks.h"
#include "server/player/Deeds.h"
#include "server/player/Loot.h"

namespace server {
namespace {

using Chest = CArenaRewardInfo;

struct ChestShelf {
    static constexpr const char* kName = "arena chests";
    Records<Chest> chests;
    JSON_MEMBERS(chests);
};

// What a chest of one grade holds and how long it takes to open. The rarity works as a ceiling
// when a hero's kind is drawn and as a floor for the hero that is made.
struct ChestGrade {
    int m_nMinutes;
    int m_nHeroes;
    int m_nRarity;
    int m_nHeroStones;
};

// Opening at once must cost more moonstones than the chest holds, even in the top league.
constexpr std::array<ChestGrade, ArenaRules::kTopChestGrade> kGrades = {
    {{60, 1, 1, 1}, {120, 1, 2, 2}, {180, 1, 3, 4}, {480, 2, 3, 8}, {720, 2, 4, 15}}};

// Arena and slot are compared as text, so callers with numbers must pass them through ToText. Null
// means that the slot has never held a chest.
Shared<Chest> FindSlot(Player& player, const std::string& arena, const std::string& slot) {
    for (const auto& chest : ArenaChests(player)) {
        if (chest->ar_gametype == arena && chest->ar_slot == slot) return chest;
    }
    return nullptr;
}

// Unpack clears the league and AwardChest sets it; leagues start at 1, so anything lower marks a
// free slot.
bool IsEmpty(const Chest& slot) {
    return AsInt(slot.ar_league) < 1;
}

template <class Request>
Shared<Chest> RequireChest(Player& player, const Request& request) {
    const auto chest = FindSlot(player, request.m_nGameType, request.m_nSlot);
    Require(chest && !IsEmpty(*chest), "IDS_ERROR_NO_CHEST");
    return chest;
}

// A chest whose opening has not begun still has its whole interval ahead: 3600 seconds for an
// untouched grade 1.
int SecondsLeft(const Chest& chest, int64_t now) {
    return chest.IS_OPNING() ? chest.RestAt(now) : AsInt(chest.ar_interval);
}

// A leader's arena gives only members of that leader's team. Leaders come as stones, never whole.
std::vector<int> KindsInChest(Player& player, eGameType arena, bool withLeaders, int rarity) {
    std::vector<int> kinds;
    for (const auto& [code, row] : player.Tables().GetHeroCodeList()) {
        const bool inTeam = arena == eGameType::MainPVP || AsInt(row->hr_leader) == static_cast<int>(arena);
        // Monsters with a ratio of 0 are never drawn. Leaders skip this test and enter only when
        // the caller asks for them.
        const bool isMonster = row->hr_type_e() == eCharacterType::Monster && AsInt(row->hr_ratio) > 0;
        if (inTeam && (isMonster || (withLeaders && row->IsLeader())) && AsInt(row->hr_rare) <= rarity) {
            kinds.push_back(code);
        }
    }
    // Some teams have no member as common as that.
    return kinds.empty() && rarity < CHeroData::kTopRarity ? KindsInChest(player, arena, withLeaders, rarity + 1)
                                                           : kinds;
}

void GiveHeroes(Player& player, eGameType arena, const ChestGrade& grade) {
    World& world = player.GetWorld();
    for (int given = 0; given < grade.m_nHeroes; ++given) {
        const int code = world.PickFrom(KindsInChest(player, arena, false, grade.m_nRarity));
        // The kind may be more common than the grade promises, or rarer when KindsInChest had to
        // look higher. A kind of rarity 1 from a grade 3 chest becomes 3, while a kind of rarity 2
        // from a grade 1 chest stays 2.
        const int rarity = std::max(grade.m_nRarity, AsInt(player.Tables().GetHeroCode(code)->hr_rare));
        const int potential = world.Dice().Range(1, 101);
        player.Goods().GiveHero(MakeHero(world, {.m_nCode = code, .m_nRarity = rarity, .m_nPotential = potential}));
        player.Goods().ReportHeroStones(code);
    }
    // The stones are a separate draw over all rarities, leaders included, so they need not belong
    // to a hero given above.
    player.Goods().GiveHeroStones(world.PickFrom(KindsInChest(player, arena, true, CHeroData::kTopRarity)),
                                  grade.m_nHeroStones);
}

void Unpack(Player& player, Chest& chest) {
    // League and grade are read before the payout because the last line wipes them.
    const int league = AsInt(chest.ar_league);
    const int grade = AsInt(chest.ar_grade);
    player.Goods().Give(eItemType::Coin, ArenaRules::ChestCoins(league, grade));
    player.Goods().Give(eItemType::Cash, ArenaRules::ChestMoonstones(league, grade));
    GiveHeroes(player, eGameType{AsInt(chest.ar_gametype)}, kGrades.at(grade - 1));
    CountDeed(player, Deed::OpenArenaChest);
    // Only arena and slot survive, so that FindSlot still finds the record and AwardChest can fill
    // it again.
    chest = {.ar_gametype = chest.ar_gametype, .ar_slot = chest.ar_slot};
}

COpenArenaBoxInfoResultData StartOpening(Player& player, const COpenArenaBoxInfo& request) {
    const auto chest = RequireChest(player, request);
    // One chest per arena may be opening at a time; one that has run its time but was not yet
    // claimed does not block others. The loop meets the chosen chest too, so a running one cannot
    // be started afresh.
    for (const auto& other : ArenaChests(player)) {
        const bool isBusy = other->IS_OPNING() && !other->IsCompleteAt(player.Now());
        Require(other->ar_gametype != chest->ar_gametype || !isBusy, "IDS_ERROR_CHEST_BUSY");
    }
    Require(chest->IS_FULL());
    chest->ar_opendate = ToText(player.Now());
    // A chest counts as opening only if it was won before that.
    chest->ar_getdate = ToText(std::min(AsLong(chest->ar_getdate), player.Now() - 1));
    return {.REWARD_BOX = chest};
}

CReceiveArenaBonusInfoResultData Claim(Player& player, const CReceiveArenaBonusInfo& request) {
    const auto chest = RequireChest(player, request);
    int secondsLeft = SecondsLeft(*chest, player.Now());
    // A chest that came open while the request was on its way costs nothing.
    if (secondsLeft > 0 && request.m_strMode == "CASH") {
        // The exchange hands the remaining seconds to the price and leaves 0 behind, which is what
        // makes the chest open below.
        player.Goods().Charge(eItemType::Cash, ArenaRules::OpenNowPrice(std::exchange(secondsLeft, 0)));
    } else if (secondsLeft > 0) {
        Require(request.m_strMode == "KEY", "IDS_ERROR_CHEST_CLOSED");
        player.Goods().Charge(ArenaRules::kChestKey, 1);
        // The shorter interval is stored for later requests, while the local count decides about
        // this one. A key works on a chest that was never started as well, and opens any chest
        // with no more than kSecondsPerKey left.
        Increase(chest->ar_interval, -ArenaRules::kSecondsPerKey);
        secondsLeft -= ArenaRules::kSecondsPerKey;
    }

    if (secondsLeft <= 0) Unpack(player, *chest);
    return {.COMPLETE_OPEN = secondsLeft <= 0 ? "YES" : "NO",
            .ITEM_RESULT = player.Goods().Result(),
            .NEW_HERO_LIST = player.Goods().NewHeroes(),
            .REWARD_BOX = chest,
            .QUEST_INFO = player.ChangedQuest()};
}

void DescribeChests(Player& player, CPlayerInfoInfoResultData& state) {
    state.ARENA_REWARD_INFO = ArenaChests(player);
}

const Handler kOpenArenaBox(&StartOpening);
const Handler kReceiveArenaBonus(&Claim);
const OnPlayerInfo kDescribeChests(&DescribeChests);

}  // namespace

Records<CArenaRewardInfo>& ArenaChests(Player& player) {
    return player.State<ChestShelf>().chests;
}

Shared<CArenaRewardInfo> AwardChest(Player& player, eGameType arena, int league, int grade) {
    // Takes the lowest free slot. A slot without a record gets a blank one, which counts as empty
    // and is filled at once.
    for (int slot = 1; slot <= ArenaRules::ChestSlots(arena); ++slot) {
        auto chest = FindSlot(player, ToText(arena), ToText(slot));
        if (!chest) chest = ArenaChests(player).emplace_back(MakeShared<Chest>());
        if (!IsEmpty(*chest)) continue;
        *chest = {.ar_gametype = ToText(arena),
                  .ar_league = ToText(league),
                  .ar_grade = ToText(grade),
                  .ar_slot = ToText(slot),
                  .ar_interval = ToText(kGrades.at(grade - 1).m_nMinutes * GameDay::kSecondsPerMinute),
                  .ar_getdate = ToText(player.Now())};
        return chest;
    }
    return nullptr;
}

}  // namespace server
