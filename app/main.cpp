// fightgame: the desktop game, or with --script the headless script driver.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "app/FrontEnds.h"
#include "driver/ScriptDriver.h"
#include "driver/ScriptLine.h"
#include "session/FightGame.h"
#include "shell/Game.h"

namespace {

int refuseScript(const std::string& path, std::string_view reason) {
  std::cerr << "fightgame: cannot read script " << driver::quotedWord(path) << ": " << reason
            << "\n";
  return 2;
}

// The driver reads the file whole before it runs a line, and refuses it when a read fails. A
// folder opens like a file whose every read fails, so it is named here.
int runScriptFile(const session::Game& game, const app::CommandLine& line) {
  const std::string& path = *line.script;
  std::error_code unseen;  // a path that cannot be looked at is left to the open, which says why
  if (std::filesystem::is_directory(path, unseen)) return refuseScript(path, "it is a folder");
  std::ifstream file(path, std::ios::binary);
  if (!file) return refuseScript(path, std::strerror(errno));
  driver::Options options;
  options.dataDir = line.dataDir;
  options.seed = line.seed;
  options.cpuFamily = line.cpuFamily;
  options.screenshot = app::screenshotRenderer(line.showZones);
  return driver::runScript(game, file, options, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  shell::Settings settings = shell::builtInSettings();
  const auto line = app::parseCommandLine(args, std::cerr);
  if (!line) return 2;
  if (line->help) {
    std::cout << app::usage(settings);
    return 0;
  }
  if (line->version) {
    std::cout << app::versionText();
    return 0;
  }
  if (line->siteUrl) settings.siteUrl = *line->siteUrl;
  const session::Game game = session::makeGame(settings);

  if (line->script) return runScriptFile(game, *line);
  app::DesktopOptions desktop;
  desktop.dataDir = line->dataDir;
  desktop.cpuFamily = line->cpuFamily;
  desktop.showZones = line->showZones;
  return app::runDesktop(game, desktop);
}
