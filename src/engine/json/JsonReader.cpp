#include <cstring>
#include <utility>

#include "engine/json/Json.h"
#include "engine/json/JsonParser.h"

namespace Json {
namespace {

/// Where a value goes. Without a type, the value is skipped.
struct Place {
    void* m_hValue = nullptr;
    const Type* m_hType = nullptr;

    /// Copies bytes, because the place of an integer may be an enum.
    template <class Number>
    void Store(Number number) const {
        std::memcpy(m_hValue, &number, sizeof number);
    }
};

/// Stores the parser's events straight into records, with no tree in between.
class Reader final : public Listener {
public:
    explicit Reader(Place root) : m_Next(root) {}

    void OnNull() override {
        const Place place = NextPlace();
        if (!place.m_hType) return;
        if (place.m_hType->m_Reset) return place.m_hType->m_Reset(place.m_hValue, false);
        if (place.m_hType->m_Kind == Kind::Text) *static_cast<Text*>(place.m_hValue) = Text();
    }

    void OnBool(bool value) override {
        const Place place = NextFilledPlace();
        if (!place.m_hType) return;
        if (place.m_hType->m_Kind != Kind::Bool) Refuse("flag");
        place.Store(value);
    }

    void OnInteger(int64_t value) override {
        const Place place = NextFilledPlace();
        if (!place.m_hType) return;
        const Kind kind = place.m_hType->m_Kind;
        if (kind == Kind::Int64) return place.Store(value);
        if (kind == Kind::Int32 && std::in_range<int32_t>(value)) return place.Store(static_cast<int32_t>(value));
        StoreReal(place, static_cast<double>(value));
    }

    void OnReal(double value) override {
        if (const Place place = NextFilledPlace(); place.m_hType) StoreReal(place, value);
    }

    void OnString(const std::string& value) override {
        const Place place = NextFilledPlace();
        if (!place.m_hType) return;
        switch (place.m_hType->m_Kind) {
            case Kind::Text: *static_cast<Text*>(place.m_hValue) = value; break;
            case Kind::String: *static_cast<std::string*>(place.m_hValue) = value; break;
            default: Refuse("string");
        }
    }

    void OnKey(const std::string& key) override {
        Open& open = m_Open.back();
        const auto [value, type] = open.m_Place;
        m_Next = {};
        if (!type) return;

        if (type->m_Kind == Kind::Map) {
            m_Next = {type->m_Add(value, key), &type->m_GetElementType()};
        } else if (const Member* member = type->m_hMembers->Find(key, open.m_hMember)) {
            open.m_hMember = member;
            m_Next = {static_cast<char*>(value) + member->m_nOffset, &member->m_GetType()};
        }
    }

    void OnObject() override {
        const Place place = NextFilledPlace();
        if (place.m_hType && place.m_hType->m_Kind != Kind::Record) BeginContainer(place, Kind::Map, "object");
        m_Open.push_back({place});
    }

    void OnArray() override {
        const Place place = NextFilledPlace();
        if (place.m_hType) BeginContainer(place, Kind::List, "array");
        m_Open.push_back({place});
    }

    void OnEnd() override { m_Open.pop_back(); }

private:
    /// An object or array that is being read.
    struct Open {
        Place m_Place;
        const Member* m_hMember = nullptr;
    };

    Place NextPlace() {
        if (m_Open.empty()) return m_Next;
        const auto [value, type] = m_Open.back().m_Place;
        if (!type) return {};
        if (type->m_Kind != Kind::List) return m_Next;
        return {type->m_Add(value, {}), &type->m_GetElementType()};
    }

    /// The place for a value that is not null: a pointer gets something to point at.
    Place NextFilledPlace() {
        const Place place = NextPlace();
        if (!place.m_hType || place.m_hType->m_Kind != Kind::Pointer) return place;
        return {place.m_hType->m_Add(place.m_hValue, {}), &place.m_hType->m_GetElementType()};
    }

    void StoreReal(Place place, double value) const {
        switch (place.m_hType->m_Kind) {
            case Kind::Float: return place.Store(static_cast<float>(value));
            case Kind::Double: return place.Store(value);
            default: Refuse("number");
        }
    }

    void BeginContainer(Place place, Kind kind, const char* found) const {
        if (place.m_hType->m_Kind != kind) Refuse(found);
        place.m_hType->m_Reset(place.m_hValue, true);
    }

    [[noreturn]] void Refuse(const char* found) const {
        std::string path;
        for (const Open& open : m_Open) {
            if (open.m_hMember) path.append("/").append(open.m_hMember->m_strName);
        }
        throw JsonError(std::string("unexpected ") + found + " at " + (path.empty() ? "/" : path));
    }

    Place m_Next;
    std::vector<Open> m_Open;
};

}  // namespace

void ReadValue(std::string_view text, void* value, const Type& type) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return;
    Reader reader({value, &type});
    Parse(text, reader);
}

}  // namespace Json
