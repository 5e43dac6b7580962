#include "startup/story/StoryObstacles.h"

#include <algorithm>
#include <limits>

#include "engine/draw/DrawOrder.h"
#include "engine/draw/Screen.h"
#include "engine/widgets/Hiding.h"
#include "engine/widgets/Label.h"

namespace {

/// A text fainter than this is not there to be read.
constexpr float kFaintestText = 0.05f;
/// Less than this, either way, is antialiasing where two things are set close.
constexpr float kLeastOverlap = 2;

float Overlap(const Rect& one, const Rect& other) {
    const Rect both = one.Intersection(other);
    if (both.IsEmpty() || both.Size().x <= kLeastOverlap || both.Size().y <= kLeastOverlap) return 0;
    return both.Size().x * both.Size().y;
}

// Beneath a picture drawn over it, such as a door shut on a card, a text is not showing. The story's own pictures
// do not count: they are what must keep off it.
bool IsHidden(const std::vector<DrawOrder::Entry>& entries, size_t label, const Node& story, const Rect& rect) {
    return std::any_of(entries.begin() + static_cast<std::ptrdiff_t>(label) + 1, entries.end(),
                       [&](const auto& entry) { return !entry.item->GetNode().IsWithin(story) && Hides(entry, rect); });
}

}  // namespace

StoryObstacles::StoryObstacles(const Node& story) {
    const DrawOrder order;
    const auto& entries = order.Entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto* label = dynamic_cast<const Label*>(entries[i].item);
        if (!label || label->GetNode().IsWithin(story)) continue;
        if (label->Alpha() * entries[i].placement.tint.a < kFaintestText) continue;
        if (label->PlainText().find_first_not_of(" \n") == std::string::npos) continue;
        const Rect rect =
            entries[i].placement.toScreen.Apply(label->TextBounds()).Intersection(entries[i].placement.clip);
        if (rect.IsEmpty() || IsHidden(entries, i, story, rect)) continue;
        m_hRects.push_back(rect);
    }
}

float StoryObstacles::Covered(const Rect& place) const {
    if (place.Intersection(Screen::Bounds()) != place) return std::numeric_limits<float>::max();
    float covered = 0;
    for (const Rect& rect : m_hRects) covered += Overlap(place, rect);
    return covered;
}

size_t StoryObstacles::Choose(const std::vector<Rect>& places, std::optional<size_t> current) const {
    if (current && *current < places.size() && Covered(places[*current]) == 0) return *current;
    size_t best = 0;
    float least = std::numeric_limits<float>::max();
    for (size_t i = 0; i < places.size(); ++i) {
        const float covered = Covered(places[i]);
        if (covered == 0) return i;
        if (covered < least) {
            least = covered;
            best = i;
        }
    }
    return best;
}
