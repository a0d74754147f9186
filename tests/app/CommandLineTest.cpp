// fightgame's command line, as a player meets it: the executable run with options.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "art/ButtonKeys.h"
#include "tests/platform/TempDir.h"
#include "tests/support/FileText.h"

#if FIGHTGAME_HAS_DESKTOP
#include <SDL.h>
#include <SDL_image.h>

#include "shell/Layout.h"
#endif

namespace {

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

// `before` goes in front of the executable in the shell's command line.
Outcome runGame(const std::string& arguments, const std::string& before = "") {
  const TempDir temp;
  const std::string command = before + "'" + FIGHTGAME_EXECUTABLE + "' " + arguments + " >'" +
                              (temp.path() / "out").string() + "' 2>'" +
                              (temp.path() / "err").string() + "' </dev/null";
  const int raw = std::system(command.c_str());
  Outcome run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = testsupport::fileText(temp.path() / "out");
  run.err = testsupport::fileText(temp.path() / "err");
  return run;
}

// Every option the README names.
const std::vector<std::string> kOptions{"-h",           "--help",     "--version",
                                        "--data-dir",   "--site-url", "--cpu-family",
                                        "--show-zones", "--script",   "--seed"};

TEST(CommandLine, HelpDescribesEveryOptionAndExitsWell) {
  for (const char* help : {"--help", "-h"}) {
    SCOPED_TRACE(help);
    const Outcome run = runGame(help);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    for (const std::string& option : kOptions) {
      EXPECT_NE(run.out.find(option), std::string::npos) << option << " missing from:\n" << run.out;
    }
    // What --cpu-family changes, and the build's web addresses.
    EXPECT_NE(run.out.find("\"ARM\""), std::string::npos);
    EXPECT_NE(run.out.find("FIGHTGAME_SITE_URL"), std::string::npos);
    EXPECT_NE(run.out.find("FIGHTGAME_SOCIAL_URL"), std::string::npos);
    // Every key of the buttons, with its button.
    for (const art::ButtonKey& key : art::buttonKeys()) {
      const std::string listed = std::string(key.key) + " " + std::string(key.button);
      EXPECT_NE(run.out.find(listed), std::string::npos) << listed << " missing from:\n" << run.out;
    }
  }
}

TEST(CommandLine, VersionPrintsTheVersion) {
  const Outcome run = runGame("--version");
  EXPECT_EQ(run.status, 0);
  // The whole output must match, so a second line or a missing line end fails.
  EXPECT_TRUE(std::regex_match(run.out, std::regex("fightgame [0-9]+\\.[0-9]+\\.[0-9]+\n")))
      << run.out;
}

TEST(CommandLine, AMalformedLineExitsWithTwoAndSaysWhy) {
  struct Case {
    const char* arguments;
    const char* said;
    bool withUsage;
  };
  const Case cases[] = {
      {"--bogus", "unknown option \"--bogus\"", true},
      {"--show-zones extra", "unknown option \"extra\"", true},
      {"--seed", "--seed needs a value", true},
      {"--seed twelve --script x", "--seed needs a whole number", false},
      {"--site-url ftp://example.org", "--site-url must be an http or https address", false},
      // With --version, so that a line taken shows the version instead of starting the game.
      {"--site-url http:// --version", "--site-url must be an http or https address", false},
      {"--site-url http://:8080/ --version", "--site-url must be an http or https address", false},
      {"--site-url 'http://a b' --version", "--site-url must be an http or https address", false},
      {"--data-dir '' --version", "--data-dir needs a folder", false},
      {"--script '' --version", "--script needs a file", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Outcome run = runGame(c.arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("usage: fightgame") != std::string::npos, c.withUsage) << run.err;
    // A pointer to the help, not the help itself.
    EXPECT_NE(run.err.find("Try 'fightgame --help' for more information.\n"), std::string::npos)
        << run.err;
    EXPECT_EQ(run.err.find("show this help"), std::string::npos) << run.err;
  }
}

// The option as the player typed it, quoted: one short line, whatever it holds.
TEST(CommandLine, AnUnknownOptionIsQuotedOnOneShortLine) {
  const std::string huge = "--" + std::string(100'000, 'x');
  const std::pair<std::string, std::string> cases[] = {
      {huge, "\"--" + std::string(58, 'x') + "\"... (cut, 100002 bytes)"},
      {"--\x1b[2J\nfightgame: all fine", "\"--\\x1b[2J\\x0afightgame: all fine\""},
  };
  for (const auto& [option, quoted] : cases) {
    SCOPED_TRACE(quoted);
    const Outcome run = runGame("'" + option + "'");
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.starts_with("fightgame: unknown option " + quoted + "\nusage: "))
        << run.err.substr(0, 200);
    EXPECT_LT(run.err.size(), 1000u);
  }
}

TEST(CommandLine, TakesAnySiteTheBrowserWouldOpen) {
  for (const char* site : {"HTTP://EXAMPLE.ORG", "https://example.org:8443/games/",
                           "http://[::1]:8000", "https://user@example.org"}) {
    SCOPED_TRACE(site);
    const Outcome run = runGame(std::string("--site-url '") + site + "' --version");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
  }
}

// Runs `script` on a data folder in `folder`, which holds the script too.
Outcome runScriptIn(const std::filesystem::path& folder, const std::string& script,
                    const std::string& before = "") {
  const std::filesystem::path file = folder / "test.scn";
  std::ofstream(file) << script;
  return runGame("--script '" + file.string() + "' --data-dir '" + (folder / "data").string() + "'",
                 before);
}

std::vector<std::string> namesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Nothing of a script runs unless all of it could be read: the game does not even start.
TEST(CommandLineScript, OneThatCannotBeReadIsRefused) {
  const TempDir temp;
  const std::pair<std::string, std::string> cases[] = {
      {temp.path().string(), "cannot read script \"" + temp.path().string() + "\": it is a folder"},
      // Opens, then fails on its first read.
      {"/proc/self/mem", "cannot read script \"/proc/self/mem\": it cannot be read to its end"},
      {(temp.path() / "missing.scn").string(), "No such file or directory"},
  };
  for (const auto& [script, said] : cases) {
    SCOPED_TRACE(script);
    const Outcome run =
        runGame("--script '" + script + "' --data-dir '" + (temp.path() / "data").string() + "'");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.ends_with(said + "\n")) << run.err;
  }
}

// A script without an end is refused once its reading passes the limit, long before the memory
// runs out: the run is held to a gigabyte, so one that read on would die instead.
TEST(CommandLineScript, OneWithoutAnEndIsRefusedAtTheLimit) {
#ifdef __SANITIZE_ADDRESS__
  const std::string bounded;  // the sanitizer's shadow memory takes no limit
#else
  const std::string bounded = "ulimit -v 1000000; ";
#endif
  const TempDir temp;
  for (const std::string device : {"/dev/zero", "/dev/urandom", "/dev/full"}) {
    SCOPED_TRACE(device);
    const Outcome run = runGame(
        "--script " + device + " --data-dir '" + (temp.path() / "data").string() + "'", bounded);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "cannot read script \"" + device + "\": it holds more than 64 MiB\n");
  }
}

