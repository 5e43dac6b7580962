/*
 * Builds a JsonValue tree from parser events and answers lookups in it. Parse feeds a
 * JsonTreeBuilder, whose stack of open containers decides where the next value goes. Lookups by
 * key or index that fail end at one shared null value, so they can be chained without checks.
 */
#include "engine/json/JsonValue.h"

#include <algorithm>
#include <limits>

#include "engine/json/JsonParser.h"

/// Grows a JsonValue from the parser's events.
class JsonTreeBuilder final : public Json::Listener {
public:
    explicit JsonTreeBuilder(JsonValue& root) : m_Root(root) {}

    void OnNull() override { Add(JsonValue::Kind::Null); }
    void OnBool(bool value) override { Add(JsonValue::Kind::Bool).m_fNumber = value; }
    // Integers are stored as double, which is exact up to 2^53.
    void OnInteger(int64_t value) override { OnReal(static_cast<double>(value)); }
    void OnReal(double value) override { Add(JsonValue::Kind::Number).m_fNumber = value; }
    void OnString(const std::string& value) override { Add(JsonValue::Kind::String).m_strText = value; }
    // The key goes in with a null value first; the value that follows overwrites it through
    // NextPlace.
    void OnKey(const std::string& key) override { m_Open.back()->m_Members.push_back({key, {}}); }
    void OnObject() override { m_Open.push_back(&Add(JsonValue::Kind::Object)); }
    void OnArray() override { m_Open.push_back(&Add(JsonValue::Kind::Array)); }
    void OnEnd() override { m_Open.pop_back(); }

private:
    JsonValue& Add(JsonValue::Kind kind) {
        JsonValue& value = NextPlace();
        value.m_Kind = kind;
        return value;
    }

    JsonValue& NextPlace() {
        if (m_Open.empty()) return m_Root;
        JsonValue& parent = *m_Open.back();
        return parent.IsArray() ? parent.m_Items.emplace_back() : parent.m_Members.back().m_Value;
    }

    JsonValue& m_Root;
    // These pointers into the parents' vectors stay valid because only the innermost open
    // container grows.
    std::vector<JsonValue*> m_Open;
};

namespace {

const JsonValue& Missing() {
    static const JsonValue missing;
    return missing;
}

}  // namespace

JsonValue JsonValue::Parse(std::string_view text) {
    JsonValue root;
    JsonTreeBuilder builder(root);
    Json::Parse(text, builder);
    return root;
}

bool JsonValue::AsBool(bool fallback) const {
    return m_Kind == Kind::Bool ? m_fNumber != 0 : fallback;
}

int JsonValue::AsInt(int fallback) const {
    using Limits = std::numeric_limits<int>;
    // The range test comes before the cast, which is undefined for numbers that do not fit: 3e9
    // gives the fallback, 2.9 gives 2.
    const bool fits = IsNumber() && m_fNumber >= Limits::min() && m_fNumber <= Limits::max();
    return fits ? static_cast<int>(m_fNumber) : fallback;
}

float JsonValue::AsFloat(float fallback) const {
    return IsNumber() ? static_cast<float>(m_fNumber) : fallback;
}

std::string JsonValue::AsString(std::string_view fallback) const {
    return IsString() ? m_strText : std::string(fallback);
}

const JsonValue& JsonValue::operator[](std::string_view key) const {
    // Of two equal keys the first wins, and a value that is no object has no members to find.
    const auto found = std::ranges::find(m_Members, key, &Member::m_strKey);
    return found != m_Members.end() ? found->m_Value : Missing();
}

const JsonValue& JsonValue::operator[](size_t index) const {
    return index < m_Items.size() ? m_Items[index] : Missing();
}
