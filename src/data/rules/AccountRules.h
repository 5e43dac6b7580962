#pragma once

#include <cctype>
#include <string>
#include <string_view>

#include "engine/crypto/Md5.h"

/// Player names and invitations.
namespace AccountRules {

/// In letters of any script.
constexpr int kMinNameLength = 2;
constexpr int kMaxNameLength = 12;
/// Moonstones.
constexpr int kRenamePrice = 100;

/// Three letters that catch a mistyped member serial.
inline std::string InviteCheck(std::string_view memberSerial) {
    std::string check = Md5Hex(memberSerial).substr(0, 3);
    for (char& letter : check) letter = static_cast<char>(std::toupper(letter));
    return check;
}

inline std::string InviteCode(std::string_view memberSerial) {
    return "F" + std::string(memberSerial) + InviteCheck(memberSerial);
}

}  // namespace AccountRules
