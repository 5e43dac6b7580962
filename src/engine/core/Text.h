#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <string>
#include <string_view>

/// UTF-8 text that may be unset. Unset text reads as empty but does not equal "", as the two differ on the wire.
class Text {
public:
    Text() = default;
    Text(std::nullptr_t) {}
    Text(const char* value) : m_strValue(value ? value : ""), m_bSet(value != nullptr) {}
    Text(std::string value) : m_strValue(std::move(value)), m_bSet(true) {}
    Text(std::string_view value) : m_strValue(value), m_bSet(true) {}

    bool IsNull() const { return !m_bSet; }
    /// True for unset text too.
    bool IsEmpty() const { return m_strValue.empty(); }

    const std::string& Str() const { return m_strValue; }
    operator const std::string&() const { return m_strValue; }
    operator std::string_view() const { return m_strValue; }

    bool operator==(const Text& other) const = default;
    bool operator==(const std::string& other) const { return m_bSet && m_strValue == other; }
    bool operator==(std::string_view other) const { return m_bSet && m_strValue == other; }
    bool operator==(const char* other) const { return m_bSet && m_strValue == other; }
    bool operator==(std::nullptr_t) const { return !m_bSet; }

    friend std::string operator+(const Text& left, const Text& right) { return left.Str() + right.Str(); }

private:
    std::string m_strValue;
    bool m_bSet = false;
};

/// A value as the server writes it: no group separators, the shortest digits for a real.
template <typename T>
std::string ToText(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return fmt::to_string(static_cast<std::underlying_type_t<T>>(value));
    } else {
        return fmt::to_string(value);
    }
}

template <>
struct fmt::formatter<Text> : formatter<std::string_view> {
    auto format(const Text& text, format_context& context) const {
        return formatter<std::string_view>::format(text.Str(), context);
    }
};
