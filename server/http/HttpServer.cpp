/*
 * Keeps all its state in a listener, which starts listening at construction and is stopped before
 * it is freed.
 */
#include "server/http/HttpServer.h"

#include "server/http/Listener.h"

namespace server {

HttpServer::HttpServer(int port, Responder responder, HttpOptions options, Router router)
    : m_hListener(std::make_unique<Listener>(std::move(responder), std::move(router), options)) {
    // If this throws, ~HttpServer never runs: m_hListener is destroyed without Stop.
    m_hListener->Listen(port);
}

HttpServer::~HttpServer() {
    m_hListener->Stop();
}

int HttpServer::Port() const {
    return m_hListener->m_nPort;
}

std::string HttpServer::Url() const {
    return m_hListener->Url();
}

size_t HttpServer::Waiting() const {
    return m_hListener->m_Responders.Waiting();
}

}  // namespace server
