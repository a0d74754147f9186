// A soak of one versus run: a seeded restless player presses, releases and taps for 200,000
// ticks, never on a button that leaves the run, and after every move and every tick the run must
// stand where the ladder allows; and a liveness check, in which every fight of a restless player
// must end. Meant to run under the sanitizers as well.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "RestlessPlayer.h"
#include "SceneNames.h"
#include "VersusHarness.h"
#include "engine/Runtime.h"

namespace {

using engine::ClipRef;

constexpr int kSoakTicks = 200'000;

// A run section of the root, the character button that leads to it and the stage it shows.
struct RunRow {
  const char* label;
  const char* fighterButton;
  int firstRootFrame;  // the section is five frames long
  const char* stageClass;
  int stageFrames;
  std::uint64_t seed;
};

constexpr std::array<RunRow, 5> kRuns{{
    {"playBrax", "BtnBrax", 11, "_1Vezaza_47", 26, 101},
    {"playVector", "BtnVector", 16, "_2Vector_499", 26, 102},
    {"playPanther", "BtnPanther", 21, "_3Panther_527", 26, 103},
    {"playOwl", "BtnOwl", 26, "_4Owl_555", 26, 104},
    {"playRuvave", "BtnRuvave", 31, "_5Dodara_583", 27, 105},
}};

// Names the run in test listings.
void PrintTo(const RunRow& run, std::ostream* out) {
  *out << run.label;
}

using versustest::kFightScene;

std::optional<std::size_t> sceneIndex(std::string_view name) {
  const auto* found = std::find(kFightScene.begin(), kFightScene.end(), name);
  if (found == kFightScene.end()) return std::nullopt;
  return static_cast<std::size_t>(found - kFightScene.begin());
}

// The ladder's frames (fight k = 1..5 on 4k + 2) and the moves between them.
constexpr int kFirstEndingPage = 25;
bool isFightFrame(int frame) {
  return frame >= 6 && frame <= 22 && (frame - 6) % 4 == 0;
}
bool isWonFrame(int frame) {
  return frame >= 7 && frame <= 23 && (frame - 7) % 4 == 0;
}
bool isLostFrame(int frame) {
  return frame >= 8 && frame <= 24 && (frame - 8) % 4 == 0;
}
bool ladderAllows(int from, int to, int lastFrame) {
  if (from == to) return true;
  if (from < 5) return to == from + 1;  // the opening plays on to the first pre-fight screen
  if (from >= kFirstEndingPage) return to == from + 1 && to <= lastFrame;
  if (isFightFrame(from)) return to == from + 1 || to == from + 2;  // won or lost
  if (isWonFrame(from)) return to == (from == 23 ? kFirstEndingPage : from + 2);
  if (isLostFrame(from)) return to == from - 3;  // the retry
  return to == from + 1;                         // a pre-fight screen's Start
}

// What the soak saw, for its own checks and the log.
struct Tally {
  int fightsStarted = 0;
  int fightsWon = 0;
  int fightsLost = 0;
  int furthestFight = 0;
  int pausedTicks = 0;  // ticks on which the pause menu was open
  bool reachedEnding = false;
};

// Watches one run: after every move and every tick the root must still show the run's section
// with the same stage, and the stage must stand on a ladder frame reached by a ladder move, with
// its fight scene exactly on the fight frames and the HUD within its frames.
class LadderWatch {
 public:
  LadderWatch(versustest::Harness& game, const RunRow& run)
      : game_(game), run_(run), stage_(game.stage()), frame_(game.stage().frame()) {}

  const Tally& tally() const { return tally_; }

  // The first broken rule, or an empty text: after a move of the player, and after a tick.
  std::string afterMove() { return check(); }
  std::string afterTick() {
    std::string broken = check();
    const ClipRef pause = game_.stage().at("gamrButtons.healthBarFull.gamePause");
    if (pause.frame() == kPauseMenuFrame) ++tally_.pausedTicks;
    return broken;
  }

