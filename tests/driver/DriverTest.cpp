// The script driver on a small test game: scenario files compared with their expected traces,
// malformed lines, the set-up's failures and the restless player.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ios>
#include <memory>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "driver/ScriptDriver.h"
#include "engine/ClipClass.h"
#include "engine/Runtime.h"
#include "platform/Quoting.h"
#include "session/FightGame.h"
#include "tests/driver/TestGame.h"
#include "tests/support/FileText.h"

namespace drivertest {
namespace {

namespace fs = std::filesystem;

// A fresh folder, removed with everything in it at the end.
class TempDir {
 public:
  TempDir() {
    // mkdtemp writes the chosen name over the six X's, so it needs a string it may change.
    std::string pattern = (fs::temp_directory_path() / "fg-driver-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
      throw fs::filesystem_error("mkdtemp", std::error_code());
    path_ = pattern;
  }
  ~TempDir() {
    // With an error code, a failed removal is ignored; an exception leaving a destructor would end
    // the whole test program.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  // A copy would remove the same folder a second time, perhaps while the other object still uses
  // it.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// What one run of a script gave. In these tests `result` is 0 for a script that ran to its end and
// 2 for one that was refused or stopped.
struct Outcome {
  int result = 0;
  std::string trace;
  std::string errors;
};

// Runs `script` on the small test game. `options` is a copy, so setting its data folder leaves the
// caller's alone; any folder already in it is replaced, and the rest, such as `screenshot`, passes
// through.
Outcome runText(const std::string& script, const fs::path& dataDir, driver::Options options = {}) {
  options.dataDir = dataDir;
  std::istringstream in(script);
  std::ostringstream trace;
  std::ostringstream errors;
  const int result = driver::runScript(testGame(), in, "test.scn", options, trace, errors);
  return {result, trace.str(), errors.str()};
}

// ---------------------------------------------------------------------------------------------
// Scenarios: NAME.scn, or NAME.1.scn, NAME.2.scn, ... run in order in one data folder as
// restarts of the game; their traces joined must equal NAME.expected.

const fs::path kScenarioDir = FIGHTGAME_DRIVER_SCENARIOS;

// The .expected files decide which scenarios exist: a .scn without one gets no test. Sorting gives
// a fixed order, since a folder is listed in no particular one.
std::vector<std::string> scenarioNames() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(kScenarioDir)) {
    if (entry.path().extension() == ".expected") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// NAME.scn wins over numbered files. Those are counted from 1 up to the first gap, so with steps
// 1, 2 and 4 only 1 and 2 run. A name with neither gives an empty list, which the test reports as
// a failure.
std::vector<fs::path> stepsOf(const std::string& name) {
  const fs::path single = kScenarioDir / (name + ".scn");
  if (fs::exists(single)) return {single};
  std::vector<fs::path> steps;
  for (int step = 1; fs::exists(kScenarioDir / (name + "." + std::to_string(step) + ".scn"));
       ++step) {
    steps.push_back(kScenarioDir / (name + "." + std::to_string(step) + ".scn"));
  }
  return steps;
}

class Scenario : public testing::TestWithParam<std::string> {};

TEST_P(Scenario, PrintsTheExpectedTrace) {
  const std::vector<fs::path> steps = stepsOf(GetParam());
  ASSERT_FALSE(steps.empty()) << "no steps for " << GetParam();
  // One folder for all the steps: what the first saves in it is there for the second, as after a
  // restart.
  const TempDir data;
  std::string trace;
  for (const fs::path& step : steps) {
    const Outcome run = runText(testsupport::fileText(step), data.path());
    // A failed step ends the test, since the later ones would start from records it never
    // finished.
    ASSERT_EQ(run.result, 0) << step << " failed:\n" << run.errors;
    EXPECT_EQ(run.errors, "") << step;
    trace += run.trace;
  }
  // Multi-line texts that differ are shown as a diff.
  EXPECT_EQ(testsupport::fileText(kScenarioDir / (GetParam() + ".expected")), trace);
}

INSTANTIATE_TEST_SUITE_P(Driver, Scenario, testing::ValuesIn(scenarioNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           // The scenario's name becomes the test's name, where GoogleTest takes
                           // only letters, digits and underscores, so the files must be named that
                           // way too.
                           return info.param;
                         });

// ---------------------------------------------------------------------------------------------
// Malformed lines stop the run at their line, before anything after them runs.

struct BadLine {
  const char* line;
  // A part of the error line, enough to tell which check refused the script; the test searches for
  // it.
  const char* message;
};

class MalformedLine : public testing::TestWithParam<BadLine> {};

TEST_P(MalformedLine, StopsWithItsLineNumber) {
  const TempDir data;
  const std::string script =
      "tap soundButton\n# a comment\n\n" + std::string(GetParam().line) + "\ntap saveButton\n";
  const Outcome run = runText(script, data.path());
  EXPECT_EQ(run.result, 2);
  // Searching backwards from position 0 can match only at the very start, so this asks whether the
  // text begins with the prefix.
  EXPECT_EQ(run.errors.rfind("line 4: ", 0), 0u) << run.errors;
  EXPECT_NE(run.errors.find(GetParam().message), std::string::npos) << run.errors;
  EXPECT_EQ(run.trace, "sound sfClick 0.6\n");  // the lines before ran, the one after did not
}

INSTANTIATE_TEST_SUITE_P(
    Driver, MalformedLine,
    testing::Values(
        BadLine{"tick x", "bad count \"x\""}, BadLine{"tick -1", "bad count \"-1\""},
        BadLine{"tick 0", "bad count \"0\""}, BadLine{"tick 1 2", "usage: tick"},
        BadLine{"bogus", "unknown command \"bogus\""},
        BadLine{"event sideways", "unknown event \"sideways\""},
        BadLine{"reach maybe", "unknown reach answer \"maybe\""}, BadLine{"print", "usage: print"},
        BadLine{"print colour panel", "unknown print \"colour\""},
        BadLine{"tap NoSuchClip", "no clip at \"NoSuchClip\""},
        BadLine{"tap secret.inner.none", "no clip at \"secret.inner.none\""},
        BadLine{"tap Holder", "\"Holder\" has no area to touch"},
        BadLine{"tapat 10", "usage: tapat"}, BadLine{"tapat 10 nan", "bad number"},
        BadLine{"random abc", "bad number \"abc\""}, BadLine{"random", "usage: random"},
        BadLine{"set value", "usage: set value"}, BadLine{"set colour x y", "usage: set value"},
        BadLine{"monkey 5", "usage: monkey"}, BadLine{"monkey 5 -3", "bad seed"},
        BadLine{"goto panel 2", "usage: goto"},
        BadLine{"goto panel 2 sideways", "unknown go-to \"sideways\""},
        BadLine{"step", "usage: step"}, BadLine{"set x panel far", "bad number \"far\""},
        BadLine{"set y panel", "usage: set x|y"},
        BadLine{"press soundButton finger 0", "bad count \"0\""},
        BadLine{"press soundButton finger", "usage: tap|press|release"},
        BadLine{"tapat 10 10 toe 2", "usage: tapat"}, BadLine{"tapkey Q", "unknown key \"Q\""},
        BadLine{"presskey", "usage: tapkey|presskey"},
        BadLine{"releasekey A finger 2", "usage: tapkey|presskey"},
        BadLine{"screenshot shot.png", "needs the desktop front end"}),
    [](const testing::TestParamInfo<BadLine>& info) {
      // Every character a test name may not hold becomes an underscore: "tick -1" gives tick__1.
      // Names must stay distinct, so two lines that differ only in punctuation cannot both be in
      // the table.
      std::string name = info.param.line;
      for (char& c : name) {
        // isalnum is defined only for unsigned char values and EOF, hence the cast: a plain char
        // may be negative.
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) c = '_';
      }
      return name;
    });

// ---------------------------------------------------------------------------------------------
// Set-up and screenshots

TEST(DriverSetUp, FailsWhenTheSavedRecordsCannotBeOpened) {
  const TempDir temp;
  // A regular file stands where the data folder's parent should be, so the folder cannot be made,
  // whatever rights the test runs with.
  std::ofstream(temp.path() / "plain-file") << "not a folder";
  const Outcome run = runText("tick\n", temp.path() / "plain-file" / "data");
  EXPECT_EQ(run.result, 2);
  EXPECT_NE(run.errors.find("cannot open the saved records"), std::string::npos) << run.errors;
  EXPECT_EQ(run.trace, "");
}

// The folder's name is the player's, whatever it holds: the line still comes out as one line
// with no control in it.
TEST(DriverSetUp, ItsFailureIsOneLineWhateverTheFolderIsCalled) {
  const TempDir temp;
  // The newline would start a second line that reads like a message of its own, and the escape
  // sequence after it clears a terminal's screen.
  const fs::path oddFile = temp.path() / "plain\n\x1b[2Jfightgame: all fine";
  std::ofstream(oddFile) << "not a folder";
  const Outcome run = runText("tick\n", oddFile / "data");
  EXPECT_EQ(run.result, 2);
  // The one newline is the message's own end; the one in the folder's name must come out as the
  // four characters \x0a.
  EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
  EXPECT_EQ(run.errors.find('\x1b'), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("plain\\x0a\\x1b[2Jfightgame: all fine"), std::string::npos)
      << run.errors;
}

// The whole game on a damaged records file: it starts on fresh records after one line about the
// file, which is kept beside the new one; the tutorial's entry saves, and the next launch loads
// what was saved without a word.
TEST(DriverSetUp, TheGameStartsOnADamagedRecordsFileAndKeepsIt) {
  struct Case {
    const char* name;
    // Creates the records file in its damaged form; nothing stands at `file` before.
    std::function<void(const fs::path& file)> damage;
  };
  const Case cases[] = {
      {"random bytes",
       [](const fs::path& file) {
         std::string bytes(3000, '\0');
         // Multiplying by 37 and adding 11 gives the same bytes in each run: 11, 48, 85 and so on.
         // They do not begin with the header of an SQLite database, so the file cannot be read as
         // one.
         for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 37 + 11);
         std::ofstream(file, std::ios::binary) << bytes;
       }},
      {"a database without the table",
       [](const fs::path& file) {
         // This file is a sound database with a foreign table, so SQLite opens it without
         // complaint and the damage shows only when the game's own table is wanted.
         sqlite3* db = nullptr;
         sqlite3_open(file.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE highscores(name, points)", nullptr, nullptr, nullptr);
         sqlite3_close(db);
       }},
  };
  const session::Game game = session::makeGame(shell::builtInSettings());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TempDir data;
    c.damage(data.path() / "records.sqlite");
    // Taken before the first run, to compare byte for byte with the file that is kept aside.
    const std::string damaged = testsupport::fileText(data.path() / "records.sqlite");

    // Like runText, but with the whole game in place of the test game. Each call uses the same
    // data folder, so the second is the next launch on what the first saved.
    const auto run = [&](const std::string& text) {
      driver::Options options;
      options.dataDir = data.path();
      std::istringstream in(text);
      std::ostringstream trace, errors;
      const int result = driver::runScript(game, in, "test.scn", options, trace, errors);
      return Outcome{result, trace.str(), errors.str()};
    };
    const Outcome first = run("tick 12\ntap helpBtn.selectBtn\ntick 4\n");
    EXPECT_EQ(first.result, 0) << first.errors;
    EXPECT_EQ(std::count(first.errors.begin(), first.errors.end(), '\n'), 1) << first.errors;
    EXPECT_NE(first.errors.find("records-damaged.sqlite"), std::string::npos) << first.errors;
    EXPECT_EQ(testsupport::fileText(data.path() / "records-damaged.sqlite"), damaged);
    // One search for all three lines, so they must follow each other directly and in this order.
    EXPECT_NE(first.trace.find("save GLMSavedlevel1 gameinfo \"1\"\n"
                               "save GLMSavedlevel2 gameinfo \"0.6\"\n"
                               "save GLMSavedlevel3 gameinfo \"0.4\"\n"),
              std::string::npos)
        << first.trace;

    const Outcome next = run("tick 12\nprint value TotalGamePlays\n");
    // Silence here shows that the first run left a records file that opens normally.
    EXPECT_EQ(next.errors, "");
    EXPECT_EQ(next.trace, "stopall\nvalue TotalGamePlays \"2\"\n");  // "1" loaded, then counted
  }
}

TEST(DriverScreenshot, HandsThePathToTheRendererAndStopsWhenItFails) {
  const TempDir data;
  std::vector<fs::path> asked;
  driver::Options options;
  options.screenshot = [&asked](const engine::Runtime& runtime, const fs::path& path,
                                std::string& error) {
    asked.push_back(path);
    // The root is on frame 2 only after the tap on playButton, so the first picture succeeds and
    // the second fails. That also shows that the renderer is given the game as it stands at that
    // line.
    if (runtime.root().frame() == 2) {
      error = "disk full";
      return false;
    }
    return true;
  };
  const Outcome run = runText("screenshot menu.png\ntap playButton\nscreenshot play.png\ntick\n",
                              data.path(), options);
  // The paths arrive just as the script wrote them, not joined to the data folder.
  EXPECT_EQ(asked, (std::vector<fs::path>{"menu.png", "play.png"}));
  EXPECT_EQ(run.result, 2);
  EXPECT_EQ(run.errors, "line 3: screenshot \"play.png\" failed: disk full\n");
}

// Whatever a script's word holds, its error line is one short line that sends the terminal no
// control: the word quoted, its control and other non-ASCII bytes escaped, a long one cut.
TEST(DriverErrorLine, QuotesTheWordItRepeats) {
  // A terminal's set-title sequence, then a quote, a backslash and an é in UTF-8. It holds no
  // space, so the driver takes it as one word.
  const std::string escape = "\x1b]0;owned\x07\"\\caf\xc3\xa9";
  // The same word as it must be printed: controls and the two bytes of the é as \x and two digits,
  // the quote and the backslash each behind a backslash.
  const std::string quoted = "\"\\x1b]0;owned\\x07\\\"\\\\caf\\xc3\\xa9\"";
  const std::string huge(1'000'000, 'A');
  // The cut word keeps its first kQuotedWordBytes bytes. The note stands outside the closing quote
  // and gives the full length, so it cannot be mistaken for part of the word.
  const std::string cut =
      "\"" + std::string(platform::kQuotedWordBytes, 'A') + "\"... (cut, 1000000 bytes)";
  struct Case {
    std::string line;
    std::string error;
  };
  const Case cases[] = {
      {escape, "unknown command " + quoted},
      {huge, "unknown command " + cut},
      {"tick " + escape, "bad count " + quoted + " (a whole number, 1 or more)"},
      {"tick " + huge, "bad count " + cut + " (a whole number, 1 or more)"},
      {"tapat 1 " + escape, "bad number " + quoted},
      {"monkey 5 " + escape, "bad seed " + quoted + " (a whole number)"},
      {"event " + escape, "unknown event " + quoted + " (activate, deactivate or back)"},
      {"reach " + escape, "unknown reach answer " + quoted + " (yes or no)"},
      {"goto panel 2 " + escape, "unknown go-to " + quoted + " (play or stop)"},
      {"print " + escape + " panel",
       "unknown print " + quoted + " (frame, value, text, x, y, box or shown)"},
      {"tap " + escape, "no clip at " + quoted},
      {"tapkey " + escape, "unknown key " + quoted + " (a key of the buttons' table)"},
      {"screenshot " + escape, "screenshot " + quoted + " failed: disk full"},
  };
  driver::Options options;
  // Fails each time, so that the path also ends up in an error line.
  options.screenshot = [](const engine::Runtime&, const fs::path&, std::string& error) {
    error = "disk full";
    return false;
  };
  for (const Case& c : cases) {
    // Names the case by its expected error, not by its line, which may hold raw controls or a
    // million bytes.
    SCOPED_TRACE(c.error);
    const TempDir data;
    const Outcome run = runText(c.line + "\n", data.path(), options);
    EXPECT_EQ(run.result, 2);
    EXPECT_EQ(run.errors, "line 1: " + c.error + "\n");
  }
}

// The engine's warnings repeat the script's word as the error lines do; the run goes on.
TEST(DriverErrorLine, AWarningQuotesTheLabelItRepeats) {
  // Each label with its quoted form: one with controls to escape, one long enough to be cut.
  const std::pair<std::string, std::string> cases[] = {
      {"\x1b]0;owned\x07", "\"\\x1b]0;owned\\x07\""},
      {std::string(1000, 'L'),
       "\"" + std::string(platform::kQuotedWordBytes, 'L') + "\"... (cut, 1000 bytes)"},
  };
  for (const auto& [label, quoted] : cases) {
    SCOPED_TRACE(quoted);
    const TempDir data;
    // The path / is the root clip, named TestRoot in the warning. The label does not exist there,
    // which unlike a malformed line does not stop the script: the result is 0, and the warning
    // carries no line number.
    const Outcome run = runText("goto / " + label + " stop\ntick\n", data.path());
    EXPECT_EQ(run.result, 0);
    EXPECT_EQ(run.errors, "warning unknown label " + quoted + " on TestRoot\n");
  }
}

// ---------------------------------------------------------------------------------------------
// A script is run whole or not at all

// Hands out its text, then fails as a disk does part-way through a file.
class FailsPartWay : public std::streambuf {
 public:
  // The text must not be empty, because underflow() returns its first character.
  explicit FailsPartWay(std::string text) : text_(std::move(text)) {}

