/*
 * Puts an MD5 into a reply and works it out again from a received one, with both functions hashing
 * the text as it stands around an empty hash value.
 */
#include "protocol/wire/ReplyDigest.h"

#include "engine/crypto/Md5.h"

namespace ReplyDigest {

std::string Sign(std::string json, std::string_view salt) {
    constexpr std::string_view kEnd = R"("})";
    json.pop_back();
    json += R"(,"HASH":")";
    // In place, since a reply can be half a megabyte.
    const size_t hashStart = json.size();
    const std::string hash = Md5Hex(json.append(kEnd).append(salt));
    // For {"A":"1"} and salt S the hashed text was {"A":"1","HASH":""}S. Cutting back to the
    // opening quote keeps the salt out of the reply.
    json.resize(hashStart);
    json.append(hash).append(kEnd);
    return json;
}

std::string Expected(std::string_view json, std::string_view hash, std::string_view salt) {
    std::string text;
    // An empty hash would match at 0 and remove nothing, so the loop would not end.
    for (size_t found; (found = json.find(hash)) != std::string_view::npos; json.remove_prefix(found + hash.size())) {
        text += json.substr(0, found);
    }
    return Md5Hex(text.append(json).append(salt));
}

}  // namespace ReplyDigest
