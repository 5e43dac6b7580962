/*
 * Draws the clip libraries and pictures whose names match a filter onto four sets of sheets: one
 * frame for each library, a row of frames for each clip, and the pictures split by size into icons
 * and backdrops. Each writer returns its page count, and the sum is reported. The scene and
 * application exist only while the sheets are written, and a failure to save a page ends the run
 * with exit code 1.
 */
#include <CLI/CLI.hpp>

#include "engine/animation/SpriteAnimator.h"
#include "engine/core/Log.h"
#include "engine/draw/Pictures.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Sprite.h"
#include "tools/sheets/ContactSheet.h"

namespace {

constexpr int kPageWidth = 1440;
constexpr int kPageHeight = 2562;
constexpr int kFramesShown = 8;
// Compared with the longer side: 200 is still an icon, 201 a backdrop.
constexpr float kLargestIcon = 200;
// Three pixels to a unit on the page, so this shows art at about the density it was made for.
constexpr float kLargestScale = 0.66f;

// Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole name is returned.
std::string LastName(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

// Measures a frame by posing a temporary animator on it. The node is destroyed first and used
// afterwards, so this relies on Destroy leaving it alive until the bounds are read.
Rect BoundsAt(const ClipLibraryPtr& library, const Clip& clip, int frame) {
    Node& node = Scene::Instance().Root().AddChild("Ruler", false);
    node.Destroy();
    SpriteAnimator& ruler = node.AddComponent<SpriteAnimator>();
    ruler.SetLibrary(library);
    ruler.PlayFromFrame(clip.name, static_cast<float>(frame));
    return ruler.FrameBounds();
}

void ShowFrame(Node& node, const ClipLibraryPtr& library, const Clip& clip, int frame) {
    SpriteAnimator& animator = node.AddComponent<SpriteAnimator>();
    animator.SetLibrary(library);
    animator.PlayFromFrame(clip.name, static_cast<float>(frame));
}

// The library needs at least one clip, as the first stands for the whole. A looping clip shows
// frame 0; one of 12 frames that does not loop shows frame 6.
void AddFigure(ContactSheet& sheet, const std::string& path, const ClipLibraryPtr& library) {
    const Clip& clip = library->clips.front();
    // An effect starts from nothing.
    const int frame = clip.loops ? 0 : clip.frames / 2;
    ShowFrame(sheet.AddCell(LastName(path), BoundsAt(library, clip, frame), kLargestScale / 2), library, clip, frame);
}

void AddClip(ContactSheet& sheet, const std::string& path, const ClipLibraryPtr& library, const Clip& clip) {
    // Multiplying before dividing spreads the steps evenly: 12 frames give 0, 1, 3, 4, 6, 7, 9,
    // 10. A clip of 4 shows each frame twice.
    const auto frameAt = [&](int step) { return clip.frames * step / kFramesShown; };
    Rect bounds;
    // All eight cells share the union of the bounds, and so one scale and origin, which keeps
    // movement and changes of size visible between them.
    for (int step = 0; step < kFramesShown; ++step) bounds = bounds.Union(BoundsAt(library, clip, frameAt(step)));
    for (int step = 0; step < kFramesShown; ++step) {
        const std::string caption = step == 0 ? LastName(path) : step == 1 ? clip.name : std::to_string(frameAt(step));
        ShowFrame(sheet.AddCell(caption, bounds, kLargestScale), library, clip, frameAt(step));
    }
}

int WriteFigures(Application& application, const std::string& folder, const std::string& only) {
    ContactSheet figures(application, folder + "/figures", 6, 10);
    for (const std::string& path : ClipLibrary::Paths()) {
        // An empty filter is found at position 0 of any path, so it skips nothing.
        if (path.find(only) == path.npos) continue;
        if (const ClipLibraryPtr library = ClipLibrary::Load(path)) AddFigure(figures, path, library);
    }
    return figures.Finish();
}

int WriteClips(Application& application, const std::string& folder, const std::string& only) {
    // As many columns as a clip has cells, so each clip fills exactly one row. Another number of
    // columns would break clips across rows.
    ContactSheet clips(application, folder + "/clips", kFramesShown, 14);
    for (const std::string& path : ClipLibrary::Paths()) {
        // The filter looks at the library's path, not at clip names, and runs before loading so
        // that what is left out is never loaded.
        const ClipLibraryPtr library = path.find(only) == path.npos ? nullptr : ClipLibrary::Load(path);
        if (!library) continue;
        for (const Clip& clip : library->clips) AddClip(clips, path, library, clip);
    }
    return clips.Finish();
}

int WritePictures(ContactSheet sheet, const std::string& only, bool large) {
    for (const std::string& name : Pictures::Names()) {
        if (name.find(only) == name.npos || name.starts_with("Sheet/")) continue;
        const Vec2 size = Pictures::Find(name)->Size();
        // Called once with each value of `large`, so a matching picture lands in one of the two
        // sets and never in both.
        if ((std::max(size.x, size.y) > kLargestIcon) != large) continue;
        sheet.AddCell(LastName(name), Rect::Around({}, size), kLargestScale).AddComponent<Sprite>(name);
    }
    return sheet.Finish();
}

int WriteAll(const std::string& folder, const std::string& only) {
    // Declared before the application, so it is destroyed after it.
    Scene scene;
    Application application({.title = "Contact sheets", .headless = true, .width = kPageWidth, .height = kPageHeight});
    return WriteFigures(application, folder, only) + WriteClips(application, folder, only) +
           WritePictures({application, folder + "/icons", 10, 15}, only, false) +
           WritePictures({application, folder + "/backdrops", 3, 4}, only, true);
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder;
    std::string only;
    CLI::App options("Writes sheets of all figures, clips, icons and backdrops, as the engine draws them.");
    options.add_option("folder", folder, "Where the pictures go")->required();
    options.add_option("--only", only, "Shows only what has this in its name");
    // On a bad option or a call for help this returns from main, before any scene or application
    // is set up.
    CLI11_PARSE(options, argc, argv);

    try {
        // The sheets are written while the arguments are worked out, so the message appears only
        // once all have been saved.
        fmt::print("Wrote {} sheets to {}\n", WriteAll(folder, only), folder);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
