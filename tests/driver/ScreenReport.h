#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw/DrawOrder.h"

class Label;
class Node;

/// Puts what is on the screen into words.
namespace ScreenReport {

/// The windows that are showing, then what can be read or touched in the front one.
std::string Listing();
/// The classes of the windows that are showing.
std::string Windows();
/// Missing strings, pictures and glyphs, text that leaves its box, and buttons off the screen.
std::vector<std::string> Faults();

/// Two texts that show over each other, where each was, and how opaque each was.
struct Overlap {
    std::string fault;
    std::vector<int> places;
    std::array<float, 2> opacities;
    /// The same two texts in the same places, however faded.
    bool operator==(const Overlap& other) const { return fault == other.fault && places == other.places; }
};
/// Where a text's letters are on the screen: the room of its lines without the leading above and below them, clipped
/// by its panels.
struct Ink {
    const Label* label;
    /// Its place in the draw order.
    size_t order;
    Rect rect;
    float opacity;
};
/// Nothing for an entry that is no label, or a text too faint or empty to be read.
std::optional<Ink> InkOf(const DrawOrder::Entry& entry, size_t order);
/// Whether an opaque picture drawn after the entry `from` and before `to` hides all of `rect`.
bool IsHiddenBetween(const std::vector<DrawOrder::Entry>& entries, size_t from, size_t to, const Rect& rect);

/// Texts that show over others.
std::vector<Overlap> TextsOverTexts();
/// The texts that had to shrink until they are hard to read.
std::vector<std::string> SmallPrint();
/// Names a node by its class elements, its own name and its line.
std::string Path(const Node& node);

}  // namespace ScreenReport
