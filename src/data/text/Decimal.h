#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A number as decimal digits, so that reading and rounding it is exact.
class Decimal {
public:
    /// Reads with "." as the decimal mark and "," between groups, whatever the device prefers. White space, a sign on
    /// either side, parentheses for a negative value, a currency sign and an exponent are all accepted.
    static std::optional<Decimal> Parse(std::string_view text);

    /// Nothing when there is a fraction or the value does not fit.
    std::optional<int64_t> ToInteger() const;
    std::optional<float> ToFloat() const;

    /// Halves go away from zero.
    void Round(int decimals);

    bool IsNegative() const { return m_bNegative && !m_strDigits.empty(); }
    /// Without leading zeros: empty below 1.
    std::string WholeDigits() const;
    /// Without trailing zeros.
    std::string FractionDigits() const;

private:
    void TrimZeros();

    bool m_bNegative = false;
    std::string m_strDigits;
    int m_nPoint = 0;  // the value is 0.<digits> times ten to this power
};
