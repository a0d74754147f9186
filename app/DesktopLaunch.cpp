// The desktop front end behind main(): the window, and the driver's screenshots.
#include <iostream>

#include "app/FrontEnds.h"
#include "desktop/Desktop.h"
#include "desktop/Frame.h"
#include "shell/Sounds.h"

namespace app {

// Copies the options into the desktop's own configuration, adds the embedded sound names, and
// leaves the loop options at their defaults.
int runDesktop(const session::Game& game, const DesktopOptions& options) {
  desktop::DesktopConfig config;
  config.dataDir = options.dataDir;
  config.cpuFamily = options.cpuFamily;
  config.showZones = options.showZones;
  config.soundNames = shell::embeddedSoundNames();
  return desktop::runDesktop(game, config, desktop::LoopOptions{}, std::cerr);
}

decltype(driver::Options::screenshot) screenshotRenderer(bool showZones) {
  // Captures the flag by value because the returned function outlives this call; the driver's
  // signature has no place for it.
  return [showZones](const engine::Runtime& runtime, const std::filesystem::path& path,
                     std::string& error) {
    return desktop::renderToPng(runtime, path, error, showZones);
  };
}

}  // namespace app
