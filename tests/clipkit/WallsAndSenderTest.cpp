// Wall tests that leave one part of the moving clip out, and the sender of a running script.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "clipkit/Sender.h"
#include "clipkit/Walls.h"
#include "engine/ClipClass.h"
#include "engine/Runtime.h"
#include "tests/engine/TestServices.h"

namespace {

using engine::ClipRef;

// A mover at x 100 with a 20 px body, a hidden shield part beside it and a bullet far ahead; a
// wall from x 300 on; a bystander that notes, for each go-to it is sent, whether the mover sends
// it.
struct World {
  World() {
    registry.add(engine::ClassBuilder("Root")
                     .child("mover", "Mover", 1, 1, 100, 0)
                     .child("wall", "Wall", 1, 1, 300, 0)
                     .child("bystander", "Bystander", 1, 1)
                     .build());
    registry.add(engine::ClassBuilder("Mover")
                     .box(-10, -40, 20, 40)
                     .child("shield", "Part", 1, 1, 15, 0)
                     .child("bullet", "Bullet", 1, 1)
                     .build());
    registry.add(engine::ClassBuilder("Part").box(0, -40, 10, 40).hidden().build());
    registry.add(engine::ClassBuilder("Bullet").box(40, -30, 400, 8).build());
    registry.add(engine::ClassBuilder("Wall").box(0, -400, 800, 800).build());
    registry.add(engine::ClassBuilder("Bystander")
                     .frames(2)
                     .script(1, [](ClipRef self) { self.stop(); })
                     .admits([this](ClipRef self, int /*target*/) {
                       const ClipRef mover = self.root().child("mover");
                       sentByMover.push_back(clipkit::sentBy(self, mover));
                       return true;
                     })
                     .build());
    runtime.emplace(registry, services.services, "Root");
    runtime->start();
  }
  ClipRef child(const char* name) const { return runtime->root().child(name); }

  std::vector<bool> sentByMover;
  enginetest::TestServices services;
  engine::Registry registry;
  std::optional<engine::Runtime> runtime;
};

TEST(Walls, TheLeftOutPartDoesNotCountAndEveryOtherPartDoes) {
  World world;
  const ClipRef mover = world.child("mover");
  const ClipRef wall = world.child("wall");
  const engine::Bounds withoutBullet = clipkit::boundsWithout(mover, "bullet");
  EXPECT_DOUBLE_EQ(withoutBullet.left, 90);
  EXPECT_DOUBLE_EQ(withoutBullet.right, 125);  // the hidden shield counts
  EXPECT_DOUBLE_EQ(withoutBullet.top, -40);
  EXPECT_TRUE(mover.overlaps(wall));  // the bullet reaches the wall
  EXPECT_FALSE(clipkit::touchesWall(mover, "bullet", wall));
  EXPECT_TRUE(clipkit::touchesWall(mover, "shield", wall));

  mover.setX(280);  // the body ends at 290, the hidden shield at 305
  EXPECT_TRUE(clipkit::touchesWall(mover, "bullet", wall));
  EXPECT_TRUE(clipkit::boundsWithout(ClipRef(), "bullet").empty);
}

TEST(Sender, IsTheClipWhoseScriptRunsNow) {
  World world;
  const ClipRef mover = world.child("mover");
  const ClipRef bystander = world.child("bystander");
  EXPECT_FALSE(clipkit::sentBy(bystander, mover));  // between scripts
  mover.onTick("send", [](ClipRef self) { self.root().child("bystander").gotoAndStop(2); });
  world.runtime->tick();
  mover.offTick("send");
  bystander.gotoAndStop(1);  // sent from outside any script
  EXPECT_EQ(world.sentByMover, (std::vector<bool>{true, false}));
}

}  // namespace
