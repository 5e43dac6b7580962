#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Keeps the last downloaded table bundle on disk, so that a version is fetched only once.
namespace TableBundleCache {

std::optional<std::string> Read(uint32_t version);
/// Takes the place of any other version.
void Write(uint32_t version, std::string_view bundle);
void Clear();

}  // namespace TableBundleCache
