#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/serializer.hpp>
#include <boost/beast/http/span_body.hpp>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>

#include "server/http/Listener.h"
#include "server/http/Place.h"
#include "server/http/RequestReader.h"
#include "server/http/WebMessages.h"

namespace server {

/// One connection from its acceptance to its close, on one network thread at a time but while the responder works. Its
/// life is in three files: Connection.cpp until its request has come, ConnectionAnswer.cpp from then until its answer
/// has been taken, and ConnectionKept.cpp while it is kept open for a member's next request.
class Connection final : public std::enable_shared_from_this<Connection> {
    using Clock = std::chrono::steady_clock;
    using tcp = boost::asio::ip::tcp;
    using error_code = boost::beast::error_code;
    using Body = boost::beast::http::span_body<const char>;

public:
    Connection(HttpServer::Listener& listener, tcp::socket socket);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Reads and parses what the client has sent so far, on the accepting thread: a client sends its request as soon
    /// as it has connected, and one whose request has come whole has made all the progress it can until its answer.
    /// Says whether it has.
    bool ReadFirst();
    bool HasRequest() const { return m_bRequestRead; }
    /// Takes one of the places among the most connections at once.
    void Hold();
    /// Goes on with the request on the connection's own network thread: answers it, if it has come, or reads the rest.
    void Read();
    void Refuse(int status, std::string text);
    /// Drops the connection and whatever of its answer is still on its way, on its own network thread.
    void CutOff();

private:
    // Until the request has come: Connection.cpp.

    // A timer of its own, rather than the stream's, which is started and stopped again with every piece that is read: a
    // crowd of long bodies comes in thousands of pieces a second.
    void CutOffAt(Clock::time_point deadline);
    // Parses what is in the buffer, and says whether the request has come whole, or has proved wrong.
    bool ParseWhatHasCome();
    // No more than the buffer holds at a time, and then the network thread goes on with the others.
    void ReadSome();
    // From one stage to the next, unless it has been cut off in the meantime or is at another.
    bool Reach(Stage from, Stage to) { return !m_Place || m_Place->m_Stage.compare_exchange_strong(from, to); }
    void MarkMoved() {
        if (m_Place) m_Place->m_nStill = SteadyNow();
    }

    // The answer: ConnectionAnswer.cpp.

    // A long form is sorted on a network thread, as a crowd's long forms sorted on the kept connections' one thread
    // would keep every member's next request there waiting behind them. None of the game's own forms is as long.
    void OnWholeRequest(error_code error);
    void OnRequest(error_code error);
    void Finish();
    void Pack();
    void Send();
    // Sets the answer up to be sent. Until it goes, nothing else touches the connection.
    void Prepare();
    // Hands the kernel what of the answer fits at once, on the responder's own thread, so that a short answer is on
    // its way without waiting for its network thread's turn behind a crowd's reads and writes.
    void WriteAtOnce();
    // On the connection's network thread, from now on.
    void Go();
    // A piece at a time, so that what has been handed to the kernel is known while the rest waits.
    void WriteSome();
    void Written();
    // Follows the answer while it is on its way, as written is not taken: the end of it may still be in the kernel.
    // Marks its progress, so that one whose client takes nothing, or barely anything, may be cut off to make room. The
    // connection is closed gently once the client has taken all of it, or cut off, dropping the rest, when the
    // deadline comes first.
    void Look(std::chrono::milliseconds pause, int looking);

    // Kept open for a member: ConnectionKept.cpp.

    // Hands the connection, its place and whatever has come of the next request to a connection of its own, which
    // waits for that request.
    void KeepOpen();
    // The socket on the kept connections' thread, where it is from the first time it is kept.
    tcp::socket MoveToKept(tcp::socket socket);
    // A kept connection's next request is on its way from its first byte, and from then on it is like any other
    // connection with a request on its way, with as long for the rest to come.
    void AwaitNext();
    // What has come is read at once, as a newcomer's is on the accepting thread: a request that came whole goes
    // straight to be answered, rather than wait as one on its way, which may be cut off, for its read's turn behind the
    // other kept connections' work on this thread.
    void BeginNext();

    HttpServer::Listener& m_Listener;
    boost::beast::tcp_stream m_Stream;
    // Its place among the most connections at once, under the listener's lock, or none.
    Place* m_Place = nullptr;
    std::list<Place>::iterator m_PlaceAt;
    Clock::time_point m_Accepted;
    boost::beast::flat_buffer m_Buffer{2 * limits::kMaxHeadBytes};
    boost::asio::steady_timer m_RequestDeadline{m_Stream.get_executor()};
    // Whether the request has come, or been given up on: the deadline no longer cuts it off then. What went wrong with
    // it, if it was read on the accepting thread.
    bool m_bRequestRead = false;
    error_code m_FirstError;
    RequestReader m_Reader{m_Listener.m_Bodies, m_Listener.m_Options.m_nSharedBodyBytes};
    WebResponse m_Answer;
    bool m_bGzipped = false;
    boost::beast::http::response<Body> m_Response;
    std::optional<boost::beast::http::response_serializer<Body>> m_Serializer;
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
    std::unique_ptr<boost::asio::steady_timer> m_hTimer;
    // Which round of looks is the current one; a look of an earlier round stops.
    int m_nLooking = 0;
};

}  // namespace server
