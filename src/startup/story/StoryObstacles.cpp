#include "startup/story/StoryObstacles.h"

#include <algorithm>
#include <limits>

#include "engine/draw/DrawOrder.h"
#include "engine/draw/Screen.h"
#include "engine/input/TouchArea.h"
#include "engine/ui/Button.h"
#include "engine/widgets/Hiding.h"
#include "engine/widgets/Label.h"

namespace {

/// A text fainter than this is not there to be read.
constexpr float kFaintestText = 0.05f;
/// Less than this, either way, is antialiasing where two things are set close.
constexpr float kLeastOverlap = 2;
/// A touch area larger than this share of the screen is a window's or a list's, not a button.
constexpr float kLargestButton = 0.25f;

float AreaOf(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y;
}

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
        const float opacity = label->Alpha() * entries[i].placement.tint.a;
        if (opacity < kFaintestText) continue;
        // Each line's letters, without the room beside and between them.
        for (const Label::Line& line : label->Lines()) {
            if (line.text.find_first_not_of(" \n") == std::string::npos) continue;
            const Rect rect = entries[i].placement.toScreen.Apply(line.letters).Intersection(entries[i].placement.clip);
            if (rect.IsEmpty() || IsHidden(entries, i, story, rect)) continue;
            m_hObstacles.push_back({rect, label, opacity});
        }
    }
}

void StoryObstacles::AddButtons(const Node& story) {
    const DrawOrder order;
    std::vector<std::pair<const TouchArea*, Rect>> areas;
    for (const DrawOrder::Entry& entry : order.Entries()) {
        const auto* area = dynamic_cast<const TouchArea*>(entry.item);
        if (!area || area->GetNode().IsWithin(story)) continue;
        if (const std::optional<Rect> bounds = area->ScreenBounds(); bounds && !bounds->IsEmpty()) {
            areas.emplace_back(area, *bounds);
        }
    }
    const float screen = AreaOf(Screen::Bounds());
    for (auto button = areas.begin(); button != areas.end(); ++button) {
        const auto& [area, bounds] = *button;
        if (!area->GetComponent<Button>() || AreaOf(bounds) > screen * kLargestButton) continue;
        // Beneath a window in front of it, a button is out of reach and need not be seen.
        const bool isBeneath = std::any_of(button + 1, areas.end(), [&](const auto& other) {
            return other.second.Contains(bounds.Center()) && !other.first->GetNode().IsWithin(area->GetNode());
        });
        if (!isBeneath) m_hObstacles.push_back({bounds});
    }
}

void StoryObstacles::KeepOnlyStill(const StoryObstacles& earlier) {
    std::erase_if(m_hObstacles, [&](const Obstacle& obstacle) {
        return obstacle.text && std::ranges::none_of(earlier.m_hObstacles, [&](const Obstacle& before) {
                   return before.text == obstacle.text && before.rect == obstacle.rect &&
                          before.opacity <= obstacle.opacity;
               });
    });
}

float StoryObstacles::Covered(const Rect& place) const {
    if (place.Intersection(Screen::Bounds()) != place) return std::numeric_limits<float>::max();
    float covered = 0;
    for (const Obstacle& obstacle : m_hObstacles) covered += Overlap(place, obstacle.rect);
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
