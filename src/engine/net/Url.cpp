/*
 * Encodes and decodes form text, and takes the scheme or host out of an address with libcurl's URL
 * parser. Scheme and Host share LowerCasePart, and IsLoopback builds on Host, so they agree on
 * what can be parsed. An address that cannot be parsed gives an empty string, which IsLoopback
 * counts as not loopback.
 */
#include "engine/net/Url.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace Url {
namespace {

using CurlText = std::unique_ptr<char, void (*)(void*)>;

bool IsUnreserved(char c) {
    const bool isLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return isLetter || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == '*';
}

std::string LowerCasePart(std::string_view url, CURLUPart part) {
    // Browsers read a backslash as a slash, and so would see another host than the parser does.
    if (url.find('\\') != std::string_view::npos) return {};

    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
    char* found = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK) return {};
    if (curl_url_get(parsed.get(), part, &found, 0) != CURLUE_OK) return {};

    // The temporary owner frees libcurl's buffer only after the text has been copied out of it.
    std::string text = CurlText(found, curl_free).get();
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return text;
}

}  // namespace

std::string Escape(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : text) {
        // A plain char may be negative above 127 and would index outside the digits. Byte 233
        // gives 233 / 16 = 14 and 233 % 16 = 9, so "%E9".
        const auto byte = static_cast<unsigned char>(c);
        if (IsUnreserved(c)) {
            escaped += c;
        } else if (c == ' ') {
            escaped += '+';
        } else {
            escaped += {'%', kDigits[byte / 16], kDigits[byte % 16]};
        }
    }
    return escaped;
}

std::string Unescape(std::string_view text) {
    std::string spaced(text);
    // Must come before the percent escapes are decoded, or a real plus sign sent as "%2B" would
    // also become a space.
    std::ranges::replace(spaced, '+', ' ');
    int length = 0;
    const CurlText plain(curl_easy_unescape(nullptr, spaced.c_str(), static_cast<int>(spaced.size()), &length),
                         curl_free);
    // The explicit length keeps zero bytes that came from "%00".
    return plain ? std::string(plain.get(), length) : std::string();
}

std::string Scheme(std::string_view url) {
    return LowerCasePart(url, CURLUPART_SCHEME);
}

std::string Host(std::string_view url) {
    return LowerCasePart(url, CURLUPART_HOST);
}

bool IsLoopback(std::string_view url) {
    const std::string host = Host(url);
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

}  // namespace Url
