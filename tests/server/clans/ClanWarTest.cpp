/*
 * Plays clan wars from signing up to the spoils, against a clan the server provides or one led by
 * a second client. GoToWar signs up and moves the clock into the fighting; Attack opens a battle,
 * and Result reports it with the key the start returned. Fight joins these two steps and yields
 * the stars. War reads the state afresh, so a copy taken before a battle does not show its
 * outcome.
 */
#include "tests/server/clans/ClanTest.h"

namespace {

struct ClanWarTest : ClanTest {
    CClanInfoInfoResultData War() { return m_Client.Ok<CClanInfoInfo>(About("WAR")); }

    /// Returns the first enemy tower's keeper.
    Text GoToWar() {
        // Must be called at noon of a day of signing up: 13 hours later it is one in the morning,
        // past the matching that holds at midnight.
        m_Client.Ok<CClanInfoInfo>(About("WAR", "JOIN"));
        m_Server.Advance(13 * kHour);
        return War().WAR_MEMBER_ENEMY[0]->mb_sid;
    }

    // An empty mode attacks an enemy. "FRIEND" is a bout against a clan mate, which uses up no
    // attack.
    TestClient::Fields Attack(const Text& target, const char* mode = "") {
        return {{"m_nTargetSID", target}, {"m_strHeroList", HeroList(6)}, {"m_nCP", 1}, {"m_strMode", mode}};
    }

    static TestClient::Fields Result(const CStartClanWarInfoResultData& start, int fallen) {
        std::vector<std::string> serials;
        // The fallen are taken from the front of the first deck, so fallen may not exceed the
        // number of its slots.
        for (int slot = 0; slot < fallen; ++slot) serials.push_back(*start.DECK_INFO[0]->Slots()[slot]);
        // The start key travels in m_strMode and ties the report to the battle that was opened.
        return {{"m_nTargetSID", start.mb_sid},
                {"m_strEnemyList", fmt::join(serials, ",")},
                {"m_strMode", start.START_KEY}};
    }

