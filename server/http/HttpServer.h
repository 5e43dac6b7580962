#pragma once

#include <functional>
#include <memory>
#include <string>

#include "server/http/HttpOptions.h"
#include "server/http/Route.h"
#include "server/http/WebMessages.h"

namespace server {

/// Listens on the loopback address for as long as it lives. A few threads of its own read and write every connection,
/// and a few others call the responder, so that an open connection costs a little memory and no thread, and a slow
/// answer holds up no connection but its own. Each connection carries one request, but for a member's, which stays open
/// for their next.
class HttpServer {
public:
    using Responder = std::function<WebResponse(const WebRequest&)>;
    /// Called on a network thread, so it must be quick and never wait: what it answers is sent without a responder.
    using Router = std::function<Route(const WebRequest&)>;

    /// Port 0 picks a free one. Throws when the port cannot be had. Without a router every request waits in the open
    /// lane.
    HttpServer(int port, Responder responder, HttpOptions options = {}, Router router = nullptr);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    int Port() const;
    std::string Url() const;
    /// How many requests have come whole and wait for a responder.
    size_t Waiting() const;

    /// Its workings, which only the files of server/http know: Listener.h is where a connection's road begins.
    struct Listener;

private:
    std::unique_ptr<Listener> m_hListener;
};

}  // namespace server
