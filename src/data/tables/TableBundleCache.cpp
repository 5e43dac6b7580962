/*
 * Keeps a bundle as a JSON file named after its version, in a folder of its own.
 */
#include "data/tables/TableBundleCache.h"

#include "engine/core/Log.h"
#include "engine/system/Files.h"

namespace {

std::string Folder() {
    return Files::CacheFolder() + "/textasset";
}

std::string PathOf(uint32_t version) {
    return fmt::format("{}/{}.json", Folder(), version);
}

}  // namespace

std::optional<std::string> TableBundleCache::Read(uint32_t version) {
    return Files::Read(PathOf(version));
}

void TableBundleCache::Write(uint32_t version, std::string_view bundle) {
    // Goes first, so a failed write leaves no earlier version to fall back on; the caller isn't
    // told.
    Clear();
    if (!Files::Write(PathOf(version), bundle)) Log::Warning("The table bundle could not be cached.");
}

void TableBundleCache::Clear() {
    Files::Remove(Folder());
}
