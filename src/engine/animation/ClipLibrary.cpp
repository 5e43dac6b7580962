/*
 * Loads figures from text files in the content folder and keeps them by path. Parse takes one
 * keyword at a time, and ReadLine passes the stream to the reader for it, which appends to the
 * library or to its last clip. One refused or unreadable field rejects the whole library. Line
 * breaks count as plain white space, so the number of fields must be exact.
 */
#include "engine/animation/ClipLibrary.h"

#include <map>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/draw/Pictures.h"
#include "engine/system/Files.h"

// A library is a text of these lines. Those from `joint` on belong to the last clip, and a track to the last joint.
//   sheet PICTURE SCALE_X SCALE_Y
//   picture U V U_SIZE V_SIZE LEFT BOTTOM WIDTH HEIGHT     (V counts from the top of the sheet)
//   clip NAME FRAMES LOOPS
//   joint PARENT X Y TURN SCALE_X SCALE_Y ALPHA
//   track CHANNEL SAMPLE...
//   layer JOINT PICTURE ADDITIVE
//   event FRAME TEXT NUMBER

namespace {

constexpr std::string_view kExtension = ".clips";

std::string Folder() {
    return Files::ContentFolder() + "/figures";
}

std::string FileOf(const std::string& path) {
    return fmt::format("{}/{}{}", Folder(), path, kExtension);
}

std::istream& operator>>(std::istream& in, Vec2& point) {
    return in >> point.x >> point.y;
}

bool ReadSheet(std::istream& in, ClipLibrary& library) {
    std::string name;
    in >> name >> library.scale;
    // The result is not checked here; Load refuses a library without a sheet.
    library.sheet = Pictures::Find(name);
    return true;
}

bool ReadCutout(std::istream& in, ClipLibrary& library) {
    Vec2 uvCorner, uvSize, corner, size;
    in >> uvCorner >> uvSize >> corner >> size;
    // Flips V to count from the bottom: a top of 0.1 and a size of 0.3 give a corner at 0.6, and
    // the picture spans 0.6 to 0.9.
    uvCorner.y = 1 - uvCorner.y - uvSize.y;
    library.cutouts.push_back({{uvCorner, uvCorner + uvSize}, {corner, corner + size}});
    return true;
}

bool ReadClip(std::istream& in, Clip& clip) {
    in >> clip.name >> clip.frames >> clip.loops;
    return clip.frames > 0;
}

bool ReadJoint(std::istream& in, Clip& clip) {
    Clip::Joint& joint = clip.joints.emplace_back();
    in >> joint.parent;
    // Each channel starts with a single rest value, which a later track may replace.
    for (std::vector<float>& samples : joint.samples) in >> samples.emplace_back();
    // The joint's own index is the count less 1, so a parent must come earlier, as Clip::Pose
    // requires. A negative parent marks a root.
    return joint.parent < Count(clip.joints) - 1;
}

bool ReadTrack(std::istream& in, Clip& clip) {
    int channel = 0;
    in >> channel;
    if (clip.joints.empty() || !HasIndex(clip.joints.back().samples, channel)) return false;
    std::vector<float>& samples = clip.joints.back().samples[channel];
    // The rest value gives way to one sample more than there are frames: 10 frames need 11. If the
    // text runs short, the stream fails and Parse rejects the library.
    samples.clear();
    while (in && Count(samples) <= clip.frames) in >> samples.emplace_back();
    return true;
}

bool ReadLayer(std::istream& in, Clip& clip, const ClipLibrary& library) {
    Clip::Layer& layer = clip.layers.emplace_back();
    in >> layer.joint >> layer.cutout >> layer.additive;
    // Only joints and pictures read so far count, so a layer must follow those it names.
    return HasIndex(clip.joints, layer.joint) && HasIndex(library.cutouts, layer.cutout);
}

bool ReadEvent(std::istream& in, Clip& clip) {
    Clip::Event& event = clip.events.emplace_back();
    in >> event.frame >> event.text >> event.number;
    return event.frame >= 0 && event.frame < clip.frames;
}

bool ReadLine(const std::string& keyword, std::istream& in, ClipLibrary& library) {
    if (keyword == "sheet") return ReadSheet(in, library);
    if (keyword == "picture") return ReadCutout(in, library);
    if (keyword == "clip") return ReadClip(in, library.clips.emplace_back());
    if (library.clips.empty()) return false;

    Clip& clip = library.clips.back();
    if (keyword == "joint") return ReadJoint(in, clip);
    if (keyword == "track") return ReadTrack(in, clip);
    if (keyword == "layer") return ReadLayer(in, clip, library);
    return keyword == "event" && ReadEvent(in, clip);
}

}  // namespace

ClipLibraryPtr ClipLibrary::Load(const std::string& path) {
    static std::map<std::string, ClipLibraryPtr> loaded;
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second;

    const std::optional<std::string> text = Files::Read(FileOf(path));
    const ClipLibraryPtr library = text ? Parse(*text) : nullptr;
    if (!library || !library->sheet) {
        Log::Error("The figure \"{}\" is {}", path, text ? "malformed" : "missing");
        return nullptr;
    }
    // Only successes are kept, so a failed path is read and logged again on the next call.
    return loaded[path] = library;
}

bool ClipLibrary::Exists(const std::string& path) {
    return Files::Exists(FileOf(path));
}

std::vector<std::string> ClipLibrary::Paths() {
    std::vector<std::string> paths = Files::List(Folder(), kExtension);
    // Without the extension, the names are in the form that Load and Exists take.
    for (std::string& path : paths) path.resize(path.size() - kExtension.size());
    return paths;
}

ClipLibraryPtr ClipLibrary::Parse(const std::string& text) {
    auto library = std::make_shared<ClipLibrary>();
    std::istringstream in(text);
    for (std::string keyword; in >> keyword;) {
        // Reaching the end of the text while reading the last field is no failure, so the final
        // line needs no line break.
        if (!ReadLine(keyword, in, *library) || !in) return nullptr;
    }
    return library->clips.empty() ? nullptr : library;
}

// The first clip of that name wins. The pointer leads into the library's own list, so it is valid
// only while the library lives and its clips are unchanged.
const Clip* ClipLibrary::Find(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}
