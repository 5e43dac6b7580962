#include "server/http/HttpServer.h"

#include <fmt/format.h>
#include <httplib.h>
#include <algorithm>
#include <stdexcept>

namespace server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr size_t kMaxBodyBytes = 1 << 20;
constexpr size_t kWorkerThreads = 4;

std::string UrlAt(int port) {
    return fmt::format("http://{}:{}/", kLoopback, port);
}

WebRequest ReadHead(const httplib::Request& source) {
    WebRequest request;
    request.m_bPost = source.method == "POST";
    request.m_strSiteUrl = UrlAt(source.local_port);
    std::ranges::unique_copy(source.path, std::back_inserter(request.m_strPath),
                             [](char left, char right) { return left == '/' && right == '/'; });
    if (const size_t mark = source.target.find('?'); mark != std::string::npos)
        request.m_strQuery = source.target.substr(mark + 1);
    return request;
}

// An oversized body is still read to its end, so that the sender gets to hear the refusal.
void ReadBody(const httplib::ContentReader& reader, WebRequest& request) {
    reader([&request](const char* bytes, size_t length) {
        request.m_bOversized |= request.m_strBody.size() + length > kMaxBodyBytes;
        if (!request.m_bOversized) request.m_strBody.append(bytes, length);
        return true;
    });
}

void Write(const WebResponse& response, httplib::Response& target) {
    target.status = response.m_nStatus;
    target.set_content(response.m_strBody, response.m_strContentType);
}

// The library's default would let two servers share one port, each getting some of the requests.
void AllowQuickRestart(int socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

}  // namespace

HttpServer::HttpServer(int port, Responder responder)
    : m_Responder(std::move(responder)), m_hListener(std::make_unique<httplib::Server>()) {
    m_hListener->new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
    m_hListener->set_socket_options(AllowQuickRestart);
    m_hListener->set_tcp_nodelay(true);
    // An idle connection would hold a worker, and with it the shutdown, for seconds.
    m_hListener->set_keep_alive_max_count(1);
    Route();
    Bind(port);

    m_Thread = std::thread([this] { m_hListener->listen_after_bind(); });
    // A stop that comes before the listener runs would be lost.
    while (!m_hListener->is_running()) std::this_thread::yield();
}

HttpServer::~HttpServer() {
    m_hListener->stop();
    m_Thread.join();
}

std::string HttpServer::Url() const {
    return UrlAt(m_nPort);
}

void HttpServer::Route() {
    m_hListener->Get(".*", [this](const httplib::Request& source, httplib::Response& target) {
        Write(m_Responder(ReadHead(source)), target);
    });
    m_hListener->Post(
        ".*", [this](const httplib::Request& source, httplib::Response& target, const httplib::ContentReader& reader) {
            WebRequest request = ReadHead(source);
            if (!source.is_multipart_form_data()) ReadBody(reader, request);
            Write(m_Responder(request), target);
        });
}

void HttpServer::Bind(int port) {
    if (port == 0)
        m_nPort = m_hListener->bind_to_any_port(kLoopback);
    else if (m_hListener->bind_to_port(kLoopback, port))
        m_nPort = port;
    if (m_nPort <= 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", kLoopback, port));
}

}  // namespace server
