#pragma once

#include <string>
#include <vector>

class Node;

/// Puts what is on the screen into words.
namespace ScreenReport {

/// The windows that are showing, then what can be read or touched in the front one.
std::string Listing();
/// The classes of the windows that are showing.
std::string Windows();
/// Missing strings, pictures and glyphs, text that leaves its box, and buttons off the screen.
std::vector<std::string> Faults();

/// Two texts that show over each other, and where each was.
struct Overlap {
    std::string fault;
    std::vector<int> places;
    bool operator==(const Overlap&) const = default;
};
/// Texts that show over others.
std::vector<Overlap> TextsOverTexts();
/// The texts that had to shrink until they are hard to read.
std::vector<std::string> SmallPrint();
/// Names a node by its class elements, its own name and its line.
std::string Path(const Node& node);

}  // namespace ScreenReport
