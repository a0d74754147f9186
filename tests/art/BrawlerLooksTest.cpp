// The brawler's looks drawn from the game's own clips and tables: the fighter's strikes are fully
// out on their hit frames and its gun up on its shots' fire frames, so a changed row moves the
// drawing with it; each opponent's life bar stands on the street under its feet, clear of the
// control strip, and goes where its opponent goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "art/GameLooks.h"
#include "art/Looks.h"
#include "art/brawler/BrawlerParts.h"
#include "brawler/Brawler.h"
#include "brawler/Names.h"
#include "brawler/fighter/Fighter.h"
#include "brawler/fighter/MoveClips.h"
#include "brawler/fighter/MoveTables.h"
#include "brawler/opponents/Layout.h"
#include "brawler/stage/Layout.h"
#include "shell/Game.h"
#include "tests/engine/TestServices.h"
#include "tests/support/RecordedGame.h"
#include "versus/Versus.h"

namespace {

using engine::ClipRef;
namespace fighter = brawler::fighter;

// One twin of a move clip of the fighter's tables, and the frames on which its drawing must be
// fully out: from `out` to `back`, and less than that on `out - 1` and `after` (0: not checked).
struct BrawlerMoveCase {
  std::string label;  // the fighter's state that shows the clip
  std::string className;
  int frames;
  int out;
  int back;
  int after;
};

void PrintTo(const BrawlerMoveCase& move, std::ostream* out) {
  *out << move.className;
}

std::vector<BrawlerMoveCase> tableCases() {
  std::vector<BrawlerMoveCase> cases;
  for (const fighter::StrikeRow& row : fighter::kStrikes) {
    for (const bool right : {true, false}) {
      const int back = std::max(row.hitFrame, right ? row.windowRight : row.windowLeft);
      const int end = right ? row.endRight : row.endLeft;
      cases.push_back({right ? row.stateRight : row.stateLeft,
                       right ? row.classRight : row.classLeft, end, row.hitFrame, back,
                       back + 1 < end ? back + 1 : 0});
    }
  }
  // The jump attack and the fly kick; the short dash's hit is drawn as a dash.
  for (const fighter::ManoeuvreRow& row : fighter::kManoeuvres) {
    if (row.hitFrame == 0 || std::string_view(row.stateRight).find("Dash") != std::string::npos) {
      continue;
    }
    cases.push_back({row.stateRight, row.classRight, row.lastRight, row.hitFrame, row.hitFrame,
                     row.hitFrame + 1});
  }
  // The shots that end by themselves (the walking shot is drawn as a walk).
  for (const fighter::ShotRow& row : fighter::kShots) {
    const int fire = row.fireFrames[0];
    if (fire == 0 || row.endLeft == 0) continue;
    const bool right = row.classRight != nullptr;
    cases.push_back({right ? row.stateRight : row.stateLeft, right ? row.classRight : row.classLeft,
                     right ? row.endRight : row.endLeft, fire, fire, 0});
  }
  return cases;
}

// The fighter showing one state, its move clip resting wherever it is sent.
class FighterWorld {
 public:
  explicit FighterWorld(const BrawlerMoveCase& move) {
    const int state = fighter::fighterFrameOf(move.label).value_or(1);
    registry_.add(engine::ClassBuilder("Root")
                      .child(brawler::kFighter, fighter::kFighterClass, 1, 1, 300, 350)
                      .build());
    registry_.add(engine::ClassBuilder(fighter::kFighterClass)
                      .frames(453)
                      .label(move.label, state)
                      .child(fighter::kMoveInstance, move.className, state, state)
                      .script(1, [state](ClipRef self) { self.gotoAndStop(state); })
                      .build());
    engine::ClassBuilder clip(move.className);
    clip.frames(move.frames);
    for (int frame = 1; frame <= move.frames; ++frame) {
      clip.script(frame, [](ClipRef self) { self.stop(); });
    }
    registry_.add(clip.build());
    runtime_.emplace(registry_, services_.services, "Root");
    runtime_->start();
    fighter_ = runtime_->root().child(brawler::kFighter);
  }

  // How far the fighter is into the move's pose on `frame` of its clip, 0 to 1.
  double amountOn(int frame,
                  const art::brawl::FighterBeats& beats = art::brawl::gameFighterBeats()) const {
    fighter_.child(fighter::kMoveInstance).gotoAndStop(frame);
    return art::brawl::poseAmountOf(fighter_, beats);
  }