 protected:
  // Called when the buffer has run out: the first call hands over the whole text, the second
  // throws. The stream's own read functions catch that and set badbit, so a reader that only
  // looked for the end would take the part it got for the whole script.
  int_type underflow() override {
    if (handedOut_) throw std::ios_base::failure("read error");
    handedOut_ = true;
    setg(text_.data(), text_.data(), text_.data() + text_.size());
    // to_int_type keeps a byte of 0xff from being taken for the end of the stream.
    return traits_type::to_int_type(text_.front());
  }

 private:
  std::string text_;
  bool handedOut_ = false;
};

TEST(DriverScript, AReadThatFailsPartWayRunsNoLine) {
  const TempDir data;
  // Both lines are complete and valid, so a driver that ran each line as it read it would already
  // have left a sound in the trace.
  FailsPartWay source("tap soundButton\ntap saveButton\n");
  std::istream script(&source);
  std::ostringstream trace, errors;
  driver::Options options;
  options.dataDir = data.path();
  EXPECT_EQ(driver::runScript(testGame(), script, "test.scn", options, trace, errors), 2);
  EXPECT_EQ(trace.str(), "");  // not even started
  EXPECT_EQ(errors.str(), "cannot read script \"test.scn\": it cannot be read to its end\n");
}

// Hands out `size` bytes of comment lines, a kilobyte each, without holding them.
class Comments : public std::streambuf {
 public:
  // `line_` has its 1024 bytes before this body runs; the body makes it a comment that ends in a
  // newline.
  explicit Comments(std::size_t size) : left_(size) {
    line_.back() = '\n';
    line_.front() = '#';
  }

