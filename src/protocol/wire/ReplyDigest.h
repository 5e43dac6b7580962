#pragma once

#include <string>
#include <string_view>

/// A reply's `HASH` is the MD5 of its text with the hash value taken out, followed by the shared salt.
namespace ReplyDigest {

/// Adds the `HASH` member to a JSON object that has at least one other.
std::string Sign(std::string json, std::string_view salt);

/// The digest that a reply carrying `hash`, which is not empty, ought to have.
std::string Expected(std::string_view json, std::string_view hash, std::string_view salt);

}  // namespace ReplyDigest
