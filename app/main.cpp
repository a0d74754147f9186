// fightgame: the desktop game, or with --script the headless script driver.
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "app/FrontEnds.h"
#include "driver/ScriptDriver.h"
#include "session/FightGame.h"
#include "shell/Game.h"

namespace {

// Needs line.script to be set, since it is dereferenced unchecked; main() calls this only after
// testing it.
int runScriptFile(const session::Game& game, const app::CommandLine& line) {
  driver::Options options;
  options.dataDir = line.dataDir;
  options.seed = line.seed;
  options.cpuFamily = line.cpuFamily;
  options.screenshot = app::screenshotRenderer(line.showZones);
  return driver::runScriptFile(game, *line.script, options, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  // Skips the program's name. The views point into argv, which lasts as long as main().
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  shell::Settings settings = shell::builtInSettings();
  const auto line = app::parseCommandLine(args, std::cerr);
  if (!line) return 2;
  // Answered before --site-url is applied, so the help lists the built-in addresses. Given both
  // --help and --version, the help wins.
  if (line->help) {
    std::cout << app::usage(settings);
    return 0;
  }
  if (line->version) {
    std::cout << app::versionText();
    return 0;
  }
  // Has to precede makeGame, which receives the settings.
  if (line->siteUrl) settings.siteUrl = *line->siteUrl;
  const session::Game game = session::makeGame(settings);

  if (line->script) return runScriptFile(game, *line);
  app::DesktopOptions desktop;
  desktop.dataDir = line->dataDir;
  desktop.cpuFamily = line->cpuFamily;
  desktop.showZones = line->showZones;
  return app::runDesktop(game, desktop);
}