 protected:
  int_type underflow() override {
    if (left_ == 0) return traits_type::eof();
    // The same line is handed out again and again, and the last time only as much of it as is
    // left. At one byte over 64 MiB that is 65,536 whole lines and then a single #.
    const std::size_t handed = std::min(left_, line_.size());
    left_ -= handed;
    setg(line_.data(), line_.data(), line_.data() + handed);
    return traits_type::to_int_type(line_.front());
  }

 private:
  std::string line_ = std::string(1024, 'x');
  std::size_t left_;
};

TEST(DriverScript, OneLongerThanTheLimitRunsNoLine) {
  struct Case {
    std::size_t size;
    int result;
    std::string errors;
  };
  // Both sides of the limit: a script of exactly that size runs, one byte more is refused before
  // any line of it.
  const Case cases[] = {
      {driver::kMostScriptBytes, 0, ""},
      {driver::kMostScriptBytes + 1, 2,
       "cannot read script \"test.scn\": it holds more than 64 MiB\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    const TempDir data;
    Comments source(c.size);
    std::istream script(&source);
    std::ostringstream trace, errors;
    driver::Options options;
    options.dataDir = data.path();
    EXPECT_EQ(driver::runScript(testGame(), script, "test.scn", options, trace, errors), c.result);
    EXPECT_EQ(errors.str(), c.errors);
  }
}

// ---------------------------------------------------------------------------------------------
// The restless player

Outcome monkeyRun(int seed) {
  // A folder of its own for each play, so nothing saved by one can change the next and the seed is
  // all that differs.
  const TempDir data;
  return runText("monkey 300 " + std::to_string(seed) + "\nprint value score\n", data.path());
}

TEST(DriverMonkey, TheSeedDecidesThePlay) {
  const Outcome first = monkeyRun(11);
  EXPECT_EQ(first.result, 0);
  EXPECT_EQ(first.errors, "");  // no engine warning either
  EXPECT_NE(first.trace, "");   // it touched something that shows
  EXPECT_EQ(monkeyRun(11).trace, first.trace);
  bool anyOther = false;
  // One differing seed is enough, since two seeds might by chance play alike. Once one is found,
  // the || skips the remaining runs.
  for (int seed = 1; seed <= 5; ++seed) anyOther = anyOther || monkeyRun(seed).trace != first.trace;
  EXPECT_TRUE(anyOther);
}

// A game of one exit button over the whole screen. Its root counts the launches in a record,
// saving each count as it starts, and counts every tick in `ticks`.
session::Game relaunchGame(const std::shared_ptr<int>& ticks) {
  using engine::ClassBuilder;
  using engine::ClipRef;
  session::Game game;
  game.name = "relaunchtest";
  game.rootClass = "LaunchRoot";
  // The lambdas hold `ticks` by value, as a shared pointer, so the count lives outside the game
  // and goes on adding up when the game is started again.
  game.registerClasses = [ticks](engine::Registry& registry) {
    registry.add(ClassBuilder("LaunchRoot")
                     .child("exit", "ExitButton", 1, 1)
                     .script(1,
                             [ticks](ClipRef self) {
                               self.stop();
                               platform::Storage& records = self.services()->storage;
                               // On fresh records there is nothing to read, so the first launch
                               // counts from "0" and saves "1".
                               const std::string before =
                                   records.read("Launches", "gameinfo").value_or("0");
                               const platform::PropertyWrite count{
                                   "Launches", "gameinfo", std::to_string(std::stoi(before) + 1)};
                               // save takes a list of writes; this is a list of one, pointing at
                               // the local `count`.
                               records.save({&count, 1});
                               self.onTick("count", [ticks](ClipRef) { ++*ticks; });
                             })
                     .build());
    registry.add(ClassBuilder("ExitButton")
                     .button()
                     .box(0, 0, 800, 480)
                     .script(1,
                             [](ClipRef self) {
                               self.on(engine::PointerEvent::Tap, "exit",
                                       [](ClipRef button) { button.services()->app.exit(); });
                             })
                     .build());
  };
  return game;
}

// The exit button ends the game; the monkey starts it again on the same records and plays on
// until all its ticks have run, and the script goes on after it.
TEST(DriverMonkey, StartsTheGameAgainWhenItExitsAndPlaysOn) {
  const TempDir data;
  const auto ticks = std::make_shared<int>(0);
  std::istringstream script("monkey 500 7\ntick 3\n");
  std::ostringstream trace, errors;
  driver::Options options;
  options.dataDir = data.path();
  EXPECT_EQ(driver::runScript(relaunchGame(ticks), script, "test.scn", options, trace, errors), 0);
  EXPECT_EQ(errors.str(), "");
  // 500 from the monkey and 3 from the line after it: starting again neither loses a tick nor adds
  // one.
  EXPECT_EQ(*ticks, 503);

  // Every launch loads the count the one before saved: 1, 2, 3, ... with an exit between.
  std::istringstream lines(trace.str());
  std::string line;
  int launches = 0;
  std::vector<std::string> unexpected;
  while (std::getline(lines, line)) {
    // Only the next count in turn matches. Had a launch lost the records, it would save "1" again,
    // and that line would land among the unexpected ones.
    if (line == "save Launches gameinfo \"" + std::to_string(launches + 1) + "\"") {
      ++launches;
    } else if (line != "exit" && line != "relaunch") {
      unexpected.push_back(line);
    }
  }
  EXPECT_EQ(unexpected, std::vector<std::string>{});
  // Makes sure that the exit button was hit repeatedly; with a single launch the other checks
  // would show little.
  EXPECT_GT(launches, 5) << trace.str();
  const std::string all = trace.str();
  std::size_t relaunches = 0;
  // Looks for the three lines in a row: the exit, the new start and the save of the launch that
  // follows.
  for (std::size_t at = all.find("exit\nrelaunch\nsave"); at != std::string::npos;
       at = all.find("exit\nrelaunch\nsave", at + 1)) {
    ++relaunches;
  }
  // The first launch has no exit before it, so six launches go with five relaunches.
  EXPECT_EQ(relaunches + 1, static_cast<std::size_t>(launches));
}

}  // namespace
}  // namespace drivertest
