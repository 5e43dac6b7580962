/*
 * Builds one-label layouts from attribute text and checks what the label says.
 */
#include <gmock/gmock.h>

#include "engine/layout/LayoutLibrary.h"
#include "engine/layout/Layouts.h"
#include "engine/widgets/Label.h"
#include "tests/support/data/StoreTest.h"

class LocalizationStringTest : public StoreTest {
protected:
    // The library is shared by the whole process, so the sample layout must not outlive the test.
    ~LocalizationStringTest() override { LayoutLibrary::Instance().Reload(); }

    std::string TextWith(const std::string& attributes) {
        LayoutLibrary::Instance().Add("Sample.xml", R"(<label class="LocalizationString" )" + attributes + "/>");
        return Layouts::Instantiate<Label>("Sample", m_hScene.Root())->GetText();
    }
};

TEST_F(LocalizationStringTest, ShowsAFormattedStringOrAnItemNameBetweenItsPrefixAndTail) {
    EXPECT_EQ(TextWith(R"(m_STRING_ID="LABEL_LEAGUE_NUMBER" m_STRING_PARAM1="4" m_STRING_TAIL="!")"), "League 4!");
    EXPECT_EQ(TextWith(R"(m_STRING_ID="@10101" m_STRING_PRE="+")"),
              "+" + Session().GetConsumableItemCode(10101)->im_name());
    // An item code that the table lacks leaves the id itself as text; without an id the literal
    // stays.
    EXPECT_EQ(TextWith(R"(m_STRING_ID="@1")"), "@1");
    EXPECT_EQ(TextWith(R"(literal="kept")"), "kept");
}
