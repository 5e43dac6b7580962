/*
 * Derives the run-time Type of a C++ type, so that code without templates can read and write its
 * values. TypeOf picks a Describe overload by the type of a null pointer and keeps the result in a
 * function-local static. Records go through TableBuilder, which measures member offsets on a live
 * object, while containers supply lambdas that cast void* back to the real type. Element and
 * member types are stored as getters and resolved later.
 */
#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/core/OrderedMap.h"
#include "engine/json/JsonMembers.h"
#include "engine/json/JsonType.h"

namespace Json {

template <class T>
const Type& TypeOf();

/// Builds a record type's table by walking the JSON_MEMBERS lines of one specimen.
class TableBuilder {
public:
    template <class Record>
    static MemberTable Build() {
        // Offsets are differences from this object's address, so the builder must visit the very
        // object it was given.
        Record specimen = MakeSpecimen<Record>();
        TableBuilder builder(&specimen);
        // The call inside decltype is never evaluated; only its return type is used, to give the
        // highest group number to visit.
        builder.Visit<decltype(Record::LastJsonGroup(Group<kMaxGroups>{}))::kNumber>(specimen);
        return builder.m_Table;
    }

    template <class... Members>
    void Add(std::string_view names, Members&... members) {
        const void* const addresses[] = {&members...};
        // Only the getters' addresses are taken. Calling them here would re-enter the unfinished
        // static of a record that holds its own type.
        const TypeGetter types[] = {&TypeOf<Members>...};
        m_Table.Add(m_hSpecimen, names, addresses, types);
    }

private:
    explicit TableBuilder(const void* specimen) : m_hSpecimen(specimen) {}

    /// A record whose constructor reaches for shared state offers `Blank()`, which any thread may call.
    template <class Record>
    static Record MakeSpecimen() {
        if constexpr (requires { Record::Blank(); }) {
            return Record::Blank();
        } else {
            return Record();
        }
    }

    template <int Number, class Record>
    void Visit(Record& specimen) {
        // Lower groups go first: for 3 the order is 1, 2, 3, and the table keeps it.
        if constexpr (Number > 1) Visit<Number - 1>(specimen);
        // Naming the exact overload makes a forgotten JSON_BASE a compile error.
        void (Record::*visit)(TableBuilder&, Group<Number>) = &Record::VisitJsonGroup;
        (specimen.*visit)(*this, {});
    }

    const void* m_hSpecimen;
    MemberTable m_Table;
};

template <class T>
Type Describe(const T*) {
    if constexpr (std::is_same_v<T, Text>) {
        return {Kind::Text};
    } else if constexpr (std::is_same_v<T, std::string>) {
        return {Kind::String};
    } else if constexpr (std::is_same_v<T, bool>) {
        return {Kind::Bool};
    } else if constexpr (std::is_floating_point_v<T>) {
        return {std::is_same_v<T, float> ? Kind::Float : Kind::Double};
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        // Enums land here too and are treated as integers of their size. A type of one or two
        // bytes stops the build.
        static_assert(sizeof(T) == sizeof(int32_t) || sizeof(T) == sizeof(int64_t));
        return {sizeof(T) == sizeof(int32_t) ? Kind::Int32 : Kind::Int64};
    } else {
        // One table per record type, static because the returned Type keeps only its address.
        static const MemberTable table = TableBuilder::Build<T>();
        return {Kind::Record, &table};
    }
}

// Adding to a pointer replaces its target with a new object instead of writing into the old one.
// Visiting dereferences without a test, so m_IsPresent must have been true.
template <class T>
Type Describe(const Shared<T>*) {
    return {
        .m_Kind = Kind::Pointer,
        .m_GetElementType = &TypeOf<T>,
        .m_Reset = [](void* value, bool) { *static_cast<Shared<T>*>(value) = {}; },
        .m_Add = [](void* value, const std::string&) -> void* {
            return &*(*static_cast<Shared<T>*>(value) = MakeShared<T>());
        },
        .m_IsPresent = [](const void* value) { return static_cast<bool>(*static_cast<const Shared<T>*>(value)); },
        .m_ForEach = [](const void* value, void* context,
                        Type::EntryVisitor visit) { visit(context, {}, &**static_cast<const Shared<T>*>(value)); },
    };
}

// Without m_IsPresent the list always counts as present, so an empty vector is written as [] and
// not as null. The address that m_Add returns holds only until the next add, since the vector may
// move its elements.
template <class T>
Type Describe(const std::vector<T>*) {
    using List = std::vector<T>;
    return {
        .m_Kind = Kind::List,
        .m_GetElementType = &TypeOf<T>,
        .m_Reset = [](void* value, bool) { static_cast<List*>(value)->clear(); },
        .m_Add = [](void* value, const std::string&) -> void* { return &static_cast<List*>(value)->emplace_back(); },
        .m_ForEach =
            [](const void* value, void* context, Type::EntryVisitor visit) {
                for (const T& element : *static_cast<const List*>(value)) visit(context, {}, &element);
            },
    };
}

// Unlike a plain vector this list tells unset from empty: a reset with present false gives a null
// list, with true an empty one.
template <class T>
Type Describe(const OptionalList<T>*) {
    using List = OptionalList<T>;
    return {
        .m_Kind = Kind::List,
        .m_GetElementType = &TypeOf<T>,
        .m_Reset = [](void* value,
                      bool present) { *static_cast<List*>(value) = present ? List(std::vector<T>()) : List(); },
        .m_Add = [](void* value, const std::string&) -> void* { return &static_cast<List*>(value)->emplace_back(); },
        .m_IsPresent = [](const void* value) { return !static_cast<const List*>(value)->IsNull(); },
        .m_ForEach =
            [](const void* value, void* context, Type::EntryVisitor visit) {
                for (const T& element : *static_cast<const List*>(value)) visit(context, {}, &element);
            },
    };
}

template <class T>
Type Describe(const OrderedMap<std::string, T>*) {
    using Map = OrderedMap<std::string, T>;
    return {
        .m_Kind = Kind::Map,
        .m_GetElementType = &TypeOf<T>,
        .m_Reset = [](void* value, bool) { static_cast<Map*>(value)->clear(); },
        .m_Add = [](void* value, const std::string& key) -> void* { return &(*static_cast<Map*>(value))[key]; },
        .m_ForEach =
            [](const void* value, void* context, Type::EntryVisitor visit) {
                for (const auto& [key, element] : *static_cast<const Map*>(value)) visit(context, key, &element);
            },
    };
}

/// The description of `T`, built on first use.
template <class T>
const Type& TypeOf() {
    static const Type type = Describe(static_cast<const T*>(nullptr));
    return type;
}

}  // namespace Json
