#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "server/frame/KeyQueue.h"
#include "server/frame/World.h"
#include "server/http/WebMessages.h"
#include "server/site/TableDownload.h"

namespace server {

/// The game's rules and stored state, behind one door that any thread may knock on. Requests take turns, and derive
/// password keys between them, a few at a time; the table download needs no turn.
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

    /// Work from inside the process, in a transaction of its own.
    void Run(const std::function<void(World&)>& work);
    void Configure(const std::function<void(Configuration&)>& change);

private:
    WebResponse ServeGameRequest(const WebRequest& request);
    WebResponse ServePage(const WebRequest& request);
    void Transact(World::Occasion occasion, PasswordKeys& keys, const std::function<void(World&)>& work);

    std::mutex m_Turn;
    KeyQueue m_KeyRoom;
    Options m_Options;
    std::unique_ptr<Database> m_hDatabase;
    Content m_Content;
    TableDownload m_TableDownload{m_Content};
    Random m_Random;
    Throttle m_Throttle;
};

}  // namespace server