    Text Fight(const Text& target, int fallen, const char* mode = "") {
        const auto start = m_Client.Ok<CStartClanWarInfo>(Attack(target, mode));
        return m_Client.Ok<CClanWarResultInfo>(Result(start, fallen)).STAR_GAIN;
    }
};

TEST_F(ClanWarTest, ThePhasesFollowTheClock) {
    // The clock goes from noon to midnight, then from midnight to midnight: WAIT, ABSENT for the
    // day slept through, JOIN, MATCHING, ING up to the last second, and WAIT again.
    EXPECT_EQ(War().WAR_STATE, "WAIT");
    m_Server.Advance(12 * kHour);
    EXPECT_EQ(War().WAR_STATE, "ABSENT");
    EXPECT_EQ(m_Client.Error<CClanInfoInfo>(About("WAR", "JOIN")), "IDS_ERROR_CLAN_SIGN_UP");
    m_Server.Advance(kDay);
    const auto signedUp = m_Client.Ok<CClanInfoInfo>(About("WAR", "JOIN"));
    EXPECT_EQ(signedUp.WAR_STATE, "JOIN");
    EXPECT_EQ(signedUp.WAR_START_DATE, ToText(m_Server.Now()));
    m_Server.Advance(kDay);
    EXPECT_EQ(War().WAR_STATE, "MATCHING");
    EXPECT_EQ(m_Client.PlayerInfo().CLAN_DAY, "18");
    m_Server.Advance(kDay - 1);
    const auto raging = War();
    EXPECT_EQ(raging.WAR_STATE, "ING");
    EXPECT_EQ(raging.WAR_MEMBER_ALLY.size(), raging.WAR_MEMBER_ENEMY.size());
    // The test never plays this ally, yet three attacks are spent by the last second of the war.
    EXPECT_EQ(raging.WAR_MEMBER_ALLY[1]->cm_war_cnt, "3");
    m_Server.Advance(1);
    const auto over = War();
    EXPECT_EQ(over.WAR_STATE, "WAIT");
    EXPECT_EQ(over.CLAN_INFO->cl_war_cnt, "0") << "there are no spoils for those who never attacked";
    // Who wins is left open, so the sum demands exactly one mail of the two types.
    EXPECT_EQ(CountMail(m_Client.Serial(), "200") + CountMail(m_Client.Serial(), "201"), 1);
}

TEST_F(ClanWarTest, StarsComeFromTheFallenAndAttacksRunOut) {
    const Text target = GoToWar();
    // One fallen hero earns no star and five earn two; the bout further down earns three for six.
    EXPECT_EQ(Fight(target, 1), "0");
    EXPECT_EQ(Fight(target, 5), "2");
    // Started and never reported, yet it counts: two fights and this start make three, and a
    // fourth is refused.
    m_Client.Ok<CStartClanWarInfo>(Attack(target));
    EXPECT_EQ(m_Client.Error<CStartClanWarInfo>(Attack(target)), "IDS_ERROR_CLAN_NO_ATTACKS");

    // Works with no attacks left, and its three stars stay out of the war record, which still
    // shows a gain of 2 and a count of 3.
    EXPECT_EQ(Fight(War().WAR_MEMBER_ALLY[1]->mb_sid, 6, "FRIEND"), "3");
    const auto own = War().WAR_MEMBER_ALLY[0];
    EXPECT_EQ(own->cm_war_gain, "2");
    EXPECT_EQ(own->cm_war_cnt, "3");
    EXPECT_EQ(own->target_sid, target);
}

TEST_F(ClanWarTest, OnlyAStartedAttackOnAnEnemyHasAResult) {
    EXPECT_EQ(m_Client.Error<CStartClanWarInfo>(Attack("5")), "IDS_ERROR_CLAN_NO_WAR");
    const Text target = GoToWar();
    EXPECT_EQ(m_Client.Error<CClanWarResultInfo>({{"m_nTargetSID", target}, {"m_strMode", "FRIEND"}}),
              "IDS_ERROR_NO_BATTLE");
    // The mode must fit the target: FRIEND is refused on an enemy, and a plain attack on an ally.
    EXPECT_EQ(m_Client.Error<CStartClanWarInfo>(Attack(target, "FRIEND")), "IDS_ERROR_INVALID_DATA");
    EXPECT_EQ(m_Client.Error<CStartClanWarInfo>(Attack(War().WAR_MEMBER_ALLY[1]->mb_sid)), "IDS_ERROR_INVALID_DATA");

    const auto start = m_Client.Ok<CStartClanWarInfo>(Attack(target));
    const Text hero = start.HERO_INFO[0]->hr_sid;
    // Each forgery is appended to an honest report and overrides the earlier field of its name, so
    // one thing is wrong at a time: the key, the target, heroes that are not the enemy's, or one
    // hero counted twice.
    const TestClient::Field forgeries[] = {{"m_strMode", "FRIEND"},
                                           {"m_nTargetSID", War().WAR_MEMBER_ENEMY[1]->mb_sid},
                                           {"m_strEnemyList", HeroList(2)},
                                           {"m_strEnemyList", hero.Str() + "," + hero.Str()}};
    for (const auto& forgery : forgeries) {
        TestClient::Fields result = Result(start, 6);
        result.push_back(forgery);
        EXPECT_EQ(m_Client.Error<CClanWarResultInfo>(result), "IDS_ERROR_INVALID_DATA") << forgery.m_strValue;
    }
    // The refused reports left the battle open, so the honest one is still accepted, but just
    // once.
    EXPECT_EQ(m_Client.Error<CClanWarResultInfo>(Result(start, 6)), "");
    EXPECT_EQ(m_Client.Error<CClanWarResultInfo>(Result(start, 6)), "IDS_ERROR_NO_BATTLE");
}

TEST_F(ClanWarTest, TheBarredLeaderJoinsNoAttackAndARefusedOneIsNotSpent) {
    const Text target = GoToWar();
    const auto war = War();
    const int64_t first = server::AsLong(State().HERO_INFO[0]->hr_sid);
    Text code;
    // The first hero takes on the barred code, and the exchange keeps the old one so that it can
    // be put back below.
    Edit([&](server::Player& player) { code = std::exchange(player.Hero(first)->hr_code, war.WAR_EXCEPT_HERO); });

    EXPECT_EQ(m_Client.Error<CStartClanWarInfo>(Attack(target)), "IDS_ERROR_HERO_BARRED");
    EXPECT_EQ(m_Client.Error<CStartClanWarInfo>(Attack(war.WAR_MEMBER_ALLY[1]->mb_sid, "FRIEND")),
              "IDS_ERROR_HERO_BARRED");
    // Neither refusal used up an attack; the count rises to 1 once a start succeeds.
    EXPECT_EQ(War().WAR_MEMBER_ALLY[0]->cm_war_cnt, "0");

    Edit([&](server::Player& player) { player.Hero(first)->hr_code = code; });
    m_Client.Ok<CStartClanWarInfo>(Attack(target));
    EXPECT_EQ(War().WAR_MEMBER_ALLY[0]->cm_war_cnt, "1");
}

TEST_F(ClanWarTest, LightningIsForOfficersAndCostsClanPoints) {
    TestClient member = Recruit();
    GoToWar();
    const TestClient::Fields bolt = {{"m_nTargetSID", 0}, {"m_strMode", "LIGHTNING"}};
    EXPECT_EQ(member.Error<CClanWarResultInfo>(bolt), "IDS_ERROR_CLAN_STAFF_ONLY");
    EXPECT_EQ(m_Client.Ok<CClanWarResultInfo>(bolt).STAR_GAIN, "1");
    // The member's refused bolt cost nothing, so these 200 are the master's alone. Of the 300
    // points ClanLifeTest counts from, 100 are left, too few for a second bolt.
    EXPECT_EQ(War().CLAN_INFO->cl_point_use, "200");
    EXPECT_EQ(m_Client.Error<CClanWarResultInfo>(bolt), "IDS_ERROR_CLAN_POINTS");
}

TEST_F(ClanWarTest, ClansOfPeopleMeetAndTheSpoilsAreSentOnce) {
    TestClient enemy = SignIn("chieftain");
    const Text enemyClan = enemy.PlayerInfo().PLAYER_INFO->pl_clan;
    // Written out because About would name the fixture's clan. The enemy signs up before GoToWar
    // moves the clock, so both clans are there to be matched.
    enemy.Ok<CClanInfoInfo>({{"m_strMode", "WAR"}, {"m_strAct", "JOIN"}, {"m_nClanSID", enemyClan}});
    const Text target = GoToWar();
    ASSERT_EQ(target, ToText(enemy.Serial()));

    // This tower has no deck, so that one hero is all of it.
    EXPECT_EQ(Fight(target, 1), "3");
    EXPECT_EQ(Fight(target, 1), "3");
    // Two full victories have emptied the tower, so the same single hero now brings one star
    // instead of three.
    EXPECT_EQ(Fight(target, 1), "1") << "a ruin";
    EXPECT_EQ(m_Client.Error<CStartClanWarInfo>(Attack(target)), "IDS_ERROR_CLAN_NO_ATTACKS");
    EXPECT_TRUE(War().WAR_MEMBER_ENEMY[0]->IsEmpty());
    const TestClient::Fields unstarted = {{"m_nTargetSID", m_Client.Serial()}, {"m_strMode", "1"}};
    EXPECT_EQ(enemy.Error<CClanWarResultInfo>(unstarted), "IDS_ERROR_NO_BATTLE");

    m_Server.Advance(kDay);
    EXPECT_EQ(War().CLAN_INFO->cl_war_cnt, "1");
    // The mails mirror each other: a 200 for one side goes with a 201 for the other.
    EXPECT_EQ(CountMail(m_Client.Serial(), "200"), CountMail(enemy.Serial(), "201"));
    // Signing up again sets the count back to 0. The second sign-up is refused, and one mail of
    // type 202 shows that the spoils were not sent twice.
    EXPECT_EQ(m_Client.Ok<CClanInfoInfo>(About("WAR", "JOIN")).CLAN_INFO->cl_war_cnt, "0");
    EXPECT_EQ(m_Client.Error<CClanInfoInfo>(About("WAR", "JOIN")), "IDS_ERROR_CLAN_SIGN_UP");
    EXPECT_EQ(CountMail(m_Client.Serial(), "202"), 1);
}

}  // namespace
