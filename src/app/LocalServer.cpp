/*
 * Starts the game server as a child process, learns its address from the first line it prints, and
 * ends it by closing the shared socket. The constructor runs Spawn and then ReadFirstLine. Stop
 * needs the process and the socket that Spawn stored.
 */
#include "app/LocalServer.h"

#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <stdexcept>
#include <system_error>

#include "engine/system/Files.h"

namespace {

constexpr std::string_view kGreeting = "listening on ";
constexpr int kStartTimeoutMs = 30'000;

}  // namespace

LocalServer::LocalServer(const std::string& databasePath, const std::string& programPath) {
    Spawn(databasePath, programPath);
    const std::string line = ReadFirstLine();
    if (!line.starts_with(kGreeting)) {
        // A server that is silent but alive could keep Stop waiting, so it is killed first. Stop
        // is called by hand because no destructor runs when the constructor throws.
        kill(m_nProcess, SIGKILL);
        Stop();
        throw std::runtime_error("The game server did not start: " + (line.empty() ? "it gave no reason" : line));
    }
    m_strUrl = line.substr(kGreeting.size());
}

LocalServer::~LocalServer() {
    Stop();
}

std::string LocalServer::ProgramBesideThisOne() {
    return Files::ProgramFolder() + "/rollcall-server";
}

void LocalServer::Spawn(const std::string& databasePath, const std::string& programPath) {
    // Close-on-exec, or a browser that the game opens would inherit our end and keep the server alive.
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::system_error(errno, std::generic_category(), "Cannot start the game server");

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made by dup2 are not close-on-exec, so they survive into the server while the
    // original ends do not.
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const char* arguments[] = {programPath.c_str(), "--db", databasePath.c_str(), "--port", "0", "--child", nullptr};
    const int error =
        posix_spawn(&m_nProcess, programPath.c_str(), &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);

    // With our copy of the server's end still open, a read would never report that the server has
    // died.
    close(ends[1]);
    if (error != 0) {
        close(ends[0]);
        throw std::system_error(error, std::generic_category(), "Cannot start " + programPath);
    }
    m_nLifeline = ends[0];
}

// Reads up to a newline, the end of the stream or a timeout, which applies to each byte and not to
// the whole line. Whatever arrived is returned, possibly nothing.
std::string LocalServer::ReadFirstLine() const {
    std::string line;
    pollfd lifeline{.fd = m_nLifeline, .events = POLLIN, .revents = 0};
    char letter = 0;
    while (poll(&lifeline, 1, kStartTimeoutMs) > 0 && read(m_nLifeline, &letter, 1) == 1 && letter != '\n')
        line += letter;
    return line;
}

void LocalServer::Stop() {
    close(m_nLifeline);
    // Collects the child so that it does not stay a zombie; a signal that interrupts the wait only
    // repeats it.
    while (waitpid(m_nProcess, nullptr, 0) < 0 && errno == EINTR) {
    }
}
