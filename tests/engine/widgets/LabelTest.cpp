#include "engine/widgets/Label.h"

#include "engine/draw/Canvas.h"
#include "tests/support/engine/SceneTest.h"

namespace {

class LabelTest : public SceneTest {
protected:
    Label& AddLabel(std::string text, Label::Overflow overflow = Label::Overflow::ResizeFreely, Vec2 size = {}) {
        auto& label = Add<Label>();
        label.SetText(std::move(text));
        label.SetOverflow(overflow);
        label.SetSize(size);
        return label;
    }
};

TEST_F(LabelTest, MeasuresTheTextWithoutItsTags) {
    const Vec2 plain = AddLabel("Gold 120").Size();
    EXPECT_NEAR(AddLabel("Gold [FFFF00]120[-]").Width(), plain.x, 1);
    EXPECT_LT(AddLabel("Gold [sup]120").Width(), plain.x - 4);
    // The second line is narrower, so the width stays that of the first while the height doubles.
    EXPECT_EQ(AddLabel("Gold 120\n금화").Size(), Vec2(plain.x, 2 * plain.y));
}

TEST_F(LabelTest, GrowsDownwardsWhenItWraps) {
    Label& label = AddLabel("one two three four five six", Label::Overflow::ResizeHeight, {90, 5});
    // The height of 5 is only a start: three lines at 20 make 60, and at a width of 400 one line
    // is left.
    EXPECT_EQ(label.Size(), Vec2(90, 60));
    label.SetWidth(400);
    EXPECT_EQ(label.Size(), Vec2(400, 20));
}

TEST_F(LabelTest, SaysWhereTheLettersOfEachLineLie) {
    Label& label = AddLabel("Lv.2 Worn Wand", Label::Overflow::ResizeHeight, {90, 0});
    label.SetAlign(TextAlign::Right);
    const std::vector<Label::Line> lines = label.Lines();
    ASSERT_EQ(lines.size(), 2);
    // The space at the break stays with the line it ends.
    EXPECT_EQ(lines[0].text, "Lv.2 Worn ");
    EXPECT_EQ(lines[1].text, "Wand");
    const Rect box = label.TextBounds();
    // The leading of a line of 16 is 20 - 16: two above the letters and two below.
    EXPECT_FLOAT_EQ(lines[0].letters.max.y, box.max.y - 2);
    // One line of 20 further down, plus the same 2 above the letters.
    EXPECT_FLOAT_EQ(lines[1].letters.max.y, box.max.y - 22);
    EXPECT_FLOAT_EQ(lines[1].letters.min.y, box.min.y + 2);
    EXPECT_FLOAT_EQ(lines[1].letters.max.x, box.max.x);
    EXPECT_LT(lines[1].letters.Size().x, lines[0].letters.Size().x);
}

TEST_F(LabelTest, ShrinksNoFurtherThanItMustAndReportsWhatStillDoesNotFit) {
    Label& label = AddLabel("Achievements", Label::Overflow::Shrink, {90, 20});
    EXPECT_LE(label.TextSize().x, 90);
    // The lower bound catches shrinking by more than the width of 90 calls for.
    EXPECT_GE(label.TextSize().x, 85);
    EXPECT_FALSE(label.Overflows());

    label.SetText("OK");
    // Shrinking starts from the label's own size for each new text, so "OK" is back at 16 after
    // the long word.
    EXPECT_EQ(label.ShownFontSize(), 16);

    label.SetText("Far too long a text for so small a box");
    EXPECT_TRUE(label.Overflows());
    label.SetWrap(true);
    label.SetHeight(60);
    EXPECT_FALSE(label.Overflows());
}

TEST_F(LabelTest, ShrinksRatherThanSplitsAWord) {
    Label& label = AddLabel("Achievements", Label::Overflow::Shrink, {90, 100});
    label.SetWrap(true);
    // There is height for several lines, yet a single word has nowhere to break and is made
    // smaller instead.
    EXPECT_EQ(label.LineCount(), 1);
}

TEST_F(LabelTest, HasLettersForEveryLanguage) {
    Label& label = AddLabel("Größe été ¿ñ? ação İğış Привет 영웅 ゆうしゃ 英雄 战斗 戰鬥 ฮีโร่ ★→…×");
    for (const Font font : {Font::Global, Font::Japanese, Font::ChineseTraditional, Font::Thai}) {
        label.SetFont(font);
        EXPECT_FALSE(label.HasMissingGlyphs());
    }
    // An Egyptian hieroglyph outside these fonts shows that the check can report a missing letter
    // at all.
    EXPECT_TRUE(AddLabel("\U00013000").HasMissingGlyphs());
}

TEST_F(LabelTest, IsLaidOutOnlyWhenNeededAndOnlyOnce) {
    const int before = TextLayout::Count();
    // The count in the text makes it new to the cache, so an earlier layout of the same words
    // cannot hide the one expected below.
    const std::string text = "new to the cache: " + std::to_string(before);
    Label& label = AddLabel("never seen");
    label.SetText(text);
    RunFrames(2);
    // Setting text and running frames lays nothing out while nobody measures or draws the label.
    EXPECT_EQ(TextLayout::Count(), before);

    Canvas canvas;
    canvas.DrawScene();
    const auto texture = canvas.Batches().at(0).texture;
    label.SetText(text);
    label.SetAlpha(0.5f);
    AddLabel(text);
    canvas.DrawScene();
    // The one layout comes from the first DrawScene. Setting the same text, fading the label and
    // adding a second label with that text all reuse it.
    EXPECT_EQ(TextLayout::Count(), before + 1);
    EXPECT_EQ(canvas.Batches().at(0).texture, texture);
}

TEST_F(LabelTest, PaintsMarkupInItsOwnColourAndSurvivesRubbish) {
    // One H in the label's colour and one in red, then a surplus [-], broken UTF-8, a letter
    // without a glyph, empty lines and an unclosed bracket.
    Label& label = AddLabel("H[FF0000]H[-][-][s][i]\xFF\xC3\U00013000\t\n\n[");
    label.SetFontSize(30);
    label.SetColor(Color::Blue);
    label.SetOutline(Color::Green);
    Canvas canvas;
    canvas.DrawScene();
    const Image image = canvas.Batches().at(0).texture->Rasterise(2);
    // The label's blue, the tag's red and the outline's green must each fill more than 100 pixels;
    // blended edge pixels do not match.
    for (const uint32_t pixel : {0xFF0000FF, 0xFFFF0000, 0xFF00FF00})
        EXPECT_GT(std::ranges::count(image.pixels, pixel), 100);
}

}  // namespace
