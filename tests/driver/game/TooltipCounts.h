#pragma once

#include <string>
#include <vector>

/// Compares a tooltip that is showing with the slot that it was launched from.
namespace TooltipCounts {

/// Where a held slot shows a count, such as "x5", its tooltip must show the same count; one line for each that does
/// not.
std::vector<std::string> Disagreements();

}  // namespace TooltipCounts
