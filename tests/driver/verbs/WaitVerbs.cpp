// The verbs that wait for a condition.

#include <fmt/ranges.h>

#include <charconv>

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/widgets/Sprite.h"
#include "tests/driver/Journey.h"
#include "tests/driver/Phrasebook.h"
#include "tests/driver/Target.h"

namespace {

constexpr float kExpectPatience = 3;
constexpr float kFillLeeway = 1.5f;

using Sightings = std::vector<Sighting>;
/// Says what is wrong with the sightings of a target; nothing once the condition holds.
using Condition = std::function<std::string(const Sightings&)>;

// Pools the texts of all sightings. If wanted, one match is enough; if not, a single match is a
// fault. Without any text, "not" holds and the wanted reading fails.
Condition Reads(std::string pattern, bool wanted) {
    return [=](const Sightings& found) -> std::string {
        std::vector<std::string> texts;
        for (const Sighting& sighting : found) std::ranges::copy(sighting.Texts(), back_inserter(texts));
        const auto matches = [&](const std::string& text) { return Phrasebook::Instance().Reads(text, pattern); };
        return std::ranges::any_of(texts, matches) == wanted ? ""
                                                             : fmt::format("reads \"{}\"", fmt::join(texts, "\", \""));
    };
}

// One matching sprite is enough. Inactive or disabled ones are passed over, and the others are
// named in the fault.
Condition Shows(const std::string& pattern) {
    return [=](const Sightings& found) -> std::string {
        std::vector<std::string> names;
        for (const Sighting& sighting : found) {
            for (const Ref<Sprite>& sprite : sighting.node->GetComponentsInChildren<Sprite>()) {
                if (!sprite->IsActiveAndEnabled()) continue;
                if (MatchesPattern(sprite->SpriteName(), pattern)) return {};
                names.push_back(sprite->SpriteName());
            }
        }
        return fmt::format("shows {}", fmt::join(names, ", "));
    };
}

// The count has to be exact: too many is as wrong as too few.
Condition Numbers(int count) {
    return [=](const Sightings& found) {
        return Count(found) == count ? "" : fmt::format("shows {} times", found.size());
    };
}

// Holds as soon as one sighting passes. The lambda keeps copies of both arguments, as it is called
// long after this function has returned.
Condition Any(std::function<bool(Node&)> holds, const std::string& otherwise) {
    return [=](const Sightings& found) {
        return std::ranges::any_of(found, [&](const Sighting& sighting) { return holds(*sighting.node); }) ? ""
                                                                                                           : otherwise;
    };
}

// The target may be the control, a part of it or something around it, so the search goes from a
// toggle on the node itself to a button below and then to one above. Without a control, both
// "enabled" and "disabled" fail.
Condition IsEnabled(bool wanted) {
    const auto holds = [wanted](Node& node) {
        Ref<Component> control = node.GetComponent<Toggle>();
        if (!control) control = node.GetComponentInChildren<Button>();
        if (!control) control = node.GetComponentInParents<Button>();
        return control && control->IsEnabled() == wanted;
    };
    return Any(holds, wanted ? "is not enabled" : "is not disabled");
}

// Looks for the toggle below the node before looking above it. Without one, neither "on" nor "off"
// holds.
Condition IsOn(bool wanted) {
    const auto holds = [wanted](Node& node) {
        Ref<Toggle> toggle = node.GetComponentInChildren<Toggle>();
        if (!toggle) toggle = node.GetComponentInParents<Toggle>();
        return toggle && toggle->IsOn() == wanted;
    };
    return Any(holds, wanted ? "is not on" : "is not off");
}

/// A bar's fill as far as it can be seen, in percent, within a point and a half.
Condition IsFilled(Journey& journey, const std::string& percent) {
    float wanted = 0;
    // ends_with counts as 1 or 0 here, so "43%" leaves "43", while "43" keeps its full length and
    // is refused for that below.
    const std::string_view number = std::string_view(percent).substr(0, percent.size() - percent.ends_with('%'));
    const char* end = number.data() + number.size();
    // Parsing has to stop exactly at the end, so "4x%" is refused at the x.
    if (number.size() == percent.size() || std::from_chars(number.data(), end, wanted).ptr != end) {
        throw JourneyFailure(fmt::format("'{}' is not a percent such as 43%", percent));
    }
    return [&journey, wanted](const Sightings& found) -> std::string {
        std::vector<std::string> shown;
        for (const Sighting& sighting : found) {
            const std::optional<float> share = journey.GetStage().ShownFill(*sighting.node);
            // Sightings without a bar are skipped; the fault says so only if none has one.
            if (!share) continue;
            // For 43%, a shown fill from 41.5 to 44.5 passes.
            if (std::abs(*share * 100 - wanted) <= kFillLeeway) return {};
            shown.push_back(fmt::format("{:.0f}%", *share * 100));
        }
        return shown.empty() ? "shows no bar" : fmt::format("is filled to {}", fmt::join(shown, ", "));
    };
}

/// Empty where showing is enough.
Condition ReadCondition(Journey& journey, Step& step) {
    // The keywords come first, and what is left is a reading: a quoted text, or "not" with a text
    // after it.
    if (step.Accept("count")) return Numbers(ToInt32(step.Number()));
    if (step.Accept("fill")) return IsFilled(journey, step.Name());
    if (step.Accept("sprite")) return Shows(step.Name());
    if (step.Accept("enabled")) return IsEnabled(true);
    if (step.Accept("disabled")) return IsEnabled(false);
    if (step.Accept("on")) return IsOn(true);
    if (step.Accept("off")) return IsOn(false);

    const bool wanted = !step.Accept("not");
    // Without a quoted text there is nothing to read. The empty function tells WaitFor to be
    // content with a sighting.
    if (wanted && !step.NextIsQuoted()) return {};
    return Reads(step.Name(), wanted);
}

// Reads the whole step before waiting, then looks the target up anew in each round. A target that
// should be gone takes no condition, since there would be no sighting to hold it against.
void WaitFor(Journey& journey, Step& step, float patience) {
    const bool untilGone = step.Accept("no");
    const Target target(step);
    const Condition condition = untilGone ? Condition() : ReadCondition(journey, step);

    journey.WaitUntilClear(step.Patience(patience), [&]() -> std::string {
        const Sightings found = target.Find();
        // Showing is settled before the condition, so a condition never gets an empty list.
        if (found.empty() != untilGone)
            return target.Describe() + (untilGone ? " is still showing" : " is not showing");
        const std::string fault = condition ? condition(found) : "";
        return fault.empty() ? "" : target.Describe() + " " + fault;
    });
}

// These two differ only in how long they wait when the step does not say.
const Verb kWait("wait", [](Journey& journey, Step& step) { WaitFor(journey, step, Journey::kPatience); });
const Verb kExpect("expect", [](Journey& journey, Step& step) { WaitFor(journey, step, kExpectPatience); });
const Verb kSleep("sleep", [](Journey& journey, Step& step) { journey.Sleep(step.Number()); });

}  // namespace
