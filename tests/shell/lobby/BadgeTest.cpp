/*
 * Checks when the notification badges light up, mostly by asking LEDChecks about session data
 * prepared for one condition. Tests change the session's own objects in place and ask again, so
 * each answer reflects the data of that moment. Other tests build real LEDBox widgets and let time
 * run, to cover the sign-in, the loop option and the shared search for spare heroes. Dates are
 * written relative to the fixed kNow of the tests.
 */
#include "data/TimeManager.h"
#include "data/rules/CreatureRules.h"
#include "data/tables/rows/TobbleSkillCode.h"
#include "shell/badges/LEDBox.h"
#include "shell/badges/LEDChecks.h"
#include "tests/shell/widgets/WidgetTest.h"

namespace {

using enum eLED_Code;

class BadgeTest : public WidgetTest {
protected:
    // A negative argument gives a time in the future: Ago(-1) is one second after kNow.
    static std::string Ago(int64_t seconds) { return ToText(kNow - seconds); }
    // The badge's node stays active either way; its first child is the part that is switched on
    // and off.
    static bool IsLit(const LEDBox& badge) { return badge.GetNode().Children().front()->IsActiveSelf(); }

    static void SetHeroes(std::string_view json) { Session().SetHeroInfo(ReadList<CHeroData>(json)); }
};

// Dark and lit values mostly lie one step apart, which pins down the side the limit itself falls
// on. A free summon is dark at 1800 seconds and lit at 1801, while a craft order is already lit at
// 3600.
TEST_F(BadgeTest, EachConditionLightsExactlyAtItsThreshold) {
    struct Case {
        eLED_Code code;
        // Refers to a field inside a live session object, so assigning to it changes what
        // LEDChecks sees.
        Text& field;
        std::string dark;
        std::string lit;
    };
    const auto& player = Session().PLAYER_INFO;
    // The local and the session share one object, so the references in the cases reach the
    // session's data.
    const auto craft = Session().CRAFT_SHOP_INFO = Read<CCraftShopInfo>(R"({"cs_make_item":"1","cs_interval2":"600"})");
    const auto village = Session().VILLAGE_DATA =
        Read<CVillageData>(R"({"vl_carrot_value1":"1300","vl_goldmine_cnt":"1"})");
    const auto setting = Session().PLAYER_SETTING_INFO =
        Read<CPlayerSetting>(R"({"ps_shop_package1_recv":"4500","ps_shop_package2_recv":"-1"})");
    const auto member = Session().MEMBER_DATA = MakeShared<CMemberData>();
    const auto daily = Session().QUEST_INFO[1] = Read<CQuestData>(R"({"qe_code":"1001","qe_count":"3","qe_goal":"3"})");
    const auto feat = Session().QUEST_INFO[2] = Read<CQuestData>(R"({"qe_code":"999","qe_goal":"3"})");
    const auto tower = Read<CVillageInfo>(R"({"vl_code":"1","vl_level":"1"})");
    Session().SetVillageInfo(tower);
    const auto chest = Read<CConsumableItemData>(R"({"im_code":"10951","im_cnt":"0"})");
    Session().SetConsumableItemInfo({chest});
    Session().MAIL_INFO = Read<MailInfo>(R"({"EVENT_LIST":[{"ev_sid":"5","ev_popup":"N"}]})");
    const auto event = Session().MAIL_INFO->EVENT_LIST.front();
    // For the daily badges a date of exactly midnight counts as today and stays dark; one second
    // earlier belongs to yesterday and lights.
    const int64_t midnight = TimeManager::GetMidnightTimestamp();
    player->pl_quest_cube = "2";

    // Each case leaves its field dark for those that follow.
    const Case cases[] = {
        {FreeSummon, player->pl_summon_free_date, Ago(1800), Ago(1801)},
        {SummonBox, player->pl_summon_cnt, "99", "100"},
        {Quest_Cube, player->pl_quest_scroll, "199", "200"},
        {Quest_Complete, daily->qe_startdate, Ago(-1), Ago(0)},
        {Achieve_Complete, feat->qe_count, "2", "3"},
        {Craft_Order, craft->cs_make_date, Ago(3599), Ago(3600)},
        {Craft_Enable, craft->cs_startdate2, Ago(600), Ago(601)},
        {Carrot_Free, village->vl_carrot_date1, Ago(1800), Ago(1801)},
        {GoldMine_Free, village->vl_goldmine, ToText(midnight), ToText(midnight - 1)},
        {Attend, setting->ps_attend_date, ToText(midnight), ToText(midnight - 1)},
        {Shop, setting->ps_shop_rand_date, Ago(82800), Ago(82801)},
        {Shop, setting->ps_shop_package1_date, Ago(86399), Ago(86400)},
        {Attend, setting->ps_attend_date_more, ToText(midnight), "0"},
        {Account, member->mb_apple_id, "apple", ""},
        {Village_Reward, village->vl_tower_date, Ago(86400), Ago(86401)},
        {Consumable, chest->im_cnt, "0", "1"},
        {Event, event->ev_popup, "N", "Y"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.code));
        // Lit comes first and dark last on purpose: Shop and Attend appear with several fields,
        // and a field left lit would hide a failure in the next one.
        test.field = test.lit;
        EXPECT_TRUE(LEDChecks::IsLit(test.code));
        test.field = test.dark;
        EXPECT_FALSE(LEDChecks::IsLit(test.code));
    }
}

