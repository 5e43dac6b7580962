/*
 * Keeps a catalogue of pictures by name, filled from the index files of the art folder the first
 * time it is asked for anything. Only measures are read then; the pixels stay in their files.
 * Pictures can be added later, and one made from PNG bytes stays outside the catalogue unless it
 * is added.
 */
#include "engine/draw/Pictures.h"

#include <fmt/format.h>

#include <map>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/system/Files.h"

namespace {

using Catalogue = std::map<std::string, PicturePtr, std::less<>>;

PicturePtr ParseIndexLine(const std::string& line, const std::string& folder) {
    std::istringstream fields(line);
    std::string name;
    std::string file;
    Vec2 size;
    Vec2 pivot;
    Picture::Borders borders;
    // Tabs end the name and the file, so both may contain spaces. Eight numbers follow, as in "64
    // 32 0.5 0.5 4 4 4 4": size, pivot, then borders.
    std::getline(fields, name, '\t');
    std::getline(fields, file, '\t');
    fields >> size.x >> size.y >> pivot.x >> pivot.y >> borders.left >> borders.top >> borders.right >> borders.bottom;
    // A missing or malformed number fails the stream, so a short or empty line gives null and is
    // logged by the caller.
    if (!fields || size.x <= 0 || size.y <= 0) return nullptr;
    return std::make_shared<const Picture>(name, folder + "/" + file, size, pivot, borders);
}

Catalogue ReadIndexes() {
    Catalogue catalogue;
    const std::string folder = Files::ContentFolder() + "/art";
    for (const std::string& index : Files::List(folder, ".index")) {
        std::istringstream lines(Files::Read(fmt::format("{}/{}", folder, index)).value_or(""));
        int number = 1;
        for (std::string line; std::getline(lines, line); ++number) {
            if (const PicturePtr picture = ParseIndexLine(line, folder)) {
                // The first picture of a name stays when a later line repeats it, whereas Add
                // replaces it.
                catalogue.emplace(picture->Name(), picture);
            } else {
                Log::Error("{}/{}:{}: not a picture", folder, index, number);
            }
        }
    }
    return catalogue;
}

Catalogue& AllPictures() {
    // Read once, on first use, so the content folder must be in place by then.
    static Catalogue catalogue = ReadIndexes();
    return catalogue;
}

}  // namespace

PicturePtr Pictures::Find(std::string_view name) {
    const auto found = AllPictures().find(name);
    return found != AllPictures().end() ? found->second : nullptr;
}

bool Pictures::Has(std::string_view name) {
    return AllPictures().contains(name);
}

std::vector<std::string> Pictures::Names() {
    std::vector<std::string> names;
    for (const auto& [name, picture] : AllPictures()) names.push_back(name);
    return names;
}

void Pictures::Add(const PicturePtr& picture) {
    AllPictures()[picture->Name()] = picture;
}

PicturePtr Pictures::FromPng(std::string_view bytes) {
    std::optional<Image> image = Image::FromPng(bytes);
    return image ? std::make_shared<const Picture>(std::move(*image)) : nullptr;
}
