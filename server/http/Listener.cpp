#include "server/http/Listener.h"

#include <fmt/format.h>
#include <malloc.h>
#include <sys/resource.h>
#include <algorithm>
#include <boost/asio/strand.hpp>
#include <exception>
#include <memory>
#include <stdexcept>

#include "engine/core/Log.h"
#include "server/http/Connection.h"
#include "server/http/Status.h"

namespace server {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

constexpr const char* kLoopback = "127.0.0.1";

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
    const auto others = static_cast<rlim_t>(limits::kOtherDescriptors);
    const rlim_t room = limit.rlim_cur > others ? limit.rlim_cur - others : 1;
    return static_cast<int>(std::min<rlim_t>(room, static_cast<rlim_t>(connections)));
}

}  // namespace

HttpServer::Listener::Listener(Responder responder, Router router, HttpOptions options)
    : m_Responder(std::move(responder)),
      m_Router(std::move(router)),
      m_Options(options),
      m_nMostOpen(MakeRoomFor(options.m_nMostConnections)),
      m_Responders(options.m_nResponders > 0
                       ? options.m_nResponders
                       : static_cast<int>(std::clamp(std::thread::hardware_concurrency(), limits::kFewestResponders,
                                                     limits::kMostResponders)),
                   options.m_nWaitingInLane, options.m_nWaitingForAMember) {
    // Off the network threads, as it may take a few milliseconds over a large heap.
    m_Bodies.m_HandBack = [this] {
        if (!m_bClosing) m_Responders.Push(Lane::Pages, 0, [] { malloc_trim(0); });
    };
}

void HttpServer::Listener::Listen(int port) {
    boost::beast::error_code error;
    const tcp::endpoint address(asio::ip::make_address_v4(kLoopback), static_cast<uint16_t>(port));
    m_Acceptor.open(address.protocol(), error);
    // Lets a restarted server have its port back at once. Unlike a shared port, it never lets two servers listen on
    // one.
    if (!error) m_Acceptor.set_option(asio::socket_base::reuse_address(true), error);
    if (!error) m_Acceptor.bind(address, error);
    if (!error) m_Acceptor.listen(asio::socket_base::max_listen_connections, error);
    // Past the first of a turn, the connections that wait are taken without waiting for any that have yet to come.
    if (!error) m_Acceptor.non_blocking(true, error);
    if (error) throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", kLoopback, port, error.message()));
    m_nPort = m_Acceptor.local_endpoint().port();
    Accept();
    for (int thread = 0; thread < limits::kNetworkThreads; ++thread) {
        m_Threads.emplace_back([this] { m_Context.run(); });
    }
    // Each kept connection is on a strand of its own, so any of these may take it.
    for (int thread = 0; thread < limits::kKeptThreads; ++thread) m_Threads.emplace_back([this] { m_Kept.run(); });
    m_Threads.emplace_back([this] { m_Accepting.run(); });
}

void HttpServer::Listener::Stop() {
    m_bClosing = true;
    m_Accepting.stop();
    m_Kept.stop();
    m_Context.stop();
    for (std::thread& thread : m_Threads) thread.join();
    // Answers at work are finished, those not yet begun never are.
    m_Responders.Stop();
}

std::string HttpServer::Listener::Url() const {
    return fmt::format("http://{}:{}/", kLoopback, m_nPort);
}

void HttpServer::Listener::Accept() {
    m_Acceptor.async_accept(asio::make_strand(m_Context), [this](boost::beast::error_code error, tcp::socket socket) {
        if (error) {
            // Out of descriptors, most likely: those that wait are taken up once some connection has ended.
            Log::Error("The server could not accept a connection: {}", error.message());
            m_Pause.expires_after(limits::kMostBetweenLooks);
            m_Pause.async_wait([this](boost::beast::error_code) { Accept(); });
            return;
        }
        // All that wait are taken at once and looked at together, as a crowd's newcomers come in thousands.
        std::vector<tcp::socket> newcomers;
        newcomers.push_back(std::move(socket));
        while (newcomers.size() < limits::kAcceptedAtOnce) {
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

}  // namespace server
