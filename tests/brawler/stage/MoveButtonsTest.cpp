// The direction buttons: taps turn, holds run, three quick presses dash; presses in the air steer,
// during a shot they fire again, in a combo they only pick the side; their hold timers, dash tap
// counters and reset windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DirectionTwins.h"
#include "StageWorld.h"

namespace brawler_test {
namespace {

// Drives a StageWorld through taps, presses, releases and ticks, then checks what the direction
// buttons send to the fighter's log, write into the held words and do to the controllers. The
// parameterized fixture runs its tests once per Twin, so one body covers both sides. Three clips
// inside the button carry the timing, and the tests read their frames: hold timer, press counter
// and reset window. Taking the log also empties it, so an expectation covers only what was sent
// since the last take. The final test moves the hold timers directly, in a new world per row.
constexpr int kOpening = 4;

// gtest appends this to the test name, so a failure tells which side broke.
std::string name(const ::testing::TestParamInfo<Twin>& info) {
  return info.param.side;
}

class DirectionButton : public ::testing::TestWithParam<Twin> {
 protected:
  void SetUp() override {
    world.enter();
    world.tick(kOpening);
    // On the ground, not shooting, the fighter idle.
    world.hold("JumpOnOff", "0");
    world.hold("gunShot", "0");
    // The dash is a marker the buttons do not write in these tests, so finding it later proves the
    // word was left alone.
    world.hold("ComboRightLeft", "-");
    world.hold("RightLeftJump", "-");
    world.fighter().gotoAndStop(1);
    // Drops whatever the opening and the set-up sent, so a test's first take starts empty.
    world.takeLog();
  }
  void TearDown() override { EXPECT_EQ(world.warnings, std::vector<std::string>{}); }

  const Twin& twin() const { return GetParam(); }
  ClipRef button() const { return world.button(twin().button); }
  ClipRef target() const { return button().child(twin().normalTarget); }
  // Rests on 5. A ground press plays it from 6 and the run starts on 9; a release plays it from 1
  // back to 5.
  ClipRef timer() const { return button().child("runPlay"); }
  // Rests on 5 for no presses, 6 after one and 7 after two; the third press dashes and returns it
  // to 5.
  ClipRef counter() const { return button().child("flyKickBtn1"); }
  // Rests on 5. A release restarts it from 6, and it clears the counter on 10 and 15.
  ClipRef window() const { return button().child("flyKickPlay"); }
  // Presses and releases again while the fighter double rests on the label of the last one.
  void tapAgain() {
    world.fighter().gotoAndStop(1);
    world.tap(target());
  }

