// What a member does in a war: attacks, friendly battles and lightning.

#include <algorithm>

#include "engine/core/Math.h"
#include "server/clans/ClanWar.h"
#include "server/frame/Handler.h"
#include "server/rivals/Opponent.h"
#include "server/story/Battle.h"
#include "server/story/Decks.h"

namespace server {
namespace {

// Both a request's mode and a battle's key. The keys of war attacks are serial numbers, so this
// word marks a battle that scores nothing.
constexpr const char* kFriendly = "FRIEND";
constexpr const char* kLightning = "LIGHTNING";
constexpr const char* kNoWar = "IDS_ERROR_CLAN_NO_WAR";
constexpr const char* kBarred = "IDS_ERROR_HERO_BARRED";
constexpr int kStarsOfVictory = 3;

/// A player's latest attack. The count is kept here too, so that changing clans brings no new attacks.
struct Sortie {
    static constexpr const char* kName = "sortie";
    int64_t warStart = 0;
    int attacks = 0;
    std::string key;
    /// The heroes who may be reported as fallen, partners included, and how many slots they fill.
    std::vector<int64_t> defenders;
    int slots = 0;
    JSON_MEMBERS(warStart, attacks, key, defenders, slots);
};

Clan& OwnClan(Player& player) {
    return RequireClan(player, player.Info().pl_clan);
}

// The caller's clan has to be at war. The front returned is the enemy's, whose towers can be
// struck, while the caller's own tower is in clan.front.
Front& RequireEnemyFront(World& world, const Clan& clan) {
    Require(clan.front.running, kNoWar);
    return world.State<Clan>(clan.front.enemy).front;
}

/// The attack is spent when it starts: leaving a battle that goes badly gains nothing.
const Seat& SpendAttack(Player& player, Clan& clan, int64_t targetSerial) {
    Tower* target = RequireEnemyFront(player.GetWorld(), clan).TowerOf(targetSerial);
    Require(target && targetSerial != player.Serial());
    Tower* own = clan.front.TowerOf(player.Serial());
    Sortie& sortie = player.State<Sortie>();
    // The exchange stores this war's start and yields the former one. With 3 attacks counted in a
    // war that began at 1000, an attack in one that began at 5000 starts again from 0, and the
    // next one finds 5000 and keeps counting.
    if (std::exchange(sortie.warStart, clan.front.start) != clan.front.start) sortie.attacks = 0;
    Require(own && sortie.attacks < AttackLimit(player.GetWorld()), "IDS_ERROR_CLAN_NO_ATTACKS");

    own->attacks = ++sortie.attacks;
    own->lastTarget = targetSerial;
    target->lastHit = player.Now();
    return target->keeper;
}

const Seat& RequireClanMate(const Player& player, Clan& clan, int64_t serial) {
    const Seat* mate = clan.SeatOf(serial);
    Require(mate && serial != player.Serial());
    return *mate;
}

/// A tower without a deck is held, feebly, by its keeper's first hero.
CStartClanWarInfoResultData IntroduceDefence(Player& keeper) {
    const auto deck = keeper.Deck(eGameType::CLAN_WAR_DEFENSE);
    const bool isUnmanned = HeroesOfDeck(keeper, eGameType::CLAN_WAR_DEFENSE).empty() && !keeper.Heroes().empty();
    if (isUnmanned) deck->hr_sid1 = keeper.Heroes().front()->hr_sid;
    auto reply = IntroduceOpponent<CStartClanWarInfoResultData>(keeper, eGameType::CLAN_WAR_DEFENSE);
    if (isUnmanned) deck->hr_sid1 = "0";
    return reply;
}

CStartClanWarInfoResultData StartClanWar(Player& player, const CStartClanWarInfo& request) {
    World& world = player.GetWorld();
    Clan& clan = OwnClan(player);
    const int64_t target = RequireLong(request.m_nTargetSID);
    const bool isFriendly = request.m_strMode == kFriendly;
    Require(isFriendly || request.m_strMode.IsEmpty());
    ManTower(isFriendly ? RequireClanMate(player, clan, target) : SpendAttack(player, clan, target), player);
    const auto deck = StartBattle(player, {.type = eGameType::CLAN_WAR_ATTACK, .target = target}, request.m_strHeroList,
                                  request.m_nCP);
    // The deck editor leaves the war's barred leader out, friendly battles included.
    for (const auto& hero : deck) Require(hero->hr_code_i() != BarredHero(world), kBarred);

    CStartClanWarInfoResultData reply = IntroduceDefence(world.PlayerOf(target));
    Sortie& sortie = player.State<Sortie>();
    // The client sends this key back as the mode of its result. A war attack gets a new number, so
    // a report on an earlier attack does not match.
    reply.START_KEY = sortie.key = isFriendly ? kFriendly : ToText(world.NextSerial());
    reply.HERO_STATE = "";
    // An unmanned tower's deck is empty again by now and counts 0; the lower bound stands for its
    // one hero and keeps StarsFor from dividing by zero.
    sortie.slots = std::max(1, Count(HeroesOfDeck(world.PlayerOf(target), eGameType::CLAN_WAR_DEFENSE)));
    sortie.defenders.clear();
    for (const auto& hero : reply.HERO_INFO) sortie.defenders.push_back(hero->hr_sid_i());
    return reply;
}

/// A star for each third of the defenders.
int StarsFor(const Sortie& sortie, const Text& enemyList) {
    // RequireSerials refuses duplicates and more than `slots` heroes, so the stars cannot exceed
    // three.
    const std::vector<int64_t> fallen = RequireSerials(enemyList, sortie.slots);
    for (const int64_t hero : fallen) Require(std::ranges::count(sortie.defenders, hero) > 0);
    // Multiplying first keeps the fraction until the end: of 5 slots, 3 fallen give 9 / 5 = 1
    // star, 4 give 12 / 5 = 2, and 5 give 3.
    return Count(fallen) * kStarsOfVictory / sortie.slots;
}

int CreditAttack(Player& player, int64_t targetSerial, int stars) {
    Clan& clan = OwnClan(player);
    Tower* target = RequireEnemyFront(player.GetWorld(), clan).TowerOf(targetSerial);
    Tower* own = clan.front.TowerOf(player.Serial());
    // An attack counts only in the war it was spent in, so a battle finished after the next war
    // has begun brings no stars.
    Require(own && target && clan.front.start == player.State<Sortie>().warStart, kNoWar);
    const int won = Strike(clan.front, *target, stars, player.Now());
    own->starsWon += won;
    return won;
}

/// Takes a star from the enemy's soundest tower.
int CallLightning(Player& player) {
    Clan& clan = OwnClan(player);
    RequireGrade(clan, player, ClanRules::kStaffGrade);
    // Among towers with equally many stars, the first is struck. If even the highest has none
    // left, no tower does.
    Tower& target = *std::ranges::max_element(RequireEnemyFront(player.GetWorld(), clan).towers, {}, &Tower::stars);
    Require(target.stars > 0, "IDS_ERROR_CLAN_ALL_FALLEN");
    // The price is not taken off `points` but added to `pointsSpent`: 50 earned and 30 spent leave
    // 20 to set against it.
    if (clan.points - clan.pointsSpent < ClanRules::kLightningPrice) {
        throw Refusal("IDS_ERROR_CLAN_POINTS", {ClanRules::kLightningPrice});
    }
    clan.pointsSpent += ClanRules::kLightningPrice;
    return Strike(clan.front, target, 1, player.Now());
}

int FinishAttack(Player& player, const CClanWarResultInfo& request) {
    const Battle battle = FinishBattle(player, eGameType::CLAN_WAR_ATTACK);
    const Sortie& sortie = player.State<Sortie>();
    Require(request.m_strMode == sortie.key && RequireLong(request.m_nTargetSID) == battle.target);
    const int stars = StarsFor(sortie, request.m_strEnemyList);
    // A friendly battle is checked like any other, but its stars are only reported.
    return sortie.key == kFriendly ? stars : CreditAttack(player, battle.target, stars);
}

CClanWarResultInfoResultData ClanWarResult(Player& player, const CClanWarResultInfo& request) {
    const int stars = request.m_strMode == kLightning ? CallLightning(player) : FinishAttack(player, request);
    return {.STAR_RESULT = "OK", .STAR_GAIN = ToText(stars)};
}

const Handler kStartClanWar(&StartClanWar);
const Handler kClanWarResult(&ClanWarResult);

}  // namespace
}  // namespace server
