#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "engine/json/Json.h"
#include "engine/json/JsonParser.h"

namespace Json {
namespace {

bool IsPresent(const void* value, const Type& type) {
    if (type.m_Kind == Kind::Text) return !static_cast<const Text*>(value)->IsNull();
    return !type.m_IsPresent || type.m_IsPresent(value);
}

bool NeedsNoEscape(char c) {
    return c >= ' ' && c <= '~' && c != '"' && c != '\\';
}

/// Appends values to one JSON text.
class Writer {
public:
    Writer(std::string& out, Unset unset) : m_strOut(out), m_Unset(unset) {}

    void Write(const void* value, const Type& type) {
        if (!IsPresent(value, type)) return Append("null");
        switch (type.m_Kind) {
            case Kind::Text: return WriteString(static_cast<const Text*>(value)->Str());
            case Kind::String: return WriteString(*static_cast<const std::string*>(value));
            case Kind::Bool: return Append(*static_cast<const bool*>(value) ? "true" : "false");
            case Kind::Int32: return WriteNumber<int32_t>(value);
            case Kind::Int64: return WriteNumber<int64_t>(value);
            case Kind::Float: return WriteNumber<float>(value);
            case Kind::Double: return WriteNumber<double>(value);
            case Kind::Record: return WriteRecord(value, *type.m_hMembers);
            case Kind::Pointer: return WriteElements(value, type, "", "");
            case Kind::List: return WriteElements(value, type, "[", "]");
            case Kind::Map: return WriteElements(value, type, "{", "}");
        }
    }

private:
    void Append(std::string_view text) { m_strOut += text; }

    void Separate() {
        if (m_strOut.back() != '{' && m_strOut.back() != '[') m_strOut += ',';
    }

    void WriteKey(std::string_view key) {
        WriteString(key);
        m_strOut += ':';
    }

    void WriteString(std::string_view text) {
        if (!std::ranges::all_of(text, NeedsNoEscape)) return Append(Quote(text));
        m_strOut += '"';
        m_strOut += text;
        m_strOut += '"';
    }

    template <class Number>
    void WriteNumber(const void* value) {
        Number number;
        std::memcpy(&number, value, sizeof number);
        if (!std::isfinite(number)) throw JsonError("JSON has no form for an infinite or undefined number");
        char digits[32];
        m_strOut.append(digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr);
    }

    void WriteRecord(const void* record, const MemberTable& members) {
        m_strOut += '{';
        for (const Member& member : members.All()) {
            const void* value = static_cast<const char*>(record) + member.m_nOffset;
            const Type& type = member.m_GetType();
            if (m_Unset == Unset::Omit && !IsPresent(value, type)) continue;
            Separate();
            WriteKey(member.m_strName);
            Write(value, type);
        }
        m_strOut += '}';
    }

    void WriteElements(const void* container, const Type& type, std::string_view open, std::string_view close) {
        auto writeElement = [&](std::string_view key, const void* element) {
            if (type.m_Kind != Kind::Pointer) Separate();
            if (type.m_Kind == Kind::Map) WriteKey(key);
            Write(element, type.m_GetElementType());
        };
        Append(open);
        type.m_ForEach(container, &writeElement, [](void* context, std::string_view key, const void* element) {
            (*static_cast<decltype(writeElement)*>(context))(key, element);
        });
        Append(close);
    }

    std::string& m_strOut;
    Unset m_Unset;
};

}  // namespace

std::string WriteValue(const void* value, const Type& type, Unset unset) {
    std::string text;
    Writer(text, unset).Write(value, type);
    return text;
}

}  // namespace Json
