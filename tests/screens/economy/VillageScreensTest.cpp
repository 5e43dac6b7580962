/*
 * Runs the village's farm, mine, circus and tower windows on queued server replies and checks what
 * they show and store. A reply's totals go into the session, while the gains also fly as icons to
 * the top bar. The tests therefore look at the state right after the reply, during the flight or
 * after it has landed, and the place of RunSeconds decides which. Several tests edit rows of the
 * level table before opening a window, since the window reads them as it is shown.
 */
#include "data/TimeManager.h"
#include "data/tables/rows/VillageLevelCode.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "screens/economy/shop/widgets/ConsumableItem_Counter.h"
#include "screens/economy/village/CircusWindow.h"
#include "screens/economy/village/GoldMineWindow.h"
#include "screens/economy/village/VillagePopupWindow.h"
#include "screens/economy/village/VillageWindow.h"
#include "screens/economy/village/farm/CarrotFarmWindow.h"
#include "screens/economy/village/farm/FarmField.h"
#include "shell/widgets/MovingSprite.h"
#include "tests/protocol/ProtocolTest.h"
#include "tests/support/game/GameTest.h"

namespace {

constexpr int kFarm = 8;
constexpr int kMushroom = 10101;
constexpr int kRespinKey = 10903;

using Flight = std::pair<std::string, float>;

struct VillageScreensTest : StubbedSession<GameTest> {
    static void Build(int building, int level) {
        // The fields are filled by position: building, level, then "0".
        Session().SetVillageInfo(MakeShared<CVillageInfo>(CVillageInfo{ToText(building), ToText(level), "0"}));
    }

    /// Every label of the window, markup aside.
    template <class Slot>
    static std::vector<std::string> Texts(Slot& window) {
        std::vector<std::string> texts;
        // `template` is needed because the type of the window depends on Slot; without it the "<"
        // would be read as a comparison.
        for (const auto& label : window.Root().template GetComponentsInChildren<Label>()) {
            texts.push_back(label->PlainText());
        }
        return texts;
    }

    static bool Reads(const std::vector<std::string>& texts, const std::string& text) {
        // A whole label has to match, so "x1" is not found in "x10".
        return std::ranges::find(texts, text) != texts.end();
    }

    /// Each icon on its way to the top bar, with the size of its picture.
    static std::vector<Flight> Flights() {
        std::vector<Flight> flights;
        for (const auto& flight : Root().m_CommonViewTransform->GetComponentsInChildren<MovingSprite>()) {
            for (const auto& body : flight->GetNode().GetComponentsInChildren<Sprite>()) {
                // A flight may hold several pictures, and only the one active in the scene is
                // listed. The scale is compared exactly, so the expected sizes are written as
                // floats.
                if (body->IsActiveInScene()) flights.emplace_back(body->SpriteName(), body->GetNode().Scale().x);
            }
        }
        return flights;
    }

    static std::string IconOf(int item) { return Session().GetItemIcon(item, 0, 1); }

    /// Plot 1 holds a carrot that is ripe.
    static CarrotFarmWindow& OpenFarmWithRipeCarrot() {
        Session().VILLAGE_DATA = MakeShared<CVillageData>();
        Session().VILLAGE_DATA->vl_carrot_value1 = "1";
        // Planted two hours ago, which is long enough to be ripe. The data has to be set before
        // the window opens.
        Session().VILLAGE_DATA->vl_carrot_date1 = ToText(TimeManager::GetCurrentTimestamp() - 7200);
        CarrotFarmWindow& farm = *Root().m_CarrotFarmWindow;
        farm.ShowCarrotFarmWindow();
        return farm;
    }
};

// A carrot flies home long after the reply; by then the totals that it carried may be out of date.
TEST_F(VillageScreensTest, TheMarketsCarrotsAreCountedOnceWhenTheyLand) {
    CarrotFarmWindow& farm = OpenFarmWithRipeCarrot();
    AnswerSuccess(R"({"ITEM_RESULT":{"StrengthRet":"30","StrengthAdd":"10","CashRet":"60","CashAdd":"-40"},
        "VILLAGE_DATA":{"vl_carrot_market_cnt":"1"}})");
    farm.OnBuyCarrot();
    FinishHttpRequests();
    // The total is applied with the reply, before the icon lands.
    EXPECT_EQ(Session().PLAYER_INFO->pl_strength, "30");

