/*
 * Reads the command line, then runs one game server behind an HTTP listener until it is told to
 * stop. The main thread only waits, while requests reach the game through the two callbacks given
 * to the listener. SIGINT and SIGTERM end the wait, and so does activity on standard input when
 * the program runs as a child. Leaving Serve then takes the listener and the game down.
 */
#include <poll.h>
#include <sys/signalfd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>
#include <random>

#include "engine/core/WallClock.h"
#include "server/GameServer.h"
#include "server/http/HttpServer.h"

namespace {

struct Arguments {
    std::string m_strDatabasePath;
    int m_nPort = 8470;
    bool m_bChild = false;
};

// Blocked before any thread starts, so that they arrive only through the descriptor.
int CatchStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signalfd(-1, &signals, SFD_CLOEXEC);
}

// The game never writes to its child's input: anything that happens there means that the game has gone.
void WaitForStop(int stopSignals, bool watchInput) {
    pollfd sources[] = {{.fd = stopSignals, .events = POLLIN, .revents = 0},
                        {.fd = STDIN_FILENO, .events = POLLIN, .revents = 0}};
    // Without the child flag only the first source is polled. An interrupted poll fails with EINTR
    // and is started again; another failure ends the wait. A closed pipe is reported although only
    // POLLIN is asked for.
    while (poll(sources, watchInput ? 2 : 1, -1) < 0 && errno == EINTR) {
    }
}

void Serve(const Arguments& arguments) {
    const int stopSignals = CatchStopSignals();
    // The database holds password hashes.
    umask(S_IRWXG | S_IRWXO);
    server::GameServer game({.m_strDatabasePath = arguments.m_strDatabasePath,
                             .m_nSeed = std::random_device()(),
                             .m_Clock = WallClock::NowSeconds});
    // Declared after the game because its callbacks hold a reference to it: locals are destroyed
    // in reverse order, so the listener goes first.
    const server::HttpServer listener(
        arguments.m_nPort, [&game](const server::WebRequest& request) { return game.Serve(request); }, {},
        [&game](const server::WebRequest& request) { return game.Sort(request); });
    std::cout << "listening on " << listener.Url() << std::endl;
    WaitForStop(stopSignals, arguments.m_bChild);
}

}  // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    CLI::App options("The Rollcall game server. It listens on this machine only.");
    options.add_option("--db", arguments.m_strDatabasePath, "The database file; made when it is absent")->required();
    options.add_option("--port", arguments.m_nPort, "The port; 0 picks a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    options.add_flag("--child", arguments.m_bChild, "Report on standard output, and stop when standard input closes");
    // The macro returns from main itself on a bad option or --help, so nothing below runs then.
    CLI11_PARSE(options, argc, argv);

    try {
        Serve(arguments);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        (arguments.m_bChild ? std::cout : std::cerr) << "rollcall-server: " << error.what() << std::endl;
        return EXIT_FAILURE;
    }
}
