// What the looks read of an opponent: the pose of its section, movie, action or hop, and its
// facing.
#include <gtest/gtest.h>

#include "brawler/opponents/Opponents.h"
#include "tests/brawler/opponents/OpponentsHarness.h"

namespace {

using brawler::opponents::OpponentPose;
using brawler::opponents::Pose;
using brawler::opponents::poseOf;
using clipkit::Facing;
using opponentstest::ClipRef;
using opponentstest::Harness;

// The has_value check guards the dereferences below: a failed ASSERT returns from this helper
// alone, so the calling test still runs its later steps, and the text in when tells which step
// failed.
void expectPose(ClipRef opponent, Pose pose, Facing facing, const char* when) {
  const std::optional<OpponentPose> shown = poseOf(opponent);
  ASSERT_TRUE(shown.has_value()) << when;
  EXPECT_EQ(shown->pose, pose) << when;
  EXPECT_EQ(shown->facing, facing) << when;
}

TEST(Pose, FollowsTheSectionMovieActionAndHop) {
  Harness game;
  ClipRef opponent = game.fight(7, "AiPlayer4");
  expectPose(opponent, Pose::Walk, Facing::Left, "walking up");
  opponent.child("runLeft").gotoAndPlay("AIStanceLeft");
  expectPose(opponent, Pose::Bite, Facing::Left, "the first action");
  opponent.gotoAndPlay("aiBodyHITRight");
  expectPose(opponent, Pose::Block, Facing::Right, "a body blow");
  // The blow's label shows the block at once; the counter stance takes over on the next tick.
  game.tick();
  expectPose(opponent, Pose::CounterStance, Facing::Right, "its counter window");
  opponent.gotoAndPlay("aiFallLeft");
  expectPose(opponent, Pose::Hop, Facing::Left, "the fall's hop");
  // The hop is back on the ground seven ticks after the fall's label, while the fall section runs
  // for 24, so eight ticks in the section still plays with its hop at rest.
  game.tick(8);
  expectPose(opponent, Pose::Fall, Facing::Left, "landed");
  opponent.gotoAndPlay("pauseRight");
  expectPose(opponent, Pose::Pause, Facing::Right, "paused");
  opponent.gotoAndPlay("aiKORight");
  expectPose(opponent, Pose::KnockOut, Facing::Right, "knocked out");
  // A clip that is no opponent, here the stage, yields an empty result instead of a default pose.
  EXPECT_FALSE(poseOf(game.stage()).has_value());
}

TEST(Pose, AiPlayer1StandsBeforeItsFirstStance) {
  Harness game;
  ClipRef opponent = game.fight(9, "AiPlayer1");
  expectPose(opponent, Pose::OpeningStand, Facing::Left, "its opening stand");
  game.tick(88);
  expectPose(opponent, Pose::Walk, Facing::Left, "after it");
}

}  // namespace
