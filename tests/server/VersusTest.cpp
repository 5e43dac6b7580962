/*
 * Tests the modes in which players compete: the arena with its chests, the ranked colosseum and
 * the boss war. The rules' formulas are checked on their own first; the rest goes through client
 * requests against a running server. A fight is again a start followed by a result, and the result
 * must name what the start handed out: the opponent in the arena, the run's id in the boss war.
 * The clock is moved by hand to ripen chests and to pass midnight, when daily counts begin anew
 * and the boss changes.
 */
#include "data/GameDay.h"
#include "data/rules/ArenaRules.h"
#include "data/rules/BossWarRules.h"
#include "data/rules/ColosseumRules.h"
#include "engine/core/Math.h"
#include "engine/crypto/AES256Cipher.h"
#include "protocol/requests/ArenaRequests.h"
#include "protocol/requests/BossWarRequests.h"
#include "tests/support/server/ServerTest.h"

using namespace server;

namespace {

using Fields = TestClient::Fields;

// The arena and the two colosseum leagues share one range of numbers, but each request takes only
// its own: starting an arena fight with kColosseum is refused.
constexpr int kArena = 2;
constexpr int kColosseum = 4;
constexpr int kMinorLeague = 5;
constexpr int kHades = 20000;
constexpr int kPoseidon = 20001;

TEST(VersusRules, GiveHandWorkedFigures) {
    EXPECT_EQ(ArenaRules::ChestCoins(5, 3), 7200);
    EXPECT_EQ(ArenaRules::ChestMoonstones(5, 3), 10);
    EXPECT_EQ(ArenaRules::ChestMoonstones(1, 3), 3);
    // Each begun 300 seconds costs one moonstone, with a minimum of one: 300 seconds still cost 1,
    // and 301 cost 2.
    for (const auto& [seconds, price] : {std::pair{0, 1}, {300, 1}, {301, 2}})
        EXPECT_EQ(ArenaRules::OpenNowPrice(seconds), price);
    EXPECT_EQ(ColosseumRules::ExtraFightPrice(2), 750);
    // The first term is the climb in places, 1200 less 90.
    EXPECT_EQ(ColosseumRules::BestRankPoints(1200, 90), 1110 + 9100 + 1000);
    // The large figures do not fit in 32 bits. A jump from 9 to 10 is allowed; whoever already
    // stands at 10 has nowhere to jump.
    EXPECT_TRUE(BossWarRules::CanJump(9, 3'000'000'000, 10, 5'000'000'000));
    EXPECT_FALSE(BossWarRules::CanJump(10, 0, 10, 5));
}

// The account's first eleven heroes are leaders.
struct VersusTest : ServerTest {
    VersusTest() : ServerTest("champion") {}

