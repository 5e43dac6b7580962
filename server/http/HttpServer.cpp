#include "server/http/HttpServer.h"

#include <fmt/format.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <zlib.h>
#include <algorithm>
#include <atomic>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/basic_parser.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/span_body.hpp>
#include <boost/beast/http/write.hpp>
#include <limits>
#include <list>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using std::chrono::milliseconds;

constexpr const char* kLoopback = "127.0.0.1";
constexpr size_t kMaxBodyBytes = 1 << 20;
// The game's forms are a few KiB at most, but for a crash report that carries a reply it could not trust: each body is
// let have this much of its own, and beyond it they share HttpOptions::m_nSharedBodyBytes.
constexpr size_t kOwnBodyBytes = 64 << 10;
// The game's own requests have a head of a few hundred bytes in fewer than ten fields. Every field that comes is
// dropped but those few, yet each costs the parser a little.
constexpr uint32_t kMaxHeadBytes = 8 << 10;
constexpr int kMaxFields = 64;
// Besides the descriptors that are not connections: the database, its log, the clients of a test in this process.
constexpr rlim_t kOtherDescriptors = 128;
constexpr milliseconds kMostBetweenLooks(50);
constexpr int kSendBuffer = 256 << 10;
// Those that read and write the connections, each of which is on one of them at a time. More than one, so that a few
// clients that download as fast as they can do not keep the rest waiting for their turn.
constexpr int kNetworkThreads = 4;

constexpr int kBadRequest = 400;
constexpr int kMethodNotAllowed = 405;
constexpr int kHeadTooLarge = 431;
constexpr int kInternalError = 500;
constexpr int kServiceUnavailable = 503;

std::string UrlAt(int port) {
    return fmt::format("http://{}:{}/", kLoopback, port);
}

/// Each open connection takes a descriptor, and a process is often let have only 1024 unless it asks for more. How
/// many connections there is room for.
int MakeRoomFor(int connections) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return connections;
    if (limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
        getrlimit(RLIMIT_NOFILE, &limit);
    }
    const rlim_t room = limit.rlim_cur > kOtherDescriptors ? limit.rlim_cur - kOtherDescriptors : 1;
    return static_cast<int>(std::min<rlim_t>(room, static_cast<rlim_t>(connections)));
}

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
        if (letter == '%' && at + 2 < path.size() && digit(path[at + 1]) >= 0 && digit(path[at + 2]) >= 0) {
            letter = static_cast<char>(digit(path[at + 1]) * 16 + digit(path[at + 2]));
            at += 2;
        }
        if (letter != '/' || plain.empty() || plain.back() != '/') plain += letter;
    }
    return plain;
}

bool IsText(std::string_view contentType) {
    return contentType.starts_with("text/");
}

/// The gzip form of `bytes`, or nothing if zlib fails.
std::optional<std::string> Gzip(const std::string& bytes) {
    z_stream stream{};
    constexpr int kGzipWindow = 15 + 16;
    constexpr int kMemoryLevel = 8;
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, kMemoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        return std::nullopt;
    }
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    const bool done = deflate(&stream, Z_FINISH) == Z_STREAM_END;
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return done ? std::optional(std::move(packed)) : std::nullopt;
}

/// Reads a request while keeping only what the responder reads: the method, the target, the body up to
/// kMaxBodyBytes, and whether gzip is welcome. The rest of the head is counted and dropped. A body past the limit is
/// still read to its end, so that the sender gets to hear the refusal.
class RequestReader final : public http::basic_parser<true> {
public:
    /// `shared` counts what all bodies hold beyond their own kOwnBodyBytes.
    RequestReader(std::atomic<size_t>& shared, size_t most) : m_nShared(shared), m_nMostShared(most) {
        header_limit(kMaxHeadBytes);
        // Not boost::none: this version of the library compares a length against it as more than none.
        body_limit(std::numeric_limits<uint64_t>::max());
    }
    ~RequestReader() override { GiveBack(); }
    RequestReader(const RequestReader&) = delete;
    RequestReader& operator=(const RequestReader&) = delete;

