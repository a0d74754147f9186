#include "app/CommandLine.h"

#include <charconv>
#include <ostream>

#include "platform/App.h"
#include "platform/BrowserUrl.h"

namespace app {

namespace {

// Addresses under the reserved .example domain never connect: the build's placeholders.
bool isPlaceholder(std::string_view url) {
  const std::size_t start = url.find("://");
  std::string_view host = start == std::string_view::npos ? url : url.substr(start + 3);
  host = host.substr(0, host.find_first_of("/:"));
  return host == "example" || host.ends_with(".example");
}

// One line of the usage's address list.
std::string addressLine(std::string_view cacheVariable, std::string_view url) {
  std::string line = "  " + std::string(cacheVariable);
  line.resize(25, ' ');
  line += url;
  if (isPlaceholder(url)) line += " (a placeholder: never connects)";
  return line + "\n";
}

bool takesValue(std::string_view option) {
  return option == "--script" || option == "--data-dir" || option == "--cpu-family" ||
         option == "--seed" || option == "--site-url";
}

// Stores one option's value; false, after saying why, when the value is refused.
bool setValue(CommandLine& line, std::string_view option, std::string_view value,
              std::ostream& errors) {
  if (option == "--script") line.script = std::string(value);
  if (option == "--data-dir") {
    // Empty, the game would quietly keep its records in the default folder.
    if (value.empty()) {
      errors << "fightgame: --data-dir needs a folder\n";
      return false;
    }
    line.dataDir = std::string(value);
  }
  if (option == "--cpu-family") line.cpuFamily = std::string(value);
  if (option == "--site-url") {
    // The browser's own check, so the site is one the game may open.
    if (!platform::isBrowsableUrl(value)) {
      errors << "fightgame: --site-url must be an http or https address with a host and no "
                "blanks\n";
      return false;
    }
    line.siteUrl = std::string(value.ends_with('/') ? value.substr(0, value.size() - 1) : value);
  }
  if (option == "--seed") {
    const char* end = value.data() + value.size();
    const auto [ptr, error] = std::from_chars(value.data(), end, line.seed);
    if (value.empty() || error != std::errc() || ptr != end) {
      errors << "fightgame: --seed needs a whole number\n";
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<CommandLine> parseCommandLine(std::span<const std::string_view> args,
                                            const shell::Settings& builtIn, std::ostream& errors) {
  CommandLine line;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--help" || arg == "-h") {
      line.help = true;
    } else if (arg == "--version") {
      line.version = true;
    } else if (arg == "--show-zones") {
      line.showZones = true;
    } else if (!takesValue(arg)) {
      errors << "fightgame: unknown option " << arg << "\n" << usage(builtIn);
      return std::nullopt;
    } else if (i + 1 >= args.size()) {
      errors << "fightgame: " << arg << " needs a value\n" << usage(builtIn);
      return std::nullopt;
    } else if (!setValue(line, arg, args[++i], errors)) {
      return std::nullopt;
    }
  }
  return line;
}

std::string usage(const shell::Settings& builtIn) {
  return "usage: fightgame [--data-dir DIR] [--site-url URL] [--cpu-family TEXT] [--show-zones]\n"
         "       fightgame --script FILE [--data-dir DIR] [--seed N] [--cpu-family TEXT]"
         " [--site-url URL]\n"
         "\n"
         "Plays Fightgame in a window: mouse or touch, F11 or Alt+Enter for fullscreen. With\n"
         "--script it runs a scenario file without a window or sound instead and prints what\n"
         "the game does, one line each.\n"
         "\n"
         "  -h, --help          show this help and exit\n"
         "  --version           show the version and exit\n"
         "  --data-dir DIR      keep the saved records (play counter, sound setting) in DIR\n"
         "                      instead of $XDG_DATA_HOME/fightgame or ~/.local/share/fightgame\n"
         "  --site-url URL      the maker's site, whose adverts the main menu shows when it\n"
         "                      answers (an http or https address with a host)\n"
         "  --cpu-family TEXT   the processor family the game believes it runs on (this\n"
         "                      machine: " +
         platform::buildCpuFamily() +
         "). Only where it is \"ARM\" do Escape (the Back\n"
         "                      key) and the window losing focus act: on the main menu they\n"
         "                      stop the sound, in a fight they pause it. Try --cpu-family ARM\n"
         "  --show-zones        outline every hit and button area\n"
         "  --script FILE       run the scenario FILE headless (its commands are in the README)\n"
         "  --seed N            the random seed of a --script run (default 1)\n"
         "\n"
         "The maker's web addresses are set when building (CMake cache variables) or, for the\n"
         "site, with --site-url; this build's:\n" +
         addressLine("FIGHTGAME_SITE_URL", builtIn.siteUrl) +
         addressLine("FIGHTGAME_SOCIAL_URL", builtIn.socialUrl);
}

std::string versionText() {
  return std::string("fightgame ") + FIGHTGAME_VERSION + "\n";
}

}  // namespace app
