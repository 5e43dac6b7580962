#pragma once

#include <boost/beast/http/basic_parser.hpp>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "server/http/BodyBooks.h"
#include "server/http/WebMessages.h"

namespace server {

/// Reads a request while keeping only what the responder reads: the method, the target, the body up to
/// limits::kMaxBodyBytes, and whether gzip is welcome. The rest of the head is counted and dropped. A body past the
/// limit is still read to its end, so that the sender gets to hear the refusal, but none of it is kept.
class RequestReader final : public boost::beast::http::basic_parser<true> {
public:
    /// `most` is what all bodies may hold beyond their own limits::kOwnBodyBytes.
    RequestReader(BodyBooks& books, size_t most);
    ~RequestReader() override { GiveBack(); }
    RequestReader(const RequestReader&) = delete;
    RequestReader& operator=(const RequestReader&) = delete;

    /// Whether the body was dropped for want of room among the others.
    bool IsCrowdedOut() const { return m_bCrowdedOut; }
    void DropBody() {
        std::string().swap(m_Request.m_strBody);
        GiveBack();
    }

    WebRequest m_Request;
    bool m_bHead = false;
    // The game sends only GETs and POSTs; any other method, such as one to change or remove what an address holds, is
    // refused rather than taken for a GET.
    bool m_bKnownMethod = false;
    bool m_bTakesGzip = false;

private:
    using string_view = boost::beast::string_view;
    using error_code = boost::beast::error_code;

    void on_request_impl(boost::beast::http::verb method, string_view, string_view target, int, error_code&) override;
    void on_response_impl(int, string_view, int, error_code&) override {}
    void on_field_impl(boost::beast::http::field name, string_view, string_view value, error_code& error) override;
    void on_header_impl(error_code&) override {}
    void on_body_init_impl(const boost::optional<uint64_t>& length, error_code&) override;
    size_t on_body_impl(string_view bytes, error_code&) override { return Keep(bytes); }
    void on_chunk_header_impl(uint64_t, string_view, error_code&) override {}
    size_t on_chunk_body_impl(uint64_t, string_view bytes, error_code&) override { return Keep(bytes); }
    void on_finish_impl(error_code&) override {}

    size_t Keep(string_view bytes);
    // Makes room for at least `size` bytes, in steps, or drops the body for want of room among the others.
    bool Grow(size_t size);
    void GiveBack() {
        m_Books.m_nShared -= std::exchange(m_nTaken, 0);
        if (m_nHeld > 0) m_Books.Remove(std::exchange(m_nHeld, 0));
    }

    BodyBooks& m_Books;
    size_t m_nMostShared;
    // What was taken of the shared room, and what the body holds in all.
    size_t m_nTaken = 0;
    size_t m_nHeld = 0;
    // The length that the head gave the body, if it gave one within the limit.
    size_t m_nDeclared = 0;
    bool m_bCrowdedOut = false;
    int m_nFields = 0;
};

}  // namespace server