    /// Whether the body was dropped for want of room among the others.
    bool IsCrowdedOut() const { return m_bCrowdedOut; }
    void DropBody() {
        GiveBack();
        std::string().swap(m_Request.m_strBody);
    }

    WebRequest m_Request;
    bool m_bHead = false;
    // The game sends only GETs and POSTs; any other method, such as one to change or remove what an address holds, is
    // refused rather than taken for a GET.
    bool m_bKnownMethod = false;
    bool m_bTakesGzip = false;

private:
    void on_request_impl(http::verb method, beast::string_view, beast::string_view target, int,
                         beast::error_code&) override {
        m_Request.m_bPost = method == http::verb::post;
        m_bHead = method == http::verb::head;
        m_bKnownMethod = m_Request.m_bPost || m_bHead || method == http::verb::get;
        const size_t mark = target.find('?');
        m_Request.m_strPath = ReadPath(std::string_view(target.data(), std::min(mark, target.size())));
        if (mark != beast::string_view::npos) m_Request.m_strQuery = std::string(target.substr(mark + 1));
    }
    void on_response_impl(int, beast::string_view, int, beast::error_code&) override {}
    void on_field_impl(http::field name, beast::string_view, beast::string_view value,
                       beast::error_code& error) override {
        if (++m_nFields > kMaxFields) error = http::error::header_limit;
        if (name == http::field::accept_encoding) m_bTakesGzip = value.find("gzip") != beast::string_view::npos;
    }
    void on_header_impl(beast::error_code&) override {}
    void on_body_init_impl(const boost::optional<uint64_t>&, beast::error_code&) override {}
    size_t on_body_impl(beast::string_view bytes, beast::error_code&) override { return Keep(bytes); }
    void on_chunk_header_impl(uint64_t, beast::string_view, beast::error_code&) override {}
    size_t on_chunk_body_impl(uint64_t, beast::string_view bytes, beast::error_code&) override { return Keep(bytes); }
    void on_finish_impl(beast::error_code&) override {}

    size_t Keep(beast::string_view bytes) {
        const size_t size = m_Request.m_strBody.size() + bytes.size();
        m_Request.m_bOversized |= size > kMaxBodyBytes;
        if (!m_Request.m_bOversized && !m_bCrowdedOut && Take(size)) {
            m_Request.m_strBody.append(bytes.data(), bytes.size());
        }
        return bytes.size();
    }

    // Room for a body of `size` bytes in all.
    bool Take(size_t size) {
        const size_t wanted = size > kOwnBodyBytes ? size - kOwnBodyBytes : 0;
        if (wanted <= m_nTaken) return true;
        if (m_nShared.fetch_add(wanted - m_nTaken) + (wanted - m_nTaken) <= m_nMostShared) {
            m_nTaken = wanted;
            return true;
        }
        m_nShared -= wanted - m_nTaken;
        m_bCrowdedOut = true;
        DropBody();
        return false;
    }
    void GiveBack() { m_nShared -= std::exchange(m_nTaken, 0); }

    std::atomic<size_t>& m_nShared;
    size_t m_nMostShared;
    size_t m_nTaken = 0;
    bool m_bCrowdedOut = false;
    int m_nFields = 0;
};

class Connection;

}  // namespace

struct HttpServer::Listener {
    Listener(Responder responder, HttpOptions options);
    void Accept();
    WebResponse Respond(const WebRequest& request) const;

