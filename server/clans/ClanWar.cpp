// The course of a war: signing up, pairing, the computer's attacks, and the reckoning.

#include "server/clans/ClanWar.h"

#include <algorithm>
#include <array>

#include "data/TimeManager.h"
#include "data/enums/eMailType.h"
#include "data/tables/CodeTables.h"
#include "engine/core/Math.h"
#include "protocol/requests/AccountRequests.h"
#include "server/clans/ClanChat.h"
#include "server/clans/ClanCompany.h"
#include "server/frame/Fields.h"
#include "server/frame/Hooks.h"
#include "server/frame/Refusal.h"
#include "server/player/Mail.h"
#include "server/rivals/RivalTeam.h"
#include "server/rivals/Rivals.h"

namespace server {
namespace {

using namespace ClanRules;

/// The day of battles opens with this pause.
constexpr int kMatchingSpan = 5 * GameDay::kSecondsPerMinute;
// The most that a tower without stars still yields to an attacker.
constexpr int kRuinStars = 1;
// Repeated entries weight the pick: one star stands here three times in seven, three stars once.
constexpr std::array kRivalStars = {0, 1, 1, 1, 2, 2, 3};

/// What a war brings its winner or its loser.
struct Outcome {
    int m_nClanPoints;
    // Paid to each fighter in full, not shared out, with coins on top: 100 bring 200,000 coins,
    // and 40 bring 80,000.
    int m_nMoonstones;
    eMailType m_MailType;
};
constexpr Outcome kVictory{300, 100, eMailType::ClanWarWin};
constexpr Outcome kDefeat{100, 40, eMailType::ClanWarDefeat};
constexpr int kCoinsPerMoonstone = 2000;
constexpr int kPointsPerStar = 10;

/// The war for which a computer-run player's team was last trained.
struct Garrison {
    static constexpr const char* kName = "garrison";
    // Zero stands for no war yet, so a player without a record gets a team at the first look.
    int64_t warStart = 0;
    JSON_MEMBERS(warStart);
};

int64_t BattlesBegin(int64_t warStart) {
    return warStart + kSignUpSpan + kMatchingSpan;
}

bool IsComputerLed(World& world, Clan& clan) {
    return IsRival(world, clan.Master().player);
}

bool IsEnlisted(World& world, Clan& clan) {
    // The sign-up is stored as the start of its war, so it lapses by itself when the next one
    // begins. Clans led by the computer need none.
    return clan.enlistedFor == WarStart(world.Now()) || IsComputerLed(world, clan);
}

void SendSpoils(Player& sender, Clan& clan) {
    if (clan.spoilsFor.empty()) return;
    const Letter letter{
        "", "", {{eItemType::Cash, clan.spoils}, {eItemType::Coin, int64_t{clan.spoils} * kCoinsPerMoonstone}}};
    // The list is emptied as it is taken, so a second call does not pay the same fighters again.
    for (const int64_t fighter : std::exchange(clan.spoilsFor, {})) {
        SendMail(sender.GetWorld().PlayerOf(fighter), letter)->mi_type = ToText(eMailType::ClanFullParty);
    }
    ClanChat(sender.GetWorld(), clan).AnnounceSpoils(sender);
}

// Each attack has its own part of the day, and each member their own moment within it.
int64_t TimeOfAttack(const World& world, const Front& front, const Tower& tower) {
    // With a limit of 2, the first attack falls in the first half of the battles and the second in
    // the other half.
    const int span = (kWarSpan - kSignUpSpan - kMatchingSpan) / AttackLimit(world);
    // The seed is made of values that stay the same until the attack is made, so repeated calls
    // give the same moment. The world's shared dice would move it at every look.
    Random habit(tower.keeper.player + front.start + tower.attacks);
    return BattlesBegin(front.start) + int64_t{tower.attacks} * span + habit.Range(0, span);
}

void MakeRivalAttacks(World& world, Front& front, Front& enemy) {
    for (Tower& tower : front.towers) {
        if (tower.keeper.dormant || !IsRival(world, tower.keeper.player)) continue;
        while (tower.attacks < AttackLimit(world) && TimeOfAttack(world, front, tower) <= world.Now()) {
            Tower& target = enemy.towers[world.Dice().Range(0, Count(enemy.towers))];
            tower.starsWon += Strike(front, target, world.PickFrom(kRivalStars), TimeOfAttack(world, front, tower));
            tower.lastTarget = target.keeper.player;
            // Raised last, because TimeOfAttack reads this count: Strike must get the time of the
            // attack that the loop has just found due, not of the next one.
            ++tower.attacks;
        }
    }
}

void Reckon(World& world, Clan& clan, const Clan& enemy, const Outcome& outcome, int pointFactor) {
    Front& front = clan.front;
    front.running = false;
    // Kept here because the enemy's front is overwritten when its next war opens, which may be
    // before this result is read.
    front.finalEnemyScore = enemy.front.score;
    const int points = outcome.m_nClanPoints * pointFactor;
    clan.points += points;
    clan.spoils = outcome.m_nMoonstones;

    const std::string report = fmt::format("{}|{}|{}|{}", enemy.name, front.score, enemy.front.score, points);
    for (const Tower& tower : front.towers) {
        Seat* seat = clan.SeatOf(tower.keeper.player);
        // Whoever has left the clan since gets neither points nor a report.
        if (!seat) continue;
        seat->points += tower.starsWon * kPointsPerStar;
        if (IsRival(world, seat->player)) continue;
        SendMail(world.PlayerOf(seat->player), {"", report})->mi_type = ToText(outcome.m_MailType);
        // Only people who attacked at least once are listed for the spoils, which then wait until
        // SendSpoils is called.
        if (tower.attacks > 0) clan.spoilsFor.push_back(seat->player);
    }
    // Enlist refuses a clan led by the computer, since it counts as signed up already, so its
    // spoils go out here.
    if (IsComputerLed(world, clan)) SendSpoils(world.PlayerOf(clan.Master().player), clan);
}

// With even scores the clan with fewer points wins, and then the younger.
void EndWar(World& world, Clan& one, Clan& other) {
    // The greater tuple wins. With 12 stars each, 500 points beat 800, because -500 is greater
    // than -800; after that the higher serial decides.
    const auto standing = [](const Clan& clan) { return std::tuple(clan.front.score, -clan.points, clan.serial); };
    Clan& winner = standing(one) > standing(other) ? one : other;
    Clan& loser = &winner == &one ? other : one;
    // Beating the king clan doubles the points, from 300 to 600. KingClan is asked before either
    // clan's points change.
    Reckon(world, winner, loser, kVictory, KingClan(world) == loser.serial ? 2 : 1);
    Reckon(world, loser, winner, kDefeat, 1);
}

void FightOn(World& world, Clan& clan) {
    // EndWar clears this flag on both sides, so a war is reckoned once, whichever clan is looked
    // at first.
    if (!clan.front.running) return;
    Clan& enemy = world.State<Clan>(clan.front.enemy);
    MakeRivalAttacks(world, clan.front, enemy.front);
    MakeRivalAttacks(world, enemy.front, clan.front);
    // Comes after the attacks. Their times all lie before the end of the war, so the reckoning
    // includes them even if nobody looked while it ran.
    if (world.Now() >= clan.front.start + kWarSpan) EndWar(world, clan, enemy);
}

/// Clans of people meet each other first; after that, the nearest in points.
Clan& FindEnemy(World& world, const Clan& clan) {
    SeedClans(world);
    std::vector<Clan*> free = AllClans(world);
    // Ends the wars whose time is up, so that their clans count as free below.
    for (Clan* other : free) FightOn(world, *other);
    std::erase_if(free,
                  [&](Clan* other) { return other == &clan || other->front.running || !IsEnlisted(world, *other); });
    if (free.empty()) return FoundWarBand(world, Count(clan.seats));
    // False sorts before true, so a clan with people 4000 points away is chosen over a
    // computer-run one 100 points away.
    return **std::ranges::min_element(free, {}, [&](const Clan* other) {
        return std::pair(!HasPeople(world, *other), std::abs(other->points - clan.points));
    });
}

/// Every person gets a tower, however late they come. The computer fills up to the enemy's number at the start.
void RaiseTowers(World& world, Clan& clan, int rivalsUpTo) {
    Front& front = clan.front;
    for (const Seat& seat : clan.seats) {
        const int limit = IsRival(world, seat.player) ? rivalsUpTo : kMostSeats;
        // The limit is compared with all towers so far, not just the computer's. Against an enemy
        // of 10, computer-run members stop at ten towers, while people are still added. Members
        // who have a tower are passed over, so the call can be repeated.
        if (!front.TowerOf(seat.player) && Count(front.towers) < limit) front.towers.push_back({.keeper = seat});
    }
}

void OpenFront(World& world, Clan& clan, const Clan& enemy) {
    // Replaces the whole front, so the towers and results of the last war are gone from here on.
    clan.front = {.start = WarStart(world.Now()), .enemy = enemy.serial, .running = true, .towers = {}};
    RaiseTowers(world, clan, Count(enemy.seats));
}

const char* StateOf(World& world, Clan& clan) {
    if (clan.front.running) return "ING";
    const bool isSignUpDay = world.Now() < WarStart(world.Now()) + kSignUpSpan;
    if (isSignUpDay) return IsEnlisted(world, clan) ? "JOIN" : "WAIT";
    // Sign-up is over but no front is open: an enlisted clan waits for its enemy, and any other
    // sits this war out.
    return IsEnlisted(world, clan) ? "MATCHING" : "ABSENT";
}

Shared<CClanWarMemberData> DescribeTower(Player& viewer, const Clan& clan, const Tower& tower) {
    // Has to come before the deck is read, since a computer-run keeper gets the team for this war
    // here.
    ManTower(tower.keeper, viewer);
    Player& keeper = viewer.GetWorld().PlayerOf(tower.keeper.player);
    const auto record = MakeShared<CClanWarMemberData>();
    const auto deck = keeper.Deck(eGameType::CLAN_WAR_DEFENSE);
    // The cast assigns only the HeroLineup part of the record, so the rest is filled in below.
    static_cast<HeroLineup&>(*record) = *deck;
    record->hd_cp = deck->hd_cp;
    record->mb_sid = ToText(keeper.Serial());
    record->cl_sid = ToText(clan.serial);
    record->pl_name = keeper.Info().pl_name;
    record->pl_level = keeper.Info().pl_level;
    record->cm_grade = ToText(tower.keeper.grade);
    record->cm_point = ToText(tower.keeper.points);
    record->cm_date = ToText(tower.keeper.joined);
    record->cm_war_star = ToText(tower.stars);
    record->cm_war_atkdate = ToText(tower.lastHit);
    record->cm_war_cnt = ToText(tower.attacks);
    record->cm_war_gain = record->cm_war_gain_original = ToText(tower.starsWon);
    record->target_sid = ToText(tower.lastTarget);
    return record;
}

/// Between wars every member has a whole tower.
Records<CClanWarMemberData> DescribeTowers(Player& viewer, const Clan& clan) {
    Records<CClanWarMemberData> records;
    if (clan.front.running) {
        for (const Tower& tower : clan.front.towers) records.push_back(DescribeTower(viewer, clan, tower));
    } else {
        for (const Seat& seat : clan.seats) records.push_back(DescribeTower(viewer, clan, {.keeper = seat}));
    }
    return records;
}

/// The lobby makes the clan's button glow on this day of the month.
template <class Payload>
void AddClanDay(Player& player, Payload& reply) {
    World& world = player.GetWorld();
    Clan* clan = ClanOf(player);
    if (!clan || !IsEnlisted(world, *clan)) return;
    // The day is that on which the battles begin, not the sign-up, and is counted in Korean time.
    reply.CLAN_DAY = ToText(TimeManager::KoreanDateTimeFromUnixTimestamp(BattlesBegin(WarStart(world.Now()))).Day);
}

// Stones and war reports reach the mail of a player who never opens the clan window, too.
void CatchUpClan(Player& player) {
    if (ClanOf(player)) RequireClan(player, player.Info().pl_clan);
}

const OnPlayerInfo kClanDayAtSignIn(&AddClanDay<CPlayerInfoInfoResultData>);
const OnServerCheck kClanDayAtCheck(&AddClanDay<CCheckServerDataInfoResultData>);
const OnNewDay kCatchUpClan(&CatchUpClan);

}  // namespace

int64_t WarStart(int64_t time) {
    // Odd days since day 0 are for signing up. On day 101 the war began at that day's midnight, on
    // day 102 it began kSignUpSpan before midnight. Only the time goes in, so all clans share one
    // calendar.
    const bool isSignUpDay = GameDay::DaysBetween(0, time) % 2 == 1;
    return GameDay::Midnight(time) - (isSignUpDay ? 0 : kSignUpSpan);
}

int BarredHero(const World& world) {
    const auto& leaders = world.Tables().GetLeaderList();
    // Numbers the wars and goes round the list: war 17 with 5 leaders bars index 2. Starting from
    // WarStart keeps the choice fixed through a war. The list must not be empty.
    return leaders[WarStart(world.Now()) / kWarSpan % leaders.size()]->hr_code_i();
}

int AttackLimit(const World& world) {
    return AsInt(world.Limits().CLAN_WAR_TRYCOUNT);
}

void AdvanceWar(World& world, Clan& clan) {
    // Runs first, because a war that ends here leaves the clan free to be paired again below.
    FightOn(world, clan);
    if (!clan.front.running && world.Now() >= BattlesBegin(WarStart(world.Now())) && IsEnlisted(world, clan)) {
        Clan& enemy = FindEnemy(world, clan);
        OpenFront(world, clan, enemy);
        // Both fronts must be open before FightOn, which makes attacks from either side.
        OpenFront(world, enemy, clan);
        FightOn(world, clan);
    }
    // A limit of 0 shuts out computer-run members, so this adds towers only for people who joined
    // during the war.
    if (clan.front.running) RaiseTowers(world, clan, 0);
}

void Enlist(Player& officer, Clan& clan) {
    World& world = officer.GetWorld();
    RequireGrade(clan, officer, kStaffGrade);
    // WAIT means that no war is running, sign-up is still open and the clan has not enlisted.
    Require(StateOf(world, clan) == std::string_view("WAIT"), "IDS_ERROR_CLAN_SIGN_UP");
    SendSpoils(officer, clan);
    clan.enlistedFor = WarStart(world.Now());
    ClanChat(world, clan).Announce(officer, "MSG_CLAN_CHAT_ENLISTED");
}

int Strike(Front& front, Tower& target, int stars, int64_t time) {
    // A tower with stars left yields the full strike, even beyond what it has. With 1 star, a
    // strike of 3 counts 3 and leaves 0; the next strike of 3 counts 1.
    const int won = target.stars > 0 ? stars : std::min(stars, kRuinStars);
    target.stars = std::max(0, target.stars - won);
    // The computer's attacks are made up afterwards with earlier times, so an older hit must not
    // replace a newer one.
    target.lastHit = std::max(target.lastHit, time);
    front.score += won;
    return won;
}

void ManTower(const Seat& keeper, Player& viewer) {
    World& world = viewer.GetWorld();
    if (!IsRival(world, keeper.player)) return;
    Player& rival = world.PlayerOf(keeper.player);
    // Stores this war's start and checks the former value in one step, so the team is trained once
    // a war and later viewers meet the same one.
    if (std::exchange(rival.State<Garrison>().warStart, WarStart(world.Now())) == WarStart(world.Now())) return;

    // Defenders fight with a bonus, so that a match in power is more than a match in battle.
    const float ratio = keeper.grade >= kStaffGrade ? 0.9f : world.Dice().Range(0.65f, 0.85f);
    TeamDesign design = MatchFor(viewer, eGameType::Dungeon, ratio);
    // The design is matched for a dungeon, so the full deck and the war's barred hero are set on
    // it afterwards.
    design.m_nHeroes = HeroRules::kDeckSlots;
    design.m_nBarredHero = BarredHero(world);
    TrainRival(rival, eGameType::CLAN_WAR_DEFENSE, design);
}

CClanInfoInfoResultData DescribeWar(Player& viewer, Clan& clan) {
    World& world = viewer.GetWorld();
    CClanInfoInfoResultData reply;
    reply.CLAN_INFO = DescribeClan(world, clan);
    reply.WAR_STATE = StateOf(world, clan);
    reply.WAR_START_DATE = ToText(WarStart(world.Now()));
    reply.WAR_EXCEPT_HERO = ToText(BarredHero(world));
    reply.WAR_MEMBER_ALLY = DescribeTowers(viewer, clan);
    // Without an enemy on record there is nothing more to describe, neither a running war nor a
    // past one.
    if (clan.front.enemy == 0) return reply;

    Clan& enemy = world.State<Clan>(clan.front.enemy);
    reply.ENEMY_CLAN_INFO = DescribeClan(world, enemy);
    if (clan.front.running) {
        reply.WAR_MEMBER_ENEMY = DescribeTowers(viewer, enemy);
    } else {
        // The enemy may be in another war by now, so its stars come from the score that Reckon
        // kept.
        reply.ENEMY_CLAN_INFO->cl_war_star = ToText(clan.front.finalEnemyScore);
    }
    return reply;
}

}  // namespace server