    // Stands for a change made during the flight. On landing, writing the old total again would
    // give 30 and adding the gain again would give 41; 31 shows that neither happens.
    Session().PLAYER_INFO->pl_strength = "31";
    RunSeconds(3);
    EXPECT_EQ(Session().PLAYER_INFO->pl_strength, "31");
    EXPECT_EQ(Session().PLAYER_INFO->pl_cash, "60");
}

// With neither carrots nor moonstones there is no icon to wait for.
TEST_F(VillageScreensTest, AHarvestOfOnlyAMaterialIsStoredAtOnce) {
    CarrotFarmWindow& farm = OpenFarmWithRipeCarrot();
    AnswerSuccess(R"({"ITEM_RESULT":{"ConsumableRet":[{"im_sid":"10101","im_code":"10101","im_cnt":"7","im_add":"1"}]},
        "VILLAGE_DATA":{}})");
    farm.m_FarmFieldList.at(0)->OnClickFarm();
    FinishHttpRequests();
    // No time is run after the reply, so the count of 7 cannot have waited for a flight to land.
    EXPECT_EQ(Session().GetConsumableItemCount(kMushroom), 7);
}

TEST_F(VillageScreensTest, ThePlotsRewardsFlySmallerThanTheMarketsCarrot) {
    CarrotFarmWindow& farm = OpenFarmWithRipeCarrot();
    AnswerSuccess(R"({"ITEM_RESULT":{"StrengthRet":"30","StrengthAdd":"3",
        "ConsumableRet":[{"im_sid":"10101","im_code":"10101","im_cnt":"7","im_add":"1"}]},"VILLAGE_DATA":{}})");
    farm.m_FarmFieldList.at(0)->OnClickFarm();
    FinishHttpRequests();
    // The order counts too: the carrot is listed before the material.
    EXPECT_EQ(Flights(), (std::vector<Flight>{{"Icon_Carrot", 0.7f}, {IconOf(kMushroom), 0.7f}}));

    // Lets the first flights finish, so that the next list holds only the market's carrot.
    RunSeconds(5);
    AnswerSuccess(R"({"ITEM_RESULT":{"StrengthRet":"40","StrengthAdd":"10"},"VILLAGE_DATA":{}})");
    farm.OnBuyCarrot();
    FinishHttpRequests();
    EXPECT_EQ(Flights(), (std::vector<Flight>{{"Icon_Carrot", 1}}));
}

TEST_F(VillageScreensTest, TheTowersAndTheCircussRewardsFlyAtTheSizeOfAPlotsReward) {
    Build(static_cast<int>(eVillageCode::MainTower), 1);
    Build(static_cast<int>(eVillageCode::Circus), 1);
    // A date of 0 makes the reward due at once.
    Session().GetVillageData()->vl_tower_date = "0";
    Root().m_VillageWindow->ShowVillageWindow({}, eVillageCode::MainTower);
    AnswerSuccess(R"({"ITEM_RESULT":{"CashRet":"80","CashAdd":"20"},"VILLAGE_DATA":{}})");
    Root().m_VillagePopupWindow->OnRecvTowerReward();
    FinishHttpRequests();
    EXPECT_EQ(Flights(), (std::vector<Flight>{{"Icon_MoonStone", 0.7f}}));

    RunSeconds(5);
    AnswerSuccess(R"({"ITEM_RESULT":{"CoinRet":"900","CoinAdd":"500",
        "ConsumableRet":[{"im_sid":"10903","im_code":"10903","im_cnt":"1","im_add":"1"}]},"VILLAGE_DATA":{}})");
    Session().PLAYER_SETTING_INFO = MakeShared<CPlayerSetting>();  // free of ads, so a show pays at once
    Root().m_CircusWindow->ShowCircusWindow({});
    Root().m_CircusWindow->ShowAD();
    FinishHttpRequests();
    // Here the material comes before the gold, unlike the farm, where the carrot comes first.
    EXPECT_EQ(Flights(), (std::vector<Flight>{{IconOf(kRespinKey), 0.7f}, {"Icon_Gold", 0.7f}}));
}

