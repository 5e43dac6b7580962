#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

/// What to fetch: an https address, an http address on this machine, or a "file:///" address.
struct HttpRequest {
    std::string m_strUrl;
    /// A URL-encoded form to post. Without one, the request is a GET.
    std::optional<std::string> m_strForm = std::nullopt;
    std::string m_strUserAgent = {};
    /// The request fails when the body, once unpacked, is longer than this.
    size_t m_nMaxBytes = 64 << 20;
    /// Told the share received so far, from 0 to 1, whenever it has grown.
    std::function<void(float)> m_OnProgress = {};
};

/// How a request ended.
struct HttpResponse {
    /// 0 when there was no HTTP answer.
    int m_nStatus = 0;
    std::string m_strBody;
    /// What went wrong on the network, or the error status; empty on success.
    std::string m_strError;

    bool Succeeded() const { return m_strError.empty(); }
};
