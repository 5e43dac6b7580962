#pragma once

#include <functional>
#include <string>
#include <vector>

class Node;

/// Finds texts whose letters a picture drawn after them partly hides, such as a caption that wraps under the frame
/// of its card.
namespace PicturesOverLetters {

/// A line of a text is partly hidden where an opaque picture of the same piece, such as a card or a bar, is drawn
/// over more than a hair of its letters but not over all of them. A picture that hides the whole line, such as a door
/// shut over a card, hides it on purpose; one that belongs only to the same window, such as a popup's frame over the
/// lobby, is in front of it on purpose. A panel for which `scrolls` is true moves what it shows beneath what lies over
/// it, as a list beneath a button that scrolls it: the texts in it are left to such pictures.
std::vector<std::string> Faults(const std::function<bool(const Node&)>& scrolls);

}  // namespace PicturesOverLetters
