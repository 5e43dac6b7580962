#include "server/http/HttpServer.h"

#include <fmt/format.h>
#include <linux/sockios.h>
#include <malloc.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>
#include <zlib.h>
#include <algorithm>
#include <array>
#include <atomic>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/basic_parser.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/serializer.hpp>
#include <boost/beast/http/span_body.hpp>
#include <boost/beast/http/write.hpp>
#include <cstring>
#include <functional>
#include <limits>
#include <list>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <unordered_map>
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
constexpr size_t kOwnBodyBytes = 16 << 10;
// A body that outgrows what was made for it gets this much more at a time, exactly, and is charged for all of it:
// letting a string double as it is appended to would hold up to twice what is counted.
constexpr size_t kBodyStep = 256 << 10;
// Once the bodies on their way have held this much between them, and then hold almost nothing again, the memory that
// they leave free is handed back to the system: the allocator would otherwise keep most of it for good.
constexpr size_t kHandBackAfter = 16 << 20;
constexpr size_t kHandBackBelow = 1 << 20;
// The game's own requests have a head of a few hundred bytes in fewer than ten fields. Every field that comes is
// dropped but those few, yet each costs the parser a little.
constexpr uint32_t kMaxHeadBytes = 8 << 10;
constexpr int kMaxFields = 64;
// Besides the descriptors that are not connections: the database, its log, the clients of a test in this process.
constexpr rlim_t kOtherDescriptors = 128;
constexpr milliseconds kMostBetweenLooks(50);
// An answer moves when its client has taken this much more of it, or all that was on its way to it.
constexpr size_t kProgressBytes = 64 << 10;
// A request comes whole within a millisecond or two of its connection: past the most connections at once, one that
// has waited this long for its request has made less progress than the newcomer would.
constexpr milliseconds kWaitingGrace(10);
// An answer that has been on its way this long and has stood still as long may be judged by how fast its client has
// taken it so far: one that takes less than kProgressBytes in HttpOptions::m_StalledAnswer makes room at once, rather
// than after standing still for all that time, so that a crowd that never reads takes a place only for moments.
constexpr milliseconds kJudgedAfter(20);
constexpr int kSendBuffer = 256 << 10;
// Until its client has taken a first piece of its answer, a connection's answer waits in no more than about twice this
// in the kernel: a crowd that asks and never reads costs the kernel little to fill and to drop.
constexpr int kFirstSendBuffer = 32 << 10;
// Those that read and write the connections, each of which is on one of them at a time. More than one, so that a few
// clients that download as fast as they can do not keep the rest waiting for their turn.
constexpr int kNetworkThreads = 8;
// The most connections taken from the kernel's queue before they are looked at together: what each has sent, and who
// among those already held makes room for them.
constexpr size_t kAcceptedAtOnce = 64;
// What is read of a newcomer's request on the accepting thread, which is all of any of the game's own.
constexpr size_t kFirstRead = 8 << 10;
// A member's connection is kept open after its answer for the member's next request, which then need not wait to be
// accepted behind a crowd of newcomers in the kernel's queue. It is never cut off to make room while it waits, so there
// are only so many of them: this many for each member, and an eighth of the places in all.
constexpr int kKeptForAMember = 2;
constexpr int kPlacesForEachKept = 8;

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

/// What the bodies of the requests on their way hold, counted by what is allocated for them rather than what has come.
struct BodyBooks {
    /// Beyond each body's own kOwnBodyBytes, against HttpOptions::m_nSharedBodyBytes.
    std::atomic<size_t> m_nShared = 0;
    std::atomic<size_t> m_nAll = 0;
    /// The most that they have held at once since memory was last handed back.
    std::atomic<size_t> m_nPeak = 0;
    /// Hands back to the system what the allocator keeps free; called when the bodies have shrunk from a crowd's.
    std::function<void()> m_HandBack;

    void Add(size_t bytes) {
        const size_t all = m_nAll += bytes;
        for (size_t peak = m_nPeak; peak < all && !m_nPeak.compare_exchange_weak(peak, all);) {
        }
    }
    void Remove(size_t bytes) {
        if (m_nAll -= bytes; m_nAll >= kHandBackBelow || m_nPeak < kHandBackAfter) return;
        if (m_nPeak.exchange(0) >= kHandBackAfter && m_HandBack) m_HandBack();
    }
};

