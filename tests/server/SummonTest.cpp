/*
 * Checks hero summons from request to stored state: what they cost, which are refused, the daily
 * free ones, the bonus for a filled cube, and whether the drawn heroes match the published odds.
 * Tests set up the player directly on the server with Edit, summon through the client, and compare
 * snapshots where a refusal must leave no trace. The count of paid summons in pl_summon_cnt fills
 * the cube, and a full cube blocks other summons until its bonus is taken.
 */
#include <cmath>
#include <map>

#include "data/GameDay.h"
#include "data/SessionData.h"
#include "data/rules/SummonRules.h"
#include "protocol/requests/HeroRequests.h"
#include "server/heroes/PackHero.h"
#include "server/player/Loot.h"
#include "tests/support/server/ServerTest.h"

using namespace server;

namespace {

struct SummonTest : ServerTest {
    // An empty mode pays with moonstones; the others used here are FREE, ADS, TICKET and BONUS.
    static TestClient::Fields Summon(int count, const std::string& mode = "") {
        return {{"m_nType", count}, {"m_strMode", mode}};
    }

    // An empty string means that the summon was accepted, and then the heroes have been given and
    // the price taken.
    std::string Refusal(int count, const std::string& mode = "") {
        return m_Client.Error<CSummonHeroInfo>(Summon(count, mode));
    }
};

TEST_F(SummonTest, ChargesTheEventPriceAndARefusalChangesNothing) {
    m_Server.StartEvent("SMPRICE", 80);
    // The ten cost 960 and the single one 120, which leaves 119, one short of another single
    // summon.
    SetBalance(eItemType::Cash, 960 + 120 + 119);
    EXPECT_EQ(m_Client.Ok<CSummonHeroInfo>(Summon(10)).NEW_HERO_LIST.size(), 10u);
    EXPECT_EQ(m_Client.Ok<CSummonHeroInfo>(Summon(1)).pl_summon_cnt, "11");
    EXPECT_EQ(Balance(eItemType::Cash), 119);

    const std::string before = Snapshot();
    EXPECT_EQ(Refusal(1), Errors::kNotEnoughCash);
    EXPECT_EQ(Refusal(10, "TICKET"), Errors::kNotEnoughItems);
    EXPECT_EQ(Refusal(10, "BONUS"), Errors::kNotEarned);
    // Counts other than 1 and 10, and modes paired with the wrong count: free and ad summons come
    // singly, tickets pay for ten.
    for (const auto& [count, mode] : {std::pair{0, ""}, {5, ""}, {10, "FREE"}, {10, "ADS"}, {1, "TICKET"}, {1, "X"}}) {
        EXPECT_EQ(Refusal(count, mode), Errors::kInvalidData) << count << mode;
    }
    EXPECT_EQ(Snapshot(), before);
}

struct FullHeroBagTest : ServerTest {
    FullHeroBagTest() : ServerTest("hoarder") {}
};

TEST_F(FullHeroBagTest, RefusesEverySummonAndChargesNothing) {
    const std::string before = Snapshot();
    // These pairs of count and mode are valid in themselves, so the full bag is what refuses them,
    // even where nothing would be charged.
    for (const auto& [count, mode] : {std::pair{1, "FREE"}, {1, ""}, {10, ""}, {10, "TICKET"}}) {
        EXPECT_EQ(m_Client.Error<CSummonHeroInfo>({{"m_nType", count}, {"m_strMode", mode}}), Errors::kHeroBagFull)
            << count << mode;
    }
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(SummonTest, FiveAreFreeAndTenMoreFollowAdsEachDay) {
    // Starting at midnight keeps the loop within one day: 15 rounds of 1801 seconds take 27,015 of
    // its 86,400.
    int64_t untilMidnight = 0;
    Edit(
        [&](Player& player) { untilMidnight = player.GetWorld().Midnight() + GameDay::kSecondsPerDay - player.Now(); });
    m_Server.Advance(untilMidnight);
    for (int used = 0; used < 15; ++used) {
        // From the sixth round on the free ones are spent, and only an ad brings another.
        if (used >= 5) EXPECT_EQ(Refusal(1, "FREE"), "IDS_ERROR_NO_FREE_SUMMON");
        ASSERT_EQ(Refusal(1, used < 5 ? "FREE" : "ADS"), "");
        // After 1700 seconds it is too early for an ad summon; 101 seconds later the next round's
        // summon goes through.
        m_Server.Advance(1700);
        EXPECT_EQ(Refusal(1, "ADS"), "IDS_ERROR_NO_FREE_SUMMON");
        m_Server.Advance(101);
    }
    // The wait is over this time, so it is the daily number of ads that refuses.
    EXPECT_EQ(Refusal(1, "ADS"), "IDS_ERROR_NO_FREE_SUMMON");
    m_Server.Advance(GameDay::kSecondsPerDay);
    EXPECT_EQ(m_Client.Ok<CSummonHeroInfo>(Summon(1, "FREE")).pl_summon_free_cnt, "1");
}

TEST_F(SummonTest, AFullCubeComesFirstAndEndsWithALeaderOfItsRarity) {
    struct Stage {
        int goal;
        const char *rarity, *next;
    };
    // Each entry is the cube reached by the one before, so the order matters. The last leads back
    // to level 1, not to the cube that the account began with.
    for (const Stage stage :
         {Stage{100, "5", "1"}, {100, "3", "2"}, {100, "4", "3"}, {200, "5", "4"}, {300, "6", "1"}}) {
        Edit([&](Player& player) { player.Info().pl_summon_cnt = ToText(stage.goal - 1); });
        EXPECT_EQ(Refusal(10, "BONUS"), Errors::kNotEarned);
        // Seven beyond the goal must survive the bonus: 107 less 100 leaves 7, and the bonus's own
        // ten heroes add nothing to it.
        Edit([&](Player& player) { player.Info().pl_summon_cnt = ToText(stage.goal + 7); });
        EXPECT_EQ(Refusal(1, "FREE"), "MSG_EXIST_QUEST_CUBE");

        const auto reply = m_Client.Ok<CSummonHeroInfo>(Summon(10, "BONUS"));
        ASSERT_EQ(reply.NEW_HERO_LIST.size(), 10u);
        EXPECT_EQ(reply.NEW_HERO_LIST.back()->hr_rare, stage.rarity);
        EXPECT_GE(reply.NEW_HERO_LIST.back()->hr_code_i(), 1000);
        EXPECT_EQ(reply.pl_summon_level, stage.next);
        EXPECT_EQ(reply.pl_summon_cnt, "7");
    }
}

TEST_F(SummonTest, ABagWithoutRoomForTheWholeBatchRefusesIt) {
    // Enough moonstones for ten, so money cannot be the reason for the refusal.
    SetBalance(eItemType::Cash, 1200);
    Edit([](Player& player) {
        for (;;) {
            // Adds heroes until a batch no longer fits, which leaves room for one fewer than a
            // batch. The type is written with its namespace because the fixture's method Refusal
            // hides the plain name.
            try {
                player.RequireHeroRoom(SummonRules::kBatch);
            } catch (const server::Refusal&) {
                break;
            }
            player.Goods().GiveHero(MakeHero(player.GetWorld(), {.m_nCode = 1}));
        }
    });
    const std::string before = Snapshot();
    EXPECT_EQ(Refusal(10), Errors::kHeroBagFull);
    // This account holds too few tickets as well, so the answer shows that room is checked before
    // payment.
    EXPECT_EQ(Refusal(10, "TICKET"), Errors::kHeroBagFull);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(m_Client.Ok<CSummonHeroInfo>(Summon(1)).NEW_HERO_LIST.size(), 1u);
}

TEST_F(SummonTest, TheTutorialsSummonBringsMirabel) {
    // At this point of the story the free summon gives a set hero and not a drawn one.
    Edit([](Player& player) { player.Info().pl_story = "5"; });
    EXPECT_EQ(m_Client.Ok<CSummonHeroInfo>(Summon(1, "FREE")).NEW_HERO_LIST.at(0)->hr_code, "3000");
}

// The heroes counted are those that real summons bring, so whatever the request does to a batch counts too.
TEST_F(SummonTest, TheDrawKeepsTheOddsThatThePagePublishes) {
    using SummonRules::kBatch;
    constexpr int kBatches = 1000;
    constexpr int kDraws = kBatches * kBatch;
    size_t owned = 0;
    Edit([&](Player& player) {
        // Past the tutorial, so that its set hero does not distort the counts.
        player.Info().pl_story = ToText(Player::kPastTutorial);
        owned = player.Heroes().size();
    });
    std::map<int, int> byCode;
    std::map<int, int> byRarity;
    for (int batch = 0; batch < kBatches; ++batch) {
        // Room in the bag, moonstones, and a cube that never fills.
        Edit([&](Player& player) {
            // Cuts the list back to the heroes owned at the start, dropping the previous batch.
            player.Heroes().resize(owned);
            player.Info().pl_summon_cnt = "0";
            player.Goods().Give(eItemType::Cash, SummonRules::Price(kBatch, 1));
        });
        for (const auto& hero : m_Client.Ok<CSummonHeroInfo>(Summon(kBatch)).NEW_HERO_LIST) {
            ++byCode[hero->hr_code_i()];
            ++byRarity[AsInt(hero->hr_rare)];
        }
    }
    std::map<std::string, int> drawn;
    Edit([&](Player& player) {
        // Added up by English name, as the page is searched by name: codes that share a name go
        // into one figure. The rarities join the same map under their tier names.
        for (const auto& [code, count] : byCode) drawn[player.Tables().GetHeroCode(code)->hr_name.en] += count;
    });
    for (const auto& [rarity, count] : byRarity) drawn[SessionData::GetTierName(rarity)] += count;

    const std::string page = m_Client.Get("/gateway.dev?page=heroratio").m_strBody;
    double published = 0;
    for (const auto& [name, count] : drawn) {
        const size_t row = page.find("<td>" + name + "</td>");
        ASSERT_NE(row, page.npos) << name;
        // The chance is the number after the next closing of a tag's attribute behind the name;
        // stod stops at whatever follows the digits.
        const double chance = std::stod(page.substr(page.find("\">", row) + 2)) / 100;
        // Allows 4.5 standard deviations of a binomial count. With 10,000 draws and a chance of
        // 1%, 100 are expected and about 45 either way are tolerated, so chance alone hardly ever
        // fails the test.
        EXPECT_NEAR(count, kDraws * chance, 4.5 * std::sqrt(kDraws * chance * (1 - chance))) << name;
        published += chance;
    }
    // All the rarities and all the heroes: the page promises nobody who never comes.
    EXPECT_NEAR(published, 2, 0.001);
}

TEST_F(SummonTest, OnlyALeaderCanBeReservedForAPack) {
    EXPECT_EQ(m_Client.Error<CReservePurchaseHeroInfo>({{"m_nHeroCode", 2002}}), "");
    for (const int code : {1, 4001, 777}) {
        EXPECT_EQ(m_Client.Error<CReservePurchaseHeroInfo>({{"m_nHeroCode", code}}), Errors::kInvalidData);
    }
    // The refused codes have not replaced the earlier reservation.
    Edit([](Player& player) { EXPECT_EQ(ReservedHero(player), 2002); });
}

}  // namespace
