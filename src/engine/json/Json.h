#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/JsonError.h"
#include "engine/json/JsonTypeOf.h"

/// JSON text to and from records (see JsonMembers.h), lists, maps and plain values. Safe on any thread.
///
/// Keys match members by exact name. Unknown keys are skipped, absent keys leave the member as it is, null unsets it,
/// and a value of another kind than the member's is an error.
namespace Json {

/// What the writer does with a member that is unset.
enum class Unset { WriteNull, Omit };

using NamedText = std::pair<std::string_view, Text*>;

void ReadValue(std::string_view text, void* value, const Type& type);
std::string WriteValue(const void* value, const Type& type, Unset unset);
Text* FindTextMember(void* record, const Type& type, std::string_view name);
std::vector<NamedText> ListTextMembers(void* record, const Type& type);

/// Fills `value` from `text`; blank text leaves it alone. Throws JsonError.
template <class T>
void ReadInto(std::string_view text, T& value) {
    ReadValue(text, &value, TypeOf<T>());
}

/// The record in `text`, or an empty pointer when the text is blank or "null". Throws JsonError.
template <class Record>
Shared<Record> Read(std::string_view text) {
    Shared<Record> record;
    ReadInto(text, record);
    return record;
}

/// An object whose values are all strings, in the order of the text. Throws JsonError.
OrderedMap<std::string, std::string> ReadTextMap(std::string_view text);

/// Compact JSON, members in declared order. Bytes that are not UTF-8 are written as U+FFFD.
template <class T>
std::string Write(const T& value, Unset unset = Unset::WriteNull) {
    return WriteValue(&value, TypeOf<T>(), unset);
}

/// The text member called `name`, or null when the record has none.
template <class Record>
Text* FindText(Record& record, std::string_view name) {
    return FindTextMember(&record, TypeOf<Record>(), name);
}

template <class Record>
const Text* FindText(const Record& record, std::string_view name) {
    return FindText(const_cast<Record&>(record), name);
}

/// Every text member with its name, in declared order.
template <class Record>
std::vector<NamedText> TextMembers(Record& record) {
    return ListTextMembers(&record, TypeOf<Record>());
}

}  // namespace Json
