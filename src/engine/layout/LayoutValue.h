#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Text.h"
#include "engine/core/Vec2.h"
#include "engine/ui/Ease.h"

/// Reads the plain values that attributes hold. Each `Parse` returns false for a text that is no such value.
namespace LayoutValue {

bool Parse(std::string_view text, bool& value);
bool Parse(std::string_view text, int& value);
bool Parse(std::string_view text, int64_t& value);
/// A number, or a sum of products such as "2*40-80".
bool Parse(std::string_view text, float& value);
bool Parse(std::string_view text, std::string& value);
bool Parse(std::string_view text, Text& value);
/// "x y", or one number for both.
bool Parse(std::string_view text, Vec2& value);
/// RRGGBB, RRGGBBAA or a colour of the theme.
bool Parse(std::string_view text, Color& value);
/// "linear", "in-out", "bounce-in" and so on.
bool Parse(std::string_view text, Ease& value);

/// Members with a value from 0 up to this can be written by name, any others by number.
inline constexpr int kNamedEnumValues = 128;

/// The compiler spells a member out in the function's name: "... [Value = eHeroSort::CP]".
template <auto Value>
const char* Signature() {
    return __PRETTY_FUNCTION__;
}

bool IsSignatureOf(std::string_view signature, std::string_view member);

template <typename Enum, int... Numbers>
bool ParseEnumName(std::string_view text, int& number, std::integer_sequence<int, Numbers...>) {
    return ((number = Numbers, IsSignatureOf(Signature<static_cast<Enum>(Numbers)>(), text)) || ...);
}

template <typename Enum>
    requires std::is_enum_v<Enum>
bool Parse(std::string_view text, Enum& value) {
    int number = 0;
    if (!Parse(text, number) &&
        !ParseEnumName<Enum>(text, number, std::make_integer_sequence<int, kNamedEnumValues>())) {
        return false;
    }
    value = static_cast<Enum>(number);
    return true;
}

}  // namespace LayoutValue
