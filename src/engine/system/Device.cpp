#include "engine/system/Device.h"

#include <malloc.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

extern char** environ;

namespace Device {
namespace {

using Clock = std::chrono::steady_clock;

/// The desktop's own program for opening addresses.
constexpr const char* kOpener = "xdg-open";
/// An opener that fails does so at once; one that is still busy after this long has shown the page, or waits on the
/// browser it started.
constexpr auto kOpenerPatience = std::chrono::seconds(10);

struct Opening {
    pid_t pid;
    std::string url;
    Clock::time_point until;
};

std::string chosenLanguage;
std::function<bool(const std::string&)> chosenOpener;
std::function<void(const std::string&)> unopenedHandler;
std::vector<Opening> openings;

void ReportUnopened(const std::string& url) {
    Log::Warning("The desktop could not open {}", url);
    if (unopenedHandler) unopenedHandler(url);
}

bool StartOpener(const std::string& url) {
    std::string program = kOpener;
    char* const arguments[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, kOpener, nullptr, nullptr, arguments, environ) != 0) return false;
    openings.push_back({.pid = pid, .url = url, .until = Clock::now() + kOpenerPatience});
    return true;
}

// Openers are waited for without blocking, and reaped however long they take.
void CheckOpeners() {
    for (const Opening& opening : std::exchange(openings, {})) {
        int status = 0;
        const pid_t ended = waitpid(opening.pid, &status, WNOHANG);
        if (ended == 0) {
            openings.push_back(opening);
        } else if (ended > 0 && (!WIFEXITED(status) || WEXITSTATUS(status) != 0)) {
            if (Clock::now() < opening.until) ReportUnopened(opening.url);
        }
    }
}

const bool kHooked = Scene::AddFrameHook([] {
    if (!openings.empty()) CheckOpeners();
});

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
    } else if (chosenOpener ? !chosenOpener(url) : !StartOpener(url)) {
        ReportUnopened(url);
    }
}

void OnUnopened(std::function<void(const std::string&)> handler) {
    unopenedHandler = std::move(handler);
}

void OverrideOpenUrl(std::function<bool(const std::string&)> opener) {
    chosenOpener = std::move(opener);
}

}  // namespace Device
