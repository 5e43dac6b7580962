#pragma once

#include <atomic>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <cstdint>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "server/http/BodyBooks.h"
#include "server/http/HttpServer.h"
#include "server/http/Lanes.h"
#include "server/http/Place.h"

namespace server {

/// The listening socket, the threads, and the places among the most connections at once that every Connection takes
/// one of. It takes the newcomers in, makes room for them, and hands each request to the lanes of the responders.
struct HttpServer::Listener {
    Listener(Responder responder, Router router, HttpOptions options);
    /// Takes the port, or throws, and starts the threads.
    void Listen(int port);
    /// Stops the threads: answers at work are finished, those not yet begun never are.
    void Stop();
    std::string Url() const;

    void Accept();
    /// Serves the connections just accepted, or turns away with 503 those that find no room.
    void Take(std::vector<boost::asio::ip::tcp::socket>& newcomers);
    WebResponse Respond(const WebRequest& request) const;
    Route Sort(const WebRequest& request) const;

    // The places: ListenerPlaces.cpp.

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
    // The connections kept for members have threads of their own, so that a member's next request is read as it
    // comes rather than in its turn among a crowd's thousands of reads and writes. Declared before the network
    // threads' context, as a kept connection's long form may wait there to be sorted when the server stops, and the
    // socket it holds on this one must outlast it.
    boost::asio::io_context m_Kept{limits::kKeptThreads};
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> m_KeptRunning{m_Kept.get_executor()};
    boost::asio::io_context m_Context{limits::kNetworkThreads};
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> m_Running{m_Context.get_executor()};
    // The accepting has a thread of its own. Among the network threads' turns it waited so long behind their reads and
    // writes, beside a few thousand busy connections, that the kernel's queue overflowed, and a connection that finds
    // it full is made only when its client tries again a second later.
    boost::asio::io_context m_Accepting{1};
    boost::asio::ip::tcp::acceptor m_Acceptor{m_Accepting};
    boost::asio::steady_timer m_Pause{m_Accepting};
    Lanes m_Responders;
    std::vector<std::thread> m_Threads;
};

}  // namespace server
