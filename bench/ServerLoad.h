#pragma once

#include <benchmark/benchmark.h>
#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tests/support/server/SlowClient.h"
#include "tests/support/server/TestClient.h"

// What the server benchmarks load a server with, from this process and over its own port.

inline constexpr const char* kBundle = "assetbundle/Android/textasset?v=127";
inline constexpr int kManyConnections = 1000;
inline constexpr int kDownloaders = 64;
inline constexpr int kServiceUnavailable = 503;

/// The lasting of requests, in milliseconds, and their median, 99th percentile and longest at the end, with how many
/// there were (`checks`), how many were answered 503 (`busy_503`) and how many not at all (`unanswered`), each of
/// which is timed too.
class Timings {
public:
    explicit Timings(benchmark::State& state) : m_State(state) {}
    ~Timings();
    Timings(const Timings&) = delete;

    void Time(TestClient& client, std::string_view type, const std::string& form);
    void TimeCheck(TestClient& client);

private:
    benchmark::State& m_State;
    std::vector<double> m_Milliseconds;
    int m_nBusy = 0;
    int m_nUnanswered = 0;
};

/// Runs `work` over and over on threads of its own until it is destroyed.
class Crowd {
public:
    using Work = std::function<void(const std::atomic<bool>& over)>;

    Crowd(int people, const Work& work);
    /// Stops it and waits for its people.
    ~Crowd();
    Crowd(const Crowd&) = delete;

    /// Tells its people to stop, without waiting for them.
    void Stop() { m_bOver = true; }

private:
    std::atomic<bool> m_bOver = false;
    std::vector<std::thread> m_People;
};

/// Sleeps for `pause`, or less once `over`; false then.
bool Rest(const std::atomic<bool>& over, std::chrono::milliseconds pause);

/// Connections that send their request a byte each `interval`, or nothing at all when it is zero, kept by one thread.
/// Each is opened again as soon as the server cuts it off.
class Connections {
public:
    /// Opens them all.
    Connections(int port, int count, std::string request, std::chrono::milliseconds interval);

    /// Goes round them until `over`.
    void Keep(const std::atomic<bool>& over);
    /// How many the server cut off.
    int Ended() const { return m_nEnded; }

private:
    std::unique_ptr<SlowClient> Open() const;

    int m_nPort;
    std::string m_strRequest;
    std::chrono::milliseconds m_Interval;
    std::vector<std::unique_ptr<SlowClient>> m_Connections;
    int m_nEnded = 0;
};

/// Connections that each send their request whole and then take its answer at their own pace, kept by one thread. Each
/// is opened again as soon as the server is done with it, by closing it or cutting it off, whatever of the answer is
/// still unread: a SlowClient would only learn of a reset once it had read all that came before it.
class Askers {
public:
    struct Manner {
        std::string m_strRequest;
        /// The most of the answer that each reads a round; nothing when 0.
        size_t m_nSip = 0;
        /// Each one's own buffer for the answer, when not 0, so that what it leaves unread stays with the server.
        int m_nReceiveBuffer = 0;
        std::chrono::milliseconds m_Round{10};
        /// The loopback address that each connects from, or the system's choice when empty.
        std::string m_strFrom;
    };

    /// Opens them all.
    Askers(int port, int count, Manner manner);
    ~Askers();
    Askers(const Askers&) = delete;

    /// Goes round them until `over`.
    void Keep(const std::atomic<bool>& over);
    /// How many the server was done with.
    int Ended() const { return m_nEnded; }

private:
    /// A connection's socket, or -1 when it could not be had; then it is tried again in the next round.
    int Open() const;

    int m_nPort;
    Manner m_Manner;
    std::vector<int> m_Sockets;
    int m_nEnded = 0;
};

/// Members' connections that each keep `depth` requests on their way at once, sending the next as soon as an answer
/// has come, all kept by one thread. With a depth of more than one, each is a pipeline, which the game never sends: it
/// waits for an answer before its next request. Each connection is opened again as soon as the server closes it.
class Pipelines {
public:
    /// `members` have signed in; each has `connections` of its own, and each of those asks `form` of its member over
    /// and over.
    using Form = std::function<std::string(TestClient& member)>;
    Pipelines(int port, std::vector<TestClient> members, int connections, int depth, Form form);
    ~Pipelines();
    Pipelines(const Pipelines&) = delete;

    /// Goes round them until `over`.
    void Keep(const std::atomic<bool>& over);
    int Answered() const { return m_nAnswered; }
    /// How many answers were 503.
    int Busy() const { return m_nBusy; }
    /// How many connections the server closed.
    int Ended() const { return m_nEnded; }

private:
    struct Line {
        size_t m_nMember = 0;
        int m_nSocket = -1;
        std::string m_strHeard;
        int m_nOnTheirWay = 0;
    };

    void Open(Line& line);
    /// Sends requests until `m_nDepth` are on their way; false if the connection has gone.
    bool Fill(Line& line);
    /// Takes in whatever answers have come whole; false once the server has closed the connection.
    bool Hear(Line& line);

    int m_nPort;
    std::vector<TestClient> m_Members;
    int m_nDepth;
    Form m_Form;
    std::vector<Line> m_Lines;
    int m_nAnswered = 0;
    int m_nBusy = 0;
    int m_nEnded = 0;
};

/// The port of a server's address, such as "http://127.0.0.1:8080/".
int PortOf(const std::string& url);

/// An HTTP request to the server at `port`: its first line's method and target, such as "GET /a", and for a POST its
/// body, a form.
std::string Request(int port, std::string_view line, std::string_view form = "");

/// A guest's sign-in: login type 4.
TestClient::Fields SignInFields(const std::string& account, const std::string& password);

/// Fetches `address` over and over until `over`, counting those that came whole.
void Download(const std::string& url, const std::string& address, std::atomic<int>& downloads,
              const std::atomic<bool>& over);
/// Signs in to `account` with a wrong password as fast as the server answers, until `over`.
void GuessWrong(const std::string& url, const std::string& account, std::atomic<int>& guesses,
                const std::atomic<bool>& over);

/// A figure of a process's memory from its status, such as "VmHWM:" (its peak) or "VmRSS:" (what it holds now).
int64_t Mebibytes(pid_t process, std::string_view field);

/// From `count` connections, sends `start` and then `filler` over and over, a little to each in turn and no more than
/// the server takes, until `most` bytes have followed `start` or until `end`.
void Flood(int port, int count, std::string_view start, std::string_view filler, size_t most,
           std::chrono::steady_clock::time_point end);
/// Lines of a head that never ends, as fast as the server takes them.
void FloodHeads(int port, int count, std::chrono::steady_clock::time_point end);
/// Crash reports of 1 MiB, the longest body the server keeps, all but their last byte, 16 KiB at a time.
void SendLongBodies(int port, int count, std::chrono::steady_clock::time_point end);
