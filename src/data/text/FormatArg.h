#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/enums/LanguageType.h"
#include "engine/core/Text.h"

/// Thrown for a format that is malformed or does not fit its values.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The marks with which a language writes numbers: "1,842.5" in English, "1.842,5" in German.
struct NumberMarks {
    std::string_view group;
    std::string_view decimal;
};

NumberMarks NumberMarksOf(LanguageType language);
/// Those of the language that the player has chosen, whatever the device's.
NumberMarks CurrentNumberMarks();

/// A value that can fill a place in a format: a number, a text or a flag.
class FormatArg {
public:
    template <std::integral Integer>
    FormatArg(Integer value) : m_Value(static_cast<int64_t>(value)) {}
    FormatArg(float value) : m_Value(value) {}
    FormatArg(double value) : m_Value(value) {}
    FormatArg(bool value) : FormatArg(value ? "True" : "False") {}
    FormatArg(const char* value) : FormatArg(Text(value)) {}
    FormatArg(const Text& value) : m_Value(value.Str()) {}
    FormatArg(std::string_view value) : m_Value(std::string(value)) {}
    FormatArg(std::string value) : m_Value(std::move(value)) {}

    /// The value for display, with the language's marks. A text ignores `pattern`; for a number it is
    ///   empty                  plain, with up to 7 significant digits for a float and 15 for a double
    ///   "D2"                   an integer of at least 2 digits
    ///   "F1", "N0"             so many decimals; "N" also separates the thousands
    ///   "#,0.0#K" or the like  "0" is a digit that always shows, "#" one that shows when needed
    /// Throws FormatError.
    std::string ToDisplay(std::string_view pattern = {}, NumberMarks marks = CurrentNumberMarks()) const;

    /// The plain form, alike on every device, for a text that will be read back.
    std::string ToInvariant() const;

private:
    std::variant<int64_t, float, double, std::string> m_Value;
};

using FormatArgs = std::vector<FormatArg>;

/// Fills the places "{index}", "{index:pattern}" and "{index,width:pattern}"; "{{" and "}}" stand for braces. Throws
/// FormatError.
std::string FillFormat(std::string_view format, const FormatArgs& values, NumberMarks marks = CurrentNumberMarks());