    // Takes the client as an argument because some tests sign in a second player, whose deck must
    // hold that player's own heroes. The count must not exceed the heroes owned, as the list is
    // indexed directly.
    std::string DeckOf(const TestClient& client, int count = 6) {
        const auto heroes = m_Server.StateOf(client.Serial()).HERO_INFO;
        std::vector<std::string> serials;
        for (int index = 0; index < count; ++index) serials.push_back(heroes[index]->hr_sid);
        return fmt::to_string(fmt::join(serials, ","));
    }
};

struct ArenaTest : VersusTest {
    Fields Start(const TestClient& client, int arena = kArena, int heroes = 6) {
        return {{"m_nArenaType", arena}, {"m_strHeroList", DeckOf(client, heroes)}, {"m_nCP", 1}};
    }
    static Fields Result(const Text& opponent, const char* outcome) {
        return {{"m_nArenaType", kArena}, {"m_nTargetSID", opponent}, {"m_strMode", outcome}};
    }
    // An empty mode relies on the clock; "KEY" shortens the wait and "CASH" pays to end it.
    static Fields Chest(int slot, const char* mode = "") {
        return {{"m_nGameType", kArena}, {"m_nSlot", slot}, {"m_strMode", mode}};
    }
    // The inner start runs first and its reply names the opponent, which the result has to repeat.
    CArenaResultInfoResultData Fight(const char* outcome) {
        return m_Client.Ok<CArenaResultInfo>(Result(m_Client.Ok<CStartArenaInfo>(Start(m_Client)).mb_sid, outcome));
    }
};

TEST_F(ArenaTest, VictoriesPromoteAndFillTheSlotsAndDefeatsCostNothing) {
    // The account begins with chests in three slots. The first victory fills the fourth, and the
    // second finds no slot free and brings no chest.
    const auto promoted = Fight("FULL");
    EXPECT_EQ(promoted.ap_league, "7");
    EXPECT_EQ(promoted.ARENA_REWARD_INFO->ar_slot, "4");
    EXPECT_FALSE(Fight("FULL").ARENA_REWARD_INFO);
    EXPECT_EQ(Fight("FAIL").ap_point, "1850");
}

TEST_F(ArenaTest, RefusesUnfitDecksAndResultsWithoutAStart) {
    EXPECT_EQ(m_Client.Error<CArenaResultInfo>(Result("1", "FULL")), "IDS_ERROR_NO_BATTLE");
    EXPECT_EQ(m_Client.Error<CStartArenaInfo>(Start(m_Client, kArena, 5)), "IDS_ERROR_DECK_NOT_FULL");
    EXPECT_EQ(m_Client.Error<CStartArenaInfo>(Start(m_Client, 1000)), "IDS_ERROR_HERO_BARRED");
    EXPECT_EQ(m_Client.Error<CStartArenaInfo>(Start(m_Client, kColosseum)), Errors::kInvalidData);

    const Text opponent = m_Client.Ok<CStartArenaInfo>(Start(m_Client)).mb_sid;
    // A result against the wrong opponent leaves the battle open, so the right one is still
    // accepted; that one closes it.
    EXPECT_EQ(m_Client.Error<CArenaResultInfo>(Result("99999", "FULL")), Errors::kInvalidData);
    EXPECT_EQ(m_Client.Error<CArenaResultInfo>(Result(opponent, "FULL")), "");
    EXPECT_EQ(m_Client.Error<CArenaResultInfo>(Result(opponent, "FULL")), "IDS_ERROR_NO_BATTLE");
}

TEST_F(ArenaTest, PeopleOfLikeStrengthMeetButNotTwiceRunning) {
    Fight("FULL");
    // A second account made from the same preset, and so of like strength to the first.
    TestClient other = SignIn("champion");
    const auto start = other.Ok<CStartArenaInfo>(Start(other));
    EXPECT_EQ(start.mb_sid, ToText(m_Client.Serial()));
    EXPECT_EQ(Count(start.HERO_INFO), 6);
    // The opponent's profile is sent without the real balance.
    EXPECT_EQ(start.PLAYER_INFO_OPPONENT->pl_cash, "0");
    EXPECT_NE(other.Ok<CStartArenaInfo>(Start(other)).mb_sid, start.mb_sid);
}

TEST_F(ArenaTest, ChestsOpenOneAtATimeByClockKeyOrMoonstones) {
    EXPECT_EQ(m_Client.Error<CReceiveArenaBonusInfo>(Chest(1)), "IDS_ERROR_CHEST_CLOSED");
    // Starts the clock of chest 2, and while it runs no other chest can be started.
    EXPECT_TRUE(m_Client.Ok<COpenArenaBoxInfo>(Chest(2)).REWARD_BOX->IS_OPNING());
    EXPECT_EQ(m_Client.Error<COpenArenaBoxInfo>(Chest(1)), "IDS_ERROR_CHEST_BUSY");

    // Three hours, less one for the key.
    SetBalance(ArenaRules::kChestKey, 1);
    EXPECT_EQ(m_Client.Ok<CReceiveArenaBonusInfo>(Chest(2, "KEY")).COMPLETE_OPEN, "NO");
    EXPECT_EQ(m_Client.Error<CReceiveArenaBonusInfo>(Chest(2, "KEY")), Errors::kNotEnoughItems);
    // One second before the two remaining hours are up the chest is still closed, and with that
    // second it opens.
    m_Server.Advance(2 * GameDay::kSecondsPerHour - 1);
    EXPECT_EQ(m_Client.Error<CReceiveArenaBonusInfo>(Chest(2)), "IDS_ERROR_CHEST_CLOSED");
    m_Server.Advance(1);
    const auto opened = m_Client.Ok<CReceiveArenaBonusInfo>(Chest(2));
    EXPECT_EQ(opened.ITEM_RESULT->CoinAdd, "8000");
    EXPECT_EQ(Count(opened.NEW_HERO_LIST), 1);
    // League "0" marks the slot as empty, which is why claiming it again finds no chest.
    EXPECT_EQ(opened.REWARD_BOX->ar_league, "0");
    EXPECT_EQ(m_Client.Error<CReceiveArenaBonusInfo>(Chest(2)), "IDS_ERROR_NO_CHEST");

    // Twelve hours cost 144, and the chest holds 48.
    EXPECT_EQ(m_Client.Ok<CReceiveArenaBonusInfo>(Chest(3, "CASH")).ITEM_RESULT->CashAdd, "-96");
}

struct ColosseumTest : VersusTest {
    static Fields Act(const char* act, int league = kColosseum) { return {{"m_strAct", act}, {"m_strMode", league}}; }
    // Here m_strMode holds the outcome and the league moves to m_nTargetServer, unlike in Act.
    static Fields Result(const char* outcome) { return {{"m_nTargetServer", kColosseum}, {"m_strMode", outcome}}; }
    static Records<CRankData> Offer(TestClient& client, int league = kColosseum) {
        return client.Ok<CColosseumDataInfo>(Act("GET", league)).COLOSSEUM_DATA->RANK_LIST;
    }
    // An empty string means that the fight has begun: it has used up one of the day's fights and
    // waits for a result.
    std::string Challenge(TestClient& client, const Text& target, int league = kColosseum) {
        return client.Error<CStartColosseumInfo>(
            {{"m_nTargetSID", target}, {"m_strMode", league}, {"m_strHeroList", DeckOf(client)}, {"m_nCP", 1}});
    }
};

TEST_F(ColosseumTest, FightsAreLimitedToTheDaysCountAndToTheOpponentsOffered) {
    const Text target = Offer(m_Client).at(0)->mb_sid;
    // The day's reward has to be collected before the first fight.
    EXPECT_EQ(Challenge(m_Client, target), "IDS_ERROR_REWARD_FIRST");
    m_Client.Ok<CColosseumDataInfo>(Act("REWARD"));
    EXPECT_EQ(m_Client.Error<CColosseumDataInfo>(Act("REWARD")), Errors::kAlreadyReceived);
    EXPECT_EQ(m_Client.Error<CColosseumResultInfo>(Result("VICTORY")), "IDS_ERROR_NO_BATTLE");
    EXPECT_EQ(Challenge(m_Client, ToText(m_Client.Serial())), Errors::kInvalidData);
    // No results are sent in between, so it is the start that uses up a fight.
    for (int fight = 0; fight < 5; ++fight) EXPECT_EQ(Challenge(m_Client, target), "");
    EXPECT_EQ(Challenge(m_Client, target), "IDS_ERROR_NO_FIGHTS_LEFT");
    // Each further fight bought on a day costs 250 more than the last; the third would be the 750
    // worked out above.
    for (const char* paid : {"-250", "-500"}) {
        EXPECT_EQ(m_Client.Ok<CColosseumDataInfo>(Act("ADD_COUNT")).ITEM_RESULT->CashAdd, paid);
    }
    EXPECT_EQ(Challenge(m_Client, target), "");

    // The next day brings back five fights and forgets the purchases, so their price starts over
    // as well.
    m_Server.Advance(GameDay::kSecondsPerDay);
    const auto mine = m_Client.Ok<CColosseumDataInfo>(Act("REWARD")).COLOSSEUM_DATA->MY_RANK;
    EXPECT_EQ(mine->cs_cnt, "5");
    EXPECT_EQ(mine->cs_cnt_buy, "0");
    EXPECT_EQ(mine->cs_point, "300");

    // The other league has a reward of its own to collect first; without this line the challenge
    // would fail for that reason and not for the heroes.
    m_Client.Ok<CColosseumDataInfo>(Act("REWARD", kMinorLeague));
    EXPECT_EQ(Challenge(m_Client, Offer(m_Client, kMinorLeague).at(0)->mb_sid, kMinorLeague), "IDS_ERROR_HERO_BARRED");
}

TEST_F(ColosseumTest, AVictorySwapsRanksWithARivalOrAPerson) {
    const auto nearest = m_Client.Ok<CColosseumDataInfo>(Act("REWARD")).COLOSSEUM_DATA->RANK_LIST.back();
    Challenge(m_Client, nearest->mb_sid);
    EXPECT_EQ(m_Client.Ok<CColosseumResultInfo>(Result("VICTORY")).MY_RANK, nearest->rank_id);
    // The points are 10,000 less the best rank reached, so rank 9,000 would give 1,000. They are
    // paid once for each improvement, hence the refusal that follows.
    EXPECT_EQ(AsInt(m_Client.Ok<CColosseumDataInfo>(Act("REWARD_MAXRANK")).REWARD_POINT),
              10'000 - AsInt(nearest->rank_id));
    EXPECT_EQ(m_Client.Error<CColosseumDataInfo>(Act("REWARD_MAXRANK")), Errors::kNotEarned);

    TestClient other = SignIn("veteran");
    other.Ok<CColosseumDataInfo>(Act("REWARD"));
    const Text first = ToText(m_Client.Serial());
    // Opponents are offered in changing lists, so the list is refreshed until the first player is
    // on it, 20 times at most. The challenge that succeeds ends the loop and leaves the battle
    // open for the result below.
    for (int tries = 0; tries < 20 && !Challenge(other, first).empty(); ++tries)
        other.Ok<CColosseumDataInfo>(Act("REFRESH"));
    EXPECT_EQ(other.Ok<CColosseumResultInfo>(Result("VICTORY")).MY_RANK, nearest->rank_id);
    // The ranks were swapped: the loser now has the one that the winner came with.
    EXPECT_EQ(m_Client.Ok<CColosseumDataInfo>(Act("GET")).COLOSSEUM_DATA->MY_RANK->cs_rank, "10001");
}

struct BossWarTest : VersusTest {
    Fields Start(int boss = kHades, const char* type = "") {
        return {{"m_strMode", boss}, {"m_strType", type}, {"m_strHeroList", HeroList(6)}, {"m_nCP", 1}};
    }
    // Builds the report as the game would send it: the first hero's health and the boss's, as JSON
    // encrypted with the key from the server's configuration. The doubled braces are fmt's way of
    // writing a single one.
    Fields Result(const Text& runId, int progress, int64_t damage, const char* health = "40") {
        const auto status =
            fmt::format(R"({{"HERO_INFO":[{{"hr_sid":"{}","hr_hp":"{}"}}],"boss_hp":"55"}})", HeroList(1), health);
        std::string key;
        m_Server.Run([&](World& world) { key = world.Config().m_strAesKey; });
        return {{"m_strMode", runId},
                {"m_nProgress", progress},
                {"m_nDamage", damage},
                {"m_strHeroStatus", AES256Cipher::AES_encrypt(status, key)}};
    }
    Text Begin() { return m_Client.Ok<CStartBossWarInfo>(Start()).BOSSWAR_INFO->bw_id; }
};

TEST_F(BossWarTest, EachReportCountsOnceAndWoundsLastUntilARevival) {
    const Fields revival = {{"m_strMode", "REVIVAL"}};
    EXPECT_EQ(m_Client.Error<CBossWarResultInfo>(Result("", 1, 10)), Errors::kInvalidData);
    EXPECT_EQ(m_Client.Error<CBossWarInfoInfo>(revival), "IDS_ERROR_NOBODY_HURT");
    // It is the other boss's day, so this one cannot be started.
    EXPECT_EQ(m_Client.Error<CStartBossWarInfo>(Start(kPoseidon)), Errors::kInvalidData);

    const Text runId = Begin();
    // Progress 1 takes the run to the next level and gives it a new id. The old id is then
    // refused, and the next report has to use the one from this reply.
    const auto war = m_Client.Ok<CBossWarResultInfo>(Result(runId, 1, 10)).BOSSWAR_INFO;
    EXPECT_EQ(war->bw_level, "2");
    EXPECT_EQ(m_Client.Error<CBossWarResultInfo>(Result(runId, 1, 10)), Errors::kInvalidData);
    // Progress 0 ends the run. The damage adds up over both reports, 10 and 5, and the boss keeps
    // the 55 health from the status.
    const auto ended = m_Client.Ok<CBossWarResultInfo>(Result(war->bw_id, 0, 5)).BOSSWAR_INFO;
    EXPECT_EQ(ended->bw_damage, "15");
    EXPECT_EQ(ended->bw_hp, "55");
    EXPECT_EQ(m_Client.Error<CBossWarResultInfo>(Result(ended->bw_id, 1, 5)), Errors::kInvalidData);

    // Three revivals are allowed, and the fourth is refused. Each pass can begin a run only
    // because the pass before revived the hero.
    for (const char* refusal : {"", "", "", "IDS_ERROR_NO_REVIVALS_LEFT"}) {
        // A health below zero means that the hero has fallen and cannot start again.
        m_Client.Ok<CBossWarResultInfo>(Result(Begin(), 0, 1, "-1"));
        EXPECT_EQ(m_Client.Error<CStartBossWarInfo>(Start()), "IDS_ERROR_HERO_FALLEN");
        EXPECT_EQ(m_Client.Error<CBossWarInfoInfo>(revival), refusal);
    }
}

TEST_F(BossWarTest, MidnightEndsTheWarPaysByRankAndBringsTheOtherBoss) {
    const auto war = m_Client.Ok<CBossWarResultInfo>(Result(Begin(), 1, 5'000'000'000)).BOSSWAR_INFO;
    EXPECT_EQ(m_Client.Error<CBossWarRewardInfo>(), Errors::kNotEarned);
    m_Server.Advance(GameDay::kSecondsPerDay);
    // The id was current until midnight; the war it belongs to is over.
    EXPECT_EQ(m_Client.Error<CBossWarResultInfo>(Result(war->bw_id, 1, 1)), Errors::kInvalidData);
    EXPECT_EQ(m_Client.Ok<CBossWarInfoInfo>().BOSSWAR_INFO->bw_open, "0");
    EXPECT_EQ(m_Client.Ok<CBossWarRewardInfo>().BOSSWAR_ADD_POINT, "540");
    EXPECT_EQ(m_Client.Error<CBossWarRewardInfo>(), Errors::kNotEarned);
    // The refusal is now about the heroes and no longer about the boss, so it is this boss's day.
    EXPECT_EQ(m_Client.Error<CStartBossWarInfo>(Start(kPoseidon)), "IDS_ERROR_HERO_BARRED");

    m_Server.Advance(GameDay::kSecondsPerDay);
    // Two days on, the first boss is back, and the jump resumes at the level and damage reached in
    // the last war against it.
    const auto jumped = m_Client.Ok<CStartBossWarInfo>(Start(kHades, "JUMP")).BOSSWAR_INFO;
    EXPECT_EQ(jumped->bw_level, "2");
    EXPECT_EQ(jumped->bw_damage, "5000000000");
    // Once there, a second jump has nothing left to reach.
    EXPECT_EQ(m_Client.Error<CStartBossWarInfo>(Start(kHades, "JUMP")), Errors::kInvalidData);
    EXPECT_EQ(SignIn("beginner").Error<CBossWarInfoInfo>(), "MSG_BOSS_LIMIT");
}

}  // namespace
