/*
 * Fills the places of a format with values and writes numbers with a language's marks. FillFormat
 * cuts out each place, FillPlace picks the value and pads it, and ToDisplay turns the pattern into
 * a NumberLayout that Write applies to a Decimal. Numbers pass through their invariant text first,
 * so rounding acts on decimal digits and not on the binary value. A malformed format ends in a
 * FormatError.
 */
#include "data/text/FormatArg.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <thread>

#include "data/text/CurrentLanguage.h"
#include "data/text/Decimal.h"
#include "engine/core/Math.h"
#include "engine/scene/Scene.h"
#include "engine/system/Device.h"

namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kMaxWidth = 99;

// Set during static initialization, so it holds the thread that runs the initializers, which
// CurrentNumberMarks takes for the main one.
const std::thread::id kMainThread = std::this_thread::get_id();

/// What a pattern asks of a number.
struct NumberLayout {
    int wholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
    bool integersOnly = false;
    std::string_view prefix = {};
    std::string_view suffix = {};
};

// Spaces around the number are allowed, but empty text or any other stray character throws. The
// limit of 99 either way bounds the padding and decimals that a format can ask for.
int ParseSmallNumber(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc() || end != text.end() || value < -kMaxWidth || value > kMaxWidth) {
        throw FormatError("A place in the format lacks a proper number.");
    }
    return value;
}

NumberLayout LetterLayout(std::string_view pattern) {
    const bool hasCount = pattern.size() > 1;
    // Without a count, "F" and "N" show 2 decimals, while "D" asks for 1 digit.
    const int count = hasCount ? ParseSmallNumber(pattern.substr(1)) : 2;
    switch (std::toupper(pattern.front())) {
        case 'D': return {.wholeDigits = hasCount ? std::max(count, 1) : 1, .integersOnly = true};
        case 'F': return {.minDecimals = count, .maxDecimals = count};
        case 'N': return {.minDecimals = count, .maxDecimals = count, .grouped = true};
        default: throw FormatError("The format names an unknown number pattern.");
    }
}

// For "#,0.0#K" the picture is "#,0.0#" and the suffix "K". The whole part "#,0" asks for 1 digit
// and grouping, and the fraction "0#" for 1 to 2 decimals, so 1842.5 becomes "1,842.5K" with
// English marks.
NumberLayout PictureLayout(std::string_view pattern) {
    const size_t start = pattern.find_first_of("0#.");
    if (start == std::string_view::npos) throw FormatError("A number pattern has no place for a digit.");
    const size_t end = std::min(pattern.find_first_not_of("0#.,", start), pattern.size());
    const std::string_view picture = pattern.substr(start, end - start);
    const std::string_view whole = picture.substr(0, picture.find('.'));
    const std::string_view fraction = picture.substr(std::min(whole.size() + 1, picture.size()));
    return {.wholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
            .minDecimals = static_cast<int>(fraction.rfind('0') + 1),
            .maxDecimals = Count(fraction),
            .grouped = whole.find(',') != std::string_view::npos,
            .prefix = pattern.substr(0, start),
            .suffix = pattern.substr(end)};
}

NumberLayout LayoutOf(std::string_view pattern) {
    const bool startsWithLetter = std::isalpha(static_cast<unsigned char>(pattern.front()));
    // Only digits may follow the letter, so a count is never negative. "K0" is thus an unknown
    // letter pattern and throws, while "K0.0" is a picture with the prefix "K".
    const bool isLetter = startsWithLetter && pattern.find_first_not_of("0123456789", 1) == std::string_view::npos;
    return isLetter ? LetterLayout(pattern) : PictureLayout(pattern);
}

std::string Write(Decimal number, const NumberLayout& layout, NumberMarks marks) {
    // Rounding comes first because a carry can add a whole digit, which then needs grouping:
    // 999.96 with one decimal becomes "1,000.0".
    number.Round(layout.maxDecimals);

    std::string digits = number.WholeDigits();
    digits.insert(0, std::max(layout.wholeDigits - Count(digits), 0), '0');
    if (layout.grouped) {
        // Working from the right keeps the remaining positions valid: 1234567 gets marks at 4 and
        // then at 1.
        for (int at = Count(digits) - 3; at > 0; at -= 3) digits.insert(at, marks.group);
    }

    std::string fraction = number.FractionDigits();
    fraction.resize(std::max(Count(fraction), layout.minDecimals), '0');
    if (!fraction.empty()) digits.append(marks.decimal).append(fraction);

    // A value that rounds to zero has no digits left and so shows no minus sign.
    return fmt::format("{}{}{}{}", number.IsNegative() ? "-" : "", layout.prefix, digits, layout.suffix);
}

