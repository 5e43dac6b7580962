#pragma once

#include <string>

/// What a battle asks of the tutorial.
namespace BattleTutorial {

/// The running step group; 0 without one.
int StoryCode();
/// A step group below this one is running.
bool IsUnderStory(int group);
/// The script's current command, which may dictate a roll.
std::string Command();

}  // namespace BattleTutorial