/// Reads a request while keeping only what the responder reads: the method, the target, the body up to
/// kMaxBodyBytes, and whether gzip is welcome. The rest of the head is counted and dropped. A body past the limit is
/// still read to its end, so that the sender gets to hear the refusal, but none of it is kept.
class RequestReader final : public http::basic_parser<true> {
public:
    /// `most` is what all bodies may hold beyond their own kOwnBodyBytes.
    RequestReader(BodyBooks& books, size_t most) : m_Books(books), m_nMostShared(most) {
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
    void on_body_init_impl(const boost::optional<uint64_t>& length, beast::error_code&) override {
        if (!length) return;
        m_Request.m_bOversized = *length > kMaxBodyBytes;
        m_nDeclared = static_cast<size_t>(std::min<uint64_t>(*length, kMaxBodyBytes));
    }
    size_t on_body_impl(beast::string_view bytes, beast::error_code&) override { return Keep(bytes); }
    void on_chunk_header_impl(uint64_t, beast::string_view, beast::error_code&) override {}
    size_t on_chunk_body_impl(uint64_t, beast::string_view bytes, beast::error_code&) override { return Keep(bytes); }
    void on_finish_impl(beast::error_code&) override {}

    size_t Keep(beast::string_view bytes) {
        std::string& body = m_Request.m_strBody;
        const size_t size = body.size() + bytes.size();
        if (size > kMaxBodyBytes && !m_Request.m_bOversized) {
            // It will be refused whole, so nothing of it need be kept.
            m_Request.m_bOversized = true;
            DropBody();
        }
        if (m_Request.m_bOversized || m_bCrowdedOut) return bytes.size();
        if (size > m_nHeld && !Grow(size)) return bytes.size();
        body.append(bytes.data(), bytes.size());
        return bytes.size();
    }

    // Makes room for at least `size` bytes, in steps, or drops the body for want of room among the others.
    bool Grow(size_t size) {
        const size_t most = m_nDeclared > 0 ? m_nDeclared : kMaxBodyBytes;
        const size_t capacity = std::min(most, std::max(size, m_nHeld > 0 ? m_nHeld + kBodyStep : kOwnBodyBytes));
        const size_t wanted = capacity > kOwnBodyBytes ? capacity - kOwnBodyBytes : 0;
        if (wanted > m_nTaken) {
            if (m_Books.m_nShared.fetch_add(wanted - m_nTaken) + (wanted - m_nTaken) > m_nMostShared) {
                m_Books.m_nShared -= wanted - m_nTaken;
                m_bCrowdedOut = true;
                DropBody();
                return false;
            }
            m_nTaken = wanted;
        }
        // A fresh string is made exactly as large as asked, where growing one in place may double it.
        std::string grown;
        grown.reserve(capacity);
        grown.append(m_Request.m_strBody);
        m_Request.m_strBody.swap(grown);
        const size_t held = m_Request.m_strBody.capacity();
        m_Books.Add(held - m_nHeld);
        m_nHeld = held;
        return true;
    }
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

class Connection;

/// How far a connection that holds one of the places has come. Past the most connections at once, a newcomer takes the
/// place of the one that has gone longest without progress. A member's connection that was kept open after an answer
/// is Kept until the next request begins to come.
enum class Stage { Kept, Waiting, Answering, Sending, Cut };

struct Place {
    std::weak_ptr<Connection> m_Connection;
    std::atomic<Stage> m_Stage = Stage::Waiting;
    /// Since when, in the steady clock's nanoseconds, it has made no progress: its acceptance while it waits for its
    /// request, and then the last time its client took a good piece of its answer, or all that was on its way.
    std::atomic<int64_t> m_nStill = 0;
    /// When its answer began, and what its client had taken of it at the last look.
    std::atomic<int64_t> m_nBegun = 0;
    std::atomic<size_t> m_nTaken = 0;
};

int64_t SteadyNow() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

struct HttpServer::Listener {
    Listener(Responder responder, Router router, HttpOptions options);
    void Accept();
    /// Serves the connections just accepted, or turns away with 503 those that find no room.
    void Take(std::vector<tcp::socket>& newcomers);
    WebResponse Respond(const WebRequest& request) const;
    Route Sort(const WebRequest& request) const;
    /// Cuts off up to `wanted` of the connections that have gone longest without progress, of those that have gone
    /// long enough, so that newcomers past the most connections at once may be served rather than turned away. Says
    /// how many it cut off.
    int MakeRoom(int wanted);
    /// Whether the connection that has brought `member`'s request may stay open for their next one, as it is the one
    /// kept for them, `keptFor`, or there is room for one more. Called under m_PlacesLock; `keptFor` is what the
    /// connection is then kept for, and the connection hands back what it was kept for when it closes.
    bool Keep(int64_t& keptFor, int64_t member);
    void HandBack(int64_t keptFor);

    // Declared first, so that they outlast every connection that the members below may still hold.
    std::atomic<bool> m_bClosing = false;
    // The places that are held, which is those of the connections in m_Places but for those that are being cut off.
    std::atomic<int> m_nOpen = 0;
    BodyBooks m_Bodies;
    std::mutex m_PlacesLock;
    std::list<Place> m_Places;
    // The connections kept open for members, for each member and in all.
    std::unordered_map<int64_t, int> m_KeptFor;
    int m_nKept = 0;
    // When a look through the places found none that had gone long enough without progress, the time before which
    // none can have, so that a crowd of newcomers does not have them looked through again for each of its turns.
    int64_t m_nNoneSlowUntil = 0;
    Responder m_Responder;
    Router m_Router;
    HttpOptions m_Options;
    int m_nMostOpen;
    int m_nPort = 0;
    // The connections kept for members have a thread of their own, so that a member's next request is read as it
    // comes rather than in its turn among a crowd's thousands of reads and writes. Declared before the network
    // threads' context, as a kept connection's long form may wait there to be sorted when the server stops, and the
    // socket it holds on this one must outlast it.
    asio::io_context m_Kept{1};
    asio::executor_work_guard<asio::io_context::executor_type> m_KeptRunning{m_Kept.get_executor()};
    asio::io_context m_Context{kNetworkThreads};
    asio::executor_work_guard<asio::io_context::executor_type> m_Running{m_Context.get_executor()};
    // The accepting has a thread of its own. Among the network threads' turns it waited so long behind their reads and
    // writes, beside a few thousand busy connections, that the kernel's queue overflowed, and a connection that finds
    // it full is made only when its client tries again a second later.
    asio::io_context m_Accepting{1};
    tcp::acceptor m_Acceptor{m_Accepting};
    asio::steady_timer m_Pause{m_Accepting};
    Lanes m_Responders;
    std::vector<std::thread> m_Threads;
};

namespace {

/// One connection from its acceptance to its close, on one network thread at a time but while the responder works.
class Connection final : public std::enable_shared_from_this<Connection> {
    using Clock = std::chrono::steady_clock;

public:
    Connection(HttpServer::Listener& listener, tcp::socket socket)
        : m_Listener(listener), m_Stream(std::move(socket)), m_Accepted(Clock::now()) {
        beast::error_code ignored;
        // Whatever is still on its way when the connection is cut off is dropped with it, rather than left for the
        // kernel to hold for as long as a client that takes none of it holds on.
        m_Stream.socket().set_option(asio::socket_base::linger(true, 0), ignored);
        m_Stream.socket().set_option(tcp::no_delay(true), ignored);
        m_Stream.socket().set_option(asio::socket_base::send_buffer_size(kFirstSendBuffer), ignored);
    }
    ~Connection() {
        if (!m_Place && m_nKeptFor == 0) return;
        const std::lock_guard lock(m_Listener.m_PlacesLock);
        m_Listener.HandBack(m_nKeptFor);
        if (!m_Place) return;
        if (m_Place->m_Stage != Stage::Cut) --m_Listener.m_nOpen;
        m_Listener.m_Places.erase(m_PlaceAt);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Reads and parses what the client has sent so far, on the accepting thread: a client sends its request as soon
    /// as it has connected, and one whose request has come whole has made all the progress it can until its answer.
    /// Says whether it has.
    bool ReadFirst() {
        // Read aside first, so that the connection's buffer holds only what came, not 8 KiB for each silent one.
        std::array<char, kFirstRead> bytes;
        const ssize_t read = recv(m_Stream.socket().native_handle(), bytes.data(), bytes.size(), MSG_DONTWAIT);
        if (read <= 0) return false;
        const auto size = static_cast<size_t>(read);
        std::memcpy(m_Buffer.prepare(size).data(), bytes.data(), size);
        m_Buffer.commit(size);
        return ParseWhatHasCome();
    }
    bool HasRequest() const { return m_bRequestRead; }

    /// Takes one of the places among the most connections at once.
    void Hold() {
        const std::lock_guard lock(m_Listener.m_PlacesLock);
        m_Place = &m_Listener.m_Places.emplace_back();
        m_PlaceAt = std::prev(m_Listener.m_Places.end());
        m_Place->m_Connection = weak_from_this();
        m_Place->m_nStill = SteadyNow();
        // Its answer is the server's to work out now, and it is not to be cut off while it waits for that.
        if (m_bRequestRead) m_Place->m_Stage = Stage::Answering;
        ++m_Listener.m_nOpen;
    }

    /// Goes on with the request on the connection's own network thread: answers it, if it has come, or reads the rest.
    void Read() {
        // Sorted there too, rather than on the accepting thread: a crowd's forms of a thousand fields each, sent whole,
        // would keep every newcomer, and any player's, waiting behind them to be taken.
        if (m_bRequestRead) {
            return asio::dispatch(m_Stream.get_executor(),
                                  [self = shared_from_this()] { self->OnRequest(self->m_FirstError); });
        }
        asio::dispatch(m_Stream.get_executor(), [self = shared_from_this()] {
            self->CutOffAt(self->m_Accepted + self->m_Listener.m_Options.m_RequestDeadline);
            self->ReadSome();
        });
    }

    void Refuse(int status, std::string text) {
        m_Answer = {.m_nStatus = status, .m_strBody = std::move(text)};
        // On the connection's own thread, as the writing and the looks that follow it are: a newcomer is refused from
        // the thread that accepts.
        asio::dispatch(m_Stream.get_executor(), [self = shared_from_this()] { self->Send(); });
    }

    /// Drops the connection and whatever of its answer is still on its way, on its own network thread.
    void CutOff() {
        asio::post(m_Stream.get_executor(), [self = shared_from_this()] {
            ++self->m_nLooking;
            if (self->m_hTimer) self->m_hTimer->cancel();
            self->m_Stream.close();
        });
    }

private:
    // A timer of its own, rather than the stream's, which is started and stopped again with every piece that is read: a
    // crowd of long bodies comes in thousands of pieces a second.
    void CutOffAt(Clock::time_point deadline) {
        m_RequestDeadline.expires_at(deadline);
        m_RequestDeadline.async_wait([self = shared_from_this()](beast::error_code error) {
            if (error || self->m_bRequestRead) return;
            // A kept connection's while that ran out as its next request began, and was set anew then, was already
            // on its way here and could not be called back.
            if (Clock::now() < self->m_RequestDeadline.expiry()) return;
            beast::error_code ignored;
            // A kept connection that nobody used is closed gently, as its client may be about to use it.
            if (self->m_Place && self->m_Place->m_Stage == Stage::Kept) {
                self->m_Stream.socket().set_option(asio::socket_base::linger(false, 0), ignored);
            }
            self->m_Stream.close();
        });
    }

    // Parses what is in the buffer, and says whether the request has come whole, or has proved wrong.
    bool ParseWhatHasCome() {
        m_Reader.eager(true);
        while (m_Buffer.size() > 0 && !m_Reader.is_done()) {
            const size_t used = m_Reader.put(m_Buffer.data(), m_FirstError);
            m_Buffer.consume(used);
            if (m_FirstError == http::error::need_more) {
                m_FirstError = {};
                break;
            }
            if (m_FirstError || used == 0) break;
        }
        m_bRequestRead = m_Reader.is_done() || m_FirstError;
        return m_bRequestRead;
    }

    // No more than the buffer holds at a time, and then the network thread goes on with the others.
    void ReadSome() {
        http::async_read_some(m_Stream, m_Buffer, m_Reader,
                              [self = shared_from_this()](beast::error_code error, size_t) {
                                  if (!error && !self->m_Reader.is_done()) return self->ReadSome();
                                  self->m_bRequestRead = true;
                                  self->m_RequestDeadline.cancel();
                                  // Cut off to make room, as its request came at last: it goes all the same.
                                  if (self->Reach(Stage::Waiting, Stage::Answering)) self->OnWholeRequest(error);
                              });
    }

    // A kept connection's next request is on its way from its first byte, and from then on it is like any other
    // connection with a request on its way, with as long for the rest to come.
    void AwaitNext() {
        if (m_Buffer.size() > 0) return BeginNext();
        m_Stream.socket().async_wait(tcp::socket::wait_read, [self = shared_from_this()](beast::error_code error) {
            if (!error) self->BeginNext();
        });
    }
    // What has come is read at once, as a newcomer's is on the accepting thread: a request that came whole goes
    // straight to be answered, rather than wait as one on its way, which may be cut off, for its read's turn behind the
    // other kept connections' work on this thread.
    void BeginNext() {
        if (const size_t room = m_Buffer.max_size() - m_Buffer.size(); room > 0) {
            const ssize_t read =
                recv(m_Stream.socket().native_handle(), m_Buffer.prepare(room).data(), room, MSG_DONTWAIT);
            m_Buffer.commit(read > 0 ? static_cast<size_t>(read) : 0);
        }
        if (ParseWhatHasCome() && Reach(Stage::Kept, Stage::Answering)) {
            m_RequestDeadline.cancel();
            MarkMoved();
            return OnWholeRequest(m_FirstError);
        }
        // Its time without progress starts now, before it may be judged by it: a kept one's is from when it was kept.
        MarkMoved();
        if (Reach(Stage::Kept, Stage::Waiting)) CutOffAt(Clock::now() + m_Listener.m_Options.m_RequestDeadline);
        ReadSome();
    }

    // From one stage to the next, unless it has been cut off in the meantime or is at another.
    bool Reach(Stage from, Stage to) { return !m_Place || m_Place->m_Stage.compare_exchange_strong(from, to); }
    void MarkMoved() {
        if (m_Place) m_Place->m_nStill = SteadyNow();
    }

    // A long form is sorted on a network thread, as a crowd's long forms sorted on the kept connections' one thread
    // would keep every member's next request there waiting behind them. None of the game's own forms is as long.
    void OnWholeRequest(beast::error_code error) {
        if (m_bOnKeptThread && m_Reader.m_Request.m_strBody.size() > kOwnBodyBytes) {
            return asio::post(m_Listener.m_Context, [self = shared_from_this(), error] { self->OnRequest(error); });
        }
        OnRequest(error);
    }

    void OnRequest(beast::error_code error) {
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
        // A refusal that needs no game is a few hundred bytes, signed here at once, so that a crowd of them never
        // waits in front of a game request.
        Route route = m_Listener.Sort(request);
        if (route.m_Answer) {
            m_Answer = std::move(*route.m_Answer);
            Finish();
            return asio::dispatch(m_Stream.get_executor(), [self = shared_from_this()] { self->Send(); });
        }
        if (route.m_Lane == Lane::Member && m_Reader.keep_alive()) {
            const std::lock_guard lock(m_Listener.m_PlacesLock);
            m_bKeep = m_Listener.Keep(m_nKeptFor, route.m_nMember);
        }
        // The responder may wait for the game's turn, or derive a key, while the network threads go on with the others.
        const bool waits = m_Listener.m_Responders.Push(route.m_Lane, route.m_nMember, [self = shared_from_this()] {
            self->m_Answer = self->m_Listener.Respond(self->m_Reader.m_Request);
            self->Finish();
            self->Prepare();
            self->WriteAtOnce();
            asio::post(self->m_Stream.get_executor(), [self] { self->Go(); });
        });
        if (!waits) {
            // Its connection goes with the refusal, as a flood's refused requests must leave their places to others.
            m_bKeep = false;
            Refuse(kServiceUnavailable, "Too many requests at once; try again later\n");
        }
    }

    void Finish() {
        // Its room is for others, while this answer may take a while to be taken in.
        m_Reader.DropBody();
        Pack();
    }

    void Pack() {
        if (!m_Reader.m_bTakesGzip || !IsText(m_Answer.m_strContentType) || m_Answer.m_hSharedBody) return;
        if (std::optional<std::string> packed = Gzip(m_Answer.m_strBody)) {
            m_Answer.m_strBody = std::move(*packed);
            m_bGzipped = true;
        }
    }

    void Send() {
        Prepare();
        Go();
    }

    // Sets the answer up to be sent. Until it goes, nothing else touches the connection.
    void Prepare() {
        const std::string& body = m_Answer.Body();
        m_Response.version(11);
        m_Response.result(static_cast<unsigned>(m_Answer.m_nStatus));
        m_Response.keep_alive(m_bKeep);
        m_Response.set(http::field::content_type, m_Answer.m_strContentType);
        if (m_bGzipped) m_Response.set(http::field::content_encoding, "gzip");
        if (m_Answer.m_nStatus == kMethodNotAllowed) m_Response.set(http::field::allow, "GET, HEAD, POST");
        m_Response.content_length(body.size());
        if (!m_Reader.m_bHead) m_Response.body() = {body.data(), body.size()};
        // The answer's time starts with its first byte, however long it took to work out.
        m_AnswerDeadline = Clock::now() + m_Listener.m_Options.m_RequestDeadline;
        m_Serializer.emplace(m_Response);
    }

    // Hands the kernel what of the answer fits at once, on the responder's own thread, so that a short answer is on
    // its way without waiting for its network thread's turn behind a crowd's reads and writes.
    void WriteAtOnce() {
        beast::error_code error;
        tcp::socket& socket = m_Stream.socket();
        socket.non_blocking(true, error);
        while (!error && !m_Serializer->is_done()) m_nWritten += http::write_some(socket, *m_Serializer, error);
        // The end of the answer follows it at once, as it would from the network thread: a client that finds the
        // answer whole before the server has said it is done closes first, and each such connection then keeps one
        // of the machine's ports for a minute after, until a client that connects as fast as it is answered has
        // none left, nor has anybody else.
        if (m_Serializer->is_done() && !m_bKeep) socket.shutdown(tcp::socket::shutdown_send, error);
    }

    // On the connection's network thread, from now on.
    void Go() {
        m_Stream.expires_at(m_AnswerDeadline);
        MarkMoved();
        if (m_Place) m_Place->m_nBegun = SteadyNow();
        if (!Reach(Stage::Answering, Stage::Sending)) return;
        if (m_Serializer->is_done()) return Written();
        WriteSome();
        Look(milliseconds(1), ++m_nLooking);
    }

    // A piece at a time, so that what has been handed to the kernel is known while the rest waits.
    void WriteSome() {
        http::async_write_some(m_Stream, *m_Serializer, [self = shared_from_this()](beast::error_code error, size_t n) {
            if (error) return;
            self->m_nWritten += n;
            if (!self->m_Serializer->is_done()) return self->WriteSome();
            self->Written();
        });
    }

    void Written() {
        m_bWritten = true;
        beast::error_code ignored;
        if (!m_bKeep) m_Stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
        // Soon, rather than at the next of ever rarer looks, as a client that has kept up may be done.
        if (m_hTimer) m_hTimer->cancel();
        Look(milliseconds(1), ++m_nLooking);
    }

    // Follows the answer while it is on its way, as written is not taken: the end of it may still be in the kernel.
    // Marks its progress, so that one whose client takes nothing, or barely anything, may be cut off to make room. The
    // connection is closed gently once the client has taken all of it, or cut off, dropping the rest, when the
    // deadline comes first.
    void Look(milliseconds pause, int looking) {
        if (looking != m_nLooking) return;
        beast::error_code ignored;
        tcp::socket& socket = m_Stream.socket();
        if (!socket.is_open()) return;
        int unacknowledged = 0;
        // A client that has gone, resetting the connection, leaves what it never acknowledged counted for ever.
        tcp_info state{};
        socklen_t size = sizeof state;
        const bool isGone = getsockopt(socket.native_handle(), IPPROTO_TCP, TCP_INFO, &state, &size) != 0 ||
                            state.tcpi_state == TCP_CLOSE;
        if (isGone || ioctl(socket.native_handle(), SIOCOUTQ, &unacknowledged) != 0) {
            m_Stream.close();
            return;
        }
        const size_t waiting = std::min(m_nWritten, static_cast<size_t>(std::max(unacknowledged, 0)));
        const size_t taken = m_nWritten - waiting;
        if (m_Place) m_Place->m_nTaken = taken;
        if (waiting == 0 || taken >= m_nTakenAtMove + kProgressBytes) {
            m_nTakenAtMove = taken;
            MarkMoved();
        }
        if (!m_bWidened && taken >= kProgressBytes) {
            // A long answer goes out in pieces no larger than this, so that the network threads take turns among many
            // that download at once; and the kernel holds no more than about twice this of it for the client at a
            // time.
            socket.set_option(asio::socket_base::send_buffer_size(kSendBuffer), ignored);
            m_bWidened = true;
        }
        if (m_bWritten && waiting == 0) {
            if (m_bKeep) return KeepOpen();
            socket.set_option(asio::socket_base::linger(false, 0), ignored);
            m_Stream.close();
            return;
        }
        // The stream's own deadline only watches its reads and writes.
        if (Clock::now() >= m_AnswerDeadline) {
            m_Stream.close();
            return;
        }
        if (!m_hTimer) m_hTimer = std::make_unique<asio::steady_timer>(m_Stream.get_executor());
        m_hTimer->expires_after(pause);
        m_hTimer->async_wait([self = shared_from_this(), pause, looking](beast::error_code error) {
            if (!error) self->Look(std::min(pause * 2, kMostBetweenLooks), looking);
        });
    }

    // Hands the connection, its place and whatever has come of the next request to a connection of its own, which
    // waits for that request.
    void KeepOpen() {
        const auto next = std::make_shared<Connection>(m_Listener, MoveToKept(m_Stream.release_socket()));
        if (!next->m_Stream.socket().is_open()) return;
        next->m_Buffer.commit(asio::buffer_copy(next->m_Buffer.prepare(m_Buffer.size()), m_Buffer.data()));
        {
            const std::lock_guard lock(m_Listener.m_PlacesLock);
            Stage stage = Stage::Sending;
            // Cut off to make room as its answer was being taken: the connection goes with it.
            if (!m_Place->m_Stage.compare_exchange_strong(stage, Stage::Kept)) return;
            next->m_nKeptFor = std::exchange(m_nKeptFor, 0);
            next->m_Place = std::exchange(m_Place, nullptr);
            next->m_PlaceAt = m_PlaceAt;
            next->m_Place->m_Connection = next;
            next->m_Place->m_nStill = SteadyNow();
        }
        next->m_bOnKeptThread = true;
        asio::dispatch(next->m_Stream.get_executor(), [next] {
            next->CutOffAt(Clock::now() + next->m_Listener.m_Options.m_KeptOpen);
            next->AwaitNext();
        });
    }

    // The socket on the kept connections' thread, where it is from the first time it is kept.
    tcp::socket MoveToKept(tcp::socket socket) {
        if (m_bOnKeptThread) return socket;
        beast::error_code error;
        const int handle = socket.release(error);
        tcp::socket moved(asio::make_strand(m_Listener.m_Kept));
        if (!error) moved.assign(tcp::v4(), handle, error);
        if (error && handle >= 0) ::close(handle);
        return moved;
    }

    HttpServer::Listener& m_Listener;
    beast::tcp_stream m_Stream;
    // Its place among the most connections at once, under the listener's lock, or none.
    Place* m_Place = nullptr;
    std::list<Place>::iterator m_PlaceAt;
    Clock::time_point m_Accepted;
    beast::flat_buffer m_Buffer{2 * kMaxHeadBytes};
    asio::steady_timer m_RequestDeadline{m_Stream.get_executor()};
    // Whether the request has come, or been given up on: the deadline no longer cuts it off then. What went wrong with
    // it, if it was read on the accepting thread.
    bool m_bRequestRead = false;
    beast::error_code m_FirstError;
    RequestReader m_Reader{m_Listener.m_Bodies, m_Listener.m_Options.m_nSharedBodyBytes};
    WebResponse m_Answer;
    bool m_bGzipped = false;
    http::response<http::span_body<const char>> m_Response;
    std::optional<http::response_serializer<http::span_body<const char>>> m_Serializer;
    // What of the answer has been handed to the kernel, whether all of it has, and what the client had taken when the
    // answer last moved.
    size_t m_nWritten = 0;
    bool m_bWritten = false;
    size_t m_nTakenAtMove = 0;
    bool m_bWidened = false;
    Clock::time_point m_AnswerDeadline;
    // Whether the connection stays open for its member's next request once this answer has been taken, and the member
    // for whom it is kept, if any.
    bool m_bKeep = false;
    int64_t m_nKeptFor = 0;
    bool m_bOnKeptThread = false;
    std::unique_ptr<asio::steady_timer> m_hTimer;
    // Which round of looks is the current one; a look of an earlier round stops.
    int m_nLooking = 0;
};

}  // namespace

int HttpServer::Listener::MakeRoom(int wanted) {
    const int64_t now = SteadyNow();
    const int64_t waitingGrace = std::chrono::nanoseconds(kWaitingGrace).count();
    const int64_t stalledGrace = std::chrono::nanoseconds(m_Options.m_StalledAnswer).count();
    const int64_t judgedAfter = std::chrono::nanoseconds(kJudgedAfter).count();
    // Whether an answer's client takes it more slowly than kProgressBytes in the time an answer may stand still.
    const auto isSlowlyTaken = [&](const Place& place, int64_t still) {
        const int64_t lasted = now - place.m_nBegun;
        return still >= judgedAfter && lasted >= judgedAfter &&
               static_cast<int64_t>(place.m_nTaken) * stalledGrace < static_cast<int64_t>(kProgressBytes) * lasted;
    };
    std::vector<std::shared_ptr<Connection>> cut;
    int made = 0;
    {
        const std::lock_guard lock(m_PlacesLock);
        if (now < m_nNoneSlowUntil) return 0;
        // A place's progress only ever moves its time on, and one that is yet to be read or sent starts from now.
        int64_t soonest = now + std::min({waitingGrace, stalledGrace, judgedAfter});
        std::vector<std::pair<int64_t, Place*>> slow;
        for (Place& place : m_Places) {
            const Stage stage = place.m_Stage;
            const int64_t since = place.m_nStill;
            const int64_t still = now - since;
            // An answer that is being worked out waits for the server, not for its client.
            if (stage == Stage::Waiting) {
                if (still >= waitingGrace) slow.emplace_back(still, &place);
                soonest = std::min(soonest, since + waitingGrace);
            } else if (stage == Stage::Sending) {
                if (still >= stalledGrace || isSlowlyTaken(place, still)) slow.emplace_back(still, &place);
                soonest = std::min(soonest, since + std::min(stalledGrace, judgedAfter));
            }
        }
        if (slow.empty()) {
            m_nNoneSlowUntil = soonest;
            return 0;
        }
        // Those that have gone longest without progress first.
        const auto first = slow.begin() + static_cast<ptrdiff_t>(std::min(slow.size(), static_cast<size_t>(wanted)));
        std::partial_sort(slow.begin(), first, slow.end(), std::greater<>());
        for (auto at = slow.begin(); at != first; ++at) {
            Place& place = *at->second;
            // One that has moved on since it was looked at is left be.
            Stage stage = place.m_Stage;
            if ((stage != Stage::Waiting && stage != Stage::Sending) ||
                !place.m_Stage.compare_exchange_strong(stage, Stage::Cut)) {
                continue;
            }
            --m_nOpen;
            ++made;
            // One already on its way out leaves its place free all the same.
            if (std::shared_ptr<Connection> connection = place.m_Connection.lock())
                cut.push_back(std::move(connection));
        }
    }
    for (const std::shared_ptr<Connection>& connection : cut) connection->CutOff();
    return made;
}

bool HttpServer::Listener::Keep(int64_t& keptFor, int64_t member) {
    // No member's serial is 0 or less, and 0 stands for none.
    if (member <= 0) return false;
    if (keptFor == member) return true;
    HandBack(std::exchange(keptFor, 0));
    int& kept = m_KeptFor[member];
    if (kept >= kKeptForAMember || m_nKept >= std::max(1, m_nMostOpen / kPlacesForEachKept)) {
        if (kept == 0) m_KeptFor.erase(member);
        return false;
    }
    ++kept;
    ++m_nKept;
    keptFor = member;
    return true;
}

void HttpServer::Listener::HandBack(int64_t keptFor) {
    if (keptFor == 0) return;
    --m_nKept;
    if (const auto kept = m_KeptFor.find(keptFor); kept != m_KeptFor.end() && --kept->second == 0)
        m_KeptFor.erase(kept);
}

HttpServer::Listener::Listener(Responder responder, Router router, HttpOptions options)
    : m_Responder(std::move(responder)),
      m_Router(std::move(router)),
      m_Options(options),
      m_nMostOpen(MakeRoomFor(options.m_nMostConnections)),
      m_Responders(options.m_nResponders > 0
                       ? options.m_nResponders
                       : static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 4u, 16u)),
                   options.m_nWaitingInLane, options.m_nWaitingForAMember) {
    // Off the network threads, as it may take a few milliseconds over a large heap.
    m_Bodies.m_HandBack = [this] {
        if (!m_bClosing) m_Responders.Push(Lane::Pages, 0, [] { malloc_trim(0); });
    };
}

void HttpServer::Listener::Accept() {
    m_Acceptor.async_accept(asio::make_strand(m_Context), [this](beast::error_code error, tcp::socket socket) {
        if (error) {
            // Out of descriptors, most likely: those that wait are taken up once some connection has ended.
            Log::Error("The server could not accept a connection: {}", error.message());
            m_Pause.expires_after(kMostBetweenLooks);
            m_Pause.async_wait([this](beast::error_code) { Accept(); });
            return;
        }
        // All that wait are taken at once and looked at together, as a crowd's newcomers come in thousands.
        std::vector<tcp::socket> newcomers;
        newcomers.push_back(std::move(socket));
        while (newcomers.size() < kAcceptedAtOnce) {
            tcp::socket next(asio::make_strand(m_Context));
            m_Acceptor.accept(next, error);
            if (error) break;
            newcomers.push_back(std::move(next));
        }
        Take(newcomers);
        Accept();
    });
}

void HttpServer::Listener::Take(std::vector<tcp::socket>& newcomers) {
    std::vector<std::shared_ptr<Connection>> taken;
    taken.reserve(newcomers.size());
    for (tcp::socket& socket : newcomers) taken.push_back(std::make_shared<Connection>(*this, std::move(socket)));
    for (const std::shared_ptr<Connection>& connection : taken) connection->ReadFirst();
    // Those whose request has come whole have made more progress than any other and are served first.
    std::stable_partition(taken.begin(), taken.end(),
                          [](const std::shared_ptr<Connection>& one) { return one->HasRequest(); });
    const int wanted = static_cast<int>(taken.size()) - (m_nMostOpen - m_nOpen);
    if (wanted > 0) MakeRoom(wanted);
    for (const std::shared_ptr<Connection>& connection : taken) {
        if (m_nOpen < m_nMostOpen) {
            connection->Hold();
            connection->Read();
        } else {
            connection->Refuse(kServiceUnavailable, "Too many connections at once; try again later\n");
        }
    }
}

Route HttpServer::Listener::Sort(const WebRequest& request) const {
    if (!m_Router) return {};
    try {
        return m_Router(request);
    } catch (const std::exception& fault) {
        // The responder will meet the fault again, and answer it.
        Log::Error("The server could not sort a request for {}: {}", request.m_strPath, fault.what());
        return {};
    }
}

WebResponse HttpServer::Listener::Respond(const WebRequest& request) const {
    try {
        return m_Responder(request);
    } catch (const std::exception& fault) {
        Log::Error("The server could not answer {}: {}", request.m_strPath, fault.what());
        return {.m_nStatus = kInternalError, .m_strBody = "Internal error\n"};
    }
}

HttpServer::HttpServer(int port, Responder responder, HttpOptions options, Router router)
    : m_hListener(std::make_unique<Listener>(std::move(responder), std::move(router), options)) {
    tcp::acceptor& acceptor = m_hListener->m_Acceptor;
    beast::error_code error;
    const tcp::endpoint address(asio::ip::make_address_v4(kLoopback), static_cast<uint16_t>(port));
    acceptor.open(address.protocol(), error);
    // Lets a restarted server have its port back at once. Unlike a shared port, it never lets two servers listen on
    // one.
    if (!error) acceptor.set_option(asio::socket_base::reuse_address(true), error);
    if (!error) acceptor.bind(address, error);
    if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
    // Past the first of a turn, the connections that wait are taken without waiting for any that have yet to come.
    if (!error) acceptor.non_blocking(true, error);
    if (error) throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", kLoopback, port, error.message()));
    m_hListener->m_nPort = acceptor.local_endpoint().port();
    m_hListener->Accept();
    for (int thread = 0; thread < kNetworkThreads; ++thread) {
        m_hListener->m_Threads.emplace_back([this] { m_hListener->m_Context.run(); });
    }
    m_hListener->m_Threads.emplace_back([this] { m_hListener->m_Kept.run(); });
    m_hListener->m_Threads.emplace_back([this] { m_hListener->m_Accepting.run(); });
}

HttpServer::~HttpServer() {
    m_hListener->m_bClosing = true;
    m_hListener->m_Accepting.stop();
    m_hListener->m_Kept.stop();
    m_hListener->m_Context.stop();
    for (std::thread& thread : m_hListener->m_Threads) thread.join();
    // Answers at work are finished, those not yet begun never are.
    m_hListener->m_Responders.Stop();
}

int HttpServer::Port() const {
    return m_hListener->m_nPort;
}

std::string HttpServer::Url() const {
    return UrlAt(Port());
}

size_t HttpServer::Waiting() const {
    return m_hListener->m_Responders.Waiting();
}

}  // namespace server
