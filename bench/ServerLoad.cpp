#include "bench/ServerLoad.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <fstream>
#include <limits>
#include <stdexcept>

#include "protocol/requests/StoryRequests.h"

namespace {

using namespace std::chrono_literals;

constexpr int kGuestLogin = 4;

}  // namespace

Timings::~Timings() {
    if (m_Milliseconds.empty()) return;
    std::ranges::sort(m_Milliseconds);
    m_State.counters["median_ms"] = m_Milliseconds[m_Milliseconds.size() / 2];
    m_State.counters["p99_ms"] = m_Milliseconds[m_Milliseconds.size() * 99 / 100];
    m_State.counters["max_ms"] = m_Milliseconds.back();
    m_State.counters["checks"] = static_cast<double>(m_Milliseconds.size());
    m_State.counters["busy_503"] = m_nBusy;
    m_State.counters["unanswered"] = m_nUnanswered;
}

void Timings::Time(TestClient& client, std::string_view type, const std::string& form) {
    const auto start = std::chrono::steady_clock::now();
    const TestClient::Answer answer = client.Post(type, form);
    m_Milliseconds.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    if (answer.m_nStatus == kServiceUnavailable) {
        ++m_nBusy;
    } else if (answer.m_nStatus == 0) {
        ++m_nUnanswered;
    } else if (answer.m_strBody.find(R"("RESULT":"SUCCESS")") == std::string::npos) {
        m_State.SkipWithError("a request was refused");
    }
}

void Timings::TimeCheck(TestClient& client) {
    Time(client, "checkserverdata", client.Encode<CCheckServerDataInfo>());
}

Crowd::Crowd(int people, const Work& work) {
    for (int person = 0; person < people; ++person) m_People.emplace_back([this, work] { work(m_bOver); });
}

Crowd::~Crowd() {
    m_bOver = true;
    for (std::thread& person : m_People) person.join();
}

bool Rest(const std::atomic<bool>& over, std::chrono::milliseconds pause) {
    for (const auto end = std::chrono::steady_clock::now() + pause; !over;) {
        const auto left = end - std::chrono::steady_clock::now();
        if (left <= 0s) return true;
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(left, 50ms));
    }
    return false;
}

Connections::Connections(int port, int count, std::string request, std::chrono::milliseconds interval)
    : m_nPort(port), m_strRequest(std::move(request)), m_Interval(interval) {
    for (int connection = 0; connection < count; ++connection) m_Connections.push_back(Open());
}

void Connections::Keep(const std::atomic<bool>& over) {
    while (!over) {
        for (std::unique_ptr<SlowClient>& connection : m_Connections) {
            if (connection && m_Interval > 0ms) connection->Trickle();
            if (connection && !connection->IsCut()) continue;
            m_nEnded += connection != nullptr;
            connection = Open();
        }
        std::this_thread::sleep_for(m_Interval > 0ms ? m_Interval : 100ms);
    }
}