 private:
  enginetest::TestServices services_;
  engine::Registry registry_;
  std::optional<engine::Runtime> runtime_;
  ClipRef fighter_;
};

class EveryTimedBrawlerMove : public ::testing::TestWithParam<BrawlerMoveCase> {};

TEST_P(EveryTimedBrawlerMove, IsFullyOutOnTheFramesItsTableGives) {
  const BrawlerMoveCase& move = GetParam();
  const FighterWorld world(move);
  for (int frame = move.out; frame <= move.back; ++frame) {
    EXPECT_DOUBLE_EQ(world.amountOn(frame), 1.0) << "frame " << frame;
  }
  EXPECT_LT(world.amountOn(move.out - 1), 1.0) << "frame " << move.out - 1;
  if (move.after > 0) {
    EXPECT_LT(world.amountOn(move.after), 1.0) << "frame " << move.after;
  }
}

INSTANTIATE_TEST_SUITE_P(FighterMoveTables, EveryTimedBrawlerMove,
                         ::testing::ValuesIn(tableCases()),
                         [](const ::testing::TestParamInfo<BrawlerMoveCase>& info) {
                           return info.param.className;
                         });

// Moving the roundhouse kick's hit frame, or the single shot's bullet, in its row moves the
// drawing with it.
TEST(FighterMoveTimings, AChangedRowMovesTheDrawingWithIt) {
  auto strikes = fighter::kStrikes;
  fighter::StrikeRow& kick = strikes[0];
  ASSERT_EQ(std::string_view(kick.stateRight), "RightKick1");
  const int hit = kick.hitFrame;
  kick.hitFrame = hit - 5;
  auto shots = fighter::kShots;
  fighter::ShotRow& shot = shots[0];
  ASSERT_EQ(std::string_view(shot.stateRight), "RightShot1");
  const int fire = shot.fireFrames[0];
  shot.fireFrames[0] = fire - 4;
  const art::brawl::FighterBeats changed(strikes, fighter::kManoeuvres, shots);

  const FighterWorld kickWorld({kick.stateRight, kick.classRight, kick.endRight, 0, 0, 0});
  EXPECT_DOUBLE_EQ(kickWorld.amountOn(hit - 5, changed), 1.0);
  EXPECT_LT(kickWorld.amountOn(hit - 5), 1.0);
  EXPECT_DOUBLE_EQ(kickWorld.amountOn(hit), 1.0);

  const FighterWorld shotWorld({shot.stateRight, shot.classRight, shot.endRight, 0, 0, 0});
  EXPECT_DOUBLE_EQ(shotWorld.amountOn(fire - 4, changed), 1.0);
  EXPECT_LT(shotWorld.amountOn(fire - 4), 1.0);
  EXPECT_LT(shotWorld.amountOn(fire + 2, changed), 1.0);
  EXPECT_DOUBLE_EQ(shotWorld.amountOn(fire + 2), 1.0);
}

// The whole game on the brawler screen, the first fight on.
class BrawlerGame : public testsupport::RecordedGame {
 public:
  BrawlerGame()
      : RecordedGame(testsupport::gameOf(
            [](engine::Registry& registry) {
              versus::registerClasses(registry);
              brawler::registerClasses(registry);
              shell::registerClasses(registry, shell::builtInSettings());
            },
            shell::kRootClass)) {
    tick(12);
    root().gotoAndPlay("QVK2Game");
    tick(10);
  }
  ClipRef opponent(const char* slot) const { return find(brawler::kStage).optionalChild(slot); }
};

// The rectangle that holds everything a clip's own look draws, in screen coordinates.
art::Rect drawnExtent(const ClipRef& clip) {
  art::Scene scene;
  const art::Look* look = art::gameLooks().find(clip.clipClass()->name);
  if (look == nullptr) return {};
  const art::Pen pen(scene, clip.rootX(), clip.rootY(), art::gameLooks().viewOf(clip));
  (*look)(art::LookContext{clip, pen, clip.clipClass()->box});
  double left = std::numeric_limits<double>::max();
  double top = left;
  double right = std::numeric_limits<double>::lowest();
  double bottom = right;
  const auto add = [&](const art::Rect& r) {
    left = std::min(left, r.x);
    top = std::min(top, r.y);
    right = std::max(right, r.right());
    bottom = std::max(bottom, r.bottom());
  };
  for (const art::Command& command : scene.commands) {
    std::visit(
        [&](const auto& shape) {
          if constexpr (requires { shape.rect; }) add(shape.rect);
          if constexpr (requires { shape.box; }) add(shape.box);
          if constexpr (requires { shape.from; }) add({shape.from.x, shape.from.y, 0, 0});
          if constexpr (requires { shape.to; }) add({shape.to.x, shape.to.y, 0, 0});
        },
        command);
  }
  return {left, top, right - left, bottom - top};
}

TEST(OpponentLifeBar, IsDrawnUnderTheFeetClearOfTheControlStripAndMovesWithItsOpponent) {
  BrawlerGame game;
  const ClipRef opponent = game.opponent(brawler::kOpponentSlot4);
  ASSERT_TRUE(opponent);
  const ClipRef bar = opponent.child("lifeBar");
  ASSERT_TRUE(bar);
  const art::Rect drawn = drawnExtent(bar);
  ASSERT_GT(drawn.width, 0);
  const art::View view = art::gameLooks().viewOf(opponent);
  const art::Point feet =
      view.map(art::Point{opponent.rootX(), opponent.rootY() + brawler::opponents::layout::kFeetY});
  EXPECT_GE(drawn.y, feet.y);
  EXPECT_LT(drawn.y, feet.y + 20 * view.scale);
  EXPECT_LE(drawn.bottom(), brawler::stage::layout::kShield.y);
  EXPECT_NEAR(drawn.centre().x, feet.x, 1);

  opponent.setX(opponent.x() - 150);
  opponent.setY(opponent.y() - 20);
  const art::Rect moved = drawnExtent(bar);
  EXPECT_DOUBLE_EQ(moved.x, drawn.x - 150 * view.scale);
  EXPECT_DOUBLE_EQ(moved.y, drawn.y - 20 * view.scale);
}

}  // namespace
