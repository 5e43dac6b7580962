/*
 * Builds small layouts and compares where their boxes land with expected numbers. Positions are
 * measured from the centre, with y upwards, on a screen of 480 by 854 unless a test changes it.
 * The tests in the middle change a finished layout and let a frame, or Reflow(), set it right. The
 * last two put a layout on a plain node and fill a template.
 */
#include "engine/widgets/Label.h"
#include "tests/engine/layout/LayoutTest.h"

using PlacingTest = LayoutTest;

TEST_F(PlacingTest, BoxesLandWhereTheirRulesSay) {
    // In the first row, 20 + 10 + 40 = 70, so "it" runs from -5 to 35 and its centre is 15. Beside
    // a space, grow="2" takes 60 of the 90 left over. Padding "10 20" is vertical, then
    // horizontal: the width is 100 - 2 * 20 = 60. Four margins go top, right, bottom, left. A
    // hidden node keeps its room, while an anchored one leaves the flow of its column.
    const struct {
        const char* xml;
        Vec2 position;
        Vec2 size;
    } cases[] = {
        {R"(<row gap="10"><node size="20"/><node id="it" size="40 30"/></row>)", {15, 0}, {40, 30}},
        {R"(<row width="100" justify="end"><node id="it" size="20"/></row>)", {40, 0}, {20, 20}},
        {R"(<row size="100 50" align="top"><node size="10"/><node id="it" grow="2" height="10"/><space/></row>)",
         {-10, 20},
         {60, 10}},
        {R"(<row width="100" justify="between"><node size="10"/><node id="it" size="10"/></row>)", {45, 0}, {10, 10}},
        {R"(<column size="100" padding="10 20"><row id="it" height="30"/></column>)", {0, 25}, {60, 30}},
        {R"(<column size="100" gap="4"><node size="16"/><node id="it" width="50%" height="fill"/></column>)",
         {0, -10},
         {50, 80}},
        {R"(<column><node size="20" hidden="true"/><node id="it" size="20"/></column>)", {0, -10}, {20, 20}},
        {R"(<column size="100"><node size="20"/><node id="it" size="10" anchor="top-right" x="3"/></column>)",
         {48, 45},
         {10, 10}},
        {R"(<grid columns="2" gap="4 8"><repeat count="2"><node size="20"/></repeat><node id="it" size="10"/></grid>)",
         {-12, -14},
         {10, 10}},
        {R"(<node size="screen"><node id="it" size="40" anchor="bottom-left" margin="12"/></node>)",
         {-208, -395},
         {40, 40}},
        {R"(<node size="80"><column id="it" margin="10 0 0 20"/></node>)", {10, -5}, {60, 70}},
        {R"(<node size="80" pivot="left"><node id="it" size="20" anchor="right" pivot="top"/></node>)",
         {30, 10},
         {20, 20}},
        {R"(<node><repeat count="1" from="3"><node id="it" size="{i}*4" x="{i}*-10+2"/></repeat></node>)",
         {-28, 0},
         {12, 12}},
        {R"(<node><sprite id="it" name="Icon_Gold" width="32"/></node>)", {0, 0}, {32, 32}},
    };
    // A pivot moves the origin within the box and not the box itself: the one of 80 still spans
    // -40..40, so "it" covers 20..40 and has x 30, with y 10 at its top edge. In the grid, "it" is
    // centred in a cell of 20 in the second row: 24 - 20 - 8 - 10 = -14.
    for (const auto& [xml, position, size] : cases) {
        Build(xml);
        EXPECT_NEAR(Distance(At("it").WorldPosition(), position), 0, 0.001) << xml;
        EXPECT_EQ(Layouts::SizeOf(At("it")), size) << xml;
    }
}

TEST_F(PlacingTest, TallScreensTakeTheirOwnValues) {
    const char* xml = R"(<node size="screen"><node id="it" tall-height="90" size="50" anchor="top"/></node>)";
    Build(xml);
    EXPECT_EQ(At("it").Position().y, 427 - 25);
    Screen::SetDeviceSize(480, 1000);
    // Built again for the new size: 480 x 1000 counts as tall, so the height is 90 and the centre
    // lies 45 below the top edge at 500.
    Build(xml);
    EXPECT_NEAR(At("it").Position().y, 500 - 45, 0.01);
}

