/*
 * Runs the two leagues in which a player fights for rank: the colosseum and the minor league. A
 * Visit answers the data requests: it pays rewards, sells fights and draws the opponents, which
 * are stored in the player's Standing. StartFight accepts only a target from that stored list, and
 * only after the day's reward has been taken. It notes the target in the battle, from which
 * FinishFight reads it to move the seats on the Ladder. Every access to a Standing goes through
 * StandingOf, which starts a new day when one is due.
 */
#include "server/versus/Colosseum.h"

#include "data/rules/ColosseumRules.h"
#include "engine/core/Math.h"
#include "protocol/requests/ArenaRequests.h"
#include "server/frame/Handler.h"
#include "server/rivals/Opponent.h"
#include "server/rivals/RivalTeam.h"
#include "server/rivals/Rivals.h"
#include "server/story/Battle.h"
#include "server/story/Decks.h"
#include "server/story/StageRun.h"
#include "server/versus/Ladder.h"
#include "server/versus/VersusDeck.h"

namespace server {
namespace {

using DataReply = CColosseumDataInfoResultData;

constexpr int kTopRanksShown = 20;
/// Opponents are drawn from this many of the nearest seats.
constexpr int kSeatsInReach = 6;
// Turns the points of the daily reward into its coins. The best-rank reward pays points alone.
constexpr int kCoinsPerPoint = 100;
constexpr int kVictoryCoinsPerLevel = 200;
constexpr int kVictoryMoonstones = 3;

/// A player's affairs in one league.
struct Standing {
    // The points are a balance to spend and carry over from day to day.
    JSON_FIELDS(int64_t, day, points);
    JSON_FIELDS(int, fightsLeft, fightsBought);
    JSON_FIELDS(bool, rewardTaken);
    /// The best-rank reward has been paid down to this rank.
    int paidRank = ColosseumRules::kEntryRank;
    // Serials rather than ranks, so the offer names the same players even when they change seats.
    // An empty list means that a new one is to be drawn.
    std::vector<int64_t> opponents;
    JSON_MEMBERS(paidRank, opponents);
};

struct Standings {
    static constexpr const char* kName = "colosseum";
    JSON_FIELDS(Standing, colosseum, minorLeague);
};

eGameType RequireLeague(const Text& field) {
    const eGameType league{RequireInt(field)};
    // The number comes from the client and could name any game mode, so it is checked before it
    // selects a standing or a ladder.
    Require(league == eGameType::ColosseumPVP || league == eGameType::MinorPVP);
    return league;
}

Standing& StandingOf(Player& player, eGameType league) {
    Standings& both = player.State<Standings>();
    Standing& standing = league == eGameType::MinorPVP ? both.minorLeague : both.colosseum;
    // The first use in a new day rebuilds the standing. Points and paidRank are carried over,
    // while fights left unused lapse, the price of extra fights starts again and the reward can be
    // taken once more.
    if (const int64_t today = player.GetWorld().Midnight(); standing.day < today) {
        standing = {.day = today,
                    .points = standing.points,
                    .fightsLeft = ColosseumRules::kFightsPerDay,
                    .paidRank = standing.paidRank,
                    .opponents = {}};
    }
    return standing;
}

// The table must rise by rank, since the first row that reaches the rank decides. Rank 3 gets 800,
// rank 57 gets 400 and rank 1001 gets 150.
int DailyPoints(int rank) {
    constexpr std::pair<int, int> kPointsUpToRank[] = {{1, 1000}, {3, 800}, {10, 600}, {100, 400}, {1000, 250}};
    for (const auto& [lastRank, points] : kPointsUpToRank) {
        if (rank <= lastRank) return points;
    }
    return 150;
}

/// One `colosseumdata` request.
class Visit {
public:
    // Looking up the rank gives a newcomer a seat, so the player has a place on the ladder before
    // anything is answered. No act moves a seat, so the rank holds for the whole visit.
    Visit(Player& player, eGameType league)
        : m_Player(player),
          m_World(player.GetWorld()),
          m_League(league),
          m_Standing(StandingOf(player, league)),
          m_Ladder(m_World, league),
          m_nRank(m_Ladder.RankOf(player.Serial())) {}

