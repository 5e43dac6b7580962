/*
 * Turns text into a sign, a string of digits and the position of the decimal point, and rounds or
 * converts that form. Parse drives a Scanner that eats the text from the front: marks, whole
 * digits, fraction, exponent, marks. Parse and Round both end in TrimZeros, so the digits have no
 * zeros at either end and zero is the empty string, which the conversions rely on.
 */
#include "data/text/Decimal.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/core/Math.h"

namespace {

// Far beyond any float, yet small enough that sums of exponents stay in range.
constexpr int kMaxExponent = 9999;
// The largest int64_t, 9223372036854775807, has 19 digits.
constexpr int kMaxIntegerDigits = 19;

/// Takes the parts of a number off the front of a text.
class Scanner {
public:
    explicit Scanner(std::string_view text) : m_strRest(text) {}

    bool Take(std::string_view token) {
        if (!m_strRest.starts_with(token)) return false;
        m_strRest.remove_prefix(token.size());
        return true;
    }

    // Commas are dropped wherever they follow a digit, so "1,842" and "18,42" both give 1842. A
    // comma before the first digit ends the scan.
    std::string TakeDigits(bool allowGroups) {
        std::string digits;
        for (; !m_strRest.empty(); m_strRest.remove_prefix(1)) {
            const char next = m_strRest.front();
            if (next >= '0' && next <= '9') {
                digits += next;
            } else if (next != ',' || !allowGroups || digits.empty()) {
                break;
            }
        }
        return digits;
    }

    /// 0 when there is no exponent, and nothing when it lacks its digits.
    std::optional<int> TakeExponent() {
        if (!Take("e") && !Take("E")) return 0;
        const bool negative = !Take("+") && Take("-");
        const std::string digits = TakeDigits(false);
        if (digits.empty()) return std::nullopt;
        int exponent = 0;
        // Capping at every step keeps a long exponent from overflowing the int.
        for (const char digit : digits) exponent = std::min(exponent * 10 + (digit - '0'), kMaxExponent);
        return negative ? -exponent : exponent;
    }

    void TakeLeadingMarks() {
        while (TakeMark()) {
        }
        // An opening parenthesis counts as the sign, so neither a sign nor a second parenthesis is
        // accepted after it, and the call below recurses only once.
        if (m_bSigned || !Take("(")) return;
        m_bSigned = m_bNegative = m_bInParentheses = true;
        TakeLeadingMarks();
    }

    /// True when the text ends with them.
    bool TakeTrailingMarks() {
        while (TakeMark()) {
        }
        // Clearing the flag lets the call after ")" finish with the check for an empty rest.
        if (!std::exchange(m_bInParentheses, false)) return m_strRest.empty();
        return Take(")") && TakeTrailingMarks();
    }

    bool IsNegative() const { return m_bNegative; }

private:
    /// A space, or else the one sign or the one currency sign that a number may have.
    bool TakeMark() {
        if (m_strRest.find_first_of(" \t\n\v\f\r") == 0) {
            m_strRest.remove_prefix(1);
            return true;
        }
        if (!m_bHasCurrency && (Take("$") || Take("¤"))) return m_bHasCurrency = true;
        if (m_bSigned) return false;
        m_bNegative = Take("-");
        m_bSigned = m_bNegative || Take("+");
        return m_bSigned;
    }

    std::string_view m_strRest;
    bool m_bSigned = false;
    bool m_bNegative = false;
    bool m_bInParentheses = false;
    bool m_bHasCurrency = false;
};

}  // namespace

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    Scanner scanner(text);
    scanner.TakeLeadingMarks();
    const std::string whole = scanner.TakeDigits(true);
    const std::string fraction = scanner.Take(".") ? scanner.TakeDigits(false) : "";
    const std::optional<int> exponent = scanner.TakeExponent();
    if ((whole.empty() && fraction.empty()) || !exponent || !scanner.TakeTrailingMarks()) return std::nullopt;

    Decimal number;
    number.m_bNegative = scanner.IsNegative();
    number.m_strDigits = whole + fraction;
    // For "12.5e1" the digits are "125" and the point is 2 + 1 = 3, which reads as 0.125 times
    // 1000.
    number.m_nPoint = Count(whole) + *exponent;
    number.TrimZeros();
    return number;
}

std::optional<int64_t> Decimal::ToInteger() const {
    // The digits have no trailing zeros, so more digits than whole places means a fraction.
    if (Count(m_strDigits) > m_nPoint || m_nPoint > kMaxIntegerDigits) return std::nullopt;
    const std::string text = (m_bNegative ? "-0" : "0") + WholeDigits();
    int64_t value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) return std::nullopt;
    return value;
}

std::optional<float> Decimal::ToFloat() const {
    const std::string text = "0." + m_strDigits + "0e" + std::to_string(m_nPoint);
    float value = 0;
    const bool outOfRange = std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc();
    // A value too small for a float is simply 0.
    if (outOfRange && m_nPoint > 0) return std::nullopt;
    return IsNegative() ? -value : value;
}

void Decimal::Round(int decimals) {
    // The count of leading digits that survive. 12.345 at 2 decimals keeps 4, and the next digit,
    // 5, raises 1234 to 1235. A negative count leaves zero.
    const int kept = m_nPoint + decimals;
    if (kept >= Count(m_strDigits)) return;
    const bool up = kept >= 0 && m_strDigits[kept] >= '5';
    m_strDigits.resize(std::max(kept, 0));
    if (up) {
        while (m_strDigits.ends_with('9')) m_strDigits.pop_back();
        // Only nines were kept, or nothing, so the carry becomes a new first digit: 9.99 at 1
        // decimal turns into digit "1" with the point at 2, which is 10.
        if (m_strDigits.empty()) {
            m_strDigits = "0";
            ++m_nPoint;
        }
        ++m_strDigits.back();
    }
    TrimZeros();
}

std::string Decimal::WholeDigits() const {
    std::string digits = m_strDigits;
    // Cuts off the fraction or pads with zeros: "5" with the point at 3 gives "500".
    digits.resize(std::max(m_nPoint, 0), '0');
    return digits;
}

std::string Decimal::FractionDigits() const {
    if (m_nPoint < 0) return std::string(-m_nPoint, '0') + m_strDigits;
    return m_strDigits.substr(std::min(m_nPoint, Count(m_strDigits)));
}

// "0042.50" arrives as "004250" with the point at 4, and leaves as "425" with the point at 2. If
// all digits are zeros, the search finds nothing and the first erase empties the string.
void Decimal::TrimZeros() {
    const size_t leading = m_strDigits.find_first_not_of('0');
    m_strDigits.erase(0, leading);
    m_strDigits.erase(m_strDigits.find_last_not_of('0') + 1);
    m_nPoint = m_strDigits.empty() ? 0 : m_nPoint - static_cast<int>(leading);
}
