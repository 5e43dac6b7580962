#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Standard Base64: "+", "/" and "=" padding, no line breaks.
namespace Base64 {

std::string Encode(std::string_view bytes);

/// Nothing when `text` is not Base64.
std::optional<std::string> Decode(std::string_view text);

}  // namespace Base64
