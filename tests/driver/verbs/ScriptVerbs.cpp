// The verbs that arrange the journey itself.

#include <filesystem>

#include "engine/layout/LayoutLibrary.h"
#include "engine/layout/Layouts.h"
#include "tests/driver/Journey.h"
#include "tests/driver/Monkey.h"

namespace {

// Looks beside the running script first and then in each folder above it, so the nearest file
// wins. From /a/b/x.journey, the name "common" tries /a/b/common.steps, /a/common.steps and
// /common.steps.
void Include(Journey& journey, Step& step) {
    const std::string name = step.Name() + ".steps";
    // Made absolute so that the climb can go on above the working folder, up to the root.
    for (auto folder = std::filesystem::absolute(step.File()); folder != folder.root_path();) {
        folder = folder.parent_path();
        if (Files::Exists(folder / name)) return journey.PlayFile(folder / name);
    }
    throw JourneyFailure("there is no " + name);
}

// Looks only beside the running script, unlike Include. Starting over on both sides keeps the
// chapter apart from the steps around it.
void PlayChapter(Journey& journey, Step& step) {
    journey.StartOver();
    journey.PlayFile(std::filesystem::path(step.File()).replace_filename(step.Name() + ".journey"));
    journey.StartOver();
}

void ShowLayout(Journey& journey, Step& step) {
    journey.SkipStart();
    Node& root = Scene::Instance().Root();
    root.DestroyChildren();
    std::string name = step.Name();
    if (name.ends_with(".xml")) {
        // A file beside the script is added under its full path and then instantiated without the
        // extension: /a/Box.xml becomes /a/Box. A file that cannot be read is added as empty text.
        std::filesystem::path path = std::filesystem::path(step.File()).replace_filename(name);
        LayoutLibrary::Instance().Add(path, Files::Read(path).value_or(""));
        name = path.replace_extension();
    }
    if (const Ref<Node> layout = Layouts::Instantiate(name, root)) layout->SetActive(true);
    journey.Frame();
}

void AllowError(Journey& journey, Step& step) {
    journey.AllowError(step.Name());
}

void PlayMonkey(Journey& journey, Step& step) {
    const int steps = static_cast<int>(step.Number());
    const bool lossy = step.Accept("lossy");
    Monkey(journey).Play(steps, {.lossy = lossy, .spoiled = step.Accept("spoiled")});
}

const Verb kInclude("include", Include, Verb::When::BeforeStart);
const Verb kChapter("chapter", PlayChapter, Verb::When::BeforeStart);
const Verb kLayout("layout", ShowLayout, Verb::When::BeforeStart);
const Verb kMonkey("monkey", PlayMonkey);
const Verb kAllowError("allow-error", AllowError, Verb::When::BeforeStart);

}  // namespace
