#pragma once

#include <string>
#include <string_view>

/// Taking addresses apart, and HTML form encoding.
namespace Url {

/// Form encoding: a space becomes "+", and every byte but letters, digits and "-_.*" a percent escape.
std::string Escape(std::string_view text);
std::string Unescape(std::string_view text);

/// The scheme and the host in lower case; empty when `url` is not an absolute address.
std::string Scheme(std::string_view url);
std::string Host(std::string_view url);

/// Whether the host is this machine.
bool IsLoopback(std::string_view url);

}  // namespace Url
