#include "tests/support/server/SlowClient.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>
#include <stdexcept>
#include <vector>

SlowClient::SlowClient(int port, std::string request, size_t atOnce) : m_strRequest(std::move(request)) {
    m_nSocket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (m_nSocket < 0 || connect(m_nSocket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        if (m_nSocket >= 0) close(m_nSocket);
        throw std::runtime_error("cannot connect to the server");
    }
    while (m_nSent < atOnce && Trickle()) {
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
        m_bCut = recv(m_nSocket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) <= 0 || !IsSent();
    }
    return m_bCut;
}

bool SlowClient::Read(size_t most) {
    std::vector<char> bytes(most);
    const ssize_t received = recv(m_nSocket, bytes.data(), bytes.size(), MSG_DONTWAIT);
    if (received > 0) m_nReceived += static_cast<size_t>(received);
    return received > 0 || (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
}
