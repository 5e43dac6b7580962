/*
 * Checks the stamina countdown, the points it adds over time and the server checks it asks for.
 * The fixture is itself the installed protocol service, so a server check ends in SendServerCheck
 * and is merely counted. Tests place the refill start relative to kNow, let simulated time run,
 * then read the player and the counter.
 */
#include <gmock/gmock.h>

#include "data/services/ProtocolServices.h"
#include "tests/support/data/RecordingServices.h"
#include "tests/support/data/StoreTest.h"

using testing::ElementsAre;

class StaminaClockTest : public StoreTest, ProtocolServices {
protected:
    StaminaClockTest() {
        Install();
        SignIn();
    }

    void SendServerCheck() override { ++m_nChecks; }

    static void SetStamina(int points, int64_t refillStart) {
        Session().PLAYER_INFO->SetSTRENGTH(points);
        Session().PLAYER_INFO->pl_strengthdate = ToText(refillStart);
    }

    int m_nChecks = 0;
};

TEST_F(StaminaClockTest, CountsDownToTheNextPoint) {
    // With storage 0 the limit is 20 and a point takes 600 seconds: after 1230 seconds two
    // intervals have passed, 30 seconds count towards the next, and 570 remain, shown as 09:30.
    // With storage 1, 20 points are no longer the maximum and the wait is 900 seconds. A start 100
    // seconds ahead lengthens it to 1000, or 16:40.
    const struct {
        int points;
        int secondsAgo;
        const char* storage;
        const char* text;
    } cases[] = {
        {20, 1, "0", "MAX"},   {19, 1, "0", "09:59"},    {19, 1230, "0", "09:30"},
        {20, 1, "1", "14:59"}, {20, -100, "1", "16:40"}, {40, 1, "1", "MAX"},
    };
    for (const auto& [points, secondsAgo, storage, text] : cases) {
        SetStamina(points, kNow - secondsAgo);
        Session().PLAYER_INFO->pl_carrotstorage = storage;
        EXPECT_EQ(Session().GetStrengthDateTime(), text);
    }
}

TEST_F(StaminaClockTest, AddsADuePointOnceAndHasTheServerConfirmIt) {
    // The point falls due after 600 seconds, 2 seconds into the run. It is added locally first,
    // and the server check follows a little later.
    SetStamina(5, kNow - 598);
    RunSeconds(4);
    EXPECT_EQ(Session().PLAYER_INFO->STRENGTH(), 6);
    EXPECT_EQ(m_nChecks, 0);
    RunSeconds(3);
    EXPECT_EQ(m_nChecks, 1);
}

TEST_F(StaminaClockTest, AddsNothingInTheSecondOfTheLogin) {
    // Here the point is due exactly at kNow, and 2 seconds later it has still not been added.
    SetStamina(5, kNow - 600);
    RunSeconds(2);
    EXPECT_EQ(Session().PLAYER_INFO->STRENGTH(), 5);
}

TEST_F(StaminaClockTest, StandsStillWithoutAUsableInterval) {
    // Zero, negative and missing intervals all give an empty countdown, no points and no server
    // check.
    for (const Text& interval : {Text("0"), Text("-1"), Text()}) {
        Session().CONFIG_DATA->STRENGTH_INTERVAL = interval;
        SetStamina(5, kNow - 10);
        RunSeconds(5);
        EXPECT_EQ(Session().GetStrengthDateTime(), "");
        EXPECT_EQ(Session().PLAYER_INFO->STRENGTH(), 5);
    }
    EXPECT_EQ(m_nChecks, 0);
}

TEST_F(StaminaClockTest, AWaitingCheckEndsWithTheSession) {
    // The check is due in 1 second; the reset comes first, and running 2 seconds shows that it was
    // dropped.
    Session().CheckServerDataInfo(1);
    Session().ResetSession();
    RunSeconds(2);
    EXPECT_EQ(m_nChecks, 0);
}

TEST_F(StaminaClockTest, ResumingChecksTheServerAndOnlyABlinkOfAPauseHidesTheSplash) {
    RecordingServices services;
    services.m_bInBattle = true;
    m_hScene.NotifyPause(true);
    m_hScene.NotifyPause(false);
    EXPECT_THAT(services.Take(), ElementsAre("show pause", "hide pause"));
    RunFrames(2);
    EXPECT_EQ(m_nChecks, 1);

    m_hScene.NotifyPause(true);
    // With 5 seconds between pause and resume, resuming no longer hides the splash.
    WallClock::Advance(5);
    m_hScene.NotifyPause(false);
    EXPECT_THAT(services.Take(), ElementsAre("show pause"));

    Session().m_bIgnorePauseSplash = true;
    m_hScene.NotifyPause(true);
    EXPECT_THAT(services.Take(), ElementsAre());
}