/// `place` is what stands between the braces.
std::string FillPlace(std::string_view place, const FormatArgs& values, NumberMarks marks) {
    // The colon is sought first, so a comma inside the pattern is not taken for a width. "1,-8:N0"
    // gives index 1, width -8 and pattern "N0".
    const std::string_view head = place.substr(0, place.find(':'));
    const std::string_view pattern = place.substr(std::min(head.size() + 1, place.size()));
    const size_t comma = head.find(',');
    const int index = ParseSmallNumber(head.substr(0, comma));
    if (!HasIndex(values, index)) throw FormatError("The format asks for a value that it was not given.");

    std::string text = values[index].ToDisplay(pattern, marks);
    if (comma == std::string_view::npos) return text;
    const int width = ParseSmallNumber(head.substr(comma + 1));
    // A negative width aligns to the left and a positive one to the right. Longer text is not cut.
    return width < 0 ? fmt::format("{:<{}}", text, -width) : fmt::format("{:>{}}", text, width);
}

}  // namespace

// The marks are views of string literals, so they stay valid for the whole run.
NumberMarks NumberMarksOf(LanguageType language) {
    using enum LanguageType;
    switch (language) {
        case Deutsch:
        case Italian:
        case Spanish:
        case Portuguese:
        case Indonesia:
        case Turkish: return {".", ","};
        case French:
        // The no-break space keeps a number from being split across lines.
        case Russian: return {"\u00a0", ","};
        default: return {",", "."};
    }
}

NumberMarks CurrentNumberMarks() {
    // The chosen language is the session store's, which lives in the scene on the main thread and may load the
    // settings to decide it. Without it, and meanwhile, numbers go by the device's language.
    static thread_local bool deciding = false;
    if (deciding || std::this_thread::get_id() != kMainThread || !Scene::Exists()) {
        return NumberMarksOf(LanguageOfLocale(Device::Language()).value_or(LanguageType::English));
    }
    deciding = true;
    const LanguageType language = CurrentLanguage::Get();
    deciding = false;
    return NumberMarksOf(language);
}

std::string FormatArg::ToDisplay(std::string_view pattern, NumberMarks marks) const {
    // Texts and flags leave here before the pattern is looked at, so even a malformed pattern does
    // not throw for them.
    if (const auto* text = std::get_if<std::string>(&m_Value)) return *text;

    // The double 2.675 is stored slightly below that value, yet "F2" gives 2.68, because its
    // 15-digit text is what gets rounded.
    std::string plain = ToInvariant();
    const std::optional<Decimal> number = Decimal::Parse(plain);
    if (!number) return plain;  // infinite, or not a number
    if (pattern.empty()) {
        if (const size_t point = plain.find('.'); point != std::string::npos) {
            plain.replace(point, 1, marks.decimal);
        }
        return plain;
    }

    const NumberLayout layout = LayoutOf(pattern);
    // The stored type decides, not the value: a float of 3 throws as well.
    if (layout.integersOnly && !std::holds_alternative<int64_t>(m_Value)) {
        throw FormatError("The format asks for an integer but was given a real.");
    }
    return Write(*number, layout, marks);
}

// Large reals come out with an exponent: a float of 10000000 gives "1E+07". Decimal::Parse reads
// that back, so "N0" still shows all the digits, but an empty pattern shows the exponent.
std::string FormatArg::ToInvariant() const {
    // Adding 0 turns a negative zero into a plain one.
    if (const auto* value = std::get_if<float>(&m_Value)) return fmt::format("{:.{}G}", *value + 0, kFloatDigits);
    if (const auto* value = std::get_if<double>(&m_Value)) return fmt::format("{:.{}G}", *value + 0, kDoubleDigits);
    if (const auto* value = std::get_if<int64_t>(&m_Value)) return std::to_string(*value);
    return std::get<std::string>(m_Value);
}

std::string FillFormat(std::string_view format, const FormatArgs& values, NumberMarks marks) {
    std::string result;
    while (true) {
        const size_t brace = format.find_first_of("{}");
        result += format.substr(0, brace);
        if (brace == std::string_view::npos) return result;
        format.remove_prefix(brace);

        // Doubled braces must be tested before places, or "{{" would be read as the start of one.
        if (format.starts_with("{{") || format.starts_with("}}")) {
            result += format.front();
            format.remove_prefix(2);
            continue;
        }
        const size_t close = format.find('}');
        // A close at 0 is a lone "}", and none at all is a "{" that never ends.
        if (close == 0 || close == std::string_view::npos) throw FormatError("The format has an unmatched brace.");
        // The filled text goes straight to the result and is not scanned again, so braces inside a
        // value stay as they are.
        result += FillPlace(format.substr(1, close - 1), values, marks);
        format.remove_prefix(close + 1);
    }
}
