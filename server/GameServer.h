#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/frame/KeyQueue.h"
#include "server/frame/Turn.h"
#include "server/frame/World.h"
#include "server/http/Form.h"
#include "server/http/HttpServer.h"
#include "server/http/WebMessages.h"
#include "server/site/TableDownload.h"
#include "server/storage/ProvedSessions.h"

namespace SQLite {
class Database;
}

namespace server {

class Page;

/// The game's rules and stored state, behind one door that any thread may knock on. Requests take turns, and derive
/// password keys between them, a few at a time. What needs no game, such as the table download and the plain pages,
/// takes no turn, and a form that cannot prove itself is refused before it takes one.
class GameServer {
public:
    struct Options {
        std::string m_strDatabasePath;
        uint64_t m_nSeed = 0;
        /// Unix seconds.
        std::function<int64_t()> m_Clock;
        Configuration m_Config = {};
    };

    /// Throws when the database or the content cannot be used.
    explicit GameServer(Options options);
    ~GameServer();

    /// Whatever a request changed is committed by the time its response is returned.
    WebResponse Serve(const WebRequest& request);
    /// Where a request waits for its turn: a form that cannot prove its type, its size or its digest gets its signed
    /// refusal here, without waiting, and one whose session was lately proved waits among its member's requests; one
    /// whose session is not known here waits in the open lane, and is checked against the stored sessions before its
    /// turn. Never waits for the game nor reads the disk; a form that is let through is checked again in its turn.
    Route Sort(const WebRequest& request);

    /// Work from inside the process, in a transaction of its own.
    void Run(const std::function<void(World&)>& work);
    void Configure(const std::function<void(Configuration&)>& change);
    /// How many wait for the game's turn.
    size_t WaitingForTheTurn() { return m_Turn.Waiting(); }

private:
    WebResponse ServeGameRequest(const WebRequest& request);
    WebResponse ServePage(const WebRequest& request);
    /// A page that stays the same while the server runs, as it was first drawn.
    WebResponse DrawnOnce(const Page& page);
    /// The page that a request asks for, and the query that it is drawn from, or none.
    static const Page* FindPage(const WebRequest& request, Form& query);
    /// The refusal that a game request gets without its turn, if it is refused for what it cannot prove; its session
    /// is read from the disk only `withSession`.
    std::optional<std::string> Screen(const World::Occasion& occasion, const WebRequest& request, const Form& form,
                                      bool withSession);
    /// Whether the form's session is one lately proved, and the form names its member's player, if any.
    bool IsProved(const Form& form) const;
    void Transact(World::Occasion occasion, PasswordKeys& keys, Turn::Line line,
                  const std::function<void(World&)>& work);

    Turn m_Turn;
    /// Held, besides the turn, to change the configuration, which forms are checked against out of turn.
    std::shared_mutex m_ConfigLock;
    KeyQueue m_KeyRoom;
    Options m_Options;
    std::unique_ptr<Database> m_hDatabase;
    Content m_Content;
    TableDownload m_TableDownload{m_Content};
    Random m_Random;
    Throttle m_Throttle;
    ProvedSessions m_Proved;
    std::mutex m_DrawnLock;
    std::unordered_map<const Page*, WebResponse> m_Drawn;
    /// Connections that only read, for the sessions that forms are checked against out of turn; one for each form
    /// checked at once, kept for the next. They close before the game's own.
    std::mutex m_ReadersLock;
    std::vector<std::unique_ptr<SQLite::Database>> m_Readers;
};

}  // namespace server
