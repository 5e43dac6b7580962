/*
 * Reads the command line, prepares the services the game relies on, and runs the chosen scene
 * until the application ends. main fills Options through Describe and hands them to Play, which
 * picks a server and starts one of its own if none is named. An exception on the way ends up in
 * main, which prints it and returns 1.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <optional>
#include <random>
#include <stdexcept>

#include "app/Game.h"
#include "app/LocalServer.h"
#include "data/Settings.h"
#include "engine/audio/AudioChannel.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "engine/system/Files.h"
#include "engine/system/SecretStore.h"

namespace {

struct Options {
    std::string server;
    std::string dataFolder;
    std::string scene = Game::kMainScene;
    // Stays 0 by 0 without --size and is handed to Application like that.
    std::pair<int, int> size;
    bool verbose = false;
};

// The parser keeps references to the fields, so options must live until parsing is done.
void Describe(CLI::App& commandLine, Options& options) {
    commandLine.add_option("--server", options.server, "Play on this server instead of a local one")->type_name("URL");
    commandLine.add_option("--data-dir", options.dataFolder, "Keep saves and settings here")->type_name("DIR");
    // The delimiter splits 1280x720 into 1280 and 720.
    commandLine.add_option("--size", options.size, "The window's size")->delimiter('x')->type_name("WxH");
    commandLine.add_option("--scene", options.scene, "The game, the offline idle game or the protocol harness")
        ->check(CLI::IsMember({Game::kMainScene, Game::kIdleScene, Game::kHarnessScene}));
    commandLine.add_flag("--verbose", options.verbose, "Print the whole log, not only warnings and errors");
}

void Play(const Options& options) {
    Log::SetPrintedLevel(options.verbose ? Log::Level::Info : Log::Level::Warning);
    // The folder has to be chosen before anything below asks for it: the fault check, the settings
    // and the local server's database.
    if (!options.dataFolder.empty()) Files::UseDataFolder(options.dataFolder);
    // Or every start would be a first one, and every guest a new account that the next start forgets.
    if (const std::string fault = Files::DataFolderFault(); !fault.empty()) throw std::runtime_error(fault);
    SecretStore::UseKeyring();
    Random::Game().Seed(std::random_device()());
    Random::Cosmetic().Seed(std::random_device()());

    // A reference into the settings, so what is assigned here is what the rest of the game reads.
    std::string& serverPath = Settings::Instance().m_strServerPath;
    // The path must end in a slash, as LocalServer::Url does, so one is added only where it is
    // missing.
    if (!options.server.empty()) serverPath = options.server + (options.server.ends_with('/') ? "" : "/");
    // Declared before the scene and the application, so it is destroyed after them and the server
    // outlives both.
    std::optional<LocalServer> localServer;
    if (serverPath.empty() && options.scene != Game::kIdleScene) {
        serverPath = localServer.emplace(Files::DataFolder() + "/server.db").Url();
    }

    Scene scene;
    Application application(
        {.title = "Rollcall", .icon = "AppIcon", .width = options.size.first, .height = options.size.second});
    AudioChannel::OpenDevice();
    Game::Start(options.scene);
    application.Run();
    AudioChannel::CloseDevice();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        CLI::App commandLine("Rollcall, a hero-collecting battle game");
        Options options;
        Describe(commandLine, options);
        // This macro returns from main by itself for --help or a bad argument, before Play has
        // touched anything.
        CLI11_PARSE(commandLine, argc, argv);
        Play(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "Rollcall cannot start: {}\n", error.what());
        return 1;
    }
}
