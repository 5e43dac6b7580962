/*
 * Takes in a request piece by piece through the parser's callbacks, and accounts for the memory
 * that its body holds. The request line and the head's fields are read first, then a declared
 * length if there is one, and after that each piece of the body goes through Keep, which calls
 * Grow once the string has no room left. Grow enters what it takes in the BodyBooks and DropBody
 * hands it back, so m_nTaken and m_nHeld must match what was entered there.
 */
#include "server/http/RequestReader.h"

#include <algorithm>
#include <boost/beast/http/error.hpp>
#include <limits>
#include <string>
#include <string_view>

namespace server {
namespace {

namespace http = boost::beast::http;

// The path with its percent escapes undone, as "+" stays, and with single slashes.
std::string ReadPath(std::string_view path) {
    const auto digit = [](char letter) {
        if (letter >= '0' && letter <= '9') return letter - '0';
        if (letter >= 'a' && letter <= 'f') return letter - 'a' + 10;
        if (letter >= 'A' && letter <= 'F') return letter - 'A' + 10;
        return -1;
    };
    std::string plain;
    for (size_t at = 0; at < path.size(); ++at) {
        char letter = path[at];
        // An escape without two hex digits after it stays as it is. What comes out is not read
        // again, so "%2541" gives "%41".
        if (letter == '%' && at + 2 < path.size() && digit(path[at + 1]) >= 0 && digit(path[at + 2]) >= 0) {
            letter = static_cast<char>(digit(path[at + 1]) * 16 + digit(path[at + 2]));
            at += 2;
        }
        // Checked after the unescaping, so "/a/%2Fb" becomes "/a/b" as well.
        if (letter != '/' || plain.empty() || plain.back() != '/') plain += letter;
    }
    return plain;
}

}  // namespace

RequestReader::RequestReader(BodyBooks& books, size_t most) : m_Books(books), m_nMostShared(most) {
    header_limit(limits::kMaxHeadBytes);
    // Not boost::none: this version of the library compares a length against it as more than none.
    body_limit(std::numeric_limits<uint64_t>::max());
}

void RequestReader::on_request_impl(http::verb method, string_view, string_view target, int, error_code&) {
    m_Request.m_bPost = method == http::verb::post;
    m_bHead = method == http::verb::head;
    m_bKnownMethod = m_Request.m_bPost || m_bHead || method == http::verb::get;
    const size_t mark = target.find('?');
    m_Request.m_strPath = ReadPath(std::string_view(target.data(), std::min(mark, target.size())));
    if (mark != string_view::npos) m_Request.m_strQuery = std::string(target.substr(mark + 1));
}

void RequestReader::on_field_impl(http::field name, string_view, string_view value, error_code& error) {
    if (++m_nFields > limits::kMaxFields) error = http::error::header_limit;
    if (name == http::field::accept_encoding) m_bTakesGzip = value.find("gzip") != string_view::npos;
}

void RequestReader::on_body_init_impl(const boost::optional<uint64_t>& length, error_code&) {
    // Without a declared length m_nDeclared stays 0, and Grow goes by kMaxBodyBytes instead.
    if (!length) return;
    m_Request.m_bOversized = *length > limits::kMaxBodyBytes;
    m_nDeclared = static_cast<size_t>(std::min<uint64_t>(*length, limits::kMaxBodyBytes));
}

size_t RequestReader::Keep(string_view bytes) {
    std::string& body = m_Request.m_strBody;
    const size_t size = body.size() + bytes.size();
    if (size > limits::kMaxBodyBytes && !m_Request.m_bOversized) {
        // It will be refused whole, so nothing of it need be kept.
        m_Request.m_bOversized = true;
        DropBody();
    }
    // The bytes are reported as taken although they are dropped, so that the parser reads on.
    if (m_Request.m_bOversized || m_bCrowdedOut) return bytes.size();
    if (size > m_nHeld && !Grow(size)) return bytes.size();
    body.append(bytes.data(), bytes.size());
    return bytes.size();
}

bool RequestReader::Grow(size_t size) {
    const size_t most = m_nDeclared > 0 ? m_nDeclared : limits::kMaxBodyBytes;
    const size_t capacity =
        std::min(most, std::max(size, m_nHeld > 0 ? m_nHeld + limits::kBodyStep : limits::kOwnBodyBytes));
    const size_t wanted = capacity > limits::kOwnBodyBytes ? capacity - limits::kOwnBodyBytes : 0;
    if (wanted > m_nTaken) {
        // Adding before comparing keeps two threads from both claiming the last of the room. The
        // one that goes over takes back its own addition, and as m_nTaken has not changed yet,
        // DropBody returns only what was taken earlier.
        if (m_Books.m_nShared.fetch_add(wanted - m_nTaken) + (wanted - m_nTaken) > m_nMostShared) {
            m_Books.m_nShared -= wanted - m_nTaken;
            m_bCrowdedOut = true;
            DropBody();
            return false;
        }
        m_nTaken = wanted;
    }
    // A fresh string is made exactly as large as asked, where growing one in place may double it.
    std::string grown;
    grown.reserve(capacity);
    grown.append(m_Request.m_strBody);
    m_Request.m_strBody.swap(grown);
    // A string may hold more than was asked for, so the books get its real capacity.
    const size_t held = m_Request.m_strBody.capacity();
    m_Books.Add(held - m_nHeld);
    m_nHeld = held;
    return true;
}

}  // namespace server
