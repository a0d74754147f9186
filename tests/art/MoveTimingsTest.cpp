// The fighters' moves are drawn on the frames the game's move tables give them: a strike is
// fully out on its strike frame and not a frame before, and draws back after its withdraw frame;
// a change to a table's row moves the drawing with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "art/versus/FighterShots.h"
#include "engine/ClipClass.h"
#include "engine/Runtime.h"
#include "tests/engine/TestServices.h"
#include "versus/engine/Fight.h"
#include "versus/moves/OpponentAttacks.h"
#include "versus/moves/PlayerActions.h"
#include "versus/moves/SpecialMoves.h"

namespace {

using art::fight::MoveTimings;
using art::fight::Side;
namespace moves = versus::moves;

// One move clip of a table, and the frames on which its drawing must be fully out: from `full`
// to `fullTo`, and less than that on `before` and `after` (0: not checked).
struct MoveCase {
  Side side;
  std::string label;  // the controller label whose block shows the move
  std::string className;
  int frames;
  int before;
  int full;
  int fullTo;
  int after;
};

void PrintTo(const MoveCase& move, std::ostream* out) {
  *out << move.className;
}

std::vector<MoveCase> tableCases() {
  std::vector<MoveCase> cases;
  for (const moves::PlayerActionRow& row : moves::kPlayerActions) {
    const std::string label = moves::playerActionKind(row.kind).label;
    if (row.strike > 0) {
      cases.push_back({Side::Player, label, row.className, row.end, row.strike - 1, row.strike,
                       row.uncover, row.uncover + 1});
    } else if (row.hold > 0) {
      // A held block stays up through its hold frame and lets go a frame after.
      cases.push_back(
          {Side::Player, label, row.className, row.end, 0, 3, row.hold + 1, row.hold + 2});
    }
  }
  for (const moves::OpponentAttackRow& row : moves::kOpponentAttacks) {
    cases.push_back({Side::Opponent, moves::opponentAttackKind(row.kind).label, row.className,
                     row.end, row.strike - 1, row.strike, row.reset, row.reset + 1});
  }
  for (const moves::SpecialMoveRow& row : moves::kSpecialMoves) {
    const std::string label = row.side == moves::Side::Player
                                  ? "SPAttack" + std::to_string(row.slot)
                                  : std::string("AISpecialAttack");
    cases.push_back({row.side == moves::Side::Player ? Side::Player : Side::Opponent, label,
                     row.className, row.end, row.firstStrike - 1, row.firstStrike, row.firstStrike,
                     0});
  }
  return cases;
}

// A stage with one controller on the case's side, its block labelled with the case's label and
// showing the move clip, which rests wherever it is sent.
class MoveWorld {
 public:
  explicit MoveWorld(const MoveCase& move) : side_(move.side) {
    const char* controller = side_ == Side::Player ? "Player1Controller" : "aiController";
    registry_.add(engine::ClassBuilder("Stage")
                      .frames(1)
                      .child(controller, "Controller", 1, 1, side_ == Side::Player ? 240 : 560, 320)
                      .build());
    registry_.add(engine::ClassBuilder("Controller")
                      .frames(1)
                      .label(move.label, 1)
                      .child("move", move.className, 1, 1)
                      .build());
    engine::ClassBuilder clip(move.className);
    clip.frames(move.frames);
    for (int frame = 1; frame <= move.frames; ++frame)
      clip.script(frame, [](engine::ClipRef self) { self.stop(); });
    registry_.add(clip.build());
    runtime_.emplace(registry_, services_.services, "Stage");
    runtime_->start();
    move_ = runtime_->root().child(controller).child("move");
  }

  // How far the fighter is into the move's pose on `frame` of the clip, 0 to 1.
  double amountOn(int frame, const MoveTimings& timings = art::fight::gameMoveTimings()) {
    move_.gotoAndStop(frame);
    const art::fight::FightShots shots = art::fight::shotsOf(runtime_->root(), timings);
    const std::optional<art::fight::FighterShot>& shot =
        side_ == Side::Player ? shots.player : shots.opponent;
    return shot ? shot->pose.amount : -1;
  }

 private:
  Side side_;
  enginetest::TestServices services_;
  engine::Registry registry_;
  std::optional<engine::Runtime> runtime_;
  engine::ClipRef move_;
};

class EveryTimedMove : public ::testing::TestWithParam<MoveCase> {};

TEST_P(EveryTimedMove, IsFullyOutOnTheFramesItsTableGives) {
  const MoveCase& move = GetParam();
  MoveWorld world(move);
  for (int frame = move.full; frame <= move.fullTo; ++frame) {
    EXPECT_DOUBLE_EQ(world.amountOn(frame), 1.0) << "frame " << frame;
  }
  if (move.before > 0) {
    EXPECT_LT(world.amountOn(move.before), 1.0) << "frame " << move.before;
  }
  if (move.after > 0) {
    EXPECT_LT(world.amountOn(move.after), 1.0) << "frame " << move.after;
  }
}

INSTANTIATE_TEST_SUITE_P(MoveTables, EveryTimedMove, ::testing::ValuesIn(tableCases()),
                         [](const ::testing::TestParamInfo<MoveCase>& info) {
                           return info.param.className;
                         });

// Moving the Dodara power punch's strike and withdraw frames in its row moves the drawn punch.
TEST(MoveTimings, AChangedRowMovesTheDrawingWithIt) {
  auto actions = moves::kPlayerActions;
  const auto row = std::ranges::find(
      actions, std::string_view("_1Dodara1PowerPunch_597"),
      [](const moves::PlayerActionRow& r) { return std::string_view(r.className); });
  ASSERT_NE(row, actions.end());
  const int strike = row->strike;
  const int uncover = row->uncover;
  row->strike = strike - 4;
  row->uncover = uncover - 6;
  const MoveTimings changed(actions, moves::kOpponentAttacks, moves::kSpecialMoves);

  MoveWorld world({Side::Player, "PowerHit", row->className, row->end, 0, 0, 0, 0});
  EXPECT_DOUBLE_EQ(world.amountOn(strike - 4, changed), 1.0);
  EXPECT_LT(world.amountOn(strike - 4), 1.0);
  EXPECT_LT(world.amountOn(uncover - 4, changed), 1.0);
  EXPECT_DOUBLE_EQ(world.amountOn(uncover - 4), 1.0);
}

}  // namespace
