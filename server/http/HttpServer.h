#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "server/http/WebMessages.h"

namespace httplib {
class Server;
}

namespace server {

struct HttpOptions {
    /// A request must have arrived whole by then, counted from the moment its connection is taken up. A sender that
    /// is slower, or stuck, is cut off.
    std::chrono::milliseconds m_RequestDeadline = std::chrono::seconds(5);
};

/// Listens on the loopback address for as long as it lives, and answers from threads of its own.
class HttpServer {
public:
    using Responder = std::function<WebResponse(const WebRequest&)>;

    /// Port 0 picks a free one. Throws when the port cannot be had.
    HttpServer(int port, Responder responder, HttpOptions options = {});
    ~HttpServer();

    int Port() const { return m_nPort; }
    std::string Url() const;

private:
    void Route();
    void Bind(int port);

    Responder m_Responder;
    std::unique_ptr<httplib::Server> m_hListener;
    std::thread m_Thread;
    int m_nPort = 0;
};

}  // namespace server
