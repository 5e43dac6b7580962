/*
 * Writes a value of any described type as compact JSON text. WriteValue runs one Writer over one
 * Output; Write switches on the kind and calls itself for nested values, which it reaches by
 * member offsets or the type's visitor. Commas depend on the last letter written, so the order of
 * output calls matters. The recursion follows pointers, so the data must not contain a cycle.
 */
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

// Bytes outside ASCII fail whether char is signed or not: they are either below the space or above
// the tilde.
bool NeedsNoEscape(char c) {
    return c >= ' ' && c <= '~' && c != '"' && c != '\\';
}

/// A growing text. JSON comes in pieces of a few letters, for which std::string's own appending is slow.
class Output {
public:
    void Put(char letter) { *Claim(1) = letter; }
    void Put(std::string_view text) { std::ranges::copy(text, Claim(text.size())); }

    void PutQuoted(std::string_view text) {
        char* next = Claim(text.size() + 2);
        *next++ = '"';
        for (const char letter : text) {
            if (!NeedsNoEscape(letter)) {
                // The first letter that needs an escape gives back the whole claim, and Quote then
                // has to supply the text with its quotation marks. The text abc needs none and
                // fills its claim of 5.
                m_nSize -= text.size() + 2;
                return Put(Quote(text));
            }
            *next++ = letter;
        }
        *next = '"';
    }

    char Last() const { return m_strBuffer[m_nSize - 1]; }

    std::string Take() {
        m_strBuffer.resize(m_nSize);
        return std::move(m_strBuffer);
    }

private:
    char* Claim(size_t count) {
        m_nSize += count;
        // Growing to twice the need keeps repeated appending cheap. m_nSize, not the buffer's
        // length, marks the end of the text.
        if (m_nSize > m_strBuffer.size()) m_strBuffer.resize(2 * m_nSize);
        return m_strBuffer.data() + m_nSize - count;
    }

    std::string m_strBuffer;
    size_t m_nSize = 0;
};

/// Appends values to one JSON text.
class Writer {
public:
    Writer(Output& out, Unset unset) : m_Out(out), m_Unset(unset) {}

    void Write(const void* value, const Type& type) {
        if (!IsPresent(value, type)) return m_Out.Put("null");
        switch (type.m_Kind) {
            case Kind::Text: return m_Out.PutQuoted(static_cast<const Text*>(value)->Str());
            case Kind::String: return m_Out.PutQuoted(*static_cast<const std::string*>(value));
            case Kind::Bool: return m_Out.Put(*static_cast<const bool*>(value) ? "true" : "false");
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
    void Separate() {
        // Only an opening bracket can leave one of these as the last letter, since strings end in
        // a quotation mark.
        if (m_Out.Last() != '{' && m_Out.Last() != '[') m_Out.Put(',');
    }

    void WriteKey(std::string_view key) {
        m_Out.PutQuoted(key);
        m_Out.Put(':');
    }

    template <class Number>
    void WriteNumber(const void* value) {
        Number number;
        // Enums also arrive here as integers, and copying the bytes avoids reading them through a
        // pointer to another type.
        std::memcpy(&number, value, sizeof number);
        if (!std::isfinite(number)) throw JsonError("JSON has no form for an infinite or undefined number");
        char digits[32];
        // to_chars gives the shortest digits that read back the same, so the float 0.1f becomes
        // 0.1. The longest result fits in 32 letters.
        m_Out.Put({digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr});
    }

    void WriteRecord(const void* record, const MemberTable& members) {
        m_Out.Put('{');
        for (const Member& member : members.All()) {
            const void* value = static_cast<const char*>(record) + member.m_nOffset;
            const Type& type = member.m_GetType();
            // Omission concerns record members only; an unset element of a list or map is still
            // written as null.
            if (m_Unset == Unset::Omit && !IsPresent(value, type)) continue;
            Separate();
            WriteKey(member.m_strName);
            Write(value, type);
        }
        m_Out.Put('}');
    }

    void WriteElements(const void* container, const Type& type, std::string_view open, std::string_view close) {
        auto writeElement = [&](std::string_view key, const void* element) {
            // A pointer adds no bracket, so the test in Separate would see the colon after its key
            // and put a comma before the value.
            if (type.m_Kind != Kind::Pointer) Separate();
            if (type.m_Kind == Kind::Map) WriteKey(key);
            Write(element, type.m_GetElementType());
        };
        m_Out.Put(open);
        // The visitor is a plain function pointer and cannot capture, so the lambda travels as the
        // context.
        type.m_ForEach(container, &writeElement, [](void* context, std::string_view key, const void* element) {
            (*static_cast<decltype(writeElement)*>(context))(key, element);
        });
        m_Out.Put(close);
    }

    Output& m_Out;
    Unset m_Unset;
};

}  // namespace

std::string WriteValue(const void* value, const Type& type, Unset unset) {
    Output text;
    Writer(text, unset).Write(value, type);
    return text.Take();
}

}  // namespace Json
