// A connection from its whole request until its client has taken the answer: the lane it waits in, the answer's
// writing, and the looks that follow its progress.

#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <algorithm>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/write.hpp>
#include <mutex>

#include "server/http/Connection.h"
#include "server/http/Gzip.h"
#include "server/http/Status.h"

namespace server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using std::chrono::milliseconds;

void Connection::OnWholeRequest(error_code error) {
    if (m_bOnKeptThread && m_Reader.m_Request.m_strBody.size() > limits::kOwnBodyBytes) {
        return asio::post(m_Listener.m_Context, [self = shared_from_this(), error] { self->OnRequest(error); });
    }
    OnRequest(error);
}

void Connection::OnRequest(error_code error) {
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
    request.m_strSiteUrl = m_Listener.Url();
    error_code unknown;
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
    // What has come behind the request on its connection is the next one, sent before this one's answer, which the
    // game never does: its member is past what the game sends while this one is on its way.
    const bool isFollowed = m_Buffer.size() > 0;
    // The responder may wait for the game's turn, or derive a key, while the network threads go on with the others.
    const auto answer = [self = shared_from_this()] {
        self->m_Answer = self->m_Listener.Respond(self->m_Reader.m_Request);
        self->Finish();
        self->Prepare();
    };
    // Once the request is no longer counted among its member's on their way, as the answer lets the next come.
    const auto send = [self = shared_from_this()] {
        self->WriteAtOnce();
        asio::post(self->m_Stream.get_executor(), [self] { self->Go(); });
    };
    const bool waits = m_Listener.m_Responders.Push(route.m_Lane, route.m_nMember, answer, isFollowed, send);
    if (!waits) {
        // Its connection goes with the refusal, as a flood's refused requests must leave their places to others.
        m_bKeep = false;
        Refuse(kServiceUnavailable, "Too many requests at once; try again later\n");
    }
}

void Connection::Finish() {
    // Its room is for others, while this answer may take a while to be taken in.
    m_Reader.DropBody();
    Pack();
}

void Connection::Pack() {
    if (!m_Reader.m_bTakesGzip || !IsText(m_Answer.m_strContentType) || m_Answer.m_hSharedBody) return;
    if (std::optional<std::string> packed = Gzip(m_Answer.m_strBody)) {
        m_Answer.m_strBody = std::move(*packed);
        m_bGzipped = true;
    }
}

void Connection::Send() {
    Prepare();
    Go();
}

void Connection::Prepare() {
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

void Connection::WriteAtOnce() {
    error_code error;
    tcp::socket& socket = m_Stream.socket();
    socket.non_blocking(true, error);
    while (!error && !m_Serializer->is_done()) m_nWritten += http::write_some(socket, *m_Serializer, error);
    // The end of the answer follows it at once, as it would from the network thread: a client that finds the
    // answer whole before the server has said it is done closes first, and each such connection then keeps one
    // of the machine's ports for a minute after, until a client that connects as fast as it is answered has
    // none left, nor has anybody else.
    if (m_Serializer->is_done() && !m_bKeep) socket.shutdown(tcp::socket::shutdown_send, error);
}

void Connection::Go() {
    m_Stream.expires_at(m_AnswerDeadline);
    MarkMoved();
    if (m_Place) m_Place->m_nBegun = SteadyNow();
    if (!Reach(Stage::Answering, Stage::Sending)) return;
    if (m_Serializer->is_done()) return Written();
    WriteSome();
    Look(milliseconds(1), ++m_nLooking);
}

void Connection::WriteSome() {
    http::async_write_some(m_Stream, *m_Serializer, [self = shared_from_this()](error_code error, size_t n) {
        if (error) return;
        self->m_nWritten += n;
        if (!self->m_Serializer->is_done()) return self->WriteSome();
        self->Written();
    });
}

void Connection::Written() {
    m_bWritten = true;
    error_code ignored;
    if (!m_bKeep) m_Stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
    // Soon, rather than at the next of ever rarer looks, as a client that has kept up may be done.
    if (m_hTimer) m_hTimer->cancel();
    Look(milliseconds(1), ++m_nLooking);
}

void Connection::Look(milliseconds pause, int looking) {
    if (looking != m_nLooking) return;
    error_code ignored;
    tcp::socket& socket = m_Stream.socket();
    if (!socket.is_open()) return;
    int unacknowledged = 0;
    // A client that has gone, resetting the connection, leaves what it never acknowledged counted for ever.
    tcp_info state{};
    socklen_t size = sizeof state;
    const bool isGone =
        getsockopt(socket.native_handle(), IPPROTO_TCP, TCP_INFO, &state, &size) != 0 || state.tcpi_state == TCP_CLOSE;
    if (isGone || ioctl(socket.native_handle(), SIOCOUTQ, &unacknowledged) != 0) {
        m_Stream.close();
        return;
    }
    const size_t waiting = std::min(m_nWritten, static_cast<size_t>(std::max(unacknowledged, 0)));
    const size_t taken = m_nWritten - waiting;
    if (m_Place) m_Place->m_nTaken = taken;
    if (waiting == 0 || taken >= m_nTakenAtMove + limits::kProgressBytes) {
        m_nTakenAtMove = taken;
        MarkMoved();
    }
    // Past its first piece, a long answer goes out in larger ones.
    if (!m_bWidened && taken >= limits::kProgressBytes) {
        socket.set_option(asio::socket_base::send_buffer_size(limits::kSendBuffer), ignored);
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
    m_hTimer->async_wait([self = shared_from_this(), pause, looking](error_code error) {
        if (!error) self->Look(std::min(pause * 2, limits::kMostBetweenLooks), looking);
    });
}

}  // namespace server