TEST_F(BadgeTest, NoConditionTripsOverAPlayerWhoHasNothing) {
    // The session holds none of the data prepared in the other tests, so this catches checks that
    // reach for a missing object.
    for (int code = 0; code <= 33; ++code) EXPECT_NO_THROW(LEDChecks::IsLit(eLED_Code{code}, 1)) << code;
}

TEST_F(BadgeTest, AFarmAtALevelTheTableDoesNotKnowHasNoPlotToTend) {
    Session().VILLAGE_DATA = Read<CVillageData>(R"({"vl_carrot_value1":"0"})");
    // With no farm entry at all, the first plot still counts as open.
    EXPECT_TRUE(LEDChecks::IsLit(Carrot_Free));
    const auto farm = Read<CVillageInfo>(R"({"vl_code":"8","vl_level":"999"})");
    Session().SetVillageInfo(farm);
    EXPECT_FALSE(LEDChecks::IsLit(Carrot_Free));
    // The session keeps the same farm object, so changing its level here is enough.
    farm->vl_level = "1";
    EXPECT_TRUE(LEDChecks::IsLit(Carrot_Free));
}

TEST_F(BadgeTest, ALeaderNeedsTwiceTheStonesToGradeUp) {
    // Hero 11 is the leader and hero 12 an ordinary one, both at grade 3.
    SetHeroes(R"([{"hr_sid":"11","hr_code":"1004","hr_grade":"3"}, {"hr_sid":"12","hr_code":"1","hr_grade":"3"}])");
    Session().SetHeroStoneInfo(
        ReadList<CHeroStoneData>(R"([{"hr_code":"1004","hs_count":"9999"}, {"hr_code":"1","hs_count":"9999"}])"));
    Session().CONFIG_DATA->MAX_HERO_GRADE = "6";
    // With 9999 hero stones on each side, the player's own stones decide: 36 for the leader
    // against 18, and one fewer leaves the badge dark.
    for (const auto& [hero, stones] : {std::pair{11, 36}, {12, 18}}) {
        Session().PLAYER_INFO->SetSTONE(stones - 1);
        EXPECT_FALSE(LEDChecks::IsLit(Hero_GradeUp, hero));
        Session().PLAYER_INFO->SetSTONE(stones);
        EXPECT_TRUE(LEDChecks::IsLit(Hero_GradeUp, hero));
    }
}

TEST_F(BadgeTest, AHeroThatTheTablesDoNotKnowLightsNoHeroBadge) {
    SetHeroes(R"([{"hr_sid":"11","hr_code":"987654","hr_level":"1","hr_grade":"1"}])");
    Session().CONFIG_DATA->MAX_HERO_GRADE = "6";
    // Coins and stones are plentiful, so an empty purse can't be what keeps the badges dark.
    Session().PLAYER_INFO->SetCOIN(1'000'000);
    Session().PLAYER_INFO->SetSTONE(1000);
    for (const eLED_Code code : {Hero_LevelUp, Hero_Equip, Hero_GradeUp}) {
        EXPECT_FALSE(LEDChecks::IsLit(code, 11)) << static_cast<int>(code);
    }
}

TEST_F(BadgeTest, TheCreaturesMasteryWaitsOnlyForTheItemSkillsOfTheTable) {
    const auto sharpen = Session().GetTobbleSkillCode(8);
    const auto inspection = Session().GetTobbleSkillCode(9);
    const auto spirit = Session().GetTobbleSkillCode(13);
    const auto& player = Session().PLAYER_INFO;
    player->pl_tobble_skill8 = "20";
    player->pl_tobble_skill9 = "19";
    player->pl_tobble_skill13 = "0";
    // Exactly the price of skill 13 at level 0, so the coins never hide whether that skill is
    // open.
    player->SetCOIN(CreatureRules::CoinPrice(*spirit, 0));
    // If skill 9 were affordable at level 19, it would light the badge by itself and the first
    // check below would mean nothing.
    ASSERT_LT(player->COIN(), CreatureRules::CoinPrice(*inspection, 19));

    Session().m_hTobbleSkillodeTable = {sharpen, inspection, spirit};
    // Skill 9 stands at 19, short of mastery, and so holds skill 13 back.
    EXPECT_FALSE(LEDChecks::IsLit(Tobble_Upgrade));
    // Skill 9 to 12 may be missing from the table; only those it holds must be mastered first.
    Session().m_hTobbleSkillodeTable = {sharpen, spirit};
    EXPECT_TRUE(LEDChecks::IsLit(Tobble_Upgrade));
}

