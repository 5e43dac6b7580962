// The verbs that look at the whole screen.

#include <fmt/ranges.h>

#include "engine/draw/DrawOrder.h"
#include "engine/input/TouchArea.h"
#include "engine/net/HttpClient.h"
#include "engine/widgets/Label.h"
#include "tests/driver/Journey.h"
#include "tests/driver/PicturesOverLetters.h"
#include "tests/driver/ScreenReport.h"
#include "tests/driver/TextCuts.h"

namespace {

constexpr float kCalmSeconds = 0.15f;
// Some screens never come to rest.
constexpr float kLongestSettling = 1.5f;
// A counter looks at the record five times a second; a change found just then is counted out within a second.
constexpr float kLongestCatchingUp = 1.2f;
constexpr float kCatchingUpStep = 0.1f;
// Two texts over each other are looked at again after this long, to tell what is passing from what is placed.
constexpr float kPassingSeconds = 0.1f;
// A text fainter than this, over another, is on its way out rather than meant to be read.
constexpr float kFadedText = 0.5f;

/// Where the texts and touch areas are, and how far they have faded in; pictures may go on moving.
std::vector<int> Arrangement() {
    std::vector<int> numbers;
    const DrawOrder order;
    for (const DrawOrder::Entry& entry : order.Entries()) {
        if (!dynamic_cast<Label*>(entry.item) && !dynamic_cast<TouchArea*>(entry.item)) continue;
        const Vec2 corner = entry.placement.toScreen.Apply(Vec2(20, 20));
        numbers.insert(numbers.end(), {ToInt32(corner.x), ToInt32(corner.y), ToInt32(entry.placement.tint.a * 100)});
    }
    return numbers;
}

/// The arrangement, and what the game says of its own bars and counters.
std::vector<int> Motion(Journey& journey) {
    std::vector<int> numbers = Arrangement();
    std::ranges::copy(journey.GetStage().Motion(), back_inserter(numbers));
    return numbers;
}

void Settle(Journey& journey) {
    const double end = journey.Now() + kLongestSettling;
    double lastChange = journey.Now();
    std::vector<int> last = Motion(journey);
    while (journey.Now() < std::min(end, lastChange + kCalmSeconds)) {
        journey.Frame();
        std::vector<int> now = Motion(journey);
        if (now != last || HttpClient::Instance().InFlight() > 0) lastChange = journey.Now();
        last = std::move(now);
    }
}

/// What disagrees with the record once the screen has had the time to catch up with a change. A picture taken at
/// once gives its counters that time too: one counting up to a reward that has just come is not wrong, only late.
std::vector<std::string> Disagreements(Journey& journey) {
    const double end = journey.Now() + kLongestCatchingUp;
    std::vector<std::string> disagreements = journey.GetStage().Disagreements();
    while (!disagreements.empty() && journey.Now() < end) {
        journey.Sleep(kCatchingUpStep);
        disagreements = journey.GetStage().Disagreements();
    }
    return disagreements;
}

/// Whether either text of an overlap, looked at again, has faded since or is mostly gone.
bool IsFading(const ScreenReport::Overlap& earlier, const ScreenReport::Overlap& later) {
    for (size_t i = 0; i < later.opacities.size(); ++i) {
        if (later.opacities[i] < earlier.opacities[i] || later.opacities[i] < kFadedText) return true;
    }
    return false;
}

/// Texts that lie over others and stay: one that rises past another, as a floating number does, is passing, and one
/// that fades where it stopped, as the same number does next, is leaving; neither is meant to be read over the other.
std::vector<std::string> TextsOverTexts(Journey& journey) {
    const std::vector<ScreenReport::Overlap> first = ScreenReport::TextsOverTexts();
    if (first.empty()) return {};
    journey.Sleep(kPassingSeconds);
    std::vector<std::string> faults;
    for (const ScreenReport::Overlap& overlap : ScreenReport::TextsOverTexts()) {
        const auto earlier = std::ranges::find(first, overlap);
        if (earlier != first.end() && !IsFading(*earlier, overlap)) faults.push_back(overlap.fault);
    }
    return faults;
}

void Shot(Journey& journey, Step& step) {
    const std::string name = step.Name();
    const bool settled = !step.Accept("now");
    if (settled) Settle(journey);

    if (const std::string& folder = journey.Options().shots; !folder.empty()) {
        const std::string path = fmt::format("{}/{}.png", folder, name);
        if (!journey.GetApplication().SaveScreenshot(path)) throw JourneyFailure("cannot write " + path);
    }
    journey.GetStage<Stage>().OnShot();
    for (const std::string& line : ScreenReport::SmallPrint()) Log::Info("{}", line);
    std::vector<std::string> faults = ScreenReport::Faults();
    const auto scrolls = [&](const Node& panel) { return journey.GetStage().Scrolls(panel); };
    std::ranges::copy(TextCuts::Faults(scrolls), back_inserter(faults));
    std::ranges::copy(PicturesOverLetters::Faults(scrolls), back_inserter(faults));
    std::ranges::copy(TextsOverTexts(journey), back_inserter(faults));
    std::ranges::copy(Disagreements(journey), back_inserter(faults));
    if (!faults.empty()) throw JourneyFailure(fmt::format("{}", fmt::join(faults, "\n  ")));
}

const Verb kShot("shot", Shot);
const Verb kLook("look", [](Journey& journey, Step&) {
    Settle(journey);
    fmt::print("{}", ScreenReport::Listing());
});

}  // namespace