    // Declared first, so that they outlast every connection that the members below may still hold.
    std::atomic<int> m_nOpen = 0;
    std::atomic<size_t> m_nSharedBodyBytes = 0;
    // Those still waiting for their request, the oldest first.
    std::mutex m_WaitingLock;
    std::list<std::weak_ptr<Connection>> m_Waiting;
    Responder m_Responder;
    HttpOptions m_Options;
    int m_nMostOpen;
    int m_nPort = 0;
    asio::io_context m_Context{kNetworkThreads};
    asio::executor_work_guard<asio::io_context::executor_type> m_Running{m_Context.get_executor()};
    tcp::acceptor m_Acceptor{m_Context};
    asio::steady_timer m_Pause{m_Context};
    asio::thread_pool m_Responders;
    std::vector<std::thread> m_Threads;
};

namespace {

/// One connection from its acceptance to its close, on one network thread at a time but while the responder works.
class Connection final : public std::enable_shared_from_this<Connection> {
    using Clock = std::chrono::steady_clock;

public:
    Connection(HttpServer::Listener& listener, tcp::socket socket, bool counted)
        : m_Listener(listener), m_Stream(std::move(socket)), m_bCounted(counted) {
        if (m_bCounted) ++m_Listener.m_nOpen;
        beast::error_code ignored;
        // Whatever is still on its way when the connection is cut off is dropped with it, rather than left for the
        // kernel to hold for as long as a client that takes none of it holds on.
        m_Stream.socket().set_option(asio::socket_base::linger(true, 0), ignored);
        m_Stream.socket().set_option(tcp::no_delay(true), ignored);
        // A long answer goes out in pieces no larger than this, so that the network threads take turns among many
        // that download at once; and the kernel holds no more than about twice this of it for the client at a time.
        m_Stream.socket().set_option(asio::socket_base::send_buffer_size(kSendBuffer), ignored);
        m_Stream.expires_after(m_Listener.m_Options.m_RequestDeadline);
    }
    ~Connection() {
        StopWaiting();
        if (m_bCounted) --m_Listener.m_nOpen;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void Read() {
        // Before the read begins: a request that comes at once may be read whole on another thread before this one
        // goes on, and what has its request must never be counted among those still waiting, to be cut off.
        {
            const std::lock_guard lock(m_Listener.m_WaitingLock);
            m_Waiting = m_Listener.m_Waiting.insert(m_Listener.m_Waiting.end(), weak_from_this());
        }
        http::async_read(m_Stream, m_Buffer, m_Reader,
                         [self = shared_from_this()](beast::error_code error, size_t) { self->OnRequest(error); });
    }

    /// Cuts off the connection that has waited longest for its request, if there is one, so that a newcomer past the
    /// most connections open at once may be served rather than turned away: a silent crowd that holds every place
    /// keeps out nobody for longer than their request takes to arrive.
    static bool CutOldestWaiting(HttpServer::Listener& listener) {
        std::shared_ptr<Connection> oldest;
        {
            const std::lock_guard lock(listener.m_WaitingLock);
            while (!oldest && !listener.m_Waiting.empty()) {
                oldest = listener.m_Waiting.front().lock();
                if (oldest) oldest->m_Waiting.reset();
                listener.m_Waiting.pop_front();
            }
        }
        if (oldest) asio::post(oldest->m_Stream.get_executor(), [oldest] { oldest->m_Stream.close(); });
        return oldest != nullptr;
    }

    void Refuse(int status, std::string text) {
        m_Answer = {.m_nStatus = status, .m_strBody = std::move(text)};
        Send();
    }

private:
    void StopWaiting() {
        const std::lock_guard lock(m_Listener.m_WaitingLock);
        if (m_Waiting) m_Listener.m_Waiting.erase(*std::exchange(m_Waiting, std::nullopt));
    }

    void OnRequest(beast::error_code error) {
        StopWaiting();
        if (error == http::error::header_limit) return Refuse(kHeadTooLarge, "Request header fields too large\n");
        const bool isMalformed = error.category() == make_error_code(http::error::bad_target).category() &&
                                 error != http::error::end_of_stream && error != http::error::partial_message;
        if (isMalformed) return Refuse(kBadRequest, "Bad request\n");
        // Cut off at the deadline, or gone: nobody waits for an answer.
        if (error) return;
        if (!m_Reader.m_bKnownMethod) return Refuse(kMethodNotAllowed, "Method not allowed\n");
        if (m_Reader.IsCrowdedOut())
            return Refuse(kServiceUnavailable, "Too many long requests at once; try again later\n");

        WebRequest& request = m_Reader.m_Request;
        request.m_strSiteUrl = UrlAt(m_Listener.m_nPort);
        beast::error_code unknown;
        request.m_strClientAddress = m_Stream.socket().remote_endpoint(unknown).address().to_string();
        // The responder may wait for the game's turn, or derive a key, while the network threads go on with the others.
        asio::post(m_Listener.m_Responders, [self = shared_from_this()] {
            self->m_Answer = self->m_Listener.Respond(self->m_Reader.m_Request);
            // Its room is for others, while this answer may take a while to be taken in.
            self->m_Reader.DropBody();
            self->Pack();
            asio::post(self->m_Stream.get_executor(), [self] { self->Send(); });
        });
    }

    // On a responder's thread.
    void Pack() {
        if (!m_Reader.m_bTakesGzip || !IsText(m_Answer.m_strContentType) || m_Answer.m_hSharedBody) return;
        if (std::optional<std::string> packed = Gzip(m_Answer.m_strBody)) {
            m_Answer.m_strBody = std::move(*packed);
            m_bGzipped = true;
        }
    }

    void Send() {
        const std::string& body = m_Answer.Body();
        m_Response.version(11);
        m_Response.result(static_cast<unsigned>(m_Answer.m_nStatus));
        m_Response.keep_alive(false);
        m_Response.set(http::field::content_type, m_Answer.m_strContentType);
        if (m_bGzipped) m_Response.set(http::field::content_encoding, "gzip");
        if (m_Answer.m_nStatus == kMethodNotAllowed) m_Response.set(http::field::allow, "GET, HEAD, POST");
        m_Response.content_length(body.size());
        if (!m_Reader.m_bHead) m_Response.body() = {body.data(), body.size()};
        // The answer's time starts with its first byte, however long it took to work out.
        m_AnswerDeadline = Clock::now() + m_Listener.m_Options.m_RequestDeadline;
        m_Stream.expires_at(m_AnswerDeadline);
        http::async_write(m_Stream, m_Response, [self = shared_from_this()](beast::error_code error, size_t) {
            if (error) return;
            beast::error_code ignored;
            self->m_Stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
            self->AwaitTaking(milliseconds(1));
        });
    }

    // Written is not taken: the end of the answer may still be in the kernel. The connection is closed gently once
    // the client has taken all of it, or cut off, dropping the rest, when the deadline comes first.
    void AwaitTaking(milliseconds pause) {
        beast::error_code ignored;
        tcp::socket& socket = m_Stream.socket();
        int unacknowledged = 0;
        // A client that has gone, resetting the connection, leaves what it never acknowledged counted for ever.
        tcp_info state{};
        socklen_t size = sizeof state;
        const bool isGone = getsockopt(socket.native_handle(), IPPROTO_TCP, TCP_INFO, &state, &size) != 0 ||
                            state.tcpi_state == TCP_CLOSE;
        if (isGone || ioctl(socket.native_handle(), SIOCOUTQ, &unacknowledged) != 0 || unacknowledged == 0) {
            socket.set_option(asio::socket_base::linger(false, 0), ignored);
            socket.close(ignored);
            return;
        }
        // The stream's own deadline only watches its reads and writes.
        if (Clock::now() >= m_AnswerDeadline) return;
        if (!m_hTimer) m_hTimer = std::make_unique<asio::steady_timer>(m_Stream.get_executor());
        m_hTimer->expires_after(pause);
        m_hTimer->async_wait([self = shared_from_this(), pause](beast::error_code error) {
            if (!error) self->AwaitTaking(std::min(pause * 2, kMostBetweenLooks));
        });
    }

    HttpServer::Listener& m_Listener;
    beast::tcp_stream m_Stream;
    bool m_bCounted;
    beast::flat_buffer m_Buffer{2 * kMaxHeadBytes};
    RequestReader m_Reader{m_Listener.m_nSharedBodyBytes, m_Listener.m_Options.m_nSharedBodyBytes};
    WebResponse m_Answer;
    bool m_bGzipped = false;
    http::response<http::span_body<const char>> m_Response;
    Clock::time_point m_AnswerDeadline;
    std::unique_ptr<asio::steady_timer> m_hTimer;
    // Its place among those waiting for their request, under the listener's lock.
    std::optional<std::list<std::weak_ptr<Connection>>::iterator> m_Waiting;
};

}  // namespace

HttpServer::Listener::Listener(Responder responder, HttpOptions options)
    : m_Responder(std::move(responder)),
      m_Options(options),
      m_nMostOpen(MakeRoomFor(options.m_nMostConnections)),
      m_Responders(std::clamp(std::thread::hardware_concurrency(), 4u, 16u)) {}

void HttpServer::Listener::Accept() {
    m_Acceptor.async_accept(asio::make_strand(m_Context), [this](beast::error_code error, tcp::socket socket) {
        if (error) {
            // Out of descriptors, most likely: those that wait are taken up once some connection has ended.
            Log::Error("The server could not accept a connection: {}", error.message());
            m_Pause.expires_after(kMostBetweenLooks);
            m_Pause.async_wait([this](beast::error_code) { Accept(); });
            return;
        }
        const bool hasRoom = m_nOpen < m_nMostOpen || Connection::CutOldestWaiting(*this);
        const auto connection = std::make_shared<Connection>(*this, std::move(socket), hasRoom);
        if (hasRoom)
            connection->Read();
        else
            connection->Refuse(kServiceUnavailable, "Too many connections at once; try again later\n");
        Accept();
    });
}

WebResponse HttpServer::Listener::Respond(const WebRequest& request) const {
    try {
        return m_Responder(request);
    } catch (const std::exception& fault) {
        Log::Error("The server could not answer {}: {}", request.m_strPath, fault.what());
        return {.m_nStatus = kInternalError, .m_strBody = "Internal error\n"};
    }
}

HttpServer::HttpServer(int port, Responder responder, HttpOptions options)
    : m_hListener(std::make_unique<Listener>(std::move(responder), options)) {
    tcp::acceptor& acceptor = m_hListener->m_Acceptor;
    beast::error_code error;
    const tcp::endpoint address(asio::ip::make_address_v4(kLoopback), static_cast<uint16_t>(port));
    acceptor.open(address.protocol(), error);
    // Lets a restarted server have its port back at once. Unlike a shared port, it never lets two servers listen on
    // one.
    if (!error) acceptor.set_option(asio::socket_base::reuse_address(true), error);
    if (!error) acceptor.bind(address, error);
    if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error) throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", kLoopback, port, error.message()));
    m_hListener->m_nPort = acceptor.local_endpoint().port();
    m_hListener->Accept();
    for (int thread = 0; thread < kNetworkThreads; ++thread) {
        m_hListener->m_Threads.emplace_back([this] { m_hListener->m_Context.run(); });
    }
}

HttpServer::~HttpServer() {
    m_hListener->m_Context.stop();
    for (std::thread& thread : m_hListener->m_Threads) thread.join();
    // Answers at work are finished, those not yet begun never are.
    m_hListener->m_Responders.stop();
    m_hListener->m_Responders.join();
}

int HttpServer::Port() const {
    return m_hListener->m_nPort;
}

std::string HttpServer::Url() const {
    return UrlAt(Port());
}

}  // namespace server
