#include "engine/json/Json.h"

namespace Json {
namespace {

Text* AsText(void* record, const Member& member) {
    if (member.m_GetType().m_Kind != Kind::Text) return nullptr;
    return reinterpret_cast<Text*>(static_cast<char*>(record) + member.m_nOffset);
}

}  // namespace

Text* FindTextMember(void* record, const Type& type, std::string_view name) {
    const Member* member = type.m_hMembers->Find(name);
    return member ? AsText(record, *member) : nullptr;
}

std::vector<NamedText> ListTextMembers(void* record, const Type& type) {
    std::vector<NamedText> texts;
    for (const Member& member : type.m_hMembers->All()) {
        if (Text* text = AsText(record, member)) texts.emplace_back(member.m_strName, text);
    }
    return texts;
}

OrderedMap<std::string, std::string> ReadTextMap(std::string_view text) {
    OrderedMap<std::string, std::string> map;
    ReadInto(text, map);
    return map;
}

}  // namespace Json
