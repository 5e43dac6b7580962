#pragma once

#include <string>

/// The codes that switch on test functions; their texts are the "code." keys of the settings.
namespace DeveloperCodes {

/// A code whose setting is empty matches nothing.
bool Matches(const std::string& typed, const std::string& name);
/// Carries out one of the codes that close the code window; false for any other text.
bool Obey(const std::string& typed);

}  // namespace DeveloperCodes
