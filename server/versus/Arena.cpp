// The main arena and the leaders' arenas: finding an opponent, points and leagues.

#include "server/versus/Arena.h"

#include "data/records/player/CPlayerInfoInfoResultData.h"
#include "data/rules/ArenaRules.h"
#include "data/rules/GameModeRules.h"
#include "data/rules/HeroRules.h"
#include "engine/core/Math.h"
#include "protocol/requests/ArenaRequests.h"
#include "server/frame/Handler.h"
#include "server/frame/Hooks.h"
#include "server/player/Deeds.h"
#include "server/player/Loot.h"
#include "server/rivals/Opponent.h"
#include "server/rivals/RivalTeam.h"
#include "server/rivals/Rivals.h"
#include "server/story/Battle.h"
#include "server/story/Decks.h"
#include "server/versus/ArenaChests.h"
#include "server/versus/VersusDeck.h"

namespace server {
namespace {

constexpr int kPointsForFullDeck = 30;
constexpr int kPointsForShortDeck = 20;
// How many of the rivals closest in level FieldRival draws from.
constexpr int kRivalsNearLevel = 6;
constexpr int kRivalPointSpread = 40;
constexpr int kPeopleRemembered = 30;
/// A person is a fair opponent while neither deck has more than this many times the other's power.
constexpr float kFairRatio = 1.3f;

// The standings are kept per arena, but lastOpponent is one for all: somebody just met in the main
// arena is also passed over in a leader's.
struct ArenaRecord {
    static constexpr const char* kName = "arena";
    Records<CArenaPointInfo> standings;
    int64_t lastOpponent = 0;
    JSON_MEMBERS(standings, lastOpponent);
};

/// The people who fought in one arena most recently, the latest first.
struct ArenaVisitors {
    static constexpr const char* kName = "arena visitors";
    std::vector<int64_t> serials;
    JSON_MEMBERS(serials);
};

// The cast accepts any number, so the arena is checked afterwards: only the main arena and the
// hero team modes pass.
eGameType RequireArena(const Text& field) {
    const eGameType arena{RequireInt(field)};
    Require(arena == eGameType::MainPVP || GameModeRules::IsHeroTeamMode(arena));
    return arena;
}

// The arena's number is the key of the world's state, which gives each arena its own list.
std::vector<int64_t>& VisitorsOf(World& world, eGameType arena) {
    return world.State<ArenaVisitors>(static_cast<int>(arena)).serials;
}

void NoteVisit(Player& player, eGameType arena) {
    std::vector<int64_t>& visitors = VisitorsOf(player.GetWorld(), arena);
    // The old entry goes first, so that a returning player moves to the front instead of being
    // listed twice.
    std::erase(visitors, player.Serial());
    visitors.insert(visitors.begin(), player.Serial());
    // The minimum keeps a short list from being padded with zero serials: 12 entries stay 12, and
    // 31 become 30.
    visitors.resize(std::min(Count(visitors), kPeopleRemembered));
}

// Never twice running, or two people alone on a server would meet nobody else.
Player* FindPerson(Player& player, eGameType arena) {
    World& world = player.GetWorld();
    const int league = AsInt(ArenaStanding(player, arena).ap_league);
    const auto power = static_cast<float>(TeamPower(player, arena));
    // The list runs from the latest visit, so the first person who fits is also the one who was
    // here most recently.
    for (const int64_t serial : VisitorsOf(world, arena)) {
        if (serial == player.Serial() || serial == player.State<ArenaRecord>().lastOpponent) continue;
        Player& other = world.PlayerOf(serial);
        // Neighbouring leagues may meet: a player in league 3 can face leagues 2 to 4.
        if (std::abs(AsInt(ArenaStanding(other, arena).ap_league) - league) > 1) continue;
        const auto theirs = static_cast<float>(TeamPower(other, arena));
        // Tested both ways, so that neither side is overmatched: a deck of power 1000 meets decks
        // from about 770 to 1300. When nobody fits, StartArena turns to FieldRival.
        if (theirs <= power * kFairRatio && power <= theirs * kFairRatio) return &other;
    }
    return nullptr;
}

// Rivals grow with the player, so no training would get past stronger ones: even the top league stays a little weaker.
Player& FieldRival(Player& player, eGameType arena) {
    World& world = player.GetWorld();
    std::vector<int64_t> nearest = Regulars(world);
    std::erase(nearest, player.State<ArenaRecord>().lastOpponent);
    // Sorted by distance in level, above or below; the stable sort keeps rivals at equal distance
    // in their former order.
    std::ranges::stable_sort(nearest, {},
                             [&](int64_t serial) { return std::abs(world.PlayerOf(serial).Level() - player.Level()); });
    // At least six rivals must be left at this point, since resize would fill up a shorter list
    // with zeros, which are no rivals' serials.
    nearest.resize(kRivalsNearLevel);
    Player& rival = world.PlayerOf(world.PickFrom(nearest));

    const CArenaPointInfo& standing = ArenaStanding(player, arena);
    // The rival's share of the player's strength: 0.57 to 0.72 in league 1, and 0.75 to 0.90 in
    // league 10.
    const float ratio = 0.55f + 0.02f * static_cast<float>(AsInt(standing.ap_league)) + world.Dice().Range(0.0f, 0.15f);
    TrainRival(rival, arena, MatchFor(player, arena, ratio));
    const int lead = world.Dice().Range(-kRivalPointSpread, kRivalPointSpread + 1);
    // The absolute value keeps the points from going negative: 10 points with a lead of -40 show
    // as 30.
    ArenaStanding(rival, arena).ap_point = ToText(std::abs(AsInt(standing.ap_point) + lead));
    return rival;
}

template <class Reply>
void Report(const CArenaPointInfo& standing, Reply& reply) {
    reply.ap_gametype = standing.ap_arena;
    reply.ap_point = standing.ap_point;
    reply.ap_league = standing.ap_league;
}

CStartArenaInfoResultData StartArena(Player& player, const CStartArenaInfo& request) {
    const eGameType arena = RequireArena(request.m_nArenaType);
    const CArenaPointInfo& standing = ArenaStanding(player, arena);
    // StartBattle comes first because it returns the deck that the two checks below need.
    const auto deck = StartBattle(player, {.type = arena}, request.m_strHeroList, request.m_nCP);
    RequireFitDeck(player, deck, arena);
    if (AsInt(standing.ap_league) >= ArenaRules::kFullDeckLeague) RequireFullDeck(player, deck);

    Player* person = FindPerson(player, arena);
    Player& opponent = person ? *person : FieldRival(player, arena);
    // The serial is stored twice for two uses: FinishArena compares the battle's target with the
    // result, and the next search skips lastOpponent. It can be written only after the search,
    // which still needs the previous one.
    player.State<Battle>().target = player.State<ArenaRecord>().lastOpponent = opponent.Serial();
    NoteVisit(player, arena);

    auto reply = IntroduceOpponent<CStartArenaInfoResultData>(opponent, arena);
    reply.ap_point_opponent = ArenaStanding(opponent, arena).ap_point;
    Report(standing, reply);
    return reply;
}

// Lifts the league by one step at most per call, and never lowers it. In the top league the points
// go on growing while the league stays.
void Score(Player& player, CArenaPointInfo& standing, int points) {
    Increase(standing.ap_point, points);
    const int league = AsInt(standing.ap_league);
    const bool isTopLeague = league >= AsInt(player.GetWorld().Limits().MAX_LEAGUE);
    if (!isTopLeague && AsInt(standing.ap_point) >= ArenaRules::PointLimit(league)) Increase(standing.ap_league);
}

CArenaResultInfoResultData FinishArena(Player& player, const CArenaResultInfo& request) {
    const eGameType arena = RequireArena(request.m_nArenaType);
    const Battle battle = FinishBattle(player, arena);
    // The result must name the opponent that StartArena chose.
    Require(RequireLong(request.m_nTargetSID) == battle.target);
    // Everything but FAIL counts as a victory at first; the next line then refuses any word other
    // than FULL or NONE.
    const bool won = request.m_strMode != "FAIL";
    Require(!won || request.m_strMode == "FULL" || request.m_strMode == "NONE");
    // Counted from the heroes stored with the battle, so the request's FULL or NONE has no say in
    // the points.
    const int forVictory = Count(battle.heroes) == HeroRules::kDeckSlots ? kPointsForFullDeck : kPointsForShortDeck;

    CArenaResultInfoResultData reply;
    CArenaPointInfo& standing = ArenaStanding(player, arena);
    // A defeat costs nothing: the client would go on showing the old points.
    const int points = won ? forVictory : 0;
    Score(player, standing, points);
    reply.ap_point_add = ToText(points);
    Report(standing, reply);
    CountDeed(player, arena == eGameType::MainPVP ? Deed::FightArena : Deed::FightLeaderArena);
    if (won) {
        // Read after Score, so a promotion won by this very battle already improves the chest.
        const int league = AsInt(standing.ap_league);
        // The weights add up to 100: grade 1 comes half the time, grade 5 twice in a hundred. The
        // draw counts from 0 and grades from 1. If every slot is taken, AwardChest returns null
        // and the victory brings points but no chest.
        const int grade = 1 + DrawByWeight(player.GetWorld(), {50, 28, 14, 6, 2});
        reply.ARENA_REWARD_INFO = AwardChest(player, arena, league, grade);
        CountDeed(player, Deed::WinArena);
        CountDeed(player, Deed::ReachLeague, league);
    }
    // Gathered last, after every deed of this battle has been counted.
    reply.QUEST_INFO = player.ChangedQuests();
    return reply;
}

void DescribeStandings(Player& player, CPlayerInfoInfoResultData& state) {
    state.ARENA_POINT_INFO = player.State<ArenaRecord>().standings;
}

const Handler kStartArena(&StartArena);
const Handler kArenaResult(&FinishArena);
const OnPlayerInfo kDescribeStandings(&DescribeStandings);

}  // namespace

// Adds a standing in league 1 on first use. The reference points to the record itself, not into
// the list, so it stays valid when standings for other arenas are added.
CArenaPointInfo& ArenaStanding(Player& player, eGameType arena) {
    Records<CArenaPointInfo>& standings = player.State<ArenaRecord>().standings;
    if (const auto known = FindBy(standings, &CArenaPointInfo::ap_arena, static_cast<int>(arena))) return *known;
    return *standings.emplace_back(
        MakeShared<CArenaPointInfo>(CArenaPointInfo{.ap_arena = ToText(arena), .ap_league = "1"}));
}

}  // namespace server