// A server that takes no more connections for now is tried again in the next round.
std::unique_ptr<SlowClient> Connections::Open() const {
    try {
        return std::make_unique<SlowClient>(m_nPort, m_strRequest);
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

Askers::Askers(int port, int count, Manner manner) : m_nPort(port), m_Manner(std::move(manner)) {
    for (int asker = 0; asker < count; ++asker) m_Sockets.push_back(Open());
}

Askers::~Askers() {
    for (const int socket : m_Sockets) close(socket);
}

void Askers::Keep(const std::atomic<bool>& over) {
    std::vector<char> sip(m_Manner.m_nSip);
    while (Rest(over, m_Manner.m_Round)) {
        for (int& socket : m_Sockets) {
            if (!sip.empty()) recv(socket, sip.data(), sip.size(), MSG_DONTWAIT);
            pollfd source{.fd = socket, .events = POLLRDHUP, .revents = 0};
            if (socket >= 0 && (poll(&source, 1, 0) == 0 || !(source.revents & (POLLRDHUP | POLLHUP | POLLERR)))) {
                continue;
            }
            m_nEnded += socket >= 0;
            close(socket);
            socket = Open();
        }
    }
}

int Askers::Open() const {
    const int socket = Connect(m_nPort, m_Manner.m_nReceiveBuffer, m_Manner.m_strFrom);
    const std::string& request = m_Manner.m_strRequest;
    for (size_t sent = 0; socket >= 0 && sent < request.size();) {
        const ssize_t more = send(socket, &request[sent], request.size() - sent, MSG_NOSIGNAL);
        if (more <= 0) break;
        sent += static_cast<size_t>(more);
    }
    return socket;
}

Pipelines::Pipelines(int port, std::vector<TestClient> members, int connections, int depth, Form form)
    : m_nPort(port), m_Members(std::move(members)), m_nDepth(depth), m_Form(std::move(form)) {
    for (size_t member = 0; member < m_Members.size(); ++member) {
        for (int connection = 0; connection < connections; ++connection) m_Lines.push_back({.m_nMember = member});
    }
    for (Line& line : m_Lines) Open(line);
}

Pipelines::~Pipelines() {
    for (const Line& line : m_Lines) close(line.m_nSocket);
}

void Pipelines::Keep(const std::atomic<bool>& over) {
    std::vector<pollfd> sources(m_Lines.size());
    while (!over) {
        for (size_t at = 0; at < m_Lines.size(); ++at) {
            sources[at] = {.fd = m_Lines[at].m_nSocket, .events = POLLIN | POLLRDHUP, .revents = 0};
        }
        poll(sources.data(), sources.size(), 10);
        for (size_t at = 0; at < m_Lines.size(); ++at) {
            Line& line = m_Lines[at];
            if (line.m_nSocket >= 0 && sources[at].revents == 0) continue;
            if (line.m_nSocket >= 0 && Hear(line) && Fill(line)) continue;
            m_nEnded += line.m_nSocket >= 0;
            close(line.m_nSocket);
            Open(line);
        }
    }
}

void Pipelines::Open(Line& line) {
    line.m_nSocket = Connect(m_nPort);
    line.m_strHeard.clear();
    line.m_nOnTheirWay = 0;
    if (line.m_nSocket >= 0 && !Fill(line)) {
        close(line.m_nSocket);
        line.m_nSocket = -1;
    }
}

bool Pipelines::Fill(Line& line) {
    for (; line.m_nOnTheirWay < m_nDepth; ++line.m_nOnTheirWay) {
        const std::string request =
            Request(m_nPort, "POST /protocol/?type=checkserverdata", m_Form(m_Members[line.m_nMember]));
        for (size_t sent = 0; sent < request.size();) {
            const ssize_t more = send(line.m_nSocket, &request[sent], request.size() - sent, MSG_NOSIGNAL);
            if (more <= 0) return false;
            sent += static_cast<size_t>(more);
        }
    }
    return true;
}

bool Pipelines::Hear(Line& line) {
    std::array<char, 16 << 10> bytes;
    const ssize_t read = recv(line.m_nSocket, bytes.data(), bytes.size(), MSG_DONTWAIT);
    if (read == 0 || (read < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) return false;
    if (read > 0) line.m_strHeard.append(bytes.data(), static_cast<size_t>(read));
    constexpr std::string_view kLength = "Content-Length: ";
    for (;;) {
        std::string& heard = line.m_strHeard;
        const size_t head = heard.find("\r\n\r\n");
        if (head == std::string::npos) return true;
        const size_t length = heard.find(kLength);
        const size_t body = length < head ? std::stoul(heard.substr(length + kLength.size())) : 0;
        if (heard.size() < head + 4 + body) return true;
        ++m_nAnswered;
        m_nBusy += heard.starts_with("HTTP/1.1 503");
        heard.erase(0, head + 4 + body);
        --line.m_nOnTheirWay;
    }
}

int PortOf(const std::string& url) {
    return std::stoi(url.substr(url.rfind(':') + 1));
}

std::string Request(int port, std::string_view line, std::string_view form) {
    std::string request = fmt::format("{} HTTP/1.1\r\nHost: 127.0.0.1:{}\r\n", line, port);
    if (line.starts_with("POST")) {
        request +=
            fmt::format("Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n", form.size());
    }
    return request + "\r\n" + std::string(form);
}

TestClient::Fields SignInFields(const std::string& account, const std::string& password) {
    return {{"m_strMemberID", account}, {"m_strPassword", password}, {"m_nLoginType", kGuestLogin}};
}

void Download(const std::string& url, const std::string& address, std::atomic<int>& downloads,
              const std::atomic<bool>& over) {
    const TestClient downloader(url);
    while (!over) {
        if (downloader.Get(address).m_nStatus == 200) ++downloads;
    }
}

void GuessWrong(const std::string& url, const std::string& account, std::atomic<int>& guesses,
                const std::atomic<bool>& over) {
    TestClient guesser(url);
    while (!over) {
        guesser.Post("login", guesser.Encode<CLoginInfo>(SignInFields(account, "not it")));
        ++guesses;
    }
}

int64_t Mebibytes(pid_t process, std::string_view field) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stoll(line.substr(field.size())) / 1024;
    }
    return -1;
}

void Flood(int port, int count, std::string_view start, std::string_view filler, size_t most,
           std::chrono::steady_clock::time_point end) {
    constexpr size_t kAtATime = 16 << 10;
    std::vector<int> sockets;
    for (int flood = 0; flood < count; ++flood) {
        sockets.push_back(Connect(port));
        send(sockets.back(), start.data(), start.size(), MSG_NOSIGNAL);
    }
    std::vector<size_t> sent(sockets.size(), 0);
    while (std::chrono::steady_clock::now() < end) {
        for (size_t flood = 0; flood < sockets.size(); ++flood) {
            const size_t at = sent[flood] % filler.size();
            const size_t size = std::min({filler.size() - at, kAtATime, most - sent[flood]});
            if (size == 0) continue;
            const ssize_t more = send(sockets[flood], filler.data() + at, size, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (more > 0) sent[flood] += static_cast<size_t>(more);
        }
        std::this_thread::sleep_for(1ms);
    }
    for (const int socket : sockets) close(socket);
}

void FloodHeads(int port, int count, std::chrono::steady_clock::time_point end) {
    std::string lines;
    while (lines.size() < (64 << 10)) lines += "a:b\r\n";
    Flood(port, count, "GET / HTTP/1.1\r\n", lines, std::numeric_limits<size_t>::max(), end);
}

void SendLongBodies(int port, int count, std::chrono::steady_clock::time_point end) {
    constexpr size_t kLong = 1 << 20;
    const std::string head =
        fmt::format("POST /protocol/?type=errorreporting HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nContent-Length: {}\r\n\r\n",
                    port, kLong);
    Flood(port, count, head, std::string(64 << 10, '7'), kLong - 1, end);
}
