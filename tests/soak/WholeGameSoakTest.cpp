// The whole-game soak on the game session: a seeded restless player taps, presses and releases
// with three fingers anywhere in the real game; when it ends the game (the main menu's exit), the
// game is started again on the same records, as a player reopening it. After every tick no
// warning may have been reported and the frame rate is the base or one slow-down below it, at
// the base whenever the brawler screen is not shown, and the brawler stands in the states the
// game allows (tests/brawler/BrawlerWatch.h). Short in the normal build; the sanitizer build runs
// FIGHTGAME_WHOLE_GAME_SOAK_TICKS per seed, and must reach the brawler and its knock-outs.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/Recording.h"
#include "session/FightGame.h"
#include "shell/Game.h"
#include "tests/brawler/BrawlerWatch.h"
#include "tests/support/RecordedGame.h"
#include "tests/support/RestlessPlayer.h"

#ifndef FIGHTGAME_WHOLE_GAME_SOAK_TICKS
#define FIGHTGAME_WHOLE_GAME_SOAK_TICKS 25000
#define FIGHTGAME_WHOLE_GAME_SOAK_SHORT 1
#endif

namespace {

constexpr int kSoakTicks = FIGHTGAME_WHOLE_GAME_SOAK_TICKS;

std::unique_ptr<testsupport::RecordedGame> launch(platform::Storage& records) {
  return std::make_unique<testsupport::RecordedGame>(session::makeGame(shell::builtInSettings()),
                                                     testsupport::RecordedGameOptions{
                                                         .traceSaves = false,
                                                         .records = &records,
                                                     });
}

class WholeGameSoak : public testing::TestWithParam<std::uint64_t> {};

TEST_P(WholeGameSoak, RestlessPlayKeepsTheFrameRateAndTheBrawlerInTheirStates) {
  const std::uint64_t seed = GetParam();
  platform::MemoryStorage records;
  std::unique_ptr<testsupport::RecordedGame> game = launch(records);
  testsupport::RestlessPlayer player(game->runtime(), seed);
  brawlertest::BrawlerWatch watch;
  int relaunches = 0;
  for (int tick = 1; tick <= kSoakTicks;) {
    player.move();
    if (game->session().exitRequested()) {
      game = launch(records);
      player.playOn(game->runtime());
      ++relaunches;
    } else {
      game->tick();
      ++tick;
    }
    game->trace.clear();
    ASSERT_EQ(watch.afterTick(*game), "") << "seed " << seed << ", tick " << tick;
  }

  const brawlertest::BrawlerTally& tally = watch.tally();
  std::printf(
      "seed %llu: %d ticks, %d relaunches, the brawler entered %d times for %d ticks, "
      "%d knock-outs of the player and %d of opponents, %d ticks slowed\n",
      static_cast<unsigned long long>(seed), kSoakTicks, relaunches, tally.entries,
      tally.ticksShown, tally.playerKnockOuts, tally.opponentKnockOuts, tally.slowTicks);
#ifndef FIGHTGAME_WHOLE_GAME_SOAK_SHORT
  EXPECT_GT(tally.entries, 0);
  EXPECT_GT(tally.playerKnockOuts + tally.opponentKnockOuts, 0);
#endif
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeGameSoak, testing::Values(1, 2, 3, 4));

}  // namespace
