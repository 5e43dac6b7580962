// The verbs of the keyboard.

#include "engine/input/Input.h"
#include "engine/ui/TextInput.h"
#include "tests/driver/Finger.h"
#include "tests/driver/Journey.h"

namespace {

const std::map<std::string, Key> kKeys = {
    {"back", Key::Back},     {"enter", Key::Enter}, {"backspace", Key::Backspace},
    {"delete", Key::Delete}, {"left", Key::Left},   {"right", Key::Right},
    {"up", Key::Up},         {"down", Key::Down},   {"home", Key::Home},
    {"end", Key::End},       {"tab", Key::Tab},     {"space", Key::Space},
    {"s", Key::S},
};

// The extra frame after the queue has run empty means that at least one frame passes on each call.
void PlayInjected(Journey& journey) {
    while (Input::Inject::IsPending()) journey.Frame();
    journey.Frame();
}

void Strike(Journey& journey, Key key) {
    Input::Inject::KeyDown(key);
    Input::Inject::KeyUp(key);
    PlayInjected(journey);
}

// An unknown name is caught before at() would throw std::out_of_range, so that the failure names
// the key.
void StrikeNamed(Journey& journey, Step& step) {
    const std::string name = step.Name();
    if (!kKeys.contains(name)) throw JourneyFailure("unknown key '" + name + "'");
    Strike(journey, kKeys.at(name));
}

// With "into", the target is tapped for the focus and its old text is replaced. Without it, the
// text goes to the input that has the focus already, and nothing is erased first.
void Type(Journey& journey, Step& step) {
    const std::string text = step.Name();
    const bool replaces = step.Accept("into");
    if (replaces) {
        Finger finger(journey);
        finger.Tap(finger.Aim(Target(step), step.Patience(Journey::kPatience)));
    }
    const Ref<TextInput> input = TextInput::Focused();
    if (!input) throw JourneyFailure("no text input has the focus");
    // The length is read once, before the first backspace, and each strike is played out before
    // the next.
    for (size_t left = input->Value().size(); replaces && left > 0; --left) Strike(journey, Key::Backspace);
    Input::Inject::Type(text);
    PlayInjected(journey);
}

const Verb kType("type", Type);
const Verb kKey("key", StrikeNamed);
const Verb kBack("back", [](Journey& journey, Step&) { Strike(journey, Key::Back); });

}  // namespace
