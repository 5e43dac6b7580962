/*
 * Drives story battles and speed clears through the test client and checks the replies, the
 * refusals and the state left on the server. A battle takes two requests: a start, which checks
 * stage, deck, stamina and room in the bag, and a result, which pays and has to match the open
 * start and carry the player's current token. A speed clear is a result with a mode string and no
 * start before it. The fixtures build the fields of both requests and differ in the account they
 * sign in. Error gives an empty string when a request went through, so a check against "" stands
 * for a call that took effect.
 */
#include "data/GameDay.h"
#include "data/enums/eItemCategory.h"
#include "data/rules/StageRules.h"
#include "data/tables/rows/DungeonCode.h"
#include "protocol/requests/RewardRequests.h"
#include "protocol/requests/StoryRequests.h"
#include "server/player/Loot.h"
#include "tests/support/server/ServerTest.h"

using namespace server;

namespace {

// The inherited constructors let a derived fixture name another account to sign in.
class StoryTest : public ServerTest {
protected:
    using ServerTest::ServerTest;

    TestClient::Fields Start(int stage, int difficulty = 1) {
        return {{"m_nGameType", 1},       {"m_nTargetPlace", 1}, {"m_nTargetID", stage},
                {"m_nLevel", difficulty}, {"m_nCP", 900},        {"m_strHeroList", m_strHeroes}};
    }

    // The token is read from the server on each call, so the fields fit the state of that moment;
    // fields kept and sent again later carry the old one. An empty mode reports a battle, while
    // one such as "FREE|0|0" asks for a speed clear.
    TestClient::Fields Result(int stage, int difficulty = 1, int stars = 3, const char* mode = "") {
        Text token;
        Edit([&](Player& player) { token = player.Info().pl_update_token; });
        return {{"m_nTargetID", stage}, {"m_nTargetValue", difficulty},
                {"m_nResult", stars},   {"m_nTargetPlace", 0},
                {"m_nBonusRate", 0},    {"m_nToken", token},
                {"m_strMode", mode}};
    }

    // The result is built only after the start has been answered, so it picks up the token that is
    // current by then.
    CGameResultInfoResultData Play(int stage, int difficulty = 1, int stars = 3) {
        m_Client.Ok<CGameStartInfo>(Start(stage, difficulty));
        return m_Client.Ok<CGameResultInfo>(Result(stage, difficulty, stars));
    }

    // Hands out a copy, because the row is reached through the World that Run lends to the
    // callback. The stage must be in the table, as its row is dereferenced at once.
    DungeonCode Row(int stage) {
        DungeonCode row;
        m_Server.Run([&](World& world) { row = *world.Tables().GetDungeonCode(stage); });
        return row;
    }

    // Filled once, when the fixture is built, so heroes given to the player during a test do not
    // change the default deck.
    const std::string m_strHeroes = HeroList(2);
};

class VeteranStoryTest : public StoryTest {
protected:
    VeteranStoryTest() : StoryTest("veteran") {}

