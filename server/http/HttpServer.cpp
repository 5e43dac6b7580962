#include "server/http/HttpServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <stdexcept>

namespace server {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr const char* kLoopback = "127.0.0.1";
constexpr size_t kMaxBodyBytes = 1 << 20;
constexpr int kRequestTimeout = 408;
// A connection has a thread to itself while it is read, so that a slow one holds up only itself. Past this many at
// once, the newest wait for a thread; the deadline frees one soon enough.
constexpr size_t kConnectionThreads = 64;

std::string UrlAt(int port) {
    return fmt::format("http://{}:{}/", kLoopback, port);
}

/// Whether the socket is ready for `events` within `patience`.
bool Await(int socket, short events, milliseconds patience) {
    pollfd source{.fd = socket, .events = events, .revents = 0};
    const Clock::time_point end = Clock::now() + patience;
    for (;;) {
        const auto left = std::chrono::ceil<milliseconds>(end - Clock::now());
        const int ready = poll(&source, 1, static_cast<int>(std::max(left, milliseconds(0)).count()));
        if (ready >= 0 || errno != EINTR) return ready > 0;
    }
}

void ReadAddress(int socket, decltype(getsockname) lookUp, std::string& ip, int& port) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    std::array<char, INET_ADDRSTRLEN> text{};
    if (lookUp(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0 || address.sin_family != AF_INET) return;
    ip = inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size());
    port = ntohs(address.sin_port);
}

/// A connection that has to deliver its request by a deadline, however it spaces out its bytes, and take its answer
/// within as long again. The library's own timeout is for each read and write, so that a byte a second would keep a
/// connection forever.
class DeadlineStream final : public httplib::Stream {
public:
    DeadlineStream(int socket, milliseconds patience)
        : m_nSocket(socket), m_Patience(patience), m_Deadline(Clock::now() + patience) {}

    bool is_readable() const override { return m_nStart < m_nEnd || Await(m_nSocket, POLLIN, TimeLeft(m_Deadline)); }
    bool is_writable() const override {
        // The answer's time starts with its first byte, however long it took to work out.
        if (!m_AnswerDeadline) m_AnswerDeadline = Clock::now() + m_Patience;
        return Await(m_nSocket, POLLOUT, TimeLeft(*m_AnswerDeadline));
    }

    ssize_t read(char* bytes, size_t size) override {
        if (m_nStart == m_nEnd) {
            if (!Await(m_nSocket, POLLIN, TimeLeft(m_Deadline))) return -1;
            if (size >= m_Buffer.size()) return recv(m_nSocket, bytes, size, 0);
            const ssize_t received = recv(m_nSocket, m_Buffer.data(), m_Buffer.size(), 0);
            if (received <= 0) return received;
            m_nStart = 0;
            m_nEnd = static_cast<size_t>(received);
        }
        const size_t count = std::min(size, m_nEnd - m_nStart);
        std::memcpy(bytes, m_Buffer.data() + m_nStart, count);
        m_nStart += count;
        return static_cast<ssize_t>(count);
    }

    // Only as much as the connection takes at once, so that the deadline can come between one part and the next.
    ssize_t write(const char* bytes, size_t size) override {
        if (!is_writable()) return -1;
        const ssize_t sent = send(m_nSocket, bytes, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        return sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) ? 0 : sent;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ReadAddress(m_nSocket, getpeername, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        ReadAddress(m_nSocket, getsockname, ip, port);
    }
    socket_t socket() const override { return m_nSocket; }

private:
    static milliseconds TimeLeft(Clock::time_point deadline) {
        return std::chrono::ceil<milliseconds>(deadline - Clock::now());
    }

    int m_nSocket;
    milliseconds m_Patience;
    Clock::time_point m_Deadline;
    mutable std::optional<Clock::time_point> m_AnswerDeadline;
    std::array<char, 4096> m_Buffer{};
    size_t m_nStart = 0;
    size_t m_nEnd = 0;
};

/// Answers one request on each connection, which has to arrive by the deadline.
class Listener final : public httplib::Server {
public:
    explicit Listener(milliseconds deadline) : m_Deadline(deadline) {}

    // The library's queue of connections not yet taken up holds five, and a sixth that comes at once is kept waiting
    // a second before it tries again.
    void LengthenQueue() { ::listen(svr_sock_, SOMAXCONN); }

private:
    bool process_and_close_socket(socket_t socket) override {
        DeadlineStream stream(socket, m_Deadline);
        bool closed = false;
        const bool answered = process_request(stream, true, closed, nullptr);
        shutdown(socket, SHUT_RDWR);
        close(socket);
        return answered;
    }

    milliseconds m_Deadline;
};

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

// An oversized body is still read to its end, so that the sender gets to hear the refusal. False when the body did
// not arrive whole.
bool ReadBody(const httplib::ContentReader& reader, WebRequest& request) {
    return reader([&request](const char* bytes, size_t length) {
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

HttpServer::HttpServer(int port, Responder responder, HttpOptions options)
    : m_Responder(std::move(responder)), m_hListener(std::make_unique<Listener>(options.m_RequestDeadline)) {
    m_hListener->new_task_queue = [] { return new httplib::ThreadPool(kConnectionThreads); };
    m_hListener->set_socket_options(AllowQuickRestart);
    m_hListener->set_tcp_nodelay(true);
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
            if (!source.is_multipart_form_data() && !ReadBody(reader, request)) {
                // Cut off, or gone: a part of a form is no request.
                target.status = kRequestTimeout;
                return;
            }
            Write(m_Responder(request), target);
        });
}

void HttpServer::Bind(int port) {
    if (port == 0)
        m_nPort = m_hListener->bind_to_any_port(kLoopback);
    else if (m_hListener->bind_to_port(kLoopback, port))
        m_nPort = port;
    if (m_nPort <= 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", kLoopback, port));
    static_cast<Listener&>(*m_hListener).LengthenQueue();
}

}  // namespace server
