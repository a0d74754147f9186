// The brawler's looks drawn from the game's own clips and tables: each opponent's life bar stands
// on the street under its feet, clear of the control strip, and goes where its opponent goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <variant>

#include "art/GameLooks.h"
#include "art/Looks.h"
#include "brawler/Brawler.h"
#include "brawler/Names.h"
#include "brawler/opponents/Layout.h"
#include "brawler/stage/Layout.h"
#include "shell/Game.h"
#include "tests/support/RecordedGame.h"
#include "versus/Versus.h"

namespace {

using engine::ClipRef;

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
  (*look)(
      art::LookContext{clip, art::Pen(scene, clip.rootX(), clip.rootY()), clip.clipClass()->box});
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
  const double feet = opponent.rootY() + brawler::opponents::layout::kFeetY;
  EXPECT_GE(drawn.y, feet);
  EXPECT_LT(drawn.y, feet + 20);
  EXPECT_LE(drawn.bottom(), brawler::stage::layout::kShield.y);
  EXPECT_NEAR(drawn.centre().x, opponent.rootX(), 1);

  opponent.setX(opponent.x() - 150);
  opponent.setY(opponent.y() - 20);
  const art::Rect moved = drawnExtent(bar);
  EXPECT_DOUBLE_EQ(moved.x, drawn.x - 150);
  EXPECT_DOUBLE_EQ(moved.y, drawn.y - 20);
}

}  // namespace
