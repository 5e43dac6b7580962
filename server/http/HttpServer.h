#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "server/http/Lanes.h"
#include "server/http/WebMessages.h"

namespace server {

struct HttpOptions {
    /// A request must have arrived whole by then, counted from the moment its connection is accepted. A sender that
    /// is slower, or stuck, is cut off. The answer, once it starts, has as long again to be taken in.
    std::chrono::milliseconds m_RequestDeadline = std::chrono::seconds(5);
    /// Connections open at once, however far along each is. Past them, the one that has gone longest without progress
    /// is cut off to make room: one still waiting for its request, or one whose client has taken nothing of its answer,
    /// or too little to count, for m_StalledAnswer. A newcomer that finds none such, as every one is being answered,
    /// is taking its answer in or is kept open for a member, is answered 503 at once.
    int m_nMostConnections = 4096;
    /// How long a connection is kept open after a member's answer for that member's next request. Two connections are
    /// kept for each member at most, and an eighth of the places in all; the others close with their answer.
    std::chrono::milliseconds m_KeptOpen = std::chrono::seconds(30);
    /// How long an answer may stand still while the places are all taken. A client on this machine takes an answer
    /// within milliseconds.
    std::chrono::milliseconds m_StalledAnswer = std::chrono::milliseconds(200);
    /// What the bodies of all requests on their way may hold between them beyond the first 16 KiB of each, which is
    /// more than any of the game's forms, so that a thousand connections that each send a long body, however slowly,
    /// take no more than that besides. It counts what is allocated for them, not what has come. A request whose body
    /// finds it spent is answered 503, and its sender tries again.
    size_t m_nSharedBodyBytes = 96 << 20;
    /// The threads that call the responder; 0 is one for each core, from 4 to 16.
    int m_nResponders = 0;
    /// What the open lane, and the pages lane, may each hold waiting for a responder, and how many members may each
    /// have requests waiting in the members' lane. Past it, a newcomer to that lane is answered 503 at once, and its
    /// sender tries again; once half as many wait in the members' lane, so is a member's request while another of
    /// that member's waits.
    size_t m_nWaitingInLane = 256;
    /// What one member may have waiting for a responder, and what the sign-ins to one account may have waiting in the
    /// open lane; past it, that one's newcomer alone is answered 503. The game sends one request at a time.
    size_t m_nWaitingForAMember = 16;
};

/// Where a request goes, as worked out on its network thread as soon as it has come whole: its answer at once, when
/// it needs no responder, or the lane in which it waits for one.
struct Route {
    std::optional<WebResponse> m_Answer;
    Lane m_Lane = Lane::Open;
    /// In Lane::Member, whose session the request proved; in Lane::Open, the account that the request names, if it
    /// names one, as a number of its own (0 for none).
    int64_t m_nMember = 0;
};

/// Listens on the loopback address for as long as it lives. A few threads of its own read and write every connection,
/// and a few others call the responder, so that an open connection costs a little memory and no thread, and a slow
/// answer holds up no connection but its own. Each connection carries one request, but for a member's, which stays open
/// for their next.
class HttpServer {
public:
    using Responder = std::function<WebResponse(const WebRequest&)>;
    /// Called on a network thread, so it must be quick and never wait: what it answers is sent without a responder.
    using Router = std::function<Route(const WebRequest&)>;

    /// Port 0 picks a free one. Throws when the port cannot be had. Without a router every request waits in the open
    /// lane.
    HttpServer(int port, Responder responder, HttpOptions options = {}, Router router = nullptr);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    int Port() const;
    std::string Url() const;
    /// How many requests have come whole and wait for a responder.
    size_t Waiting() const;

    /// Its workings, which only HttpServer.cpp knows.
    struct Listener;

private:
    std::unique_ptr<Listener> m_hListener;
};

}  // namespace server