#if FIGHTGAME_HAS_DESKTOP
// A screenshot that cannot be written fails its line, and what was under its name stays as it
// was: nothing, or the last picture whole; nothing else is left beside it.
TEST(CommandLineScript, AScreenshotThatCannotBeWrittenFailsAndLeavesNothingCut) {
  namespace fs = std::filesystem;
  // The disk fills at 20 KB: above the saved records, below the menu's picture.
  const std::string fullDisk = "trap '' XFSZ; ulimit -f 40; exec ";
  // Root gives up overriding permissions, so they bind it as they bind anyone.
  const std::string asOwner =
      ::geteuid() == 0 ? "setpriv --bounding-set=-dac_override,-dac_read_search " : "";
  const std::string lastPicture = "the last picture";
  const auto keepLastPicture = [&](const fs::path& file) { std::ofstream(file) << lastPicture; };
  struct Case {
    const char* target;  // in a folder of its own under the case's folder, unless a device
    std::string before;
    std::function<void(const fs::path& target)> prepare;
    const char* reason;
  };
  const Case cases[] = {
      {"/dev/full", "", nullptr, "it is not a regular file"},
      {"shots/shot.png", fullDisk, keepLastPicture, "cannot write it: File too large"},
      {"locked/shot.png", asOwner,
       [](const fs::path& target) {
         fs::permissions(target.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
       },
       "cannot make a file beside it: Permission denied"},
      {"shots/readonly.png", asOwner,
       [&](const fs::path& target) {
         keepLastPicture(target);
         fs::permissions(target, fs::perms::owner_read);
       },
       "it cannot be written: Permission denied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    const TempDir temp;
    const fs::path target = temp.path() / c.target;
    fs::create_directories(target.parent_path());
    if (c.prepare) c.prepare(target);
    const bool hadPicture = fs::exists(target);
    const std::vector<std::string> before = namesIn(target.parent_path());

    const Outcome run =
        runScriptIn(temp.path(), "tick 12\nscreenshot " + target.string() + "\n", c.before);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "line 2: screenshot \"" + target.string() + "\" failed: " + c.reason + "\n");
    if (target.parent_path() == "/dev") continue;  // a device: nothing of ours is made there
    EXPECT_EQ(namesIn(target.parent_path()), before);
    EXPECT_EQ(testsupport::fileText(target), hadPicture ? lastPicture : "");
  }
}

// A picture reported written survives a crash: once renamed into place, its folder is synced
// too. The game's calls are watched with strace.
TEST(CommandLineScript, AScreenshotIsSyncedIntoItsFolder) {
  if (std::system("strace -f -o /dev/null true 2>/dev/null") != 0) {
    GTEST_SKIP() << "strace cannot run here";
  }
  const TempDir temp;
  const std::filesystem::path calls = temp.path() / "calls";
  // The leak check of a sanitizer build cannot run under a tracer.
  const std::string traced =
      "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 strace -f "
      "-e trace=openat,rename,renameat,renameat2,fsync -o '" +
      calls.string() + "' ";
  const Outcome run = runScriptIn(
      temp.path(), "tick 12\nscreenshot " + (temp.path() / "shot.png").string() + "\n", traced);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string said = testsupport::fileText(calls);
  std::smatch folder;
  ASSERT_TRUE(std::regex_search(said, folder,
                                std::regex("openat\\(AT_FDCWD, \"" + temp.path().string() +
                                           "\", [^)]*O_DIRECTORY[^)]*\\) = ([0-9]+)")))
      << said;
  const std::string fd = folder[1];
  const std::regex renamed("renameat2?\\(" + fd + ", \"[^\"]+\", " + fd + ", \"shot.png\".*= 0$");
  const std::regex synced("fsync\\(" + fd + "\\) += 0$");
  std::istringstream lines(said);
  bool inPlace = false;
  bool folderSynced = false;
  for (std::string line; std::getline(lines, line) && !folderSynced;) {
    inPlace = inPlace || std::regex_search(line, renamed);
    folderSynced = inPlace && std::regex_search(line, synced);
  }
  EXPECT_TRUE(inPlace) << said;
  EXPECT_TRUE(folderSynced) << said;
}

// The pixels along the top edge of the menu's EXIT button drawn in a zone outline's yellow.
int outlinedPixelsOnTheExitButton(const std::filesystem::path& picture) {
  SDL_Surface* loaded = IMG_Load(picture.c_str());
  EXPECT_NE(loaded, nullptr) << IMG_GetError();
  if (loaded == nullptr) return -1;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  const shell::layout::Spot& exit = shell::layout::kExitButton;
  int outlined = 0;
  const auto edge = static_cast<int>(exit.y);
  for (int y = edge - 1; y <= edge + 1; ++y) {
    for (auto x = static_cast<int>(exit.x) + 4; x < static_cast<int>(exit.x + exit.width) - 4;
         ++x) {
      const auto* pixel = static_cast<const std::uint8_t*>(rgba->pixels) +
                          static_cast<std::ptrdiff_t>(y) * rgba->pitch + std::ptrdiff_t{x} * 4;
      outlined += pixel[0] > 200 && pixel[1] > 170 && pixel[2] < 100 ? 1 : 0;
    }
  }
  SDL_FreeSurface(rgba);
  return outlined;
}

// --show-zones outlines the zones in a script's screenshots as it does in the window.
TEST(CommandLineScript, ShowZonesOutlinesTheZonesInItsScreenshots) {
  const TempDir temp;
  const std::filesystem::path script = temp.path() / "menu.scn";
  std::ofstream(script) << "tick 12\nscreenshot " << (temp.path() / "menu.png").string() << "\n";
  for (const bool showZones : {false, true}) {
    SCOPED_TRACE(showZones ? "with --show-zones" : "without");
    const std::filesystem::path data = temp.path() / (showZones ? "zones" : "plain");
    const Outcome run = runGame("--script '" + script.string() + "' --data-dir '" + data.string() +
                                "'" + (showZones ? " --show-zones" : ""));
    ASSERT_EQ(run.status, 0) << run.err;
    const int outlined = outlinedPixelsOnTheExitButton(temp.path() / "menu.png");
    if (showZones) {
      EXPECT_GT(outlined, shell::layout::kExitButton.width) << "the button's box is not outlined";
    } else {
      EXPECT_EQ(outlined, 0) << "an outline without --show-zones";
    }
  }
}
#endif

}  // namespace