    DataReply Answer(const Text& act) {
        if (act == "REWARD") {
            PayDailyReward();
        } else if (act == "REWARD_MAXRANK") {
            PayBestRankReward();
        } else if (act == "ADD_COUNT") {
            // The price depends on how many fights were bought before this one, so the first of
            // the day is priced for 0.
            m_Player.Goods().Charge(eItemType::Cash, ColosseumRules::ExtraFightPrice(m_Standing.fightsBought++));
            ++m_Standing.fightsLeft;
        } else if (act == "REFRESH") {
            m_Player.Goods().Charge(eItemType::Cash, ColosseumRules::kRefreshPrice);
            // Emptying the list is enough: Opponents, called below for this same act, draws a new
            // one.
            m_Standing.opponents.clear();
        } else {
            Require(act == "GET" || act == "TOP_RANK");
        }
        m_Reply.RESULT = "OK";
        m_Reply.COLOSSEUM_DATA = MakeShared<CColosseumDataInfoResultData_Data>();
        // The standing is described after the act, so that it shows what the act has changed.
        m_Reply.COLOSSEUM_DATA->MY_RANK = DescribeStanding();
        m_Reply.COLOSSEUM_DATA->RANK_LIST = act == "TOP_RANK" ? TopRanks() : Opponents();
        m_Reply.ITEM_RESULT = m_Player.Goods().Result();
        return m_Reply;
    }

private:
    void PayPoints(int points) {
        m_Standing.points += points;
        m_Reply.REWARD_POINT = ToText(points);
        m_Reply.REWARD_RANK = ToText(m_nRank);
    }

    void PayDailyReward() {
        // The flag is set and tested in one step. StartFight insists on it, so the reward is
        // settled by the rank held before the day's fights.
        Require(!std::exchange(m_Standing.rewardTaken, true), Errors::kAlreadyReceived);
        PayPoints(DailyPoints(m_nRank));
        // At rank 57 this is 400 * 100 = 40000 coins.
        const int coins = DailyPoints(m_nRank) * kCoinsPerPoint;
        m_Player.Goods().Give(eItemType::Coin, coins);
        m_Reply.REWARD_COIN = ToText(coins);
    }

    void PayBestRankReward() {
        // A smaller number is a better rank, so only a climb past the last paid rank earns
        // anything.
        Require(m_nRank < m_Standing.paidRank, Errors::kNotEarned);
        // The old paid rank goes into the sum and the present one takes its place. A climb from
        // 500 to 300 is paid once: after falling back, the player must get past 300 to earn more.
        PayPoints(ColosseumRules::BestRankPoints(std::exchange(m_Standing.paidRank, m_nRank), m_nRank));
    }

    Shared<CColosseumDataInfoResultData_MyRank> DescribeStanding() const {
        const auto mine = MakeShared<CColosseumDataInfoResultData_MyRank>();
        mine->mb_sid = ToText(m_Player.Serial());
        mine->cs_rank = ToText(m_nRank);
        mine->cs_cnt = ToText(m_Standing.fightsLeft);
        mine->cs_date = ToText(m_Standing.day);
        mine->cs_point = ToText(m_Standing.points);
        mine->is_recv = m_Standing.rewardTaken ? "1" : "0";
        mine->cs_cnt_buy = ToText(m_Standing.fightsBought);
        // This is the best rank already paid for. It stays behind the rank reached until that
        // reward is taken.
        mine->cs_max_rank = ToText(m_Standing.paidRank);
        return mine;
    }

    // The rows keep the order of the ladder, best rank first, whatever the order in which
    // opponents were drawn.
    Records<CRankData> RowsWhere(const std::function<bool(const Ladder::Seat&)>& isListed) const {
        Records<CRankData> rows;
        for (const auto& seat : m_Ladder.Seats()) {
            if (isListed(*seat))
                rows.push_back(RankRow(m_World.PlayerOf(seat->holder), seat->rank, DailyPoints(seat->rank)));
        }
        return rows;
    }

    Records<CRankData> TopRanks() const {
        // The player's own row is added even when it lies far below the top.
        return RowsWhere([this](const auto& seat) { return seat.rank <= kTopRanksShown || seat.rank == m_nRank; });
    }

    Records<CRankData> Opponents() {
        std::vector<int64_t>& offered = m_Standing.opponents;
        // The drawn list is kept until a victory, a paid refresh or a new day, so asking again
        // does not change the offer.
        if (offered.empty()) {
            offered = HoldersInReach();
            while (Count(offered) > ColosseumRules::kOpponentsOffered) std::erase(offered, m_World.PickFrom(offered));
        }
        return RowsWhere([&](const auto& seat) { return std::ranges::count(offered, seat.holder) > 0; });
    }

    // The nearest seats above; near the top, those just below make up the number.
    std::vector<int64_t> HoldersInReach() const {
        // This is a copy of the list, so the sort leaves the ladder's own order alone.
        Records<Ladder::Seat> seats = m_Ladder.Seats();
        std::ranges::stable_sort(seats, {}, [this](const auto& seat) {
            // Better seats sort before worse ones, and nearer before farther. At rank 3 the order
            // is 3, 2, 1, 4, 5 and so on.
            return std::pair(seat->rank > m_nRank, std::abs(seat->rank - m_nRank));
        });
        std::vector<int64_t> holders;
        for (const auto& seat : seats) {
            // Seats above are gathered up to kSeatsInReach, which leaves some choice for the draw.
            // Seats below are taken only while there are fewer than the number to be offered.
            if (Count(holders) >= (seat->rank < m_nRank ? kSeatsInReach : ColosseumRules::kOpponentsOffered)) break;
            if (seat->rank != m_nRank && CanDefend(seat->holder)) holders.push_back(seat->holder);
        }
        return holders;
    }

