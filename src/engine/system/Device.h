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

/// Hands a web or mail address to the desktop; any other kind of address is refused. When the desktop has nothing to
/// open it with, or its opener gives up on it, the handler of `OnUnopened` hears of it, at once or in a later frame.
void OpenUrl(const std::string& url);
void OnUnopened(std::function<void(const std::string& url)> handler);
/// Takes the desktop's place, for tests and journeys: it says whether it could open the page. An empty function gives
/// the desktop back.
void OverrideOpenUrl(std::function<bool(const std::string&)> opener);

}  // namespace Device
