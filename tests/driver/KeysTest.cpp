// The keys of the buttons through the script driver, on the whole game: each key of the table
// gives the trace of a touch on its button, its finger meets no touch's finger, and a key does
// nothing where its button is not on the screen.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "art/ButtonKeys.h"
#include "driver/ScriptDriver.h"
#include "session/FightGame.h"
#include "shell/Game.h"

namespace {

namespace fs = std::filesystem;

// The trace of `script` on a fresh data folder, with no line that fails.
std::string traceOf(const std::string& script) {
  std::string pattern = (fs::temp_directory_path() / "fg-keys-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "no temporary folder";
  static const session::Game game = session::makeGame(shell::builtInSettings());
  driver::Options options;
  options.dataDir = pattern;
  std::istringstream in(script);
  std::ostringstream trace, errors;
  EXPECT_EQ(driver::runScript(game, in, "keys.scn", options, trace, errors), 0) << errors.str();
  EXPECT_EQ(errors.str(), "");
  std::error_code ignored;
  fs::remove_all(pattern, ignored);
  return trace.str();
}

// Ruvave's first fight, its round begun, or the training fight; all three charges lit.
constexpr const char* kVersusFight =
    "set value TotalGamePlays 1\ntick 12\ntap Chapter1\ntick 4\ntap BtnRuvave\ntick 3\n"
    "tap myReady\ntick 8\ntap VsGame.startFightBtn.selectBtn\ntick 75\n";
constexpr const char* kTrainingFight =
    "set value TotalGamePlays 5\ntick 8\ntap helpBtn.selectBtn\ntick 80\n";
constexpr const char* kAllCharges =
    "goto VsGame.gamrButtons.BTNSpeical1 6 play\ngoto VsGame.gamrButtons.BTNSpeical2 6 play\n"
    "goto VsGame.gamrButtons.BTNSpeical3 6 play\ntick 6\n";
// The brawler held in its lead-in, the weak heal on offer.
constexpr const char* kBrawler =
    "tick 12\ngoto / QVK2Game play\ngoto gameOn 6 stop\ntick 6\n"
    "goto ButtonControl.Player1Health.staminaBar 21 stop\n"
    "step ButtonControl.Player1Health.staminaBar\n";
// What the touches left behind: every clip as it stands.
constexpr const char* kAfter = "tick 2\ndump\n";

// A tap, or a hold that lasts a few ticks: by key, by a touch on the button's path, or by
// neither when all three are empty.
std::string tapOrHold(bool hold, const std::string& press, const std::string& release,
                      const std::string& tap) {
  return hold ? press + "\ntick 4\n" + release + "\n" : tap + "\n";
}

TEST(DriverKeys, EachKeyGivesTheTraceOfATouchOnItsButton) {
  struct Screen {
    const char* name;
    std::string setUp;
    art::KeyMode mode;
    bool touchesAct;  // false: a cover takes the touches, so nothing changes
  };
  const Screen screens[] = {
      {"versus fight", std::string(kVersusFight) + kAllCharges, art::KeyMode::Fight, true},
      {"training fight", std::string(kTrainingFight) + kAllCharges, art::KeyMode::Fight, true},
      {"round intro, covered",
       "set value TotalGamePlays 1\ntick 12\ntap Chapter1\ntick 4\n"
       "tap BtnRuvave\ntick 3\ntap myReady\ntick 8\n"
       "tap VsGame.startFightBtn.selectBtn\ntick 10\n",
       art::KeyMode::Fight, false},
      {"brawler", kBrawler, art::KeyMode::Brawler, true},
  };
  for (const Screen& screen : screens) {
    for (const bool hold : {false, true}) {
      const std::string untouched = traceOf(screen.setUp + tapOrHold(hold, "", "", "") + kAfter);
      for (const art::ButtonKey& row : art::buttonKeys()) {
        if (row.mode != screen.mode) continue;
        const std::string key(row.key);
        const std::string path(row.path);
        SCOPED_TRACE(std::string(screen.name) + ", " + key + (hold ? " held" : " tapped"));
        const std::string byTouch =
            traceOf(screen.setUp +
                    tapOrHold(hold, "press " + path, "release " + path, "tap " + path) + kAfter);
        const std::string byKey = traceOf(
            screen.setUp +
            tapOrHold(hold, "presskey " + key, "releasekey " + key, "tapkey " + key) + kAfter);
        EXPECT_EQ(byKey, byTouch);
        EXPECT_EQ(byTouch != untouched, screen.touchesAct);
      }
    }
  }
}

// A key is a finger of its own: while a touch's finger 1 rests on PUNCH, a key holds BLOCK and
// lets it go, and finger 1's lift still taps PUNCH, as with two fingers; and the same with the
// key on PUNCH and finger 1 on BLOCK.
TEST(DriverKeys, AKeysFingerMeetsNoTouchsFinger) {
  const auto punchOverABlock = [](const std::string& restOnPunch, const std::string& holdBlock,
                                  const std::string& letBlock, const std::string& liftPunch) {
    return traceOf(std::string(kVersusFight) + restOnPunch + "\n" + holdBlock + "\ntick 3\n" +
                   letBlock + "\n" + liftPunch + "\n" + kAfter);
  };
  const std::string fingers = punchOverABlock(
      "press gamrButtons.punchBtn finger 1", "press gamrButtons.backBlockBtn finger 2",
      "release gamrButtons.backBlockBtn finger 2", "release gamrButtons.punchBtn finger 1");
  EXPECT_EQ(punchOverABlock("press gamrButtons.punchBtn", "presskey A", "releasekey A",
                            "release gamrButtons.punchBtn"),
            fingers);
  EXPECT_EQ(punchOverABlock("presskey H", "press gamrButtons.backBlockBtn",
                            "release gamrButtons.backBlockBtn", "releasekey H"),
            fingers);
}

// Off its button's screen a key reaches nothing, and a key that is not down lifts nothing.
TEST(DriverKeys, AKeyWhoseButtonIsAbsentDoesNothing) {
  struct Case {
    const char* name;
    std::string setUp;
    std::string keys;
  };
  const Case cases[] = {
      {"the main menu", "tick 12\n", "tapkey A\npresskey Left\nreleasekey Left\ntapkey 1\n"},
      {"a fight's brawler keys", kVersusFight, "tapkey U\npresskey Right\nreleasekey Right\n"},
      {"the brawler's fight keys", kBrawler, "tapkey A\npresskey 2\nreleasekey 2\n"},
      {"a key let go that was not down", kVersusFight, "releasekey A\nreleasekey D\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(traceOf(c.setUp + c.keys + kAfter), traceOf(c.setUp + kAfter)) << c.name;
  }
}

}  // namespace
