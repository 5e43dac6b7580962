/*
 * Builds the body of a post from a form, keeping the order of its fields.
 */
#include "protocol/wire/PostData.h"

#include "engine/net/Url.h"

std::string EncodeForm(const PostData& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        if (value.IsNull()) continue;
        // Tests the body, not the position, so a skipped first field leaves no leading "&".
        if (!body.empty()) body += '&';
        body += Url::Escape(name) + '=' + Url::Escape(value);
    }
    return body;
}
