// The tags and attributes that answer the player.

#include "engine/input/TouchArea.h"
#include "engine/layout/LayoutBox.h"
#include "engine/layout/LayoutElement.h"
#include "engine/layout/tags/WidgetTags.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"

namespace {

// A finger needs this much, however small the button is drawn.
constexpr float kSmallestButton = 44;

// The tags and attributes of one element share a single area: the first call creates it and later
// calls get the same one back. The `smallest` of the creating call is therefore the one that
// applies.
TouchArea& EnsureTouchArea(LayoutElement& element, float smallest = 0) {
    if (const Ref<TouchArea> existing = element.GetNode().GetComponent<TouchArea>()) return *existing;

    TouchArea& area = *element.Add<TouchArea>();
    // An explicit touch-size wins over both the box and `smallest`: the area keeps that size, and
    // no resize handler is registered that could overwrite it.
    if (Vec2 size; element.Read("touch-size", size)) {
        area.SetSize(size);
        return area;
    }
    element.Box().WhenResized([&area, &box = element.Box(), smallest](Vec2 size) {
        // A sprite whose picture is still to come has no size yet; the area then follows the sprite.
        if (size == Vec2()) return;
        // With `smallest` at 44, a box of 30 by 60 gets an area of 44 by 60 around the middle of
        // the box, so the extra width is split into 7 on the left and 7 on the right.
        area.SetCenter(box.LocalRect().Center());
        area.SetSize({std::max(size.x, smallest), std::max(size.y, smallest)});
    });
    return area;
}

// Attribute names are put together from the state's name, such as "pressed-sprite" and
// "pressed-color". A state that has neither is not set on the button at all.
void ReadStateLooks(LayoutElement& element, Button& button) {
    using State = Button::State;
    const std::pair<std::string, State> states[] = {
        {"normal", State::Normal}, {"hover", State::Hover}, {"pressed", State::Pressed}, {"disabled", State::Disabled}};
    for (const auto& [name, state] : states) {
        // Without this test an absent attribute would set an empty picture name for the state.
        if (element.Has(name + "-sprite")) button.SetStateSprite(state, ReadPictureName(element, name + "-sprite"));
        if (Color color; element.Read(name + "-color", color)) button.SetStateColor(state, color);
    }
}

// Serves both the pressable tag and the click attribute, so an element of another kind becomes a
// button through a click attribute.
void ReadButton(LayoutElement& element) {
    Button& button = *element.Add<Button>();
    EnsureTouchArea(element, kSmallestButton);
    button.SetOnClick(element.Action("click"));
    button.SetEnabled(element.Get("enabled", true));
    button.SetPressScale(element.Get("press-scale", 1.0f));
    // The attribute speaks of sound and the setter of silence, hence the negation: leaving it out
    // gives a button that is not silent.
    button.SetSilent(!element.Get("sound", true));
    // The face may be a background, which is not there yet.
    element.WhenPlaced([&element, &button] { ReadStateLooks(element, button); });
}

void ReadToggle(LayoutElement& element) {
    Toggle& toggle = *element.Add<Toggle>();
    EnsureTouchArea(element, kSmallestButton);
    element.Add<Panel>();
    toggle.SetOn(element.Get("on", false));
    toggle.SetEnabled(element.Get("enabled", true));
    toggle.SetOnChange(element.Action("change"));
    if (std::string group; element.Read("group", group)) {
        // Climbs to the topmost element, so toggles with the same group name anywhere beneath that
        // root pass the same pair of name and node.
        const LayoutElement* root = &element;
        while (root->Parent()) root = root->Parent();
        toggle.SetGroup(group, root->GetNode());
    }
    // The marks are found by the ids "on" and "off" after placing. A mark that is missing is
    // passed as a null pointer.
    element.WhenPlaced([&element, &toggle] {
        const auto mark = [&](std::string_view id) {
            const LayoutElement* found = element.FindId(id);
            return found ? &found->GetNode() : nullptr;
        };
        toggle.SetMarks(mark("on"), mark("off"));
    });
}

void ReadTextInput(LayoutElement& element) {
    TextInput& input = *element.Add<TextInput>();
    // Asks for no smallest size, so the area matches the box unless touch-size is given.
    EnsureTouchArea(element);
    input.SetPlaceholder(element.String("placeholder"));
    input.SetLimit(element.Get("limit", 0));
    input.SetPassword(element.Get("password", false));
    input.SetOnChange(element.Action("change"));
    input.SetOnSubmit(element.Action("submit"));
    element.WhenPlaced([&element, &input] {
        if (!input.GetLabel()) element.Error("<text-input> needs a label beneath it");
    });
}

// Turns a signal of TouchArea into an attribute: the handler gets or creates the area, then adds
// the action of the same name to that signal. The handler keeps the bare `name` pointer, so pass a
// string literal or something else that lives as long as the attribute.
LayoutAttribute TouchEvent(const char* name, Signal<> TouchArea::* signal) {
    return {name, [=](LayoutElement& element) { (EnsureTouchArea(element).*signal).Add(element.Action(name)); }};
}

const LayoutTag kTouch("touch", [](LayoutElement& element) { EnsureTouchArea(element); });
const LayoutTag kPressable("pressable", ReadButton);
const LayoutTag kToggle("toggle", ReadToggle);
const LayoutTag kTextInput("text-input", ReadTextInput);

const LayoutAttribute kClick("click", ReadButton);
// There is nothing to read here, because EnsureTouchArea takes the size from the attribute itself
// when it creates the area.
const LayoutAttribute kTouchSize("touch-size", [](LayoutElement& element) { EnsureTouchArea(element); });
const LayoutAttribute kTouchEvents[] = {
    TouchEvent("press", &TouchArea::onPress),          TouchEvent("release", &TouchArea::onRelease),
    TouchEvent("long-press", &TouchArea::onLongPress), TouchEvent("drag-start", &TouchArea::onDragStart),
    TouchEvent("drag-end", &TouchArea::onDragEnd),     TouchEvent("drag-over", &TouchArea::onDragOver),
    TouchEvent("drag-out", &TouchArea::onDragOut),
};

}  // namespace
