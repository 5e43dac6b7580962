/*
 * Fills and searches the table that maps a record's JSON keys to byte offsets and types.
 */
#include "engine/json/JsonType.h"

#include <algorithm>

namespace Json {

void MemberTable::Add(const void* record, std::string_view names, const void* const* members, const TypeGetter* types) {
    constexpr std::string_view kSeparators = ", ";
    // Names, addresses and types advance in step, so "a, b" needs two of each. At the last name
    // end is npos, which also ends the loop.
    for (size_t start = 0; start < names.size(); ++members, ++types) {
        const size_t end = names.find_first_of(kSeparators, start);
        const std::ptrdiff_t offset = static_cast<const char*>(*members) - static_cast<const char*>(record);
        m_Members.push_back({names.substr(start, end - start), offset, *types});
        start = names.find_first_not_of(kSeparators, end);
    }
}

const Member* MemberTable::Find(std::string_view name, const Member* likely) const {
    const Member* begin = m_Members.data();
    const Member* end = begin + m_Members.size();
    if (!likely) likely = begin;

    if (const Member* found = std::ranges::find(likely, end, name, &Member::m_strName); found != end) return found;
    const Member* found = std::ranges::find(begin, likely, name, &Member::m_strName);
    // Reaching likely here means that the wrapped search found nothing either.
    return found != likely ? found : nullptr;
}

}  // namespace Json
