#pragma once

#include <string>

namespace server {

/// What a player typed, as valid text on one line. Refuses more than `maxLetters`.
std::string RequireLine(const std::string& typed, int maxLetters);

/// Without the spaces around it. Refuses a name of the wrong length, or with signs that mean something in a label or a
/// mail.
std::string RequireClanName(const std::string& typed);

/// For comparing names without regard to the case of Latin letters.
std::string FoldCase(std::string text);

}  // namespace server
