#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonError.h"

/// A JSON tree, for files whose shape no record describes. Asking for what is not there gives null or the fallback.
class JsonValue {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };
    struct Member;

    /// Throws JsonError.
    static JsonValue Parse(std::string_view text);

    Kind GetKind() const { return m_Kind; }
    bool IsNull() const { return m_Kind == Kind::Null; }
    bool IsNumber() const { return m_Kind == Kind::Number; }
    bool IsString() const { return m_Kind == Kind::String; }
    bool IsArray() const { return m_Kind == Kind::Array; }
    bool IsObject() const { return m_Kind == Kind::Object; }

    bool AsBool(bool fallback = false) const;
    int AsInt(int fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    std::string AsString(std::string_view fallback = {}) const;

    /// The elements of an array.
    const std::vector<JsonValue>& Items() const { return m_Items; }
    /// The keys and values of an object, in the order of the text.
    const std::vector<Member>& Members() const { return m_Members; }

    bool Has(std::string_view key) const { return !(*this)[key].IsNull(); }
    const JsonValue& operator[](std::string_view key) const;
    const JsonValue& operator[](size_t index) const;

private:
    friend class JsonTreeBuilder;

    Kind m_Kind = Kind::Null;
    double m_fNumber = 0;
    std::string m_strText;
    std::vector<JsonValue> m_Items;
    std::vector<Member> m_Members;
};

struct JsonValue::Member {
    std::string m_strKey;
    JsonValue m_Value;
};