TEST_F(PlacingTest, AReflowClosesGapsButKeepsWhatCodeHasMoved) {
    const Ref<Node> row = Build(R"(<row reflow="true"><node id="a" size="20"/><node id="b" size="40"/></row>)");
    At("b").SetY(7);
    At("a").SetActive(false);
    RunFrames(1);
    // With its neighbour gone, b is alone and centred at x 0, while the y set by code stays.
    EXPECT_EQ(At("b").Position(), Vec2(0, 7));

    LayoutLibrary::Instance().Add("Cell.xml", R"(<node size="60"/>)");
    const Ref<Node> cell = Layouts::Instantiate("UI/Cell", *row);
    RunFrames(1);
    // The row is now 40 + 60 = 100 wide, so the cell runs from -10 to 50.
    EXPECT_EQ(cell->Position().x, 20);

    cell->Destroy();
    RunFrames(2);
    EXPECT_EQ(At("b").Position(), Vec2(0, 7));
}

TEST_F(PlacingTest, NewTextPushesItsNeighboursAndShrinksWhenTheRowIsFull) {
    Build(R"(<row width="160"><node id="icon" size="30"/><label id="text" literal="1"/></row>)");
    const float before = At("icon").Position().x;
    At<Label>("text").SetText("1,000");
    RunFrames(1);
    // The content is centred, so a label that grows by more than 20 moves the icon left by more
    // than 10.
    EXPECT_LT(At("icon").Position().x, before - 10);

    At<Label>("text").SetText("1,000,000,000,000,000");
    RunFrames(1);
    // -80 + 15 = -65: the icon has reached the left edge, and the label has to fit into the
    // remaining 130.
    EXPECT_NEAR(At("icon").Position().x, -65, 0.01);
    EXPECT_LT(At<Label>("text").ShownFontSize(), At<Label>("text").FontSize());
    EXPECT_FALSE(At<Label>("text").Overflows());
}

TEST_F(PlacingTest, WrappedTextMakesItsColumnGrow) {
    const Ref<Node> column = Build(R"(<column width="100"><label id="text" wrap="true" literal="one"/></column>)");
    const float oneLine = Layouts::SizeOf(*column).y;
    At<Label>("text").SetText("marmalade marmalade marmalade");
    Layouts::Reflow(At("text"));
    // At a width of 100 the three words take a line each.
    EXPECT_EQ(Layouts::SizeOf(*column), Vec2(100, 3 * oneLine));
}

TEST_F(PlacingTest, ALayoutIsNotSqueezedByTheNodeThatItIsPutOn) {
    const Ref<Node> icon = Build(R"(<node size="30"/>)");
    LayoutLibrary::Instance().Add("Note.xml", R"(<label literal="A note wider than the icon"/>)");
    const Ref<Label> note = Layouts::Instantiate<Label>("Note", *icon);
    EXPECT_EQ(note->ShownFontSize(), note->FontSize());
}

TEST_F(PlacingTest, TemplatesTakeParametersStylesAndContent) {
    LayoutLibrary::Instance().Add("Parts.xml", R"(
        <library>
          <style name="wide" width="200" caption="styled"/>
          <template name="box" caption="plain" note="kept">
            <column size="100">
              <label id="caption" literal="{caption}"/>
              <node id="note" if="{note}"/>
              <node id="footer"><content name="footer"/></node>
              <content/>
            </column>
          </template>
          <layout name="Effect/Box"><box style="wide" note=""><node id="ok" into="footer"/><node id="body"/></box></layout>
        </library>)");
    Build(R"(<node><include layout="Effect/Box" id="box" height="70"/></node>)");
    // The width from the style and the height from the include both win over the template's size
    // of 100.
    EXPECT_EQ(Layouts::SizeOf(At("box")), Vec2(200, 70));
    EXPECT_EQ(At<Label>("caption").GetText(), "styled");
    EXPECT_EQ(At("ok").Parent()->Name(), "footer");
    EXPECT_EQ(At("body").Parent()->Name(), "box");
    // These are caption, footer and body: the empty note parameter makes its node drop out, and
    // the content element leaves no node of its own.
    EXPECT_EQ(At("box").Children().size(), 3u);
}
