#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "server/http/WebMessages.h"

namespace server {

struct HttpOptions {
    /// A request must have arrived whole by then, counted from the moment its connection is accepted. A sender that
    /// is slower, or stuck, is cut off. The answer, once it starts, has as long again to be taken in.
    std::chrono::milliseconds m_RequestDeadline = std::chrono::seconds(5);
    /// Connections open at once, however far along each is. Past them, the one that has gone longest without progress
    /// is cut off to make room: one still waiting for its request, or one whose client has taken nothing of its answer,
    /// or too little to count, for m_StalledAnswer. A newcomer that finds none such, as every one is being answered
    /// or is taking its answer in, is answered 503 at once.
    int m_nMostConnections = 1024;
    /// How long an answer may stand still while the places are all taken. A client on this machine takes an answer
    /// within milliseconds.
    std::chrono::milliseconds m_StalledAnswer = std::chrono::milliseconds(200);
    /// What the bodies of all requests on their way may hold between them beyond the first 64 KiB of each, which is
    /// more than any of the game's forms, so that a thousand connections that each send a long body, however slowly,
    /// take no more than that besides. It counts what is allocated for them, not what has come. A request whose body
    /// finds it spent is answered 503, and its sender tries again.
    size_t m_nSharedBodyBytes = 96 << 20;
};

/// Listens on the loopback address for as long as it lives. A few threads of its own read and write every connection,
/// and a few others call the responder, so that an open connection costs a little memory and no thread, and a slow
/// answer holds up no connection but its own. Each connection carries one request.
class HttpServer {
public:
    using Responder = std::function<WebResponse(const WebRequest&)>;

    /// Port 0 picks a free one. Throws when the port cannot be had.
    HttpServer(int port, Responder responder, HttpOptions options = {});
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    int Port() const;
    std::string Url() const;

    /// Its workings, which only HttpServer.cpp knows.
    struct Listener;

private:
    std::unique_ptr<Listener> m_hListener;
};

}  // namespace server