    bool CanDefend(int64_t holder) const {
        // A rival needs no deck yet, because StartFight trains it before the fight. A person must
        // have heroes in the deck for this league.
        return IsRival(m_World, holder) || !HeroesOfDeck(m_World.PlayerOf(holder), m_League).empty();
    }

    Player& m_Player;
    World& m_World;
    eGameType m_League;
    Standing& m_Standing;
    Ladder m_Ladder;
    int m_nRank;
    DataReply m_Reply;
};

DataReply AnswerVisit(Player& player, const CColosseumDataInfo& request) {
    return Visit(player, RequireLeague(request.m_strMode)).Answer(request.m_strAct);
}

// A rival's strength follows the player's, with an edge for each level between them.
float RivalRatio(Player& player, Player& rival) {
    // Ten levels above the player give 0.95 + 0.15 = 1.10. From 20 levels below, the ratio stays
    // at its floor of 0.65.
    return std::clamp(0.95f + 0.015f * static_cast<float>(rival.Level() - player.Level()), 0.65f, 1.5f);
}

CStartColosseumInfoResultData StartFight(Player& player, const CStartColosseumInfo& request) {
    const eGameType league = RequireLeague(request.m_strMode);
    const int64_t target = RequireLong(request.m_nTargetSID);
    Standing& standing = StandingOf(player, league);
    Require(standing.rewardTaken, "IDS_ERROR_REWARD_FIRST");
    // The fight is used up at the start, and FinishFight gives none back after a defeat.
    Require(standing.fightsLeft-- > 0, "IDS_ERROR_NO_FIGHTS_LEFT");
    Require(std::ranges::count(standing.opponents, target) > 0);
    const auto deck = StartBattle(player, {.type = league, .target = target}, request.m_strHeroList, request.m_nCP);
    RequireFitDeck(player, deck, league);
    RequireFullDeck(player, deck);

    Player& opponent = player.GetWorld().PlayerOf(target);
    if (IsRival(player.GetWorld(), target)) {
        // Training has to come before the check for an empty deck and before the introduction,
        // since both look at the rival's heroes.
        TrainRival(opponent, league, MatchFor(player, league, RivalRatio(player, opponent)));
    }
    Require(!HeroesOfDeck(opponent, league).empty(), "IDS_ERROR_OPPONENT_AWAY");
    auto reply = IntroduceOpponent<CStartColosseumInfoResultData>(opponent, league);
    reply.RESULT = "OK";
    return reply;
}

Records<CAddItem> PaySpoils(Player& player) {
    constexpr int kFirstEnchantStone = 11001;
    // The coins grow with the player's level: level 30 brings 200 * 30 = 6000.
    const Bundle spoils[] = {{eItemType::Coin, int64_t{kVictoryCoinsPerLevel} * player.Level()},
                             {kFirstEnchantStone + player.GetWorld().Dice().Range(0, 2)},
                             {eItemType::Cash, kVictoryMoonstones}};
    Records<CAddItem> doors;
    for (const Bundle& bundle : spoils) doors.push_back(Award(player, bundle.m_Code, bundle.m_nCount));
    return doors;
}

CColosseumResultInfoResultData FinishFight(Player& player, const CColosseumResultInfo& request) {
    const eGameType league = RequireLeague(request.m_nTargetServer);
    // The opponent is taken from the battle that StartFight set up. The request tells only the
    // league and the outcome.
    const Battle battle = FinishBattle(player, league);
    Ladder ladder(player.GetWorld(), league);
    CColosseumResultInfoResultData reply{.RESULT = "OK"};
    if (request.m_strMode != "FAIL") {
        Require(request.m_strMode == "VICTORY");
        ladder.RecordVictory(player.Serial(), battle.target);
        // The seats may have changed hands, so the next visit draws opponents around the new rank.
        // After a defeat the old offer stands.
        StandingOf(player, league).opponents.clear();
        reply.ADD_ITEM_LIST = PaySpoils(player);
    }
    reply.ITEM_RESULT = player.Goods().Result();
    // The rank is read after RecordVictory, so it already includes the climb.
    reply.MY_RANK = ToText(ladder.RankOf(player.Serial()));
    return reply;
}

const Handler kColosseumData(&AnswerVisit);
const Handler kStartColosseum(&StartFight);
const Handler kColosseumResult(&FinishFight);

}  // namespace

// The reference leads to the stored balance, so what the caller changes is kept. A new day is
// started first if one is due.
int64_t& ColosseumPoints(Player& player, eGameType league) {
    return StandingOf(player, league).points;
}

}  // namespace server
