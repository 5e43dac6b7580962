/*
 * Splits an encoded form once, at construction, then looks up the unescaped fields by name.
 */
#include "server/http/Form.h"

#include <algorithm>

#include "engine/net/Url.h"

namespace server {

Form::Form(std::string_view encoded) {
    while (!encoded.empty()) {
        const std::string_view field = encoded.substr(0, encoded.find('&'));
        // The last field has no '&' behind it to skip.
        encoded.remove_prefix(std::min(field.size() + 1, encoded.size()));
        // Of `a=1&a=2&b` only a=1 stays, as emplace keeps the first.
        if (const size_t equals = field.find('='); equals != std::string_view::npos) {
            m_Fields.emplace(Url::Unescape(field.substr(0, equals)), Url::Unescape(field.substr(equals + 1)));
        }
    }
}

Text Form::Get(std::string_view name) const {
    const auto field = m_Fields.find(name);
    return field == m_Fields.end() ? Text() : Text(field->second);
}

}  // namespace server
