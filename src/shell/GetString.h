#pragma once

#include "data/SessionData.h"

/// The text of a string id in the player's language, with any arguments filled in.
template <typename... Args>
std::string GetString(std::string_view id, const Args&... args) {
    return SessionData::Instance().GetString(id, args...);
}

/// A text that begins with "#" stands for the string with that id; any other is finished already.
inline std::string ResolveString(const std::string& text) {
    return text.starts_with('#') ? GetString(text.substr(1)) : text;
}
