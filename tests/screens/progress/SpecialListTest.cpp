/*
 * Checks the list of special dungeons: the order of its rows, the countdown to an opening and the
 * local push that the host is asked to schedule. The fixture makes a silent host the current
 * activity before the window opens, so the test can take the push messages from it afterwards.
 */
#include "engine/widgets/Label.h"
#include "screens/progress/special/SpecialDungeonBox.h"
#include "screens/progress/special/SpecialDungeonWindow.h"
#include "startup/bridge/BridgeMessages.h"
#include "tests/startup/StartUpTest.h"

namespace {

class SpecialListTest : public GameTest {
protected:
    SpecialListTest() { ExternalInterface::Instance().m_CurrentActivity = m_Host; }

    /// What each row shows, earliest first.
    static std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (const auto& box : Root().m_SpecialDungeonWindow.Root().GetComponentsInChildren<SpecialDungeonBox>()) {
            std::string shown;
            for (const auto& label : box->GetNode().GetComponentsInChildren<Label>()) {
                if (label->IsActiveInScene() && !label->PlainText().empty()) shown += label->PlainText() + "|";
            }
            rows.push_back(shown);
        }
        return rows;
    }

    // Member initialisers run before the constructor's body, which is why the constructor can
    // already hand out this reference.
    SilentHost& m_Host = Add<SilentHost>();
};

TEST_F(SpecialListTest, ARowOpensAtItsSecondAndCountsDownUntilThen) {
    // The dates are given out of order. Sorted they read 0, kNow, kNow + 10 and kNow + 500, that
    // is types 1, 2, 3 and 4. A date equal to kNow already counts as open, so the first two rows
    // show a level.
    Session().SPECIAL_DUNGEON_INFO = Read<CSpecialDungeonInfo>(fmt::format(
        R"({{"sd_type1":"3","sd_date1":"{}","sd_type2":"4","sd_date2":"{}","sd_type3":"2","sd_date3":"{}",
             "sd_type4":"1","sd_date4":"0"}})",
        kNow + 10, kNow + 500, kNow));
    Root().OnShowSpecialDungeonWindow();

    auto rows = Rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_THAT(rows[0], testing::StartsWith("The Queen's Garden Lv.1|"));
    EXPECT_THAT(rows[1], testing::StartsWith("Windy Roost Lv.1|"));
    EXPECT_THAT(rows[2], testing::StartsWith("The Old Armoury|"));
    EXPECT_THAT(rows[2], testing::HasSubstr("|10s|"));
    EXPECT_THAT(rows[3], testing::StartsWith("Beastly Hollow|"));

    // Only the first of the closed rows can be scheduled: the next comes within a minute of it.
    const auto pushes = m_Host.Take<LocalPushInterface>();
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(pushes[0].m_strID, "40003");
    EXPECT_EQ(pushes[0].m_strDelay, "10");
    EXPECT_EQ(pushes[0].m_strSet, "1");

    // Half a second past the opening the row still reads 0s; it turns into an open row within the
    // next second.
    RunSeconds(10.5f);
    EXPECT_THAT(Rows()[2], testing::HasSubstr("|0s|"));
    RunSeconds(1);
    EXPECT_THAT(Rows()[2], testing::StartsWith("The Old Armoury Lv.1|"));
    EXPECT_THAT(Rows()[3], testing::StartsWith("Beastly Hollow|"));
}

}  // namespace
