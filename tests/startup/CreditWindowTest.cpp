/*
 * Compares the text in the credits window with the English table file and with what other
 * languages should show. Each look sets the language, loads the string table again and reopens the
 * window before it reads the label, so one fixture can go through many languages in turn.
 */
#include "startup/options/CreditWindow.h"

#include <gtest/gtest.h>

#include "engine/system/Files.h"
#include "engine/widgets/Label.h"
#include "tests/support/game/GameTest.h"

namespace {

class CreditWindowTest : public GameTest {
protected:
    /// The credits as the window shows them to a player who reads `language`.
    std::string CreditsIn(LanguageType language) {
        // The order matters: the settings are loaded first, so that loading cannot undo the
        // language set next, and the string table last, under that language.
        Session().LoadLocalSetting();
        Session().LOCAL_LANGUAGE->LANGUAGE = language;
        Session().LoadStringTable();
        Root().m_CreditWindow->ShowCreditWindow();
        return FindNamed(Root().m_CreditWindow->GetNode(), "m_SpecialThanks")->GetComponent<Label>()->GetText();
    }
};

TEST_F(CreditWindowTest, TheCreditsAreReadInThePlayersLanguageAndEndWithTheirName) {
    const std::string english = *Files::Read(Files::ContentFolder() + "/tables/SpecialThanks.txt");
    EXPECT_EQ(CreditsIn(LanguageType::English), english + "\n\n\nand Tester");

    const std::string german = CreditsIn(LanguageType::Deutsch);
    EXPECT_TRUE(german.starts_with("[FFC93C]Rollcall[-]\n\nEntwurf, Code, Grafik und Musik\nDas Rollcall-Team"))
        << german;
    EXPECT_TRUE(german.ends_with("\n\n\nund Tester")) << german;

    // Every language that the game is translated into has credits of its own; the others read the English.
    for (const auto language : {LanguageType::Korean, LanguageType::Japanese, LanguageType::ChineseSimplified,
                                LanguageType::ChineseTraditional, LanguageType::French, LanguageType::Thai,
                                LanguageType::Russian, LanguageType::Spanish, LanguageType::Italian,
                                LanguageType::Indonesia, LanguageType::Portuguese, LanguageType::Turkish}) {
        // Comparing the opening is enough, and the full text would prove little: the closing line
        // is translated too, so it could differ even over English credits.
        EXPECT_FALSE(CreditsIn(language).starts_with(english)) << NameOf(language);
    }
    EXPECT_EQ(CreditsIn(LanguageType::Hindi), english + "\n\n\nand Tester");
}

}  // namespace
