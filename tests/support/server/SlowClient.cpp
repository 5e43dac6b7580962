/*
 * Drives a raw TCP socket to a server on the loopback address, so that a test decides how fast the
 * request goes out and the answer is taken in. Sending advances a count through the request, and a
 * failed send or early input marks the connection as cut for good. Reading keeps its own count of
 * all that came, but stores only the start of it.
 */
#include "tests/support/server/SlowClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <vector>

namespace {

constexpr size_t kAnswerKept = 64 << 10;

}  // namespace

int Connect(int port, int receiveBuffer, const std::string& from) {
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connection >= 0 && receiveBuffer > 0) {
        // Set before connecting, because TCP settles its window scaling during the handshake.
        setsockopt(connection, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    }
    if (connection >= 0 && !from.empty()) {
        // The port stays 0, which lets the system pick a free one at that address.
        sockaddr_in source{};
        source.sin_family = AF_INET;
        if (inet_pton(AF_INET, from.c_str(), &source.sin_addr) != 1 ||
            bind(connection, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0) {
            close(connection);
            return -1;
        }
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connection >= 0 && connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        return connection;
    }
    if (connection >= 0) close(connection);
    return -1;
}

SlowClient::SlowClient(int port, std::string request, size_t atOnce, int receiveBuffer)
    : m_strRequest(std::move(request)) {
    m_nSocket = Connect(port, receiveBuffer);
    if (m_nSocket < 0) throw std::runtime_error("cannot connect to the server");
    while (m_nSent < atOnce && !m_bCut) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error; otherwise SIGPIPE would
        // end the whole test process.
        const ssize_t sent = send(m_nSocket, &m_strRequest[m_nSent], atOnce - m_nSent, MSG_NOSIGNAL);
        if (sent > 0) m_nSent += static_cast<size_t>(sent);
        m_bCut = sent <= 0;
    }
}

SlowClient::~SlowClient() {
    close(m_nSocket);
}

bool SlowClient::Trickle() {
    if (IsCut()) return false;
    if (IsSent()) return true;
    if (send(m_nSocket, &m_strRequest[m_nSent], 1, MSG_NOSIGNAL) == 1) {
        ++m_nSent;
        return true;
    }
    m_bCut = true;
    return false;
}

// The server never answers before the request is whole, so anything to read before that is its end of the connection.
bool SlowClient::IsCut() {
    if (m_bCut) return true;
    pollfd source{.fd = m_nSocket, .events = POLLIN, .revents = 0};
    if (poll(&source, 1, 0) == 1) {
        char byte = 0;
        // Peeking leaves the byte in place for Read. Once the request is whole, a waiting byte is
        // the answer, and only an end or an error counts as cut.
        m_bCut = recv(m_nSocket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) <= 0 || !IsSent();
    }
    return m_bCut;
}

bool SlowClient::Read(size_t most) {
    std::vector<char> bytes(most);
    const ssize_t received = recv(m_nSocket, bytes.data(), bytes.size(), MSG_DONTWAIT);
    if (received > 0) {
        m_nReceived += static_cast<size_t>(received);
        // With 60 KiB stored and 10 KiB arriving, only 4 KiB are added, though all 10 were counted
        // above.
        const size_t kept =
            std::min(static_cast<size_t>(received), kAnswerKept - std::min(kAnswerKept, m_strAnswer.size()));
        m_strAnswer.append(bytes.data(), kept);
        return true;
    }
    m_bReset |= received < 0 && errno == ECONNRESET;
    // Having nothing to read yet means the connection is still open; 0 bytes or another error
    // means it is over.
    return received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
}

bool SlowClient::ReadToEnd(std::chrono::milliseconds patience) {
    const auto end = std::chrono::steady_clock::now() + patience;
    for (;;) {
        // Reads before looking at the clock, so even a patience of 0 takes in what has already
        // come.
        if (!Read(1 << 16)) return true;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd source{.fd = m_nSocket, .events = POLLIN, .revents = 0};
        // The result does not matter: the next Read finds out whether data, the end or nothing
        // came.
        poll(&source, 1, static_cast<int>(left.count()));
    }
}
