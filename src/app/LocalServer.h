#pragma once

#include <sys/types.h>
#include <string>

/// The game server as a child process. It is tied to this one by a socket, which the system closes however the game
/// ends, so it is never left behind.
class LocalServer {
public:
    /// Returns once the server listens. Throws, with the server's own complaint, when it does not come up.
    explicit LocalServer(const std::string& databasePath, const std::string& programPath = ProgramBesideThisOne());
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    static std::string ProgramBesideThisOne();

    /// Ends in a slash.
    const std::string& Url() const { return m_strUrl; }
    pid_t ProcessId() const { return m_nProcess; }

private:
    void Spawn(const std::string& databasePath, const std::string& programPath);
    std::string ReadFirstLine() const;
    void Stop();

    pid_t m_nProcess = 0;
    int m_nLifeline = -1;  // our end of the socket pair that is the server's standard input and output
    std::string m_strUrl;
};
