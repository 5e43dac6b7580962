#pragma once

#include <optional>
#include <vector>

#include "engine/core/Rect.h"

class Label;
class Node;

/// What the tutorial's pointer and the speaker's portrait must leave in sight: every text showing beneath the story,
/// and whatever else a step adds, such as the button in the light.
class StoryObstacles {
public:
    /// Every text showing, but those of `story`, which lies over everything.
    explicit StoryObstacles(const Node& story);

    void Add(const Rect& rect) { m_hObstacles.push_back({rect}); }
    /// Adds the buttons beneath the story that the player can reach, text or none, such as a pause button or a stage
    /// on the map.
    void AddButtons(const Node& story);
    /// Leaves out the texts that have moved, faded or come since `earlier`, as a number floating by does: only what
    /// stays where it is asks the pointer or the portrait to move.
    void KeepOnlyStill(const StoryObstacles& earlier);

    /// How much of the obstacles `place` lies over; a place that leaves the screen is the worst of all.
    float Covered(const Rect& place) const;
    /// The first of `places` that covers nothing, or else the one that covers least. `current` is kept as long as it
    /// covers nothing, so that what is in sight does not jump from place to place.
    size_t Choose(const std::vector<Rect>& places, std::optional<size_t> current) const;

private:
    struct Obstacle {
        Rect rect;
        /// Of a text, which may be passing by.
        const Label* text = nullptr;
        float opacity = 1;
    };

    std::vector<Obstacle> m_hObstacles;
};
