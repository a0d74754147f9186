#pragma once
// What main() needs of the layers: the game, the desktop loop and the screenshot renderer.
#include <filesystem>
#include <string>

#include "driver/ScriptDriver.h"
#include "shell/Game.h"

namespace app {

driver::Game makeGame(const shell::Settings& settings);

struct DesktopOptions {
  std::filesystem::path dataDir;
  std::string cpuFamily;
  bool showZones = false;
};

// Opens the window and plays until the player exits. Returns the process exit code.
int runDesktop(const driver::Game& game, const DesktopOptions& options);

// The driver's `screenshot` command; empty when the build has no renderer.
decltype(driver::Options::screenshot) screenshotRenderer();

}  // namespace app
