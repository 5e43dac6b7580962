/*
 * Checks that preferences survive a restart, that damaged contents are ignored and that a failed
 * write spares the old file.
 */
#include "engine/system/Preferences.h"

#include "tests/support/engine/SceneTest.h"

namespace {

class PreferencesTest : public SceneTest {
protected:
    void Relaunch() {
        // Destruction takes effect as the frame ends. Without the RunFrames that follows, Instance
        // could still answer from memory and not from the file.
        Preferences::Instance().GetNode().Destroy();
        RunFrames(1);
    }
};

TEST_F(PreferencesTest, ValuesSetJustBeforeExitAreKept) {
    // Beyond 32 bits, whose unsigned maximum is 4,294,967,295.
    Preferences::Instance().SetInt("coins", 9'000'000'000);
    Preferences::Instance().SetFloat("gauge", 0.1f);
    Relaunch();
    EXPECT_EQ(Preferences::Instance().GetInt("coins"), 9'000'000'000);
    EXPECT_EQ(Preferences::Instance().GetFloat("gauge"), 0.1f);
}

TEST_F(PreferencesTest, AnUnreadableFileCountsAsEmpty) {
    Files::Write(Files::DataFolder() + "/preferences.json", R"({"coins": "12", "sta)");
    EXPECT_FALSE(Preferences::Instance().Has("coins"));
}

TEST_F(PreferencesTest, AFailedWriteLeavesThePreviousFile) {
    const std::string path = Files::DataFolder() + "/save";
    ASSERT_TRUE(Files::Write(path, "old"));
    // Writing below this path makes "save.new" a folder, which blocks the write that follows.
    ASSERT_TRUE(Files::Write(path + ".new/in-the-way", ""));
    EXPECT_FALSE(Files::Write(path, "new"));
    EXPECT_EQ(Files::Read(path), "old");
}

}  // namespace