 private:
  struct HudClip {
    const char* path;
    int lastRestFrame;
    bool rests;  // at rest between ticks
  };
  static constexpr int kPauseMenuFrame = 10;
  // Health bars rest on 1 to 26 (27 steps back), meters on 1 to 17 (18 steps back); the round
  // markers play towards their wins and relay the fight's result on 69.
  static constexpr std::array<HudClip, 6> kHud{{
      {"Player1Health", 26, true},
      {"AIHealth", 26, true},
      {"SpecialBarP1Ctr", 17, true},
      {"SpecialBarAICtr", 17, true},
      {"P1WinRound", 69, false},
      {"AIWinRound", 69, false},
  }};

  std::string check() {
    const ClipRef root = game_.runtime().root();
    if (root.frame() < run_.firstRootFrame || root.frame() > run_.firstRootFrame + 4) {
      return "the root left the run for frame " + std::to_string(root.frame());
    }
    const ClipRef stage = stage_.get();
    if (!stage || !(stage == game_.stage())) return "the run's stage is gone";
    if (!game_.warnings.empty()) return "engine warning: " + game_.warnings.front();
    const int frame = stage.frame();
    if (frame < 1 || frame > run_.stageFrames) return "stage frame " + std::to_string(frame);
    if (frame >= 5 && stage.playing()) return "stage playing on " + std::to_string(frame);
    if (!ladderAllows(frame_, frame, run_.stageFrames)) {
      return "stage moved from " + std::to_string(frame_) + " to " + std::to_string(frame);
    }
    if (frame != frame_) entered(frame);
    frame_ = frame;
    std::string broken = sceneRule(stage, frame);
    if (broken.empty() && isFightFrame(frame)) broken = hudRule(stage);
    return broken;
  }

  void entered(int frame) {
    if (isFightFrame(frame)) {
      ++tally_.fightsStarted;
      tally_.furthestFight = std::max(tally_.furthestFight, (frame - 2) / 4);
      hudFrames_.fill(1);
    }
    if (isWonFrame(frame)) ++tally_.fightsWon;
    if (isLostFrame(frame)) ++tally_.fightsLost;
    if (frame >= kFirstEndingPage) tally_.reachedEnding = true;
  }

  static std::string sceneRule(ClipRef stage, int frame) {
    const bool fight = isFightFrame(frame);
    std::bitset<kFightScene.size()> seen;
    for (std::size_t i = 0; i < stage.childCount(); ++i) {
      const std::string& name = stage.childAt(i).name();
      const auto index = sceneIndex(name);
      if (!index) continue;
      if (!fight) return name + " outside a fight frame, on " + std::to_string(frame);
      if (seen.test(*index)) return "two " + name;
      seen.set(*index);
    }
    if (fight && !seen.all()) return std::to_string(seen.count()) + " of the fight scene's 55";
    return "";
  }

  std::string hudRule(ClipRef stage) {
    const ClipRef hud = stage.at("gamrButtons.healthBarFull");
    for (std::size_t i = 0; i < kHud.size(); ++i) {
      const HudClip& row = kHud[i];
      const ClipRef clip = hud.child(row.path);
      if (!clip) return std::string(row.path) + " is missing";
      const int frame = clip.frame();
      if (frame > row.lastRestFrame) return std::string(row.path) + " on " + std::to_string(frame);
      if (row.rests && clip.playing()) return std::string(row.path) + " playing";
      // Within a fight a bar or meter only moves on, or back to its start (a new round, a
      // special fired); a marker only moves on.
      int& last = hudFrames_[i];
      const bool backToStart = row.rests && frame == 1;
      if (frame < last && !backToStart) {
        return std::string(row.path) + " went back from " + std::to_string(last) + " to " +
               std::to_string(frame);
      }
      last = frame;
    }
    return "";
  }

