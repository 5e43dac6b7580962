#pragma once

#include <functional>
#include <string>

/// What the game asks of the machine it runs on.
namespace Device {

/// The user's locale without its encoding, such as "en_US" or "zh_TW".
std::string Language();
void OverrideLanguage(std::string locale);
std::string Model();
/// Gives the memory that the program has freed back to the system.
void ReleaseFreeMemory();

/// Hands a web or mail address to the desktop; any other kind of address is refused.
void OpenUrl(const std::string& url);
/// Takes the desktop's place, for tests and journeys; an empty function gives it back.
void OverrideOpenUrl(std::function<void(const std::string&)> opener);

}  // namespace Device
