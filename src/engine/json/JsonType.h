#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Json {

struct Type;

/// Types are looked up on demand, so that a record may hold records of its own type.
using TypeGetter = const Type& (*)();

/// One member of a record: its key, and where and what it is.
struct Member {
    std::string_view m_strName;
    std::ptrdiff_t m_nOffset;
    TypeGetter m_GetType;
};

/// The members of a record type in declared order.
class MemberTable {
public:
    /// Adds `members` of `record`, whose names are given in one comma-separated literal.
    void Add(const void* record, std::string_view names, const void* const* members, const TypeGetter* types);

    /// The member called `name`, or null. The search starts at `likely`, since keys mostly come in declared order.
    const Member* Find(std::string_view name, const Member* likely = nullptr) const;

    const std::vector<Member>& All() const { return m_Members; }

private:
    std::vector<Member> m_Members;
};

enum class Kind { Text, String, Bool, Int32, Int64, Float, Double, Record, Pointer, List, Map };

/// What the reader and the writer need to know of a C++ type. It keeps them out of templates: a record type costs a
/// table and a few one-line functions to compile, not a parser of its own.
struct Type {
    using EntryVisitor = void (*)(void* context, std::string_view key, const void* value);

    Kind m_Kind;
    const MemberTable* m_hMembers = nullptr;

    // For pointers, lists and maps.
    TypeGetter m_GetElementType = nullptr;
    /// Makes the value unset, or else present and without elements.
    void (*m_Reset)(void* value, bool present) = nullptr;
    /// Adds an element and returns it. Only maps use the key.
    void* (*m_Add)(void* value, const std::string& key) = nullptr;
    bool (*m_IsPresent)(const void* value) = nullptr;
    void (*m_ForEach)(const void* value, void* context, EntryVisitor visit) = nullptr;
};

}  // namespace Json
