/*
 * Builds small layouts from markup, drives them with injected input and checks the state of
 * buttons, toggles and text fields. Input takes effect as frames run, so the tests advance the
 * scene between an injected event and its result.
 */
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "tests/engine/layout/LayoutTest.h"

using ControlsTest = LayoutTest;

TEST_F(ControlsTest, AButtonGivesBackTheFaceThatCodeChose) {
    const Ref<Node> root = Build(R"(<button id="it"/>)");
    Button& button = At<Button>("it");
    button.Face()->SetSprite("Button_Red");
    root->SetActive(false);
    // Disabled while hidden, so the disabled face has to appear once the button is shown again,
    // with "Button_Red" remembered behind it.
    button.SetEnabled(false);
    root->SetActive(true);
    EXPECT_EQ(button.Face()->SpriteName(), "Button_Stone");
    button.SetEnabled(true);
    EXPECT_EQ(button.Face()->SpriteName(), "Button_Red");

    button.SetEnabled(false);
    // Changes the remembered face, not the visible one: stone stays until the button is enabled,
    // and then gold replaces the red.
    button.SetStateSprite(Button::State::Normal, "Button_Gold");
    EXPECT_EQ(button.Face()->SpriteName(), "Button_Stone");
    button.SetEnabled(true);
    EXPECT_EQ(button.Face()->SpriteName(), "Button_Gold");
}

TEST_F(ControlsTest, AButtonHiddenWhilePressedComesBackAtItsOwnScale) {
    const Ref<Node> root = Build(R"(<button scale="2"/>)");
    Input::Inject::Press({});
    RunSeconds(0.2f);
    EXPECT_LT(root->Scale().x, 2);
    root->SetActive(false);
    root->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(root->Scale(), Vec2(2, 2));
}

TEST_F(ControlsTest, TogglesNotifyOnlyOfChangesAndOnlyWhenAsked) {
    Build(R"(<row><checkbox id="a" group="g" on="true"/><checkbox id="b" group="g"/></row>)");
    Toggle& a = At<Toggle>("a");
    Toggle& b = At<Toggle>("b");
    std::string heard;
    a.SetOnChange([&] { heard += "a"; });
    b.SetOnChange([&] { heard += "b"; });

    a.SetOn(true);
    // Turning b on switches a off through their group, and Notify::No silences both callbacks.
    b.SetOn(true, Toggle::Notify::No);
    EXPECT_FALSE(a.IsOn());
    EXPECT_EQ(heard, "");
    Tap("a");
    // The toggle that goes off is heard before the one that was tapped.
    EXPECT_EQ(heard, "ba");
    b.SetEnabled(false);
    Tap("b");
    EXPECT_TRUE(a.IsOn());
}

TEST_F(ControlsTest, ComposedTextCountsOnlyOnceItIsFinished) {
    Build(R"(<input id="it" width="200" limit="3"/>)");
    TextInput& input = At<TextInput>("it");
    int changes = 0;
    input.SetOnChange([&] { ++changes; });
    input.SetValue("[-]x", TextInput::Notify::No);
    // The limit of 3 cuts the "x", and the rest shows as typed characters, not as a tag.
    EXPECT_EQ(input.GetLabel()->PlainText(), "[-]");
    input.SetValue("a");
    Tap("it");

    Input::Inject::Compose("ㅎ");
    // While a syllable is being composed, Backspace must not delete the finished "a" before it.
    Input::Inject::KeyDown(Key::Backspace);
    RunFrames(3);
    EXPECT_EQ(input.GetLabel()->GetText(), "aㅎ");
    EXPECT_EQ(input.Value(), "a");
    Input::Inject::Type("한\n글날");
    RunFrames(1);
    // The line break is dropped and the limit counts characters, not bytes: a, 한 and 글 make 3, so
    // 날 is left out.
    EXPECT_EQ(input.Value(), "a한글");
    // One change from SetValue("a") and one from the typed text; the silent SetValue and the
    // composing add none.
    EXPECT_EQ(changes, 2);
}

TEST_F(ControlsTest, ALongTextSlidesAndTheFocusGoesWithATapElsewhereOrTheWindow) {
    const Ref<Node> root = Build(R"(<column width="120"><input id="it"/><button id="other"/></column>)");
    TextInput& input = At<TextInput>("it");
    Tap("it");
    Input::Inject::Type("far too long for so small a box");
    RunFrames(1);
    EXPECT_TRUE(input.GetLabel()->GetText().ends_with("a box"));
    // The text slides to show its end and is not shrunk to fit.
    EXPECT_EQ(input.GetLabel()->ShownFontSize(), input.GetLabel()->FontSize());

    Tap("other");
    EXPECT_FALSE(input.HasFocus());
    Tap("it");
    root->SetActive(false);
    EXPECT_FALSE(Input::TextInputField());
}
