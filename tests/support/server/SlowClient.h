#pragma once

#include <chrono>
#include <string>

/// A connection to the server at `port` on this machine, with a receive buffer of that size unless it is 0, which
/// keeps what the client leaves unread with the server, and from the loopback address `from`, such as "127.0.0.2",
/// unless it is empty; -1 when none could be had.
int Connect(int port, int receiveBuffer = 0, const std::string& from = "");

/// A connection to a server on this machine that sends its request a byte at a time, or not at all, as a slow, stuck
/// or hostile client would.
class SlowClient {
public:
    /// Connects, and sends the first `atOnce` bytes of the request straight away, as fast as the server takes them.
    /// A `receiveBuffer` of other than 0 keeps the connection's own buffer for the answer that small, so that what the
    /// client leaves unread stays with the server.
    SlowClient(int port, std::string request, size_t atOnce = 0, int receiveBuffer = 0);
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
    /// Reads until the server closes the connection, for at most `patience`. False if it is still open then.
    bool ReadToEnd(std::chrono::milliseconds patience);
    size_t Received() const { return m_nReceived; }
    /// The first bytes of the answer, up to 64 KiB.
    const std::string& Answer() const { return m_strAnswer; }
    /// Whether the server ended the connection with a reset, dropping whatever of the answer was still on its way.
    bool WasReset() const { return m_bReset; }

private:
    int m_nSocket = -1;
    std::string m_strRequest;
    size_t m_nSent = 0;
    bool m_bCut = false;
    bool m_bReset = false;
    size_t m_nReceived = 0;
    std::string m_strAnswer;
};
