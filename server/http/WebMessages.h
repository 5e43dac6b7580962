#pragma once

#include <memory>
#include <string>

namespace server {

/// What came in over HTTP.
struct WebRequest {
    bool m_bPost = false;
    std::string m_strSiteUrl;  // the address at which it arrived, ending in a slash
    std::string m_strPath;     // with single slashes, however many the client sent
    std::string m_strQuery;
    std::string m_strBody;
    bool m_bOversized = false;       // the body was too long to keep
    std::string m_strClientAddress;  // the sender's IP address, as text
};

/// What goes back.
struct WebResponse {
    int m_nStatus = 200;
    std::string m_strContentType = "text/plain; charset=utf-8";
    std::string m_strBody;
    /// A long body that many answers share, such as the table bundle; when it is set, it is sent in place of
    /// m_strBody, with no copy made.
    std::shared_ptr<const std::string> m_hSharedBody;

    const std::string& Body() const { return m_hSharedBody ? *m_hSharedBody : m_strBody; }

    static WebResponse NotFound() { return {.m_nStatus = 404, .m_strBody = "Not found\n"}; }
    static WebResponse OfJson(std::string json) {
        return {.m_strContentType = "application/json; charset=utf-8", .m_strBody = std::move(json)};
    }
};

}  // namespace server
