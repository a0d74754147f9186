// The brawler soak: the whole game, entered through the main menu's brawler page, where a seeded
// restless player taps, presses and releases with three fingers on shown targets and random
// points; whenever the run ends (a knock-out, the pause's main-menu button) the player enters
// the brawler again. After every tick no warning may have been reported, the frame rate is the
// base or one slow-down below it, slowed only while a knock-out runs, and the brawler screen
// stands in a state the game allows. Short in the normal build; the sanitizer build runs
// 1,000,000 ticks inside the brawler (FIGHTGAME_BRAWLER_SOAK_TICKS per seed).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>

#include "BrawlerWatch.h"
#include "brawler/Names.h"
#include "session/FightGame.h"
#include "shell/Game.h"
#include "tests/support/RecordedGame.h"
#include "tests/support/RestlessPlayer.h"

#ifndef FIGHTGAME_BRAWLER_SOAK_TICKS
#define FIGHTGAME_BRAWLER_SOAK_TICKS 25000
#endif

namespace {

using engine::ClipRef;

constexpr int kSoakTicks = FIGHTGAME_BRAWLER_SOAK_TICKS;
constexpr int kMenuRest = 5;
constexpr int kBrawlerPageRest = 45;
constexpr int kMostEntryTicks = 100;  // an entry that takes longer is stuck

// A seed of the soak and what its player keeps away from.
struct SeedRow {
  const char* name;
  std::uint64_t seed;
  bool staysInTheRun;  // never taps the pause's main-menu button: runs end by a knock-out
};

constexpr std::array<SeedRow, 4> kSeeds{{
    {"leavesAtWill11", 11, false},
    {"leavesAtWill12", 12, false},
    {"staysInTheRun13", 13, true},
    {"staysInTheRun14", 14, true},
}};

void PrintTo(const SeedRow& row, std::ostream* out) {
  *out << row.name;
}

bool leavesThroughThePause(ClipRef clip) {
  for (ClipRef at = clip; at; at = at.parent()) {
    if (at.name() == "selectBtn" && at.parent().name() == "pausedBtn") return true;
  }
  return false;
}

class Brawl : public testsupport::RecordedGame {
 public:
  Brawl() : RecordedGame(session::makeGame(shell::builtInSettings())) {}

  bool shown() const { return static_cast<bool>(root().child(brawler::kStage)); }
  int rootFrame() const { return root().frame(); }
  bool rootRestsOn(int frame) const { return rootFrame() == frame && !root().playing(); }

  // From wherever the root stands: the main menu at rest, its UPGRADE button, the brawler page's
  // PLAY, and the brawler screen at rest. False if a screen did not lead on.
  bool enter() {
    return tapWhen(kMenuRest, "upgradeBtn.selectBtn") &&
           tapWhen(kBrawlerPageRest, "SecondModePage.playBtn.CombosShowBtn") &&
           waitFor(brawlertest::kBrawlerRest);
  }

 private:
  bool waitFor(int rootFrame) {
    for (int tick = 0; tick < kMostEntryTicks; ++tick) {
      if (rootRestsOn(rootFrame)) return true;
      this->tick();
    }
    return false;
  }
  bool tapWhen(int rootFrame, const char* button) {
    return waitFor(rootFrame) && tap(button) && (this->tick(), !rootRestsOn(rootFrame));
  }
};

class BrawlerSoak : public testing::TestWithParam<SeedRow> {};

TEST_P(BrawlerSoak, RestlessInputKeepsTheBrawlerInItsStates) {
  const SeedRow& row = GetParam();
  Brawl game;
  testsupport::RestlessPlayer player(
      game.runtime(), row.seed,
      row.staysInTheRun ? leavesThroughThePause : testsupport::RestlessPlayer::Avoid{});
  brawlertest::BrawlerWatch watch;
  for (int tick = 1; tick <= kSoakTicks; ++tick) {
    if (!game.shown()) {
      player.liftAll();
      ASSERT_TRUE(game.enter()) << "no way into the brawler from root frame " << game.rootFrame();
    }
    player.move();
    game.tick();
    ASSERT_EQ(watch.afterTick(game), "") << "after tick " << tick;
  }

  const brawlertest::BrawlerTally& tally = watch.tally();
  std::printf(
      "%s: %d ticks, %d entries, %d knock-outs of the player and %d of opponents, %d "
      "ticks slowed, best score %d, best level %d\n",
      row.name, kSoakTicks, tally.entries, tally.playerKnockOuts, tally.opponentKnockOuts,
      tally.slowTicks, tally.bestScore, tally.bestLevel);
  EXPECT_GE(tally.entries, 1);
  if (row.staysInTheRun) {
    EXPECT_GT(tally.opponentKnockOuts, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, BrawlerSoak, testing::ValuesIn(kSeeds),
                         [](const testing::TestParamInfo<SeedRow>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
