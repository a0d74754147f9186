/*
 * Turns the arguments into a CommandLine and writes the help and version texts. The parser walks
 * the arguments once: flags are set on the spot, while an option with a value goes, together with
 * the argument after it, to a helper that stores the value or returns the reason for refusing it.
 * The first refusal ends the parse, so a half-filled result never reaches the caller. The help
 * joins fixed prose with parts worked out per call from the button table, the processor family and
 * the settings passed in.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <ostream>

#include "art/ButtonKeys.h"
#include "platform/App.h"
#include "platform/BrowserUrl.h"
#include "platform/Quoting.h"

namespace app {

namespace {

// Addresses under the reserved .example domain never connect: the build's placeholders.
bool isPlaceholder(std::string_view url) {
  // Tests the host alone, so a path that happens to end in ".example" does not count. The dot
  // matters too: "shop.example" matches, "myexample" does not.
  const std::string_view host = platform::hostOf(url);
  return host == "example" || host.ends_with(".example");
}

// One line of the usage's address list.
std::string addressLine(std::string_view cacheVariable, std::string_view url) {
  std::string line = "  " + std::string(cacheVariable);
  // Pads the name so that the addresses line up: "  FIGHTGAME_SITE_URL" is 20 characters and gets
  // 5 blanks. A name over 23 characters would be cut short here.
  line.resize(25, ' ');
  line += url;
  if (isPlaceholder(url)) line += " (a placeholder: never connects)";
  return line + "\n";
}

// The keys of one mode's buttons, "KEY BUTTON" each, after `heading` and wrapped under it.
std::string keyLines(art::KeyMode mode, std::string_view heading) {
  constexpr std::size_t kWidth = 80;
  constexpr std::string_view kIndent = "    ";
  std::string text = "  " + std::string(heading) + ":";
  std::size_t lineStart = 0;
  bool first = true;
  for (const art::ButtonKey& row : art::buttonKeys()) {
    if (row.mode != mode) continue;
    const std::string item = std::string(row.key) + " " + std::string(row.button);
    if (text.size() - lineStart + item.size() + 2 > kWidth) {
      text += ",\n";
      // Taken after the newline but before the indent, so the indent counts towards the new line's
      // width.
      lineStart = text.size();
      text += std::string(kIndent) + item;
    } else {
      text += (first ? " " : ", ") + item;
    }
    first = false;
  }
  return text + "\n";
}

// Must agree with setValue: an option named here but not handled there would have its value
// swallowed without a word, and one handled only there would be refused as unknown.
bool takesValue(std::string_view option) {
  return option == "--script" || option == "--data-dir" || option == "--cpu-family" ||
         option == "--seed" || option == "--site-url";
}

// Stores one option's value; the reason when the value is refused, else empty.
std::string setValue(CommandLine& line, std::string_view option, std::string_view value) {
  if (option == "--script") {
    // An empty name would still fill the optional, and main() asks only whether it is filled, so a
    // headless run would start with no file.
    if (value.empty()) return "--script needs a file";
    line.script = std::string(value);
  }
  // Any text is accepted, even an empty one.
  if (option == "--cpu-family") line.cpuFamily = std::string(value);
  if (option == "--data-dir") {
    // Empty, the game would quietly keep its records in the default folder.
    if (value.empty()) return "--data-dir needs a folder";
    line.dataDir = std::string(value);
  }
  if (option == "--site-url") {
    // The browser's own check, so the site is one the game may open.
    if (!platform::isBrowsableUrl(value)) {
      return "--site-url must be an http or https address with a host and no blanks";
    }
    line.siteUrl = std::string(value.ends_with('/') ? value.substr(0, value.size() - 1) : value);
  }
  if (option == "--seed") {
    const char* end = value.data() + value.size();
    const auto [ptr, error] = std::from_chars(value.data(), end, line.seed);
    // The whole text has to be consumed: "12x" stops at the x, "-1" does not parse as unsigned,
    // and 18446744073709551616 is one past the 64-bit range. For "12x" the seed already holds 12
    // by now, which does no harm because the caller drops the line.
    if (value.empty() || error != std::errc() || ptr != end) return "--seed needs a whole number";
  }
  return "";
}

constexpr std::string_view kUsageLines =
    "usage: fightgame [--data-dir DIR] [--site-url URL] [--cpu-family TEXT] [--show-zones]\n"
    "       fightgame --script FILE [--data-dir DIR] [--seed N] [--cpu-family TEXT]\n"
    "                 [--site-url URL] [--show-zones]\n";

}  // namespace

std::optional<CommandLine> parseCommandLine(std::span<const std::string_view> args,
                                            std::ostream& errors) {
  // As command-line tools do: why, the usage when the line's shape is wrong, and where the rest is.
  const auto refuse = [&errors](std::string_view why, bool withUsage) {
    errors << "fightgame: " << why << "\n"
           << (withUsage ? kUsageLines : "") << "Try 'fightgame --help' for more information.\n";
    return std::nullopt;
  };
  CommandLine line;
  // Parsing goes on after --help or --version, so a malformed option later in the line is still
  // refused. When an option is repeated the last one wins: "--seed 5 --seed 7" gives 7.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--help" || arg == "-h") {
      line.help = true;
    } else if (arg == "--version") {
      line.version = true;
    } else if (arg == "--show-zones") {
      line.showZones = true;
    } else if (!takesValue(arg)) {
      return refuse("unknown option " + platform::quotedWord(arg), true);
    } else if (i + 1 >= args.size()) {
      // Checked before the next branch, which reads the following argument without a bounds test
      // of its own.
      return refuse(std::string(arg) + " needs a value", true);
    } else if (const std::string refused = setValue(line, arg, args[++i]); !refused.empty()) {
      return refuse(refused, false);
    }
  }
  return line;
}

std::string usage(const shell::Settings& builtIn) {
  // Starting from a std::string lets the + operators join the literals and the computed pieces
  // that follow.
  return std::string(kUsageLines) +
         "\n"
         "Plays Fightgame in a window: mouse, touch or the keys below, F11 or Alt+Enter for\n"
         "fullscreen. With --script it runs a scenario file without a window or sound instead\n"
         "and prints what the game does, one line each.\n"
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
         "  --show-zones        outline every hit and button area, in the window or in the\n"
         "                      screenshots of a --script run\n"
         "  --script FILE       run the scenario FILE headless (its commands are in the README)\n"
         "  --seed N            the random seed of a --script run (default 1)\n"
         "\n"
         "In the window the keys hold the buttons of a fight, each as a finger would, so that\n"
         "several are held at once (the pause buttons stay with the mouse and touch):\n" +
         keyLines(art::KeyMode::Fight, "versus and training fight") +
         keyLines(art::KeyMode::Brawler, "brawler") +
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
