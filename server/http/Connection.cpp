// A connection from its acceptance until its request has come whole, or has proved wrong, or has been given up on.

#include "server/http/Connection.h"

#include <sys/socket.h>
#include <array>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <cstring>
#include <mutex>
#include <utility>

namespace server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

Connection::Connection(HttpServer::Listener& listener, tcp::socket socket)
    : m_Listener(listener), m_Stream(std::move(socket)), m_Accepted(Clock::now()) {
    error_code ignored;
    // Whatever is still on its way when the connection is cut off is dropped with it, rather than left for the
    // kernel to hold for as long as a client that takes none of it holds on.
    m_Stream.socket().set_option(asio::socket_base::linger(true, 0), ignored);
    m_Stream.socket().set_option(tcp::no_delay(true), ignored);
    m_Stream.socket().set_option(asio::socket_base::send_buffer_size(limits::kFirstSendBuffer), ignored);
}

Connection::~Connection() {
    if (!m_Place && m_nKeptFor == 0) return;
    const std::lock_guard lock(m_Listener.m_PlacesLock);
    m_Listener.HandBack(m_nKeptFor);
    if (!m_Place) return;
    if (m_Place->m_Stage != Stage::Cut) --m_Listener.m_nOpen;
    m_Listener.m_Places.erase(m_PlaceAt);
}

bool Connection::ReadFirst() {
    // Read aside first, so that the connection's buffer holds only what came, not 8 KiB for each silent one.
    std::array<char, limits::kFirstRead> bytes;
    const ssize_t read = recv(m_Stream.socket().native_handle(), bytes.data(), bytes.size(), MSG_DONTWAIT);
    if (read <= 0) return false;
    const auto size = static_cast<size_t>(read);
    std::memcpy(m_Buffer.prepare(size).data(), bytes.data(), size);
    m_Buffer.commit(size);
    return ParseWhatHasCome();
}

void Connection::Hold() {
    const std::lock_guard lock(m_Listener.m_PlacesLock);
    m_Place = &m_Listener.m_Places.emplace_back();
    m_PlaceAt = std::prev(m_Listener.m_Places.end());
    m_Place->m_Connection = weak_from_this();
    m_Place->m_nStill = SteadyNow();
    // Its answer is the server's to work out now, and it is not to be cut off while it waits for that.
    if (m_bRequestRead) m_Place->m_Stage = Stage::Answering;
    ++m_Listener.m_nOpen;
}

void Connection::Read() {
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

void Connection::Refuse(int status, std::string text) {
    m_Answer = {.m_nStatus = status, .m_strBody = std::move(text)};
    // On the connection's own thread, as the writing and the looks that follow it are: a newcomer is refused from
    // the thread that accepts.
    asio::dispatch(m_Stream.get_executor(), [self = shared_from_this()] { self->Send(); });
}

void Connection::CutOff() {
    asio::post(m_Stream.get_executor(), [self = shared_from_this()] {
        ++self->m_nLooking;
        if (self->m_hTimer) self->m_hTimer->cancel();
        self->m_Stream.close();
    });
}

void Connection::CutOffAt(Clock::time_point deadline) {
    m_RequestDeadline.expires_at(deadline);
    m_RequestDeadline.async_wait([self = shared_from_this()](error_code error) {
        if (error || self->m_bRequestRead) return;
        // A kept connection's while that ran out as its next request began, and was set anew then, was already
        // on its way here and could not be called back.
        if (Clock::now() < self->m_RequestDeadline.expiry()) return;
        error_code ignored;
        // A kept connection that nobody used is closed gently, as its client may be about to use it.
        if (self->m_Place && self->m_Place->m_Stage == Stage::Kept) {
            self->m_Stream.socket().set_option(asio::socket_base::linger(false, 0), ignored);
        }
        self->m_Stream.close();
    });
}

bool Connection::ParseWhatHasCome() {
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

void Connection::ReadSome() {
    http::async_read_some(m_Stream, m_Buffer, m_Reader, [self = shared_from_this()](error_code error, size_t) {
        if (!error && !self->m_Reader.is_done()) return self->ReadSome();
        self->m_bRequestRead = true;
        self->m_RequestDeadline.cancel();
        // Cut off to make room, as its request came at last: it goes all the same.
        if (self->Reach(Stage::Waiting, Stage::Answering)) self->OnWholeRequest(error);
    });
}

}  // namespace server
