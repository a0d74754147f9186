#pragma once
// What main() needs of the desktop front end: the window, and the driver's screenshots. A build
// without the desktop has stand-ins that say so.
#include <filesystem>
#include <string>

#include "driver/ScriptDriver.h"
#include "session/GameSession.h"

namespace app {

struct DesktopOptions {
  std::filesystem::path dataDir;
  std::string cpuFamily;
  bool showZones = false;
};

// Opens the window and plays until the player exits. Returns the process exit code.
int runDesktop(const session::Game& game, const DesktopOptions& options);

// The driver's `screenshot` command, outlining every zone when `showZones`; empty when the build
// has no renderer.
decltype(driver::Options::screenshot) screenshotRenderer(bool showZones);

}  // namespace app
