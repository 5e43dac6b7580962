/*
 * Runs a weekly archery contest that pays a prize for the final rank. Each week has its own score
 * list in the world's state, and a player's Entry remembers the week still to be paid. A
 * submission updates this week's list and sets the entry; once that week is over, the player has
 * to collect with REWARD before submitting again. The reply is read from whichever week applies
 * after the request has been carried out.
 */
#include "data/rules/MiniGameRules.h"
#include "protocol/requests/MiniGameRequests.h"
#include "server/frame/Fields.h"
#include "server/frame/Handler.h"
#include "server/frame/Refusal.h"

namespace server {
namespace {

constexpr int kListedRanks = 50;
// The fair's own archers, so that a lone player has a ladder to climb.
constexpr const char* kRegulars[] = {"Quill",  "Old Yew", "Fletcher", "Nock", "Sparrow",
                                     "Tamsin", "Burr",    "Pip",      "Wisp"};

struct Archer {
    JSON_FIELDS(Text, name, language);
    JSON_FIELDS(int64_t, serial);
    JSON_FIELDS(int, points);
};

/// One week's best scores, the highest first.
struct Contest {
    static constexpr const char* kName = "archery-contest";
    JSON_FIELDS(std::vector<Archer>, archers);
};

/// The week in which a player has scored and not yet been paid, or 0.
struct Entry {
    static constexpr const char* kName = "archery-entry";
    JSON_FIELDS(int64_t, week);
};

// Day 0 was a Thursday, and weeks begin on Monday.
int64_t WeekOf(int64_t time) {
    // Days 0 to 3 give week 0, as (3 + 3) / 7 is 0; day 4, the first Monday, gives (4 + 3) / 7 =
    // 1.
    return ((time + GameDay::kUtcOffset) / GameDay::kSecondsPerDay + 3) / 7;
}

int PrizeOf(int rank) {
    if (rank == 1) return 150;
    if (rank <= 3) return 100;
    return rank <= 10 ? 50 : 20;
}

std::vector<Archer>& ArchersOf(World& world, int64_t week) {
    std::vector<Archer>& archers = world.State<Contest>(week).archers;
    // The regulars join when a week is first looked at, and never twice, since the list is not
    // empty afterwards.
    if (!archers.empty()) return archers;

    int points = 330;
    for (const char* name : kRegulars) {
        // Each regular scores less than the one before, so the list starts out sorted: drops of 20
        // and 30 give 310 and 280.
        points -= world.Dice().Range(15, 35);
        archers.push_back({.name = name, .language = "English", .points = points});
    }
    return archers;
}

/// From 1; one past the last for a player without a score.
int RankOf(const std::vector<Archer>& archers, const Player& player) {
    return static_cast<int>(std::ranges::find(archers, player.Serial(), &Archer::serial) - archers.begin()) + 1;
}

/// The mode of a submission is its shot log: a number and a comma for each shot.
void Submit(Player& player, std::vector<Archer>& archers, const CArrowGameInfo& request) {
    const std::string& log = request.m_strMode;
    // A log of "10,9,10," holds three shots, so the score may reach three bullseyes at most.
    // Without a comma the range below is 1 to 0, which no score fits.
    const int shots = static_cast<int>(std::ranges::count(log, ','));
    Require(shots <= MiniGameRules::kMostShots && log.find_first_not_of("0123456789,") == log.npos);
    const int points = RequireInt(request.m_nPoint, 1, shots * MiniGameRules::kBullseye);

    const int rank = RankOf(archers, player);
    // A new archer goes to the end, which is just where the rank points: with 9 in the list the
    // rank is 10, and archers[9] is the new one.
    if (rank > Count(archers)) archers.push_back({.serial = player.Serial()});
    Archer& own = archers[rank - 1];
    own.name = player.Info().pl_name;
    own.language = NameOf(player.GetWorld().Language());
    own.points = std::max(own.points, points);
    // Stable, so whoever had a score first stays ahead of a later equal. The reference `own` names
    // a place in the list and may be another archer after this.
    std::ranges::stable_sort(archers, std::greater(), &Archer::points);
}

// The archery ranking shows the prize where others show the level.
Records<CRankData> RankList(const std::vector<Archer>& archers) {
    Records<CRankData> rows;
    for (int rank = 1; rank <= std::min(Count(archers), kListedRanks); ++rank) {
        const Archer& archer = archers[rank - 1];
        rows.push_back(MakeShared<CRankData>(CRankData{.rank_id = ToText(rank),
                                                       .mb_sid = ToText(archer.serial),
                                                       .pl_name = archer.name,
                                                       .pl_level = ToText(PrizeOf(rank)),
                                                       .pl_language = archer.language,
                                                       .rank_value = ToText(archer.points)}));
    }
    return rows;
}

CArrowGameInfoResultData ArrowGame(Player& player, const CArrowGameInfo& request) {
    World& world = player.GetWorld();
    const int64_t thisWeek = WeekOf(player.Now());
    int64_t& unpaidWeek = player.State<Entry>().week;
    // Asked afresh each time, because paying and submitting change unpaidWeek.
    const auto isPrizeDue = [&] { return unpaidWeek != 0 && unpaidWeek < thisWeek; };

    CArrowGameInfoResultData reply;
    if (request.m_strMode == "REWARD") {
        Require(isPrizeDue(), "IDS_ERROR_NO_ARCHERY_PRIZE");
        // The rank comes from the finished week, so this has to happen before the entry is
        // cleared.
        player.Goods().Give(eItemType::Cash, PrizeOf(RankOf(ArchersOf(world, unpaidWeek), player)));
        reply.ITEM_RESULT = player.Goods().Result();
        unpaidWeek = 0;
    } else if (request.m_strMode != "GET" && request.m_strMode != "RANK") {
        Require(!isPrizeDue(), "IDS_ERROR_MINIGAME_CLOSED");
        Submit(player, ArchersOf(world, thisWeek), request);
        unpaidWeek = thisWeek;
    }

    // While a prize waits this is the finished week, so that the player sees the final rank; after
    // the payment it is the present one.
    const std::vector<Archer>& archers = ArchersOf(world, isPrizeDue() ? unpaidWeek : thisWeek);
    const int rank = RankOf(archers, player);
    const bool isRanked = rank <= Count(archers);
    reply.ARROW_GAME_DATA = player.NewRecord<CArrowGameInfoData_GameData>();
    reply.ARROW_GAME_DATA->ag_open = isPrizeDue() ? "0" : "1";
    reply.ARROW_GAME_DATA->ag_point = ToText(isRanked ? archers[rank - 1].points : 0);
    reply.ARROW_MY_RANK = isRanked ? ToText(rank) : "-";
    if (request.m_strMode == "RANK") reply.ARROW_RANK_LIST = RankList(archers);
    return reply;
}

const Handler kArrowGame(&ArrowGame);

}  // namespace
}  // namespace server
