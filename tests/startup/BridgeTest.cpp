/*
 * Checks what the bridge passes on to the host and how it takes the host's answers. The helpers
 * call the bridge and then take the requests that reached the fake host, so each check sees just
 * what its own call caused. The tests cover the spacing and night hours of notifications, the
 * conditions for achievements, the developer codes, and answers that cannot be used.
 */
#include <gmock/gmock.h>

#include "startup/account/StoredLogin.h"
#include "startup/options/DeveloperCodes.h"
#include "tests/startup/StartUpTest.h"
#include "tests/support/engine/ExpectedErrors.h"

namespace {

using testing::HasSubstr;
using Texts = std::vector<std::string>;

class BridgeTest : public StartUpTest {
protected:
    /// The `m_strSet` of the request that reached the host, or "dropped".
    std::string Push(int64_t delay, int set, ePushType type) {
        Bridge().SendLocalPush(1, delay, "Title", "Text", set, type);
        const auto sent = m_Host.Take<LocalPushInterface>();
        return sent.empty() ? "dropped" : sent.front().m_strSet.Str();
    }

    Texts Unlocked() {
        Texts ids;
        for (const auto& command : m_Host.Take<SimpleCommandInterface>()) ids.push_back(command.m_strValue1);
        return ids;
    }
};

TEST_F(BridgeTest, NotificationsOfOneTypeAreAMinuteApart) {
    EXPECT_EQ(Push(100, 1, ePushType::CarrotFarm), "1");
    // A delay of 4 seconds goes out with set 0 and is not held back by the request just before it.
    // The delay of 5 further down keeps its set of 1.
    EXPECT_EQ(Push(4, 1, ePushType::CarrotFarm), "0");
    // The minute runs from the last request, even a dropped one. The second request here comes 118
    // seconds after one that was sent, but only 59 after the dropped one. The wait of 60 below is
    // then just enough, and another type is not held back at all.
    for (int i = 0; i < 2; ++i) {
        WallClock::Advance(59);
        EXPECT_EQ(Push(100, 1, ePushType::CarrotFarm), "dropped");
    }
    WallClock::Advance(60);
    EXPECT_EQ(Push(5, 1, ePushType::CarrotFarm), "1");
    EXPECT_EQ(Push(100, 1, ePushType::Quest), "1");
}

TEST_F(BridgeTest, NightModeKeepsToTheDay) {
    // The clock stands at 03:00.
    constexpr int64_t kHour = 3600;
    // Due at 04:00, it still goes out because night mode is not on yet.
    EXPECT_EQ(Push(kHour, 0, ePushType::Quest), "0");
    Session().GetLocalSettingOption()->m_PushNightMode = "ON";
    // Counted from 03:00, six hours lead to 09:00 and eighteen to 21:00. The due time may be 09:00
    // itself but not 21:00, so the cases stand one second to either side of each limit.
    const std::pair<int64_t, const char*> cases[] = {
        {6 * kHour - 1, "dropped"}, {6 * kHour, "0"}, {18 * kHour - 1, "0"}, {18 * kHour, "dropped"}};
    for (const auto& [delay, outcome] : cases) EXPECT_EQ(Push(delay, 0, ePushType::Quest), outcome) << delay;
}

TEST_F(BridgeTest, AchievementsNeedAGameService) {
    Bridge().UnlockAchievement(eAchievementType::Level, 35);
    EXPECT_EQ(Unlocked(), Texts{});

    StoredLogin::Get().m_LoginType = "1";
    Bridge().UnlockAchievement(eAchievementType::Level, 29);
    // Level 29 unlocks each full ten reached, so 10 and 20 but not yet 30.
    EXPECT_EQ(Unlocked(), (Texts{"rollcall-level-10", "rollcall-level-20"}));

    Settings::Instance().m_strSystem = "ios";
    Bridge().UnlockAchievement(eAchievementType::League, 99);
    // A league far beyond the last one is held to 10, and on this system the id is written
    // differently.
    EXPECT_EQ(Unlocked().back(), "League10");

    Session().STORE_INFO = "ONE";
    Session().CONFIG_DATA->ONESTORE_PLAYSERVICE = "OFF";
    Bridge().UnlockAchievement(eAchievementType::League, 1);
    // The login type is still "1", so it is the store with its service switched off that stops the
    // unlock.
    EXPECT_EQ(Unlocked(), Texts{});
}

TEST_F(BridgeTest, CodesThatReachBeyondTheDeviceNeedDeveloperMode) {
    StoredLogin::Get().m_LoginType = "1";
    for (const char* code : {"#Tamis38", "#Fosta4", "#YIP", ""}) EXPECT_FALSE(DeveloperCodes::Obey(code)) << code;
    EXPECT_EQ(Unlocked(), Texts{});
    EXPECT_EQ(Settings::Instance().m_strServerPath, m_Server.Url());

    // The order matters: the first code must be obeyed before the other three, which were refused
    // above, are accepted.
    for (const char* code : {"#QORTZ", "#Tamis38", "#Fosta4", "#YIP"}) EXPECT_TRUE(DeveloperCodes::Obey(code)) << code;
    EXPECT_EQ(Unlocked().size(), 3u);
    EXPECT_EQ(Settings::Instance().WebPage("/gateway.dev"), "https://www.rollcall.example/gateway.dev");
}

TEST_F(BridgeTest, AnUnknownAnswerIsLoggedAndDropped) {
    const ExpectedErrors errors;
    AnswerFromHost(InterfaceProtocol("OnNothing"));
    EXPECT_TRUE(errors.Contain("OnNothing IS NOT FOUND!"));
}

TEST_F(BridgeTest, AnAnswerThatIsNoneIsLoggedAndDroppedWithoutASlip) {
    Texts answered;
    // The callback is registered once, before the bad answers. None of them may call it or use it
    // up, since the good answer at the end still has to reach it.
    Bridge().Login(LoginInterface(), [&](const LoginResult& answer) { answered.push_back(answer.m_strID); });
    // The last case names the right function but has an object where the id's text belongs, so a
    // matching name alone must not release the waiting callback.
    const std::pair<const char*, const char*> cases[] = {
        {"", "blank message"},
        {"null", "blank message"},
        {"<html>", "does not fit"},
        {R"(["OnLoginResult"])", "does not fit"},
        {R"({"m_strFunction":7})", "does not fit"},
        {R"({"m_strFunction":"OnLoginResult","m_strID":{}})", "does not fit"},
    };
    for (const auto& [json, logged] : cases) {
        const ExpectedErrors errors;
        Bridge().OnExternalInterface(json);
        // Stops the test if nothing was logged, because front() below needs a line to read.
        ASSERT_EQ(errors.Lines().size(), 1u) << json;
        EXPECT_THAT(errors.Lines().front(), HasSubstr(logged)) << json;
    }
    EXPECT_EQ(answered, Texts{});

    Bridge().OnExternalInterface(R"({"m_strFunction":"OnLoginResult","m_strID":"G-1"})");
    EXPECT_EQ(answered, Texts{"G-1"});
}

}  // namespace
