#pragma once

#include <string>
#include <vector>

/// Keeps the tutorial's pointer and the speaker's portrait off what a step shows.
namespace TutorialCovers {

/// One line for each text that the pointer, over the whole of its bobbing, or the portrait lies over, and for a
/// portrait over the button in the light.
std::vector<std::string> Faults();

}  // namespace TutorialCovers