TEST_F(BadgeTest, TheCreaturesBadgeRemindsOfASkillToLevelTwentyAndNoFurtherThanTheBadgeRows) {
    const auto sharpen = Session().GetTobbleSkillCode(8);
    const auto spirit = Session().GetTobbleSkillCode(13);
    const auto dragon = Session().GetTobbleSkillCode(CreatureRules::kMainSkill);
    // A copy, because changing the code on the original would alter the row that the session's
    // table holds.
    auto afterBadge = MakeShared<TobbleSkillCode>(*sharpen);
    afterBadge->rs_code = "15";
    const auto& player = Session().PLAYER_INFO;
    player->pl_tobble_skill8 = "20";
    struct Case {
        std::vector<Shared<TobbleSkillCode>> table;
        Text& level;
        // Written to the level field of the last row in the table, the skill that the case is
        // about.
        const char* value;
        bool lit;
    };
    const Case cases[] = {
        {{sharpen, spirit}, player->pl_tobble_skill13, "19", true},
        // The page goes on to 30 for the mastery skill; the badge does not.
        {{sharpen, spirit}, player->pl_tobble_skill13, "20", false},
        {{dragon}, player->pl_tobble_mainskill, "29", true},
        {{afterBadge, spirit}, player->pl_tobble_skill13, "0", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.table.front()->rs_code.Str() + " " + test.value);
        Session().m_hTobbleSkillodeTable = test.table;
        test.level = test.value;
        // The coins match the price of the next level exactly, so a dark badge is due to the level
        // or the table. In the last case a row with code 15 in front is enough to keep skill 13
        // from lighting, though it lights behind skill 8.
        player->SetCOIN(CreatureRules::CoinPrice(*test.table.back(), Util::ToInt(test.value, -1)));
        EXPECT_EQ(LEDChecks::IsLit(Tobble_Upgrade), test.lit);
    }
}

TEST_F(BadgeTest, WaitsForTheSignInAndRepeatsOnlyWithALoop) {
    Session().m_bIsLogin = false;
    Session().PLAYER_INFO->pl_summon_cnt = "100";
    // One fulfilled code of the list is enough: SummonBox lights both badges, wherever it stands
    // in the list.
    LEDBox& once = Build<LEDBox>(R"(<led code="Mail SummonBox"/>)");
    LEDBox& looping = Build<LEDBox>(R"(<led code="SummonBox Mail" loop="1"/>)");
    RunSeconds(1);
    EXPECT_FALSE(IsLit(once));

    Session().m_bIsLogin = true;
    RunSeconds(0.2f);
    EXPECT_TRUE(IsLit(once) && IsLit(looping));

    Session().PLAYER_INFO->pl_summon_cnt = "0";
    RunSeconds(2);
    // Without loop the first result stays, even though its condition has gone.
    EXPECT_TRUE(IsLit(once));
    EXPECT_FALSE(IsLit(looping));
    // A new check answers at once, with no frame in between.
    once.StartCheck();
    EXPECT_FALSE(IsLit(once));
}

TEST_F(BadgeTest, OneSearchForSpareHeroesAnswersEveryBadgeUntilHeroesArrive) {
    SetHeroes(R"([{"hr_sid":"11","hr_code":"1","hr_level":"1","hr_grade":"1","hr_rare":"1","hr_poten":"10"}])");
    LEDBox& first = Build<LEDBox>(R"(<led code="DiassemableHero"/>)");
    RunSeconds(1);
    EXPECT_FALSE(IsLit(first));

    // The second hero has the same code as the first, which makes one of them spare.
    Session().AddHeroList(ReadList<CHeroData>(
        R"([{"hr_sid":"12","hr_code":"1","hr_level":"1","hr_grade":"1","hr_rare":"3","hr_poten":"90"}])"));
    first.StartCheck();
    RunSeconds(1);
    EXPECT_TRUE(IsLit(first));
    // Lit right after it is built, with no time for a search of its own: it takes the answer
    // already found.
    EXPECT_TRUE(IsLit(Build<LEDBox>(R"(<led code="DiassemableHero"/>)")));
}

}  // namespace
