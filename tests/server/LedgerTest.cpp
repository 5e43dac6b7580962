#include "data/tables/rows/LevelCode.h"
#include "server/player/Deeds.h"
#include "server/player/Loot.h"
#include "tests/support/server/ServerTest.h"

using namespace server;

namespace {

class LedgerTest : public ServerTest {
protected:
    static int64_t EndOfLevel(Player& player, int level) {
        return AsLong(player.Tables().GetLevelCode(level)->hr_level_exp);
    }

    std::pair<int64_t, int64_t> StaminaAndItsAge() {
        const auto result = m_Client.Ok<CCheckServerDataInfo>().ITEM_RESULT;
        return {AsLong(result->StrengthRet), m_Server.Now() - AsLong(result->StrengthDate)};
    }
};

TEST_F(LedgerTest, ReportsTotalsAndNetChangesOfWhatWasTouched) {
    SetBalance(eItemType::Coin, 100);
    Edit([](Player& player) {
        Ledger& goods = player.Goods();
        goods.Give(eItemType::Coin, 5'000'000'000);
        goods.Charge(eItemType::Coin, 40);
        goods.Give(eItemType::Cash, 5'000'000'000);
        goods.Give(10911, 5);
        goods.Charge(10911, 2);
        goods.GiveHeroStones(3000, 7);
        goods.GiveOrbs(3000, 1);
        EXPECT_THROW(goods.ChargeHeroStones(3000, 8), Refusal);
        EXPECT_THROW(goods.Charge(eItemType::Coin, -1), Refusal);
        EXPECT_THROW(goods.Give(19'998, 1), Refusal);

        const auto result = goods.Result();
        EXPECT_EQ(result->CoinRet, "5000000060");
        EXPECT_EQ(result->CoinAdd, "4999999960");
        EXPECT_EQ(result->CashRet, "2147483647");
        EXPECT_TRUE(result->DustRet.IsNull() && result->ExpRet.IsNull() && result->LevelRet.IsNull());
        ASSERT_EQ(result->ConsumableRet.size(), 1u);
        EXPECT_EQ(result->ConsumableRet[0]->im_add, "3");
        ASSERT_EQ(result->StoneList.size(), 1u);
        EXPECT_EQ(result->StoneList[0]->hs_count, "7");
        EXPECT_EQ(result->StoneList[0]->hs_add, "7");
        EXPECT_EQ(result->StoneList[0]->hs_add_ur, "1");
    });
}

TEST_F(LedgerTest, ExperienceRaisesThePlayerAndHeroesNoFurther) {
    Edit([](Player& player) {
        Ledger& goods = player.Goods();
        goods.Give(eItemType::Exp, EndOfLevel(player, 1) - 1);
        EXPECT_TRUE(goods.Result()->LevelRet.IsNull());
        goods.Give(eItemType::Exp, EndOfLevel(player, 2) - EndOfLevel(player, 1) + 1);
        EXPECT_EQ(goods.Result()->LevelRet, "3");
        EXPECT_EQ(player.ChangedQuest()->qe_count, "3");

        goods.GiveHeroExp(*player.Heroes()[0], 1'000'000'000);
        EXPECT_EQ(goods.Result()->HeroExpRet[0]->hr_level, "3");
        goods.Give(eItemType::Exp, 1'000'000'000'000);
        EXPECT_EQ(player.Level(), 60);
        EXPECT_EQ(goods.Balance(eItemType::Exp), EndOfLevel(player, 60));
    });
}

TEST_F(LedgerTest, StaminaGrowsByThePeriodUpToItsCap) {
    using Stamina = std::pair<int64_t, int64_t>;
    m_Server.Advance(50'000);
    SetBalance(eItemType::Strength, 17);
    m_Server.Advance(1199);
    EXPECT_EQ(StaminaAndItsAge(), Stamina(17, 1199));
    m_Server.Advance(1300);
    EXPECT_EQ(StaminaAndItsAge(), Stamina(19, 99));
    m_Server.Advance(50'000);
    EXPECT_EQ(StaminaAndItsAge().first, 20);

    SetBalance(eItemType::Strength, 20);
    Edit([](Player& player) { player.Info().pl_carrotstorage = "1"; });
    m_Server.Advance(1800);
    EXPECT_EQ(StaminaAndItsAge(), Stamina(22, 0));
}

TEST_F(LedgerTest, DeedsCountForOpenDailyQuestsAndForAchievements) {
    Edit([](Player& player) {
        player.Quests().clear();
        const auto open = AddQuest(player, 1010, 3, player.Now());
        const auto waiting = AddQuest(player, 1001, 3, player.Now() + 1);
        const auto countOf = [&](int code) { return FindBy(player.Quests(), &CQuestData::qe_code, code)->qe_count; };
        CountDeed(player, Deed::LevelUpHero, 2);
        CountDeed(player, Deed::LevelUpHero, 2);
        CountDeed(player, Deed::ClearStage);
        CountDeed(player, Deed::ReachBuildingLevel, 5, 4);
        CountDeed(player, Deed::ReachBuildingLevel, 2, 4);

        EXPECT_EQ(open->qe_count, "3");
        EXPECT_EQ(countOf(4), "4");
        EXPECT_EQ(waiting->qe_count, "0");
        EXPECT_EQ(countOf(104), "5");
        EXPECT_EQ(player.ChangedQuests().size(), 3u);
        EXPECT_EQ(player.ChangedQuest(), open);
    });
}

TEST_F(LedgerTest, ARemovedHeroLeavesNoTraceBehind) {
    Edit([](Player& player) {
        const auto hero = player.Heroes()[0];
        const auto item = player.Goods().GiveItem(RollItemFor(player));
        const auto deck = player.Deck(eGameType::Dungeon);
        item->hr_sid = item->im_belong = deck->hd_leader = player.Heroes()[1]->hr_second = hero->hr_sid;
        player.RemoveHero(hero->hr_sid_i());
        for (const Text& link :
             {item->hr_sid, item->im_belong, deck->hr_sid1, deck->hd_leader, player.Heroes()[0]->hr_second}) {
            EXPECT_EQ(link, "0");
        }
        EXPECT_THROW(player.Hero(hero->hr_sid_i()), Refusal);
    });
}

}  // namespace
