#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

/// A node that is showing, and where on the screen it is.
struct Sighting {
    /// Nothing for a node that is hidden, faded out, or on a layer whose camera is off.
    static std::optional<Sighting> Of(Node& node);

    /// A point at which a touch would reach it, if there is one.
    std::optional<Vec2> ReachablePoint() const;
    bool IsScrolledAway() const { return !clip.Contains(bounds.Center()); }
    /// What it and the labels showing beneath it read.
    std::vector<std::string> Texts() const;

    /// Empty for a bare point of the screen.
    Ref<Node> node;
    Rect bounds;
    /// The part of the screen that the panels around it leave.
    Rect clip;
    bool isInClippingPanel = false;
};

/// The actions that a node's element names, as written: "OnTab(2)".
std::vector<std::string_view> ActionsOf(const Node& node);
/// The words of its element's attribute; none for a node that code made.
std::vector<std::string_view> AttributeWords(const Node& node, std::string_view attribute);
