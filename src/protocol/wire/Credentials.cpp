#include "protocol/wire/Credentials.h"

#include <algorithm>

namespace Credentials {
namespace {

constexpr std::string_view kMask = "***";
constexpr std::string_view kSpace = " \t\r\n";
// OneStore's answers call the receipt's signature "identifier". A login's digest would let its password be guessed.
constexpr std::string_view kNames[] = {"m_strAuth_key", "m_strPassword",   "m_strAccessToken", "auth_key",
                                       "mb_passwd",     "CMS_ENCRYPT_KEY", "m_strReceipt",     "m_strSignature",
                                       "receipt",       "identifier",      "m_strHash",        "m_strDeviceToken",
                                       "DEVICE_TOKEN"};

/// Where the inside of the string that starts at `start` ends.
size_t EndOfString(std::string_view json, size_t start) {
    size_t end = start;
    while (end < json.size() && json[end] != '"') end += json[end] == '\\' ? 2 : 1;
    return std::min(end, json.size());
}

/// Masks the value that follows the key which ends at `keyEnd`.
void MaskValue(std::string& json, size_t keyEnd) {
    const size_t colon = json.find_first_not_of(kSpace, keyEnd);
    if (colon == std::string::npos || json[colon] != ':') return;
    size_t start = json.find_first_not_of(kSpace, colon + 1);
    if (start == std::string::npos || json.compare(start, 4, "null") == 0) return;

    const bool isString = json[start] == '"';
    if (isString) ++start;
    const size_t end = isString ? EndOfString(json, start) : json.find_first_of(",}", start);
    json.replace(start, end - start, kMask);
}

}  // namespace

std::string MaskJson(std::string json) {
    for (const std::string_view name : kNames) {
        const std::string key = fmt::format("\"{}\"", name);
        for (size_t at = json.find(key); at != std::string::npos; at = json.find(key, at + 1)) {
            MaskValue(json, at + key.size());
        }
    }
    return json;
}

std::string MaskForm(const PostData& form) {
    std::string text;
    for (const auto& [name, value] : form) {
        const bool isCredential = std::ranges::find(kNames, name) != std::end(kNames);
        text += fmt::format("{}={}&", name, isCredential ? kMask : std::string_view(value.Str()));
    }
    return text;
}

}  // namespace Credentials