    // No start is sent, because a speed clear needs none. When the answer is an empty string the
    // runs have been paid out and charged, and they count towards the day's limit.
    std::string SpeedClearError(const char* mode, int stage = 5, int difficulty = 1) {
        return m_Client.Error<CGameResultInfo>(Result(stage, difficulty, 3, mode));
    }
};

TEST_F(StoryTest, AVictoryPaysWhatItReportsAndOpensTheNextStage) {
    EXPECT_EQ(m_Client.Error<CGameStartInfo>(Start(2)), "IDS_ERROR_STAGE_CLOSED");
    // Event values are percentages: 200 doubles the coins checked below, while 100 leaves the
    // experience at the table's figure.
    m_Server.StartEvent("DCOIN", 200);
    m_Server.StartEvent("DEXP", 100);
    const int64_t coins = Balance(eItemType::Coin);
    const auto result = Play(1, 1, 2);

    EXPECT_EQ(AsLong(result.dn_gold), 2 * AsLong(Row(1).dn_gold));
    EXPECT_EQ(result.ITEM_RESULT->ExpAdd, Row(1).dn_exp);
    EXPECT_EQ(Balance(eItemType::Coin), coins + AsLong(result.ITEM_RESULT->CoinAdd));
    EXPECT_EQ(result.ADD_ITEM_LIST.size(), 3u);
    EXPECT_EQ(result.ITEM_RESULT->HeroExpRet.size(), 2u);
    EXPECT_EQ(result.DUNGEON_INFO->dn_rate, "2");
    EXPECT_EQ(result.pl_dungeon, "2");
    EXPECT_EQ(FindBy<CQuestData>(result.QUEST_INFO, &CQuestData::qe_code, 2)->qe_count, "1");

    // A poorer replay must not take anything back. The stage keeps its best rating of 2, dn_rate
    // tells the 1 star of this battle, and the next stage stays open.
    const auto worse = Play(1, 1, 1);
    EXPECT_EQ(worse.DUNGEON_INFO->dn_rate, "2");
    EXPECT_EQ(worse.dn_rate, "1");
    EXPECT_EQ(worse.pl_dungeon, "2");
}

TEST_F(StoryTest, AResultWithoutItsStartOrSentTwicePaysNothing) {
    EXPECT_EQ(m_Client.Error<CGameResultInfo>(Result(1)), "IDS_ERROR_NO_BATTLE");
    Play(1);
    // The battle is open for stage 1 at difficulty 1. The two mismatched results are refused
    // without closing it, which is why the matching one after them still pays.
    m_Client.Ok<CGameStartInfo>(Start(1));
    EXPECT_EQ(m_Client.Error<CGameResultInfo>(Result(2)), Errors::kInvalidData);
    EXPECT_EQ(m_Client.Error<CGameResultInfo>(Result(1, 4)), Errors::kInvalidData);
    // Kept in a variable so that the same token can be sent twice. The repeat fails as stale; a
    // result built afresh has a current token and fails because no battle is open any more.
    const TestClient::Fields result = Result(1);
    m_Client.Ok<CGameResultInfo>(result);

    const std::string paid = Snapshot();
    EXPECT_EQ(m_Client.Error<CGameResultInfo>(result), "IDS_ERROR_STALE_REQUEST");
    EXPECT_EQ(m_Client.Error<CGameResultInfo>(Result(1)), "IDS_ERROR_NO_BATTLE");
    EXPECT_EQ(Snapshot(), paid);
}

TEST_F(StoryTest, AStartNeedsStaminaRoomAndADeckOfOnesOwn) {
    const auto startWith = [this](const std::string& heroes) {
        TestClient::Fields fields = Start(1);
        // Start has already put in an m_strHeroList, so this is a second field of that name. The
        // checks below rely on the later one being used.
        fields.emplace_back("m_strHeroList", heroes);
        return m_Client.Error<CGameStartInfo>(fields);
    };
    // Gives the player a third hero, so that HeroList(3) names heroes the player owns and its
    // refusal is about the size of the deck.
    Edit([](Player& player) { player.Goods().GiveHero(MakeHero(player.GetWorld(), {.m_nCode = 3000})); });
    EXPECT_EQ(startWith(SignIn("beginner").PlayerInfo().HERO_INFO[0]->hr_sid), Errors::kInvalidData);
    EXPECT_EQ(startWith(HeroList(1) + "," + HeroList(1)), Errors::kInvalidData);
    EXPECT_EQ(startWith(HeroList(3)), Errors::kInvalidData);

    SetBalance(eItemType::Strength, 0);
    EXPECT_EQ(startWith(HeroList(1)), Errors::kNotEnoughStamina);
    // The refused starts have not touched the stored deck: its second place is still taken. The
    // accepted start with one hero further down overwrites it and leaves "0" there.
    EXPECT_NE(State().DECK_INFO[0]->hr_sid2, "0");
    // In 1200 seconds enough stamina grows back for one start.
    m_Server.Advance(1200);
    // With 44 more pieces there is still room to start; the one added after that start fills the
    // bag.
    Edit([](Player& player) { player.Goods().Give(static_cast<int>(eEquipItemType::Sword), 44); });
    EXPECT_EQ(startWith(HeroList(1)), "");
    EXPECT_EQ(State().DECK_INFO[0]->hr_sid2, "0");
    Edit([](Player& player) { player.Goods().Give(static_cast<int>(eEquipItemType::Sword), 1); });
    EXPECT_EQ(startWith(HeroList(1)), Errors::kItemBagFull);

    SetBalance(eItemType::Strength, 1);
    // Putting a hero's serial on the last piece makes it worn. Of the 45 pieces given, 44 then
    // count, the number that was let through before.
    Edit([](Player& player) { player.Items().back()->hr_sid = player.Heroes().front()->hr_sid; });
    EXPECT_EQ(startWith(HeroList(1)), "") << "a worn piece takes no room";
}

TEST_F(StoryTest, StarsOpenBoxesAndThenTheNextDifficulty) {
    const auto box = [](int slot) { return TestClient::Fields{{"m_nDungeonArea", 1}, {"m_nSlot", slot}}; };
    // Five stages at 3 stars make 15, and the sixth at 2 makes 17 of 18. That earns the second box
    // but neither the third nor the next difficulty.
    for (int stage = 1; stage <= 5; ++stage) Play(stage);
    EXPECT_EQ(Play(6, 1, 2).dn_area_level, "1");
    EXPECT_EQ(m_Client.Error<CReceiveStageBonusInfo>(box(3)), Errors::kNotEarned);
    EXPECT_EQ(m_Client.Error<CGameStartInfo>(Start(1, 2)), "IDS_ERROR_DIFFICULTY_CLOSED");

    const auto second = m_Client.Ok<CReceiveStageBonusInfo>(box(2)).ITEM_RESULT;
    EXPECT_EQ(second->CashAdd, "50");
    EXPECT_EQ(second->CoinAdd, "3500");
    EXPECT_EQ(second->StrengthAdd, "4");
    EXPECT_EQ(second->ContainConsumable(10911), 2);
    EXPECT_EQ(m_Client.Error<CReceiveStageBonusInfo>(box(2)), Errors::kAlreadyReceived);

    // Replaying the sixth stage for its missing star brings the total to 18, which opens
    // difficulty 2.
    EXPECT_EQ(Play(6).dn_area_level, "2");
    // The boxes may be taken in any order here. The reward level stays at 1 while one box is left
    // and goes to 2 with the last, so asking for box 1 again means the box of difficulty 2 and is
    // not earned yet.
    EXPECT_EQ(m_Client.Ok<CReceiveStageBonusInfo>(box(3)).DUNGEON_AREA_DATA->dn_area_reward_level, "1");
    EXPECT_EQ(m_Client.Ok<CReceiveStageBonusInfo>(box(1)).DUNGEON_AREA_DATA->dn_area_reward_level, "2");
    EXPECT_EQ(m_Client.Error<CReceiveStageBonusInfo>(box(1)), Errors::kNotEarned);

    // Within the new difficulty the stages open one by one again: stage 2 has to wait for stage 1.
    EXPECT_EQ(m_Client.Error<CGameStartInfo>(Start(2, 2)), "IDS_ERROR_DIFFICULTY_CLOSED");
    EXPECT_EQ(Play(1, 2).DUNGEON_INFO->dn_level, "2");
    EXPECT_EQ(m_Client.Ok<CGameStartInfo>(Start(2, 2)).ITEM_RESULT->StrengthAdd, "-2");
}

TEST_F(StoryTest, RespinsGrowDearerWithinABattle) {
    const auto respin = [this](const char* mode) { return m_Client.Ok<CRespinInfo>({{"m_strMode", mode}}); };
    EXPECT_EQ(m_Client.Error<CRespinInfo>({{"m_strMode", "CASH"}}), "IDS_ERROR_NO_BATTLE");
    SetBalance(eItemType::Cash, 100);
    SetBalance(StageRules::kRespinKey, 1);
    m_Client.Ok<CGameStartInfo>(Start(1));

    // The first respin of a battle is free, so the key is still there and gets used two steps
    // later.
    EXPECT_TRUE(respin("KEY").ITEM_RESULT->ConsumableRet.empty());
    EXPECT_EQ(respin("CASH").ITEM_RESULT->CashAdd, "-5");
    EXPECT_EQ(respin("KEY").ITEM_RESULT->ConsumableRet[0]->im_cnt, "0");
    EXPECT_EQ(m_Client.Error<CRespinInfo>({{"m_strMode", "KEY"}}), Errors::kNotEnoughItems);
    // Respins paid by key raise the price too: it is 5 after one respin and 45 after three. Of the
    // 100 moonstones 50 are left, too few for the next.
    EXPECT_EQ(respin("CASH").ITEM_RESULT->CashAdd, "-45");
    EXPECT_EQ(m_Client.Error<CRespinInfo>({{"m_strMode", "CASH"}}), Errors::kNotEnoughCash);

    // A new start sets the count back, so this respin is free again and the balance stays at 50.
    m_Client.Ok<CGameStartInfo>(Start(1));
    EXPECT_EQ(respin("CASH").pl_respin, "1");
    EXPECT_EQ(Balance(eItemType::Cash), 50);
    // The price does not grow without end: even after 50,000 respins it is 500.
    EXPECT_EQ(StageRules::RespinPrice(50'000), 500);
}

TEST_F(StoryTest, ADeckLosesItsLeaderWithThatHero) {
    const Text second = State().HERO_INFO[1]->hr_sid;
    EXPECT_EQ(m_Client.Ok<CDeckLeaderInfo>({{"m_nGameType", 1}, {"m_nHeroSID", second}}).hd_leader, second);
    // The leader stays as long as the saved deck still holds that hero; the empty deck below
    // clears it to "0".
    m_Client.Ok<CHeroDeckInfo>({{"m_nDeckType", 1}, {"m_strHeroList", second}, {"m_nCP", 7}});
    EXPECT_EQ(State().DECK_INFO[0]->hd_leader, second);
    m_Client.Ok<CHeroDeckInfo>({{"m_nDeckType", 1}, {"m_strHeroList", ""}, {"m_nCP", 0}});
    EXPECT_EQ(State().DECK_INFO[0]->hd_leader, "0");
    EXPECT_EQ(m_Client.Error<CHeroDeckInfo>({{"m_nDeckType", 1003}, {"m_nCP", 0}}), Errors::kInvalidData);
}

TEST_F(VeteranStoryTest, AStageIsOpenUpToTheReachedOneAndTheLastThatTheServerHasOpened) {
    EXPECT_EQ(m_Client.Error<CGameStartInfo>(Start(62)), "IDS_ERROR_STAGE_CLOSED");
    // Lowering the published maximum shuts stage 31 although this account has long passed it, for
    // battles and speed clears alike.
    m_Server.Configure([](Configuration& config) { config.m_Published.MAX_DUNGEON = "30"; });
    EXPECT_EQ(m_Client.Error<CGameStartInfo>(Start(31)), "IDS_ERROR_STAGE_CLOSED");
    EXPECT_EQ(SpeedClearError("FREE|0|0", 31), "IDS_ERROR_STAGE_CLOSED");
    EXPECT_EQ(m_Client.Error<CGameStartInfo>(Start(30)), "");
}

TEST_F(VeteranStoryTest, ASpeedClearListsItsEquipmentInTheOrderOfItsRuns) {
    const auto result = m_Client.Ok<CGameResultInfo>(Result(60, 1, 3, "FREE|1|1"));
    ASSERT_EQ(result.ADD_ITEM_LIST_SET.size(), 10u);
    std::vector<Text> shown;
    for (const auto& run : result.ADD_ITEM_LIST_SET) {
        for (const auto& door : run) {
            // Type "1" marks a piece of equipment, and its value is then the serial of the piece
            // given.
            if (door->type == "1") shown.push_back(door->value);
        }
    }
    std::vector<Text> given;
    for (const auto& item : result.ITEM_RESULT->WeaponRet) given.push_back(item->im_sid);
    // Without this check two empty lists would count as being in the same order.
    EXPECT_FALSE(shown.empty());
    EXPECT_EQ(shown, given);
    // ExpAdd is the sum over the ten runs, while dn_exp is the figure for one.
    EXPECT_EQ(AsLong(result.ITEM_RESULT->ExpAdd), 10 * AsLong(result.dn_exp));
    EXPECT_EQ(result.pl_dungeon, "61");
}

TEST_F(VeteranStoryTest, SpeedClearsKeepToTheirOffersAndTheDailyLimit) {
    // A large bag keeps the many runs below from being refused for lack of room.
    m_Server.Configure([](Configuration& config) { config.m_Published.MAX_ITEM_BAG = "999"; });
    m_Server.StartEvent("SPEED_PRICE", 50);
    EXPECT_EQ(SpeedClearError("FREE|0|0", 61), "IDS_ERROR_STAGE_NOT_CLEARED");
    EXPECT_EQ(SpeedClearError("FREE|0|0", 5, 2), "IDS_ERROR_STAGE_NOT_CLEARED");
    // While the day's free runs are unused, paid ones are refused. The free mode therefore has to
    // come first in the list below.
    EXPECT_EQ(SpeedClearError("1|0|0"), "IDS_SPEED_CLEAR_FREE_RES");

    // The event halves the prices: "1|1|1" costs 25 in place of 50. Ten runs cost less than ten
    // single ones, as 157 is below 175, half of ten times 35.
    const std::pair<const char*, int> prices[] = {{"FREE|1|0", 67}, {"1|0|0", 10}, {"1|1|1", 25}, {"10|0|1", 157}};
    for (const auto& [mode, price] : prices) {
        // One moonstone too few must fail and the exact price must pass. The balance is set anew
        // each time because runs can win moonstones. The refused free attempt does not use up the
        // offer.
        SetBalance(eItemType::Cash, price - 1);
        EXPECT_EQ(SpeedClearError(mode), Errors::kNotEnoughCash) << mode;
        SetBalance(eItemType::Cash, price);
        EXPECT_EQ(SpeedClearError(mode), "") << mode;
    }
    EXPECT_EQ(SpeedClearError("FREE|0|0"), "IDS_SPEED_CLEAR_FREE_INV");
    EXPECT_EQ(SpeedClearError("100|0|0"), Errors::kInvalidData);
    // 10 free runs, two single ones and a batch of 10 make 22; the refused attempts are not
    // counted.
    EXPECT_EQ(State().PLAYER_SETTING_INFO->ps_sclear_cnt, "22");

    // At 99 one more run fits under the limit of 100, and the next is refused without taking a
    // ticket.
    Edit([](Player& player) { player.Setting().ps_sclear_cnt = "99"; });
    EXPECT_EQ(SpeedClearError("ITEM|1|1"), "");
    EXPECT_EQ(SpeedClearError("ITEM|1|1"), "IDS_ERROR_SPEED_CLEAR_LIMIT");
    EXPECT_EQ(Balance(StageRules::kSpeedClearTicket), 199);
    m_Server.Advance(GameDay::kSecondsPerDay);
    // The next day the count starts from zero and the free ten are on offer again.
    EXPECT_EQ(m_Client.Ok<CGameResultInfo>(Result(5, 1, 3, "FREE|0|0")).ps_sclear_cnt, "10");
}

TEST_F(VeteranStoryTest, ASpeedClearPaysAndChargesTheOptionsThatItsModeNames) {
    m_Server.Configure([](Configuration& config) { config.m_Published.MAX_ITEM_BAG = "999"; });
    // Uses up the free runs, since paid modes are refused until then.
    m_Client.Ok<CGameResultInfo>(Result(5, 1, 3, "FREE|0|0"));
    // CashAdd is net of what the run won, so the winnings are taken out again to find the price:
    // winning 5 on a run that costs 20 gives -15, and 5 + 15 is 20. Only the first run is looked
    // at, so this fits modes of a single run.
    const auto moonstonesPaid = [](const CGameResultInfoResultData& result) {
        int64_t won = 0;
        for (const auto& door : result.ADD_ITEM_LIST_SET.front()) {
            if (door->type == ToText(eItemCategory::MONEY) && door->value == ToText(eItemType::Cash)) {
                won += AsLong(door->count);
            }
        }
        return won - AsLong(result.ITEM_RESULT->CashAdd);
    };
    const int64_t plainExperience = AsLong(m_Client.Ok<CGameResultInfo>(Result(5, 1, 3, "1|0|0")).dn_exp);
    // Mode, price in moonstones, and whether the run brings more experience than a plain one. Each
    // option adds 15 to the base of 20, and only the first of them raises experience. A ticket
    // covers both.
    const std::tuple<const char*, int64_t, bool> modes[] = {
        {"1|0|0", 20, false}, {"1|0|1", 35, false}, {"1|1|0", 35, true}, {"1|1|1", 50, true}, {"ITEM|1|1", 0, true}};
    for (const auto& [mode, price, moreExperience] : modes) {
        const int64_t tickets = Balance(StageRules::kSpeedClearTicket);
        const auto result = m_Client.Ok<CGameResultInfo>(Result(5, 1, 3, mode));
        EXPECT_EQ(moonstonesPaid(result), price) << mode;
        // The comparison counts as 1 for the ticket mode alone, the one with price 0.
        EXPECT_EQ(Balance(StageRules::kSpeedClearTicket), tickets - (price == 0)) << mode;
        EXPECT_EQ(AsLong(result.dn_exp) > plainExperience, moreExperience) << mode;
    }
}

}  // namespace