  versustest::Harness& game_;
  const RunRow& run_;
  engine::ClipHandle stage_;
  int frame_;
  std::array<int, kHud.size()> hudFrames_{};
  Tally tally_;
};

class Soak : public testing::TestWithParam<RunRow> {};

TEST_P(Soak, RestlessInputKeepsTheRunOnItsLadder) {
  const RunRow& run = GetParam();
  versustest::Harness game;
  ASSERT_TRUE(versustest::enterRun(game, run.fighterButton));
  ASSERT_EQ(game.stage().clipClass()->name, run.stageClass);
  versustest::RestlessPlayer player(game.runtime(), run.seed);
  LadderWatch watch(game, run);
  for (int tick = 1; tick <= kSoakTicks; ++tick) {
    player.move();
    ASSERT_EQ(watch.afterMove(), "") << "after the move before tick " << tick;
    game.tick();
    ASSERT_EQ(watch.afterTick(), "") << "after tick " << tick;
  }
  player.liftAll();
  game.tick();
  ASSERT_EQ(watch.afterTick(), "") << "after the fingers were lifted";

  const Tally& tally = watch.tally();
  std::printf("%s: %d fights started, %d won, %d lost, furthest fight %d, %d ticks paused%s\n",
              run.label, tally.fightsStarted, tally.fightsWon, tally.fightsLost,
              tally.furthestFight, tally.pausedTicks, tally.reachedEnding ? ", the ending" : "");
  // The restless player must get the run going: a fight ends and another begins.
  EXPECT_GT(tally.fightsStarted, 1);
  EXPECT_GT(tally.fightsWon + tally.fightsLost, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryRun, Soak, testing::ValuesIn(kRuns),
                         [](const testing::TestParamInfo<RunRow>& info) {
                           return std::string(info.param.label);
                         });

// Liveness: a restless player who keeps out of the pause, from the first fight's Start click on.
// Every fight must come to its result well within the bound (the longest seen last about 10,000
// ticks); a fight that outlasts it is stuck, as when an opponent's special waits on its wait frame
// for a release that never comes (seed 2 of the Ruvave run stuck so on its first fight).
struct LivenessRow {
  const char* fighterButton;
  std::uint64_t seed;
};

void PrintTo(const LivenessRow& run, std::ostream* out) {
  *out << run.fighterButton << " seed " << run.seed;
}

constexpr int kLivenessTicks = 40'000;
constexpr int kMostFightTicks = 20'000;
constexpr int kFightsEndedAtLeast = 2;

constexpr std::array<LivenessRow, 8> kLivenessRuns{{
    {"BtnRuvave", 1},
    {"BtnRuvave", 2},
    {"BtnRuvave", 3},
    {"BtnRuvave", 4},
    {"BtnBrax", 5},
    {"BtnVector", 6},
    {"BtnPanther", 7},
    {"BtnOwl", 8},
}};

class FightLiveness : public testing::TestWithParam<LivenessRow> {};

TEST_P(FightLiveness, EveryFightOfARestlessPlayerEnds) {
  const LivenessRow& run = GetParam();
  versustest::Harness game;
  ASSERT_TRUE(versustest::enterRun(game, run.fighterButton));
  ASSERT_TRUE(versustest::startFight(game));
  versustest::RestlessPlayer player(game.runtime(), run.seed, versustest::leavesTheFight);
  int fightTicks = 0;
  int fightsEnded = 0;
  for (int tick = 1; tick <= kLivenessTicks; ++tick) {
    player.move();
    game.tick();
    ASSERT_TRUE(game.warnings.empty()) << "engine warning: " << game.warnings.front();
    if (!isFightFrame(game.stage().frame())) {
      if (fightTicks > 0) ++fightsEnded;
      fightTicks = 0;
      continue;
    }
    ++fightTicks;
    ASSERT_LE(fightTicks, kMostFightTicks) << "fight " << fightsEnded + 1 << ", begun on tick "
                                           << tick - fightTicks + 1 << ", never ends";
  }
  EXPECT_GE(fightsEnded, kFightsEndedAtLeast);
}

INSTANTIATE_TEST_SUITE_P(Seeds, FightLiveness, testing::ValuesIn(kLivenessRuns),
                         [](const testing::TestParamInfo<LivenessRow>& info) {
                           return std::string(info.param.fighterButton).substr(3) + "Seed" +
                                  std::to_string(info.param.seed);
                         });

}  // namespace
