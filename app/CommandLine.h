#pragma once
// fightgame's command line: its options, and the usage that describes every one of them.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "shell/Game.h"

namespace app {

struct CommandLine {
  bool help = false;
  bool version = false;
  std::optional<std::string> script;
  std::string dataDir;
  std::string cpuFamily;
  std::optional<std::string> siteUrl;  // without a trailing slash
  std::uint64_t seed = 1;
  bool showZones = false;
};

// Reads the arguments after the program's name. Nullopt, after writing why and a pointer to
// --help to `errors`, when they are malformed: an unknown option (quoted as platform::quotedWord
// quotes it) or a missing value (with the usage lines too), or a refused value (an empty
// --script or --data-dir, a --site-url the browser would not open, a --seed that is no whole
// number).
std::optional<CommandLine> parseCommandLine(std::span<const std::string_view> args,
                                            std::ostream& errors);

// The --help text: every option and what it changes, the built-in addresses among them.
std::string usage(const shell::Settings& builtIn);

// The --version text.
std::string versionText();

}  // namespace app
