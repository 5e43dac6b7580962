// The verbs that look at the whole screen.

#include <fmt/ranges.h>

#include "engine/draw/DrawOrder.h"
#include "engine/input/TouchArea.h"
#include "engine/net/HttpClient.h"
#include "engine/widgets/Label.h"
#include "tests/driver/Journey.h"
#include "tests/driver/ScreenReport.h"

namespace {

constexpr float kCalmSeconds = 0.15f;
// Some screens never come to rest.
constexpr float kLongestSettling = 1.5f;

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

void Settle(Journey& journey) {
    const double end = journey.Now() + kLongestSettling;
    double lastChange = journey.Now();
    std::vector<int> last = Arrangement();
    while (journey.Now() < std::min(end, lastChange + kCalmSeconds)) {
        journey.Frame();
        std::vector<int> now = Arrangement();
        if (now != last || HttpClient::Instance().InFlight() > 0) lastChange = journey.Now();
        last = std::move(now);
    }
}

void Shot(Journey& journey, Step& step) {
    const std::string name = step.Name();
    if (!step.Accept("now")) Settle(journey);

    if (const std::string& folder = journey.Options().shots; !folder.empty()) {
        const std::string path = fmt::format("{}/{}.png", folder, name);
        if (!journey.GetApplication().SaveScreenshot(path)) throw JourneyFailure("cannot write " + path);
    }
    journey.GetStage<Stage>().OnShot();
    for (const std::string& line : ScreenReport::SmallPrint()) Log::Info("{}", line);
    const std::vector<std::string> faults = ScreenReport::Faults();
    if (!faults.empty()) throw JourneyFailure(fmt::format("{}", fmt::join(faults, "\n  ")));
}

const Verb kShot("shot", Shot);
const Verb kLook("look", [](Journey& journey, Step&) {
    Settle(journey);
    fmt::print("{}", ScreenReport::Listing());
});

}  // namespace
