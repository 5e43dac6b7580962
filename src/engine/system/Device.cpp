#include "engine/system/Device.h"

#include <SDL.h>
#include <malloc.h>
#include <sys/utsname.h>

#include <cstdlib>

#include "engine/core/Log.h"

namespace Device {
namespace {

std::string chosenLanguage;
std::function<void(const std::string&)> chosenOpener;

}  // namespace

std::string Language() {
    if (!chosenLanguage.empty()) return chosenLanguage;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string locale = value;
        return locale.substr(0, locale.find_first_of(".@"));
    }
    return "C";
}

void OverrideLanguage(std::string locale) {
    chosenLanguage = std::move(locale);
}

std::string Model() {
    utsname system{};
    uname(&system);
    return fmt::format("{} {}", system.sysname, system.machine);
}

void ReleaseFreeMemory() {
    malloc_trim(0);
}

void OpenUrl(const std::string& url) {
    // Addresses come from the server too, and the desktop would as readily open a local file or program.
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
        Log::Warning("Refused to open an address that is neither web nor mail");
    } else if (chosenOpener) {
        chosenOpener(url);
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Could not open the browser");
    }
}

void OverrideOpenUrl(std::function<void(const std::string&)> opener) {
    chosenOpener = std::move(opener);
}

}  // namespace Device
