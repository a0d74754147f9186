// fightgame's command line, as a player meets it: the executable run with options.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "tests/platform/TempDir.h"

namespace {

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Outcome runGame(const std::string& arguments) {
  const TempDir temp;
  const std::string command = std::string("'") + FIGHTGAME_EXECUTABLE + "' " + arguments + " >'" +
                              (temp.path() / "out").string() + "' 2>'" +
                              (temp.path() / "err").string() + "' </dev/null";
  const int raw = std::system(command.c_str());
  Outcome run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = fileText(temp.path() / "out");
  run.err = fileText(temp.path() / "err");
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
  }
}

TEST(CommandLine, VersionPrintsTheVersion) {
  const Outcome run = runGame("--version");
  EXPECT_EQ(run.status, 0);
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
      {"--bogus", "unknown option --bogus", true},
      {"--show-zones extra", "unknown option extra", true},
      {"--seed", "--seed needs a value", true},
      {"--seed twelve --script x", "--seed needs a whole number", false},
      {"--site-url ftp://example.org", "--site-url must be an http or https address", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Outcome run = runGame(c.arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("usage: fightgame") != std::string::npos, c.withUsage) << run.err;
  }
}

// Nothing of a script runs unless all of it could be read: the game does not even start.
TEST(CommandLineScript, OneThatCannotBeReadIsRefused) {
  const TempDir temp;
  const std::pair<std::string, std::string> cases[] = {
      {temp.path().string(), "cannot read script \"" + temp.path().string() + "\": it is a folder"},
      // Opens, then fails on its first read.
      {"/proc/self/mem", "cannot read the script to its end; none of it was run"},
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

}  // namespace
