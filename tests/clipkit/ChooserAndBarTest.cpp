// The random frame chooser and frame bars.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "clipkit/Chooser.h"
#include "clipkit/FrameBar.h"
#include "clipkit/StateBlock.h"
#include "engine/ClipClass.h"
#include "engine/Runtime.h"
#include "tests/engine/TestServices.h"

namespace {

using engine::ClipRef;
using Log = std::vector<std::string>;

// The whole part of r x N, with 0 meaning the first frame: frame 1 takes twice the share of the
// others and the last frame is never drawn.
TEST(Chooser, DrawsTheWholePartWithZeroMeaningTheFirstFrame) {
  struct Draw {
    double r;
    int options;
    int frame;
  };
  for (const Draw& d : std::vector<Draw>{{0.0, 10, 1},
                                         {0.09, 10, 1},
                                         {0.1, 10, 1},
                                         {0.199, 10, 1},
                                         {0.2, 10, 2},
                                         {0.55, 10, 5},
                                         {0.9999, 10, 9},
                                         {0.9999, 15, 14},
                                         {0.5, 1, 1}}) {
    EXPECT_EQ(clipkit::drawnFrame(d.r, d.options), d.frame) << d.r << " of " << d.options;
  }
}

// A root with a ten-frame chooser and a six-frame bar; every frame of both notes its entry and
// rests. Frame 4 of the bar (a knock-out, when `knockOut`) takes the root to frame 2, which
// removes `stepper`. The stepper's frame 2 steps the bar `steps` times, as a move clip does (back
// when `steps` is negative, as a heal does).
struct World {
  explicit World(bool knocksOut = false, int steps = 0) : knockOut(knocksOut) {
    registry.add(engine::ClassBuilder("Root")
                     .frames(2)
                     .child("chooser", "Chooser", 1, 2)
                     .child("bar", "Bar", 1, 2)
                     .child("stepper", "Stepper", 1, 1)
                     .script(1, clipkit::rest)
                     .script(2, clipkit::rest)
                     .build());
    registry.add(noting("Chooser", 10).build());
    registry.add(noting("Bar", 6)
                     .script(4,
                             [this](ClipRef self) {
                               if (knockOut) self.root().gotoAndStop(2);
                             })
                     .build());
    registry.add(engine::ClassBuilder("Stepper")
                     .frames(2)
                     .script(1, clipkit::rest)
                     .script(2,
                             [steps](ClipRef self) {
                               const ClipRef bar = self.parent().child("bar");
                               if (steps >= 0) {
                                 clipkit::stepBar(bar, steps);
                               } else {
                                 clipkit::stepBarBack(bar, -steps);
                               }
                             })
                     .build());
    runtime.emplace(registry, services.services, "Root");
    runtime->start();
    log.clear();
  }
  engine::ClassBuilder noting(const std::string& name, int frames) {
    engine::ClassBuilder builder(name);
    builder.frames(frames);
    for (int frame = 1; frame <= frames; ++frame) {
      builder.script(frame, [this, name, frame](ClipRef self) {
        self.stop();
        log.push_back(name + " " + std::to_string(frame));
      });
    }
    return builder;
  }
  ClipRef child(const char* name) const { return runtime->root().child(name); }

  Log log;
  bool knockOut;
  enginetest::TestServices services;
  engine::Registry registry;
  std::optional<engine::Runtime> runtime;
};

TEST(Chooser, RestsOnTheDrawnFrameAndADrawOfTheFrameShownChangesNothing) {
  World world;
  const ClipRef chooser = world.child("chooser");
  for (double r : {0.55, 0.51, 0.05, 0.95}) world.services.random.queue(r);
  clipkit::drawFrame(chooser);
  EXPECT_EQ(chooser.frame(), 5);
  EXPECT_FALSE(chooser.playing());
  clipkit::drawFrame(chooser);  // 5 again: no script
  clipkit::drawFrame(chooser);  // 0 means the first frame
  clipkit::drawFrame(chooser, 4);
  EXPECT_EQ(chooser.frame(), 3);
  EXPECT_EQ(world.log, (Log{"Chooser 5", "Chooser 1", "Chooser 3"}));
}

// Each step runs the entered frame's script at once; a step whose frame removes the clip making
// the steps ends them there.
TEST(FrameBar, EachStepRunsItsFrameAndTheStepsStopWhenTheStepperGoes) {
  struct Case {
    bool knockOut;
    int steps;
    Log log;
    int lastFrame;
  };
  for (const Case& c : std::vector<Case>{
           {false, 4, {"Bar 2", "Bar 3", "Bar 4", "Bar 5"}, 5},
           {false, 9, {"Bar 2", "Bar 3", "Bar 4", "Bar 5", "Bar 6"}, 6},
           {true, 4, {"Bar 2", "Bar 3", "Bar 4"}, 4},
       }) {
    World world(c.knockOut, c.steps);
    world.child("stepper").gotoAndStop(2);
    EXPECT_EQ(world.log, c.log) << c.steps;
    EXPECT_EQ(world.child("bar").frame(), c.lastFrame) << c.steps;
    EXPECT_EQ(static_cast<bool>(world.child("stepper")), !c.knockOut);
  }
}

// Stepping back runs each entered frame's script too, ends at the first frame, and stops when the
// stepper goes.
TEST(FrameBar, EachStepBackRunsItsFrameAndTheStepsStopWhenTheStepperGoes) {
  struct Case {
    bool knockOut;
    int steps;
    Log log;
    int lastFrame;
  };
  for (const Case& c : std::vector<Case>{
           {false, 3, {"Bar 5", "Bar 4", "Bar 3"}, 3},
           {false, 9, {"Bar 5", "Bar 4", "Bar 3", "Bar 2", "Bar 1"}, 1},
           {true, 4, {"Bar 5", "Bar 4"}, 4},
       }) {
    World world(c.knockOut, -c.steps);
    world.child("bar").gotoAndStop(6);
    world.log.clear();
    world.child("stepper").gotoAndStop(2);
    EXPECT_EQ(world.log, c.log) << c.steps;
    EXPECT_EQ(world.child("bar").frame(), c.lastFrame) << c.steps;
    EXPECT_EQ(static_cast<bool>(world.child("stepper")), !c.knockOut);
  }
}

}  // namespace
