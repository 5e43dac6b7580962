#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

/// A real HTTP server on a free loopback port, which keeps what it receives and gives whatever answer is set.
class StubHttpServer {
public:
    struct Received {
        /// Path and query, exactly as sent.
        std::string m_strTarget;
        std::map<std::string, std::string> m_Headers;
        std::string m_strBody;
    };

    StubHttpServer();
    ~StubHttpServer();

    /// Ends in "/".
    std::string Url() const;
    /// The answer to every request from now on; it is sent with gzip to a client that accepts it.
    void Answer(std::string body, int status = 200);
    /// From now on it takes every request and never answers, as a server that hangs does.
    void Hush();
    std::vector<Received> Requests() const;

private:
    std::unique_ptr<httplib::Server> m_hServer;
    std::thread m_Thread;
    int m_nPort = 0;

    mutable std::mutex m_Lock;
    std::condition_variable m_hWoken;
    bool m_bHushed = false;
    bool m_bStopping = false;
    std::string m_strBody;
    int m_nStatus = 200;
    std::vector<Received> m_Requests;
};

/// Runs frames, in which no time passes, until every request of the HttpClient has called back.
void FinishHttpRequests();
