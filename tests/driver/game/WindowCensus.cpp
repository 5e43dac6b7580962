#include "tests/driver/game/WindowCensus.h"

#include <cxxabi.h>
#include <fmt/ranges.h>

#include "engine/layout/LayoutBox.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/layout/Layouts.h"
#include "shell/window/CWindow.h"
#include "tests/driver/Journey.h"

namespace {

std::set<std::string> shotWindows;

std::string ClassOf(const CWindow& window) {
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(window).name(), nullptr, nullptr, nullptr), std::free);
    return name.get();
}

// Two layouts may build the same class, as the colosseum and the minor league do, so a window is told by the place
// in the layouts that it comes from as well.
std::string NameOf(const CWindow& window) {
    const Ref<LayoutBox> box = window.GetNode().GetComponent<LayoutBox>();
    return box ? fmt::format("{} ({})", ClassOf(window), box->Source().place.Describe()) : ClassOf(window);
}

void CheckEveryWindowShot(Journey& journey, Step&) {
    journey.SkipStart();
    Node& asleep = Scene::Instance().Root().AddChild("Asleep", false);
    // Some buttons call the scene root.
    Layouts::Instantiate("MainScene", asleep);
    for (const std::string& path : LayoutLibrary::Instance().LayoutPaths()) Layouts::Instantiate(path, asleep);

    std::set<std::string> unseen;
    for (const Ref<CWindow>& window : asleep.GetComponentsInChildren<CWindow>()) {
        if (!shotWindows.contains(NameOf(*window))) unseen.insert(NameOf(*window));
    }
    if (!unseen.empty()) throw JourneyFailure(fmt::format("no shot has shown {}", fmt::join(unseen, " ")));
}

const Verb kEveryWindowShot("every-window-shot", CheckEveryWindowShot, Verb::When::BeforeStart);

}  // namespace

void NoteWindowsInSight() {
    for (const Ref<CWindow>& window : Scene::Instance().World().GetComponentsInChildren<CWindow>()) {
        const bool isUnderAnother = window->m_bMessageBlock && window != CWindow::GetTopWindow();
        if (!window->IsActiveInScene() || isUnderAnother) continue;
        if (shotWindows.insert(NameOf(*window)).second) Log::Info("First picture of {}", NameOf(*window));
    }
}
