/*
 * Arranges a request's fields for two uses: the form that is posted and the text whose MD5 signs
 * it. Each list follows the names in the RequestType or, when that gives none, a usual order, and
 * Named looks the names up in m_Fields. The usual digest order leaves out m_strHash, so the digest
 * does not depend on the field that carries it.
 */
#include "protocol/wire/RequestFields.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "protocol/wire/Protocol.h"

using Json::NamedText;

RequestFields::RequestFields(const RequestType& type, std::vector<NamedText> fields)
    : m_Type(type), m_Fields(std::move(fields)) {}

std::vector<NamedText> RequestFields::Posted() const {
    return m_Type.m_strForm.empty() ? UsualOrder("m_nLoginTime m_strAuth_key m_strHash") : Named(m_Type.m_strForm);
}

std::vector<NamedText> RequestFields::Digested() const {
    return m_Type.m_strDigest.empty() ? UsualOrder("m_strAuth_key m_nLoginTime") : Named(m_Type.m_strDigest);
}

PostData RequestFields::Form() const {
    PostData form;
    for (const auto& [name, value] : Posted()) form.emplace(name, *value);
    return form;
}

std::string RequestFields::Digest() const {
    std::string text(m_Type.m_strDigestTag.empty() ? m_Type.m_strTag : m_Type.m_strDigestTag);
    // Runs before the values are added, so they keep their case; a digest tag is put in capitals
    // just like the plain tag.
    for (char& letter : text) letter = static_cast<char>(std::toupper(letter));
    for (const auto& [name, value] : Digested()) text += value->Str();
    return Protocol::GetMD5(text);
}

bool RequestFields::CanBeVerified() const {
    const std::vector<NamedText> posted = Posted();
    const auto isPosted = [&](const NamedText& field) { return std::ranges::find(posted, field) != posted.end(); };
    // Named throws for a name it cannot find, so front() has a field to return.
    return isPosted(Named("m_strHash").front()) && std::ranges::all_of(Digested(), isPosted);
}

std::vector<NamedText> RequestFields::Named(std::string_view names) const {
    std::vector<NamedText> fields;
    while (!names.empty()) {
        const std::string_view name = names.substr(0, names.find(' '));
        const auto found = std::ranges::find(m_Fields, name, &NamedText::first);
        if (found == m_Fields.end()) throw std::logic_error(fmt::format("{} has no field {}", m_Type.m_strTag, name));
        fields.push_back(*found);
        // Names are split at single spaces. The last has no space after it, so the step is capped
        // at what is left.
        names.remove_prefix(std::min(name.size() + 1, names.size()));
    }
    return fields;
}

std::vector<NamedText> RequestFields::UsualOrder(std::string_view lastNames) const {
    const auto inherited = std::ssize(Json::TypeOf<Protocol>().m_hMembers->All());
    const std::vector<NamedText> last = Named(lastNames);
    std::vector<NamedText> fields = Named("m_nMemberSID m_nPlayerSID");
    // Skips the members inherited from Protocol by their count: with 5 of them, the record's own
    // start at index 5. This holds only while m_Fields lists the inherited ones first.
    fields.insert(fields.end(), m_Fields.begin() + inherited, m_Fields.end());
    fields.insert(fields.end(), last.begin(), last.end());
    return fields;
}
