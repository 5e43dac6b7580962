#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace server {

/// Whether an answer of this type is text, which is sent in gzip to a client that takes it.
bool IsText(std::string_view contentType);

/// The gzip form of `bytes`, or nothing if zlib fails.
std::optional<std::string> Gzip(const std::string& bytes);

}  // namespace server
