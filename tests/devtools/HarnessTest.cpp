/*
 * Presses buttons of the harness scene against a stubbed server and checks the request sent, the
 * log and the store. Press clicks by name, waits for the reply and returns the lines logged
 * meanwhile. A success may log one value but must leave the session untouched, while a refusal is
 * logged and shown in the message box.
 */
#include <gmock/gmock.h>

#include "app/Game.h"
#include "engine/core/Log.h"
#include "engine/layout/Layouts.h"
#include "engine/ui/Button.h"
#include "shell/MainScene.h"
#include "shell/message/MessageBox.h"
#include "tests/protocol/ProtocolTest.h"
#include "tests/support/data/StoreTest.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

struct HarnessTest : StubbedSession<StoreTest> {
    HarnessTest() {
        Game::InstallHooks();
        Layouts::Instantiate("HarnessScene", m_hScene.Root());
        RunFrames(1);
    }

    /// Presses the button and returns what was logged until the reply had been handled. All of it is plain
    /// information: the harness's log is its output, not a sign of trouble.
    std::vector<std::string> Press(std::string_view name) {
        std::vector<std::string> logged;
        // It listens only while it is in scope, so the reply has to be finished before Press
        // returns.
        const Log::Listener listener([&](Log::Level level, const std::string& line) {
            EXPECT_EQ(level, Log::Level::Info) << line;
            logged.push_back(line);
        });
        // Buttons are matched by node name. A name that matches none presses nothing and gives an
        // empty list, just as a silent success does.
        for (const Ref<Button>& button : m_hScene.Root().GetComponentsInChildren<Button>()) {
            if (button->GetNode().Name() == name) button->Click();
        }
        FinishHttpRequests();
        return logged;
    }

    // A snapshot to compare before and after: the player and member as JSON, and the number of
    // consumable entries.
    static std::string Store() {
        const SessionData& session = Session();
        return Json::Write(session.PLAYER_INFO) + Json::Write(session.MEMBER_DATA) +
               ToText(session.ITEM_CONSUMABLE_INFO.size());
    }
};

TEST_F(HarnessTest, ASuccessLogsAtMostItsOneValueAndAppliesNothing) {
    const std::string store = Store();
    // If these goods were applied, cash would become 99999 and item 10951 would be added, and both
    // would alter the snapshot.
    const std::string goods = R"("ITEM_RESULT":{"CashRet":"99999","ConsumableRet":[{"im_code":"10951","im_add":"5"}]})";
    struct Case {
        const char* button;
        std::string payload;
        std::vector<std::string> logged;
    };
    const Case cases[] = {
        {"SimpleCommandInfo", R"({"RESULT":"DONE"})", {"DONE"}},
        {"BuyShopOfferInfo", R"({"ps_shop_offer":"1,0,1",)" + goods + "}", {"1,0,1"}},
        {"SellItemsInfo", "{" + goods + "}", {}},
    };
    // The snapshot is compared once after the loop, so it covers the three replies together.
    for (const Case& test : cases) {
        AnswerSuccess(test.payload);
        EXPECT_EQ(Press(test.button), test.logged) << test.button;
    }
    EXPECT_EQ(Store(), store);
    EXPECT_FALSE(MainScene::Instance().m_MessageBox.IsVisible());
}

TEST_F(HarnessTest, ARequestGoesOutEmptyWithTheSessionsIdentityAndARefusalIsShown) {
    AnswerFailure("IDS_ERROR_NOT_ENOUGH");
    const std::vector<std::string> logged = Press("BuyItemInfo");

    EXPECT_THAT(m_Server.Requests().back().m_strTarget, HasSubstr("type=buyitem"));
    PostData form = LastForm();
    EXPECT_EQ(form["m_nMemberSID"].Str(), "11");
    EXPECT_EQ(form["m_nPlayerSID"].Str(), "22");
    EXPECT_EQ(form["m_nLoginTime"].Str(), "1700");
    EXPECT_THAT(form["m_nItemSetCode"].Str(), IsEmpty());
    EXPECT_THAT(form["m_strMode"].Str(), IsEmpty());

    // The lines are indexed below, so a wrong count has to end the test here.
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_THAT(logged[0], StartsWith("SEND :: "));
    // The request is logged, but the session's key must not appear in that line.
    EXPECT_THAT(logged[0], testing::Not(HasSubstr("secret-key")));
    EXPECT_THAT(logged[1], StartsWith("IDS_ERROR_NOT_ENOUGH\r\n=======================\r\nNo.\r\n"));
    EXPECT_TRUE(MainScene::Instance().m_MessageBox.IsVisible());
}

}  // namespace
