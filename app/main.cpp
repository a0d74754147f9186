// fightgame: the desktop game, or with --script the headless script driver.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/FrontEnds.h"
#include "app/Launch.h"
#include "driver/ScriptDriver.h"
#include "shell/Game.h"

namespace {

constexpr std::string_view kUsage =
    "usage: fightgame [--data-dir DIR] [--site-url URL] [--cpu-family TEXT] [--show-zones]\n"
    "       fightgame --script FILE [--data-dir DIR] [--seed N] [--cpu-family TEXT]"
    " [--site-url URL]\n";

struct CommandLine {
  std::optional<std::string> script;
  std::string dataDir;
  std::string cpuFamily;
  std::optional<std::string> siteUrl;
  std::uint64_t seed = 1;
  bool showZones = false;
};

bool isHttpUrl(std::string_view url) {
  return url.starts_with("http://") || url.starts_with("https://");
}

// Returns nullopt (after printing why) on a malformed command line.
std::optional<CommandLine> parse(const std::vector<std::string_view>& args) {
  CommandLine line;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) {
        std::cerr << "fightgame: " << arg << " needs a value\n";
        return std::nullopt;
      }
      return std::string(args[++i]);
    };
    std::optional<std::string> v;
    if (arg == "--show-zones") {
      line.showZones = true;
      continue;
    }
    if (arg != "--script" && arg != "--data-dir" && arg != "--cpu-family" && arg != "--seed" &&
        arg != "--site-url") {
      std::cerr << "fightgame: unknown option " << arg << "\n" << kUsage;
      return std::nullopt;
    }
    if (!(v = value())) return std::nullopt;
    if (arg == "--script") line.script = *v;
    if (arg == "--data-dir") line.dataDir = *v;
    if (arg == "--cpu-family") line.cpuFamily = *v;
    if (arg == "--site-url") {
      if (!isHttpUrl(*v)) {
        std::cerr << "fightgame: --site-url must be an http or https address\n";
        return std::nullopt;
      }
      line.siteUrl = v->ends_with('/') ? v->substr(0, v->size() - 1) : *v;
    }
    if (arg == "--seed") {
      char* end = nullptr;
      line.seed = std::strtoull(v->c_str(), &end, 10);
      if (v->empty() || *end != '\0') {
        std::cerr << "fightgame: --seed needs a whole number\n";
        return std::nullopt;
      }
    }
  }
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  auto line = parse(args);
  if (!line) return 2;

  shell::Settings settings = shell::builtInSettings();
  if (line->siteUrl) settings.siteUrl = *line->siteUrl;
  const app::Game game = app::makeGame(settings);

  if (line->script) {
    std::ifstream file(*line->script);
    if (!file) {
      std::cerr << "fightgame: cannot read script " << *line->script << "\n";
      return 2;
    }
    driver::Options options;
    options.dataDir = line->dataDir;
    options.seed = line->seed;
    options.cpuFamily = line->cpuFamily;
    options.screenshot = app::screenshotRenderer();
    return driver::runScript(game, file, options, std::cout, std::cerr);
  }
  app::DesktopOptions desktop;
  desktop.dataDir = line->dataDir;
  desktop.cpuFamily = line->cpuFamily;
  desktop.showZones = line->showZones;
  return app::runDesktop(game, desktop);
}
