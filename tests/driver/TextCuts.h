#pragma once

#include <functional>
#include <string>
#include <vector>

class Node;

/// Finds texts that a panel around them cuts off, such as a caption that wraps past the bottom of its card.
namespace TextCuts {

/// A line of a text is cut where its letters reach more than a hair beyond the clip of a panel around it, or lie
/// wholly outside it. A panel for which `scrolls` is true shows a part of something larger that moves through it,
/// as a list does, and what it cuts off is out of sight on purpose.
std::vector<std::string> Faults(const std::function<bool(const Node&)>& scrolls);

}  // namespace TextCuts