  StageWorld world;
};

TEST_P(DirectionButton, GroundTapTurnsTheFighterAndCountsOnePress) {
  // Starts the controller away from its resting frame 5, so the halt made by the tap is visible.
  world.controller(twin().ownRun).gotoAndPlay(7);
  world.tap(target());
  EXPECT_EQ(world.takeLog(), Log{twin().stance});
  EXPECT_EQ(world.held("ComboRightLeft"), twin().side);
  EXPECT_EQ(world.held("RightLeftJump"), "0");
  EXPECT_EQ(world.controller(twin().ownRun).frame(), 5);
  EXPECT_FALSE(world.controller(twin().ownRun).playing());
  EXPECT_EQ(counter().frame(), 6);
  EXPECT_EQ(timer().frame(), 1);
  EXPECT_TRUE(timer().playing());
  EXPECT_EQ(window().frame(), 6);
  EXPECT_TRUE(window().playing());
  // Four ticks take the timer from 1 to 5, where it stops short of the hold frames 6 to 9.
  world.tick(4);
  EXPECT_EQ(timer().frame(), 5);
  EXPECT_FALSE(timer().playing());
  EXPECT_EQ(world.takeLog(), Log{});
}

TEST_P(DirectionButton, HeldForThreeTicksRuns) {
  world.hold("JumpOnOff", "");  // an empty text is on the ground
  // These three are set playing so that the start of the run has something to halt; only the
  // button's own run controller may play afterwards.
  for (const char* controller : {"WalkRightControl2", "WalkLeftControl2", other(twin()).ownRun}) {
    world.controller(controller).gotoAndPlay(7);
  }
  world.press(target());
  EXPECT_EQ(timer().frame(), 6);
  // Two ticks bring the timer from 6 to 8, one short of the frame that starts the run.
  world.tick(2);
  EXPECT_EQ(world.takeLog(), Log{});
  world.tick(1);
  EXPECT_EQ(timer().frame(), 9);
  EXPECT_FALSE(timer().playing());
  EXPECT_EQ(world.takeLog(), Log{twin().runLabel});
  EXPECT_EQ(world.held("RightLeftJump"), twin().runJump);
  EXPECT_TRUE(world.controller(twin().ownRun).playing());
  for (const char* controller : {"WalkRightControl2", "WalkLeftControl2", other(twin()).ownRun}) {
    EXPECT_EQ(world.controller(controller).frame(), 5) << controller;
    EXPECT_FALSE(world.controller(controller).playing()) << controller;
  }
  EXPECT_EQ(world.button("BtnCircle").frame(), 27);

  world.release(target());
  EXPECT_EQ(world.takeLog(), Log{twin().stance});
  EXPECT_FALSE(world.controller(twin().ownRun).playing());
  EXPECT_EQ(timer().frame(), 1);
}

TEST_P(DirectionButton, ReleasedBeforeTheThirdTickStartsNoRun) {
  world.press(target());
  world.tick(2);
  world.release(target());
  // Long enough for the old hold to have reached 9 had the release not sent the timer back to 1.
  world.tick(6);
  EXPECT_EQ(world.takeLog(), Log{twin().stance});
  EXPECT_EQ(timer().frame(), 5);
}

// A finger that slides off before it lifts leaves the release undone: the hold runs on.
TEST_P(DirectionButton, ReleaseOffTheButtonIsLost) {
  world.press(target());
  world.releaseAt(400, 100);
  world.tick(3);
  EXPECT_EQ(world.takeLog(), Log{twin().runLabel});
  EXPECT_TRUE(world.controller(twin().ownRun).playing());
}

// Three presses dash when the second and the third each come before the fourth tick after the
// release before them; a longer gap clears the count and the next press counts as the first.
TEST_P(DirectionButton, ThirdQuickPressDashes) {
  struct Gaps {
    int first;
    int second;
    bool dashes;
    int counterAfter;
  };
  // With gaps 4 and 3 the window runs from 6 to 10 and clears the first press, so the second
  // counts 6 and the third 7. With 3 and 4 both earlier presses are cleared, and the last leaves
  // 6.
  for (const Gaps& gaps :
       {Gaps{3, 3, true, 5}, Gaps{4, 3, false, 7}, Gaps{3, 4, false, 6}, Gaps{0, 0, true, 5}}) {
    SCOPED_TRACE("gaps " + std::to_string(gaps.first) + " and " + std::to_string(gaps.second));
    // Lets the window of the previous round run out, so the count starts from 5 again.
    world.tick(20);
    ASSERT_EQ(counter().frame(), 5);
    tapAgain();
    world.tick(gaps.first);
    tapAgain();
    world.tick(gaps.second);
    world.fighter().gotoAndStop(1);
    world.takeLog();
    world.press(target());
    // A ground press that does not dash sends nothing by itself; its run would come three ticks
    // later.
    EXPECT_EQ(world.takeLog(), gaps.dashes ? Log{twin().dashLabel} : Log{});
    EXPECT_EQ(counter().frame(), gaps.counterAfter);
    if (gaps.dashes) {
      // The dash puts the hold timer back to rest, so keeping the finger down does not start a run
      // as well.
      EXPECT_EQ(timer().frame(), 5);
      EXPECT_FALSE(timer().playing());
    }
    world.release(target());
    world.takeLog();
  }
}

TEST_P(DirectionButton, ResetWindowClearsTheCountOnItsTenthAndFifteenthFrames) {
  world.tap(target());
  world.tick(3);
  EXPECT_EQ(counter().frame(), 6);
  world.tick(1);
  EXPECT_EQ(window().frame(), 10);
  EXPECT_EQ(counter().frame(), 5);
  // Refills the count by hand after the clear on 10, so that the second clear, on 15, can be seen
  // separately.
  counter().gotoAndStop(7);
  world.tick(4);
  EXPECT_EQ(counter().frame(), 7);
  world.tick(1);
  EXPECT_EQ(counter().frame(), 5);
  EXPECT_EQ(window().frame(), 5);
  EXPECT_FALSE(window().playing());
}

TEST_P(DirectionButton, InTheAirAPressSteersAndTheReleaseLandsInAStance) {
  world.hold("JumpOnOff", "1");
  world.press(target());
  EXPECT_TRUE(world.controller(twin().ownRun).playing());
  // A press in the air neither counts towards a dash nor starts the hold timer.
  EXPECT_EQ(counter().frame(), 5);
  EXPECT_EQ(timer().frame(), 5);
  world.tick(1);
  world.release(target());
  EXPECT_EQ(world.takeLog(), Log{});
  EXPECT_EQ(world.held("RightLeftJump"), "3");
  EXPECT_EQ(world.held("ComboRightLeft"), twin().side);
  EXPECT_FALSE(world.controller(twin().ownRun).playing());
  EXPECT_EQ(timer().frame(), 1);
  EXPECT_EQ(window().frame(), 6);
}

TEST_P(DirectionButton, DuringAShotPressAndReleaseFireAgain) {
  for (const char* gun : {"shot1", "shot2"}) {
    SCOPED_TRACE(gun);
    world.hold("gunShot", gun);
    world.press(target());
    EXPECT_EQ(world.takeLog(), Log{twin().repeatShot});
    // Press and release send the same label, so the fighter is moved off it in between.
    world.fighter().gotoAndStop(1);
    world.release(target());
    EXPECT_EQ(world.takeLog(), Log{twin().repeatShot});
    world.fighter().gotoAndStop(1);
    EXPECT_EQ(timer().frame(), 5);
    EXPECT_EQ(counter().frame(), 5);
    EXPECT_EQ(window().frame(), 5);
  }
}

TEST_P(DirectionButton, WalkingShotReleaseEndsItOnlyOnItsOwnSideAfterTheGunsRelease) {
  struct Row {
    const char* jumpOnOff;
    const char* gun;
    bool ownSide;
    Log sent;
    bool timersRestart;
  };
  const std::vector<Row> rows{
      {twin().walkWord, "shot1", true, {twin().repeatShot}, false},
      {twin().walkWord, "endshot", true, {twin().walkEnd}, true},
      {other(twin()).walkWord, "endshot", false, {}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.jumpOnOff) + " " + row.gun);
    // Gives the timer and window restarted by an earlier row time to return to 5, so frames 1 and
    // 6 can only come from this row's release.
    world.tick(20);
    world.fighter().gotoAndStop(1);
    world.hold("JumpOnOff", row.jumpOnOff);
    world.hold("gunShot", row.gun);
    world.release(target());
    EXPECT_EQ(world.takeLog(), row.sent);
    EXPECT_EQ(timer().frame() == 1, row.timersRestart);
    EXPECT_EQ(window().frame() == 6, row.timersRestart);
  }
}

TEST_P(DirectionButton, ComboSideStateOnlyWritesTheSide) {
  button().gotoAndStop(6);
  world.tap(button().child(twin().comboTarget));
  EXPECT_EQ(world.held("ComboRightLeft"), twin().side);
  EXPECT_EQ(world.takeLog(), Log{});
  EXPECT_EQ(timer().frame(), 5);
  EXPECT_EQ(counter().frame(), 5);
  EXPECT_EQ(window().frame(), 5);
  // The marker from the set-up survives, whereas a ground tap would have written 0 here.
  EXPECT_EQ(world.held("RightLeftJump"), "-");
}

TEST_P(DirectionButton, DormantStealthStepAndWalk) {
  button().gotoAndStop(9);
  world.tap(button().child(twin().stealthTarget));
  EXPECT_EQ(world.takeLog(), Log{twin().stealthStep});
  EXPECT_EQ(button().frame(), 9);
}

INSTANTIATE_TEST_SUITE_P(BothSides, DirectionButton, ::testing::ValuesIn(kTwins), name);

// The stealth walk the hold timers would start: the right timer plays on from frame 10 to 13,
// the left one rests on 10 and would start it on 14 had anything played it from 11.
TEST(DirectionTimers, DormantStealthWalk) {
  struct Row {
    const char* button;
    int sentTo;
    bool playing;
    Log sent;
    const char* jump;
    const char* ownSlowWalk;
  };
  // Both playing rows start three ticks before their sending frame: 10 to 13 on the right, 11 to
  // 14 on the left.
  const std::vector<Row> rows{
      {"runRightbtn", 10, true, {"RunRight2"}, "1", "WalkRightControl2"},
      {"runLeftbtn", 10, false, {}, "-", nullptr},
      {"runLeftbtn", 11, true, {"RunLeft2"}, "2", "WalkLeftControl2"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.button) + " from " + std::to_string(row.sentTo));
    StageWorld world;
    world.enter();
    world.tick(kOpening);
    world.hold("RightLeftJump", "-");
    // Sets the controllers playing, so those the walk halts can be told from the one it leaves
    // running.
    for (const std::string& controller : kControllers) world.controller(controller).gotoAndPlay(7);
    world.takeLog();
    const ClipRef timer = world.button(row.button).child("runPlay");
    if (row.playing) {
      timer.gotoAndPlay(row.sentTo);
    } else {
      timer.gotoAndStop(row.sentTo);
    }
    world.tick(3);
    EXPECT_EQ(world.takeLog(), row.sent);
    EXPECT_EQ(world.held("RightLeftJump"), row.jump);
    // The resting row starts no walk, and its null name must not reach the string comparison
    // below.
    if (row.ownSlowWalk == nullptr) continue;
    EXPECT_FALSE(timer.playing());
    for (const char* halted : {"RunLeftControl", "RunRightControl", "WalkLeftControl",
                               "WalkRightControl", "WalkLeftControl2", "WalkRightControl2"}) {
      const bool own = std::string(halted) == row.ownSlowWalk;
      EXPECT_EQ(world.controller(halted).playing(), own) << halted;
    }
  }
}

}  // namespace
}  // namespace brawler_test