TEST_F(VillageScreensTest, AFarmCannotOpenMorePlotsThanItHas) {
    Build(kFarm, 3);
    // Far more than the farm has plots. The window must open all of them and stop there, without
    // reaching past the list.
    Session().GetVillageLevelCode(kFarm, 3)->vl_option_value = "40";
    CarrotFarmWindow& farm = *Root().m_CarrotFarmWindow;
    farm.ShowCarrotFarmWindow();
    EXPECT_TRUE(std::ranges::none_of(farm.m_FarmFieldList, &FarmField::IsClosed));

    Session().GetVillageLevelCode(kFarm, 3)->vl_option_value = "2";
    farm.ShowCarrotFarmWindow();
    // With an allowance of 2, all but two plots are closed again, so the second showing also has
    // to undo the first.
    EXPECT_EQ(std::ranges::count_if(farm.m_FarmFieldList, &FarmField::IsClosed), Count(farm.m_FarmFieldList) - 2);
}

// A level that the tables do not know pays as though nothing were built there.
TEST_F(VillageScreensTest, AMineOrCircusAtAnUnknownLevelShowsThePlainYield) {
    // The level table has no row for level 99, so the windows must manage without one.
    Build(static_cast<int>(eVillageCode::GoldMine), 99);
    Build(static_cast<int>(eVillageCode::Circus), 99);
    Root().m_GoldMineWindow->ShowGoldMineWindow();
    EXPECT_TRUE(Reads(Texts(Root().m_GoldMineWindow), "+200000"));

    Root().m_CircusWindow->ShowCircusWindow({});
    const auto circus = Texts(Root().m_CircusWindow);
    EXPECT_TRUE(Reads(circus, "x1"));
    EXPECT_TRUE(Reads(circus, "x0"));
}

// The popup shrinks away after a claim; what it shows meanwhile is the next day's countdown.
TEST_F(VillageScreensTest, TheTowerRedrawsItsCountdownFromTheClaimsTimers) {
    Build(static_cast<int>(eVillageCode::MainTower), 1);
    Session().GetVillageData()->vl_tower_date = "0";
    Root().m_VillageWindow->ShowVillageWindow({}, eVillageCode::MainTower);
    // Gives the popup time to draw; "Collect" has to be there first, or its absence later would
    // prove nothing.
    RunSeconds(1);
    ASSERT_TRUE(Reads(Texts(Root().m_VillagePopupWindow), "Collect"));

    // The claim is dated now, so a full day remains. The labels are read before any time is run,
    // hence exactly 24:00:00 and not a second less.
    AnswerSuccess(fmt::format(R"({{"ITEM_RESULT":{{"CashRet":"80","CashAdd":"20"}},
        "VILLAGE_DATA":{{"vl_tower_date":"{}"}}}})",
                              TimeManager::GetCurrentTimestamp()));
    Root().m_VillagePopupWindow->OnRecvTowerReward();
    FinishHttpRequests();
    const auto texts = Texts(Root().m_VillagePopupWindow);
    EXPECT_TRUE(Reads(texts, "24:00:00"));
    EXPECT_FALSE(Reads(texts, "Collect"));
}

// A level whose table leaves its first columns empty: the rest stay where the table puts them.
TEST_F(VillageScreensTest, ACostKeepsTheColumnsOfTheTable) {
    // This is the table's own row, so the changes below are what the popup reads when it opens.
    const auto row = Session().GetVillageLevelCode(static_cast<int>(eVillageCode::Storage), 1);
    row->vl_cond_village1 = "0";
    row->vl_cond_level1 = "0";
    row->vl_cond_village2 = ToText(static_cast<int>(eVillageCode::MainTower));
    row->vl_cond_level2 = "5";
    // Only the middle of the three cost columns holds a material.
    row->im_code1 = row->im_code3 = "0";
    row->im_code2 = ToText(kMushroom);
    row->im_cnt2 = "4";
    Session().PLAYER_SETTING_INFO = MakeShared<CPlayerSetting>();
    Root().m_VillageWindow->ShowVillageWindow({}, eVillageCode::Storage);

    // The first condition is empty but keeps its place, which leaves the two spaces before the
    // slash.
    EXPECT_TRUE(Reads(Texts(Root().m_VillagePopupWindow), "Needs  / Roll Tower Lv.5"));
    std::vector<int> counters;
    for (const auto& counter : Root().m_VillagePopupWindow.Root().GetComponentsInChildren<ConsumableItem_Counter>()) {
        counters.push_back(counter->GetItemCode());
    }
    // The empty columns keep counters with code 0, so the material stays in the middle and does
    // not slide to the front.
    EXPECT_EQ(counters, (std::vector<int>{0, kMushroom, 0}));
}

}  // namespace
