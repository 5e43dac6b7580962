#pragma once

#include <string>

/// A connection to a server on this machine that sends its request a byte at a time, or not at all, as a slow, stuck
/// or hostile client would.
class SlowClient {
public:
    /// Connects, and sends the first `atOnce` bytes of the request straight away.
    SlowClient(int port, std::string request, size_t atOnce = 0);
    ~SlowClient();
    SlowClient(const SlowClient&) = delete;
    SlowClient& operator=(const SlowClient&) = delete;

    /// Sends the next byte, if there is one and the server has not closed the connection. False when it has.
    bool Trickle();
    /// Whether the server has closed the connection, or reset it.
    bool IsCut();
    bool IsSent() const { return m_nSent == m_strRequest.size(); }
    /// Reads what has come of the answer, at most `most` bytes, without waiting. False once the server has closed the
    /// connection.
    bool Read(size_t most);
    size_t Received() const { return m_nReceived; }

private:
    int m_nSocket = -1;
    std::string m_strRequest;
    size_t m_nSent = 0;
    bool m_bCut = false;
    size_t m_nReceived = 0;
};
