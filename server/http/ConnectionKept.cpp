// A member's connection kept open after its answer, from then until the next request has come whole.

#include <sys/socket.h>
#include <unistd.h>
#include <boost/asio/buffer.hpp>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/strand.hpp>
#include <mutex>
#include <utility>

#include "server/http/Connection.h"

namespace server {

namespace asio = boost::asio;

void Connection::KeepOpen() {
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

Connection::tcp::socket Connection::MoveToKept(tcp::socket socket) {
    if (m_bOnKeptThread) return socket;
    error_code error;
    const int handle = socket.release(error);
    tcp::socket moved(asio::make_strand(m_Listener.m_Kept));
    if (!error) moved.assign(tcp::v4(), handle, error);
    if (error && handle >= 0) ::close(handle);
    return moved;
}

void Connection::AwaitNext() {
    if (m_Buffer.size() > 0) return BeginNext();
    m_Stream.socket().async_wait(tcp::socket::wait_read, [self = shared_from_this()](error_code error) {
        if (!error) self->BeginNext();
    });
}

void Connection::BeginNext() {
    if (const size_t room = m_Buffer.max_size() - m_Buffer.size(); room > 0) {
        const ssize_t read = recv(m_Stream.socket().native_handle(), m_Buffer.prepare(room).data(), room, MSG_DONTWAIT);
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

}  // namespace server
