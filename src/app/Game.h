#pragma once

#include <string>

/// Joins the engine's hooks to the game; the program, the journey driver and the tests all start through it.
namespace Game {

/// The scenes that `--scene` can name.
inline constexpr const char* kMainScene = "main";
inline constexpr const char* kIdleScene = "idle";
inline constexpr const char* kHarnessScene = "harness";

/// Gives layouts the string table and buttons their click.
void InstallHooks();

/// Installs the hooks and loads one of the scenes above into the current `Scene`.
void Start(const std::string& scene = kMainScene);

}  // namespace Game
