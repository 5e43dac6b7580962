/*
 * Converts attribute text into typed values, returning false when the text does not fit. Numbers
 * go through a small calculator: ParseSum adds products, TakeProduct multiplies and divides, and
 * each step cuts what it has read off the front of the text. Colours also consult the
 * LayoutLibrary for names.
 */
#include "engine/layout/LayoutValue.h"

#include <charconv>

#include "engine/layout/LayoutLibrary.h"
#include "engine/layout/LayoutSource.h"

namespace {

bool TakeNumber(std::string_view& text, double& number) {
    // from_chars takes a leading minus but no plus or space, so "3*-2" is valid and "1 + 2" is
    // not.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    text.remove_prefix(end - text.data());
    return error == std::errc();
}

bool TakeProduct(std::string_view& text, double& product) {
    if (!TakeNumber(text, product)) return false;
    while (text.starts_with('*') || text.starts_with('/')) {
        const bool divide = text.front() == '/';
        text.remove_prefix(1);
        double factor = 1;
        if (!TakeNumber(text, factor)) return false;
        product = divide ? product / factor : product * factor;
    }
    return true;
}

// Products bind tighter than sums, and each level works from left to right: "1920/2-40" is 960 -
// 40 = 920. Leftover text fails, as does a result that is not finite, such as a division by zero.
bool ParseSum(std::string_view text, double& sum) {
    if (!TakeProduct(text, sum)) return false;
    while (text.starts_with('+') || text.starts_with('-')) {
        const double sign = text.front() == '-' ? -1 : 1;
        text.remove_prefix(1);
        double term = 0;
        if (!TakeProduct(text, term)) return false;
        sum += sign * term;
    }
    return text.empty() && std::isfinite(sum);
}

template <typename Number>
bool ParseNumber(std::string_view text, Number& value) {
    double sum = 0;
    if (!ParseSum(text, sum)) return false;
    if constexpr (std::is_integral_v<Number>) {
        value = Truncate<Number>(sum);
        // Whole-number types accept a fraction only on the way: "5/2*4" gives 10, but "7/2" fails.
        // The value has been written by then, so callers must check the result.
        return sum == std::trunc(sum);
    } else {
        value = static_cast<Number>(sum);
        return true;
    }
}

}  // namespace

namespace LayoutValue {

bool Parse(std::string_view text, bool& value) {
    value = text == "true" || text == "1";
    return value || text == "false" || text == "0";
}

bool Parse(std::string_view text, int& value) {
    return ParseNumber(text, value);
}

bool Parse(std::string_view text, int64_t& value) {
    return ParseNumber(text, value);
}

bool Parse(std::string_view text, float& value) {
    return ParseNumber(text, value);
}

bool Parse(std::string_view text, std::string& value) {
    value = text;
    return true;
}

bool Parse(std::string_view text, Text& value) {
    value = text;
    return true;
}

bool Parse(std::string_view text, Vec2& value) {
    const auto words = SplitWords(text);
    // With one word, front and back are the same, so "5" sets both x and y to 5.
    return (words.size() == 1 || words.size() == 2) && Parse(words.front(), value.x) && Parse(words.back(), value.y);
}

bool Parse(std::string_view text, Color& value) {
    // Names are tried before hex digits. The colour found must itself be hex, as it is not looked
    // up again.
    if (const std::string* named = LayoutLibrary::Instance().FindColor(text)) text = *named;
    if (text.starts_with('#')) text.remove_prefix(1);
    const bool hasAlpha = text.size() == 8;
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // from_chars is given the end, so the text need not be terminated.
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage)
    if ((text.size() != 6 && !hasAlpha) || std::from_chars(text.data(), end, bits, 16).ptr != end) return false;
    // Eight digits end with the alpha: "#FF000080" gives the colour FF0000 with alpha 128/255,
    // about 0.5.
    value = hasAlpha ? Color::FromRgb(bits >> 8).WithAlpha((bits & 0xFF) / 255.0f) : Color::FromRgb(bits);
    return true;
}

bool Parse(std::string_view text, Ease& value) {
    static constexpr std::pair<std::string_view, Ease> kEases[] = {
        {"linear", Ease::Linear},
        {"in", Ease::In},
        {"out", Ease::Out},
        {"in-out", Ease::InOut},
        {"bounce-in", Ease::BounceIn},
        {"bounce-out", Ease::BounceOut},
        {"back", Ease::Back},
    };
    for (const auto& [word, ease] : kEases) {
        if (word != text) continue;
        value = ease;
        return true;
    }
    return false;
}

bool IsSignatureOf(std::string_view signature, std::string_view member) {
    // Drops the closing character, then compares what follows the last colon, so "&Panel::OnTab]"
    // matches "OnTab". The signature must not be empty; without a colon all that remains is
    // compared.
    signature.remove_suffix(1);
    return signature.substr(signature.rfind(':') + 1) == member;
}

}  // namespace LayoutValue
