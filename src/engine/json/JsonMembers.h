#pragma once

#include "engine/core/OptionalList.h"
#include "engine/core/Shared.h"
#include "engine/core/Text.h"
#include "engine/json/JsonDeclare.h"

// How a record says which of its members travel as JSON. The key is the member's name, the order is the order of
// these lines, and a member that no line names is neither read nor written:
//
//     struct CLoaf : CFood {
//         JSON_BASE(CFood);
//         JSON_TEXTS("0", lf_sid, lf_weight);
//         JSON_FIELDS(OptionalList<Shared<CSeed>>, SEED_LIST);
//         bool m_bSelected = false;
//     };

/// Lists members that are already declared.
#define JSON_MEMBERS(...)                                    \
    template <class Visitor>                                 \
    void VisitJsonGroup(Visitor& visitor, JSON_NEXT_GROUP) { \
        visitor.Add(#__VA_ARGS__, __VA_ARGS__);              \
    }                                                        \
    static JSON_NEXT_GROUP LastJsonGroup(JSON_NEXT_GROUP)

/// Declares and lists members of one type; they start unset, or zero.
#define JSON_FIELDS(Type, ...)            \
    Type JSON_DECLARE_1({}, __VA_ARGS__); \
    JSON_MEMBERS(__VA_ARGS__)

/// Declares and lists text members that start as `initial`.
#define JSON_TEXTS(initial, ...)               \
    Text JSON_DECLARE_1(initial, __VA_ARGS__); \
    JSON_MEMBERS(__VA_ARGS__)

/// Puts the members of the base class before the record's own.
#define JSON_BASE(Base) using Base::VisitJsonGroup

namespace Json {

inline constexpr int kMaxGroups = 64;

/// The number of one JSON_MEMBERS line within its record. Each derives from the one before, so overload resolution
/// on the highest number finds the latest line declared so far: that is how the lines count themselves.
template <int Number>
struct Group : Group<Number - 1> {
    static constexpr int kNumber = Number;
    using Next = Group<Number + 1>;
};

template <>
struct Group<0> {
    using Next = Group<1>;
};

}  // namespace Json

/// Where the count starts in a record that has no line yet.
Json::Group<0> LastJsonGroup(Json::Group<0>);

#define JSON_NEXT_GROUP typename decltype(LastJsonGroup(Json::Group<Json::kMaxGroups>{}))::Next
