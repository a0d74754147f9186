// The punch, kick, gun, counter, jump and dash buttons: what a tap in each state writes and sends
// by the facing value, and the gun's hold state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StageWorld.h"
#include "brawler/stage/Layout.h"

namespace brawler_test {
namespace {

namespace layout = brawler::stage::layout;

// SetUp runs this many ticks after entering the stage, so a test first acts on the world as it
// stands after them.
constexpr int kOpening = 4;
// After a tap all three words are read back, not only the one a row names, so a write to the wrong
// word fails too.
const std::vector<std::string> kWords{"punchAction", "RightKicks", "gunShot"};
// Stands for "nothing was written here". It must differ from every text a row or test expects, or
// a missing write would pass as a real one.
constexpr const char* kUntouched = "-";

// The base also of GunHold, whose tests therefore get the same opening and the same check for
// warnings.
class BrawlerButtons : public ::testing::Test {
 protected:
  // The log is not emptied here; prepare does that, so a test has to call it before comparing what
  // was sent.
  void SetUp() override {
    world.enter();
    world.tick(kOpening);
  }
  // Runs after each test, so one that meets all its own expectations still fails if the world
  // collected a warning on the way.
  void TearDown() override { EXPECT_EQ(world.warnings, std::vector<std::string>{}); }

  // The fighter idle, the words untouched and the facing as given.
  void prepare(const std::string& facing) {
    // The reset comes before takeLog at the end, which drops whatever these steps may have logged.
    // Emptying the log first could mix set-up entries into a test's result.
    world.fighter().gotoAndStop(1);
    for (const std::string& word : kWords) world.hold(word, kUntouched);
    world.hold("RightLeft", facing);
    world.takeLog();
  }

  // GoogleTest builds a new fixture for each test, so no state passes between tests. Rows looped
  // over inside one test do share this world and have to reset it themselves.
  StageWorld world;
};

// One tap in one button state. An empty sent list means that nothing may be logged; word and text
// are either both given or both nullptr.
struct TapRow {
  const char* button;
  int frame;
  const char* target;  // nullptr: an inert state, tapped where its button stands
  const char* facing;
  Log sent;
  const char* word;  // the command word written, or nullptr
  const char* text;
  int frameAfter;  // 0: stays on its state
};

// Needed only for rows without a target, which have no clip to aim at. Any name not listed falls
// through to the dash button, so a new button with an inert row needs its own line here.
const layout::Spot& spotOf(const std::string& button) {
  if (button == "xButton") return layout::kPunchButton;
  if (button == "BtnCircle") return layout::kKickButton;
  if (button == "BtnArrows") return layout::kGunButton;
  if (button == "stealthBtn") return layout::kCounterButton;
  if (button == "jumpButton") return layout::kJumpButton;
  return layout::kDashButton;
}

// Facing "0" gives the right-hand label and "1" the left-hand one, while the walkshot words match
// neither side. Opening moves then do nothing: punch frame 5 under walkshotRight neither sends nor
// writes. Follow-ups may still write their word: frame 6 under walkshotLeft sends nothing but sets
// punchAction to punch2.
const std::vector<TapRow> kTapRows{
    // punch button
    {"xButton", 5, "selectBTN1", "0", {"RightPunch1"}, "punchAction", "punch1", 0},
    {"xButton", 5, "selectBTN1", "1", {"LeftPunch1"}, "punchAction", "punch1", 0},
    {"xButton", 5, "selectBTN1", "", {"RightPunch1"}, "punchAction", "punch1", 0},
    {"xButton", 5, "selectBTN1", "walkshotRight", {}, nullptr, nullptr, 0},
    {"xButton", 6, "selectBTN2", "walkshotLeft", {}, "punchAction", "punch2", 0},
    {"xButton", 7, "selectBTN3", "0", {}, "punchAction", "punch3", 0},
    {"xButton", 8, "selectBTN4", "1", {}, "punchAction", "punch4", 0},
    {"xButton", 9, "selectBTN5", "0", {}, "punchAction", "punch5", 0},
    {"xButton", 12, "selectBTN6", "0", {}, "punchAction", "punch6Sweep", 0},
    {"xButton", 15, "selectBTN7", "1", {}, "punchAction", "punch7RoundH", 0},
    {"xButton", 19, "selectBTN11", "walkshotRight", {}, "punchAction", "punch1", 0},
    {"xButton", 25, "selectBTNst1", "0", {"stlealthShotRight"}, "gunShot", "shot1", 0},
    {"xButton", 25, "selectBTNst1", "1", {"stlealthShotLeft"}, "gunShot", "shot1", 0},
    {"xButton", 30, "selectBTNst2", "1", {}, "gunShot", "shot2", 0},
    {"xButton", 30, "selectBTNst2", "walkshotLeft", {}, nullptr, nullptr, 0},
    // kick button
    {"BtnCircle", 5, "selectBTN1", "0", {"RightKick1"}, "RightKicks", "Kick1", 0},
    {"BtnCircle", 5, "selectBTN1", "1", {"LeftKick1"}, "RightKicks", "Kick1", 0},
    {"BtnCircle", 5, "selectBTN1", "walkshotLeft", {}, nullptr, nullptr, 0},
    {"BtnCircle", 6, "selectBTN2", "walkshotRight", {}, "RightKicks", "Kick2", 0},
    {"BtnCircle", 7, "selectBTN3", "0", {}, "RightKicks", "Kick3", 0},
    {"BtnCircle", 8, "selectBTN4", "1", {}, "RightKicks", "Kick4", 0},
    {"BtnCircle", 9, "selectBTN5", "0", {}, "RightKicks", "Kick5", 0},
    {"BtnCircle", 10, "selectBTN6", "0", {}, "RightKicks", "Kick0", 0},
    {"BtnCircle", 11, "selectPKBTN1", "0", {}, "RightKicks", "Punch1Kick", 0},
    {"BtnCircle", 15, "selectPKBTN2", "1", {}, "RightKicks", "Punch2Kick", 0},
    {"BtnCircle", 19, "selectPKBTN3", "0", {}, "RightKicks", "Punch3Kick", 0},
    {"BtnCircle", 23, "selectPKBTN4", "1", {}, "RightKicks", "Punch4Kick", 0},
    {"BtnCircle", 27, "selectFKick1", "0", {"FlyKickRight"}, nullptr, nullptr, 0},
    {"BtnCircle", 27, "selectFKick1", "1", {"FlyKickLeft"}, nullptr, nullptr, 0},
    {"BtnCircle", 31, nullptr, "0", {}, nullptr, nullptr, 0},
    // gun button
    {"BtnArrows", 4, nullptr, "0", {}, nullptr, nullptr, 0},
    {"BtnArrows", 5, "selectBTN1", "0", {"RightShot1"}, "gunShot", "shot1", 0},
    {"BtnArrows", 5, "selectBTN1", "1", {"LeftShot1"}, "gunShot", "shot1", 0},
    {"BtnArrows", 5, "selectBTN1", "walkshotRight", {}, nullptr, nullptr, 0},
    {"BtnArrows", 6, "selectBTN2", "0", {}, "gunShot", "shot2", 0},
    {"BtnArrows", 6, "selectBTN2", "walkshotRight", {}, nullptr, nullptr, 0},
    {"BtnArrows", 7, "selectBTN3", "1", {}, "gunShot", "shot3", 0},
    {"BtnArrows", 8, "selectBTN4", "0", {}, "gunShot", "shot4", 0},
    {"BtnArrows", 9, "selectBTN5", "1", {}, "gunShot", "shot5", 0},
    {"BtnArrows", 15, "selectBTN02", "0", {"jumpRightAttack1"}, nullptr, nullptr, 0},
    {"BtnArrows", 15, "selectBTN02", "1", {"jumpLeftAttack1"}, nullptr, nullptr, 0},
    {"BtnArrows", 21, "selectBTNst1", "1", {"stlealthShotLeft"}, "gunShot", "shot1", 0},
    {"BtnArrows", 26, "selectBTNst2", "0", {}, "gunShot", "shot2", 0},
    {"BtnArrows", 31, nullptr, "0", {}, nullptr, nullptr, 0},
    // counter button, with its hide toggle
    {"stealthBtn", 5, "selectBTN", "0", {"RightCounter"}, nullptr, nullptr, 0},
    {"stealthBtn", 5, "selectBTN", "1", {"LeftCounter"}, nullptr, nullptr, 0},
    {"stealthBtn", 5, "selectBTN", "walkshotLeft", {}, nullptr, nullptr, 0},
    {"stealthBtn", 6, "selectBTN", "0", {"RightHide1"}, nullptr, nullptr, 7},
    {"stealthBtn", 6, "selectBTN", "walkshotRight", {}, nullptr, nullptr, 0},
    {"stealthBtn", 7, "selectBTN2", "1", {"LeftHide2"}, nullptr, nullptr, 6},
    {"stealthBtn", 8, nullptr, "0", {}, nullptr, nullptr, 0},
    // jump button
    {"jumpButton", 5, "selectBTN", "0", {"jumpRight"}, nullptr, nullptr, 0},
    {"jumpButton", 5, "selectBTN", "1", {"jumpLeft"}, nullptr, nullptr, 0},
    {"jumpButton", 6, "selectBTN2", "1", {"jumpLeft"}, nullptr, nullptr, 0},
    {"jumpButton", 7, nullptr, "0", {}, nullptr, nullptr, 0},
    // dash button
    {"dashBtn", 5, "DashBTN", "0", {"RightDash"}, nullptr, nullptr, 0},
    {"dashBtn", 5, "DashBTN", "1", {"LeftDash"}, nullptr, nullptr, 0},
    {"dashBtn", 5, "DashBTN", "walkshotRight", {}, nullptr, nullptr, 0},
    {"dashBtn", 6, nullptr, "0", {}, nullptr, nullptr, 0},
};

TEST_F(BrawlerButtons, EachStateTapWritesAndSendsByTheFacing) {
  for (const TapRow& row : kTapRows) {
    SCOPED_TRACE(std::string(row.button) + " frame " + std::to_string(row.frame) + " facing \"" +
                 row.facing + "\"");
    const ClipRef button = world.button(row.button);
    // The state is entered before prepare, so anything logged on entering it is dropped and the
    // log compared below holds the tap's entries alone.
    button.gotoAndStop(row.frame);
    // A fatal check: if the button did not stay on the asked frame, the test ends here with the
    // remaining rows unrun, rather than tapping in another state.
    ASSERT_EQ(button.frame(), row.frame);
    prepare(row.facing);
    if (row.target != nullptr) {
      ASSERT_TRUE(button.child(row.target));
      world.tap(button.child(row.target));
    } else {
      // No tap is made for an inert state. The hit test at the middle of the button's spot must
      // find nothing, and the checks below then expect an empty log and untouched words.
      const layout::Spot& spot = spotOf(row.button);
      EXPECT_FALSE(
          world.root().runtime()->hitTest(spot.x + spot.width / 2, spot.y + spot.height / 2));
    }
    EXPECT_EQ(world.takeLog(), row.sent);
    for (const std::string& word : kWords) {
      // The named word must hold the row's text and the others the marker. For punch frame 25
      // facing "0", gunShot must be shot1 while punchAction and RightKicks stay "-".
      EXPECT_EQ(world.held(word), row.word && word == row.word ? row.text : kUntouched) << word;
    }
    // Only the hide toggle moves its button: stealthBtn goes from 6 to 7 and from 7 back to 6. For
    // all other rows a 0 asks for the starting frame.
    EXPECT_EQ(button.frame(), row.frameAfter ? row.frameAfter : row.frame);
    EXPECT_FALSE(button.playing());
    // The world is shared by the rows, so the button is taken out of the state just tested, such
    // as an inert one, before the next row.
    button.gotoAndStop(5);
  }
}

// The first tap of a punch starts exactly one punch, and the target armed again after the fighter
// moved the button away and back takes one tap once.
TEST_F(BrawlerButtons, OneTapActsOnceAfterTheStateIsEnteredAgain) {
  // Going to punch2 and back makes the button enter punch1 a second time, which is the case under
  // test.
  const ClipRef punch = world.button("xButton");
  punch.gotoAndStop("punch2");
  punch.gotoAndStop("punch1");
  prepare("0");
  world.tap(punch.child("selectBTN1"));
  // The whole log is compared, so a target that answered twice after the second entry would give
  // two entries and fail.
  EXPECT_EQ(world.takeLog(), Log{"RightPunch1"});
  EXPECT_EQ(world.find("ButtonControl.xButton.selectBTN1").clipClass()->name, "BrawlerPunchTarget");
}

// Covers the gun's frame 10, which the tap table leaves out because there press and release act
// separately.
class GunHold : public BrawlerButtons {
 protected:
  ClipRef gun() const { return world.button("BtnArrows"); }
  // Looked up anew at each call, so it still fits after a test sends the gun button to runShot
  // again.
  ClipRef target() const { return gun().child("selectBTN01"); }
  // The base set-up has to run first, since it enters the stage in which the gun button is then
  // looked up.
  void SetUp() override {
    BrawlerButtons::SetUp();
    gun().gotoAndStop("runShot");
    ASSERT_EQ(gun().frame(), 10);
  }
  // Puts the four controllers in a state that differs from the halted one in both frame and
  // playing, so that a halt can be seen.
  void startControllers() {
    for (const char* name :
         {"WalkRightControl", "WalkLeftControl", "RunRightControl", "RunLeftControl"}) {
      world.controller(name).gotoAndPlay(7);
    }
  }
  // Halted means frame 5 and not playing. With false both must be the opposite, so a controller
  // merely stopped on frame 7 fails either way. Call startControllers first.
  void expectControllersHalted(bool halted) {
    for (const char* name :
         {"WalkRightControl", "WalkLeftControl", "RunRightControl", "RunLeftControl"}) {
      EXPECT_EQ(world.controller(name).frame() == 5, halted) << name;
      EXPECT_EQ(world.controller(name).playing(), !halted) << name;
    }
  }
};

TEST_F(GunHold, PressStartsTheWalkingShotAndReleaseEndsIt) {
  for (const auto& [facing, label, walkWord] :
       std::vector<std::tuple<const char*, const char*, const char*>>{
           {"0", "RightShot6", "walkshotRight"}, {"1", "LeftShot6", "walkshotLeft"}}) {
    SCOPED_TRACE(facing);
    // Needed for each pass, because the press replaces the facing in RightLeft: after the first
    // pass it holds walkshotRight, no longer "0".
    prepare(facing);
    world.press(target());
    EXPECT_EQ(world.takeLog(), Log{label});
    EXPECT_EQ(world.held("gunShot"), "shot1");
    EXPECT_EQ(world.held("RightLeft"), walkWord);
    // Started only after the press, so the halt checked below can come from the release alone.
    startControllers();
    world.release(target());
    expectControllersHalted(true);
    EXPECT_EQ(world.held("gunShot"), "endshot");
    // The release itself sends no label; it shows only in the word endshot and the halted
    // controllers.
    EXPECT_EQ(world.takeLog(), Log{});
  }
}

TEST_F(GunHold, ReleaseOutsideTheWalkingShotOrOffTheTargetEndsNothing) {
  prepare("0");
  startControllers();
  // A release with no press before it, while the facing is still "0": the controllers play on and
  // gunShot keeps its marker.
  world.releaseAt(target().rootX() + 10, target().rootY() + 10);
  expectControllersHalted(false);
  EXPECT_EQ(world.held("gunShot"), kUntouched);

  // Slid off: the walking shot goes on until a later release over the target.
  world.press(target());
  world.releaseAt(400, 100);
  EXPECT_EQ(world.held("gunShot"), "shot1");
  expectControllersHalted(false);
  world.press(target());  // in the walking shot a press does nothing
  // The log was last emptied in prepare, so it covers both presses. A single RightShot6 shows that
  // the second one sent nothing.
  EXPECT_EQ(world.takeLog(), Log{"RightShot6"});
  world.release(target());
  expectControllersHalted(true);
  EXPECT_EQ(world.held("gunShot"), "endshot");
}

TEST_F(GunHold, TapDuringTheRunStartsTheWalkingShotAndAsksAtOnceForItsEnd) {
  prepare("1");
  world.tap(target());
  EXPECT_EQ(world.takeLog(), Log{"LeftShot6"});
  // A tap is a press and a release, so the shot1 written by the press has already been replaced
  // when the word is read.
  EXPECT_EQ(world.held("gunShot"), "endshot");
}

// The walking shot by two fingers: one holds the run, the other the gun; the run button's release
// after the gun's ends the walking shot on the run's side.
TEST_F(GunHold, TwoFingersHoldTheRunAndTheGunTogether) {
  prepare("0");
  // prepare left "-" in gunShot and does not touch JumpOnOff, so both get a definite value before
  // the run button is pressed.
  world.hold("gunShot", "0");
  world.hold("JumpOnOff", "0");
  const ClipRef run = world.button("runRightbtn").child("RunRight");
  // The last argument tells the fingers apart: 1 keeps the run button down while 2 presses and
  // releases the gun.
  world.press(run, 1);
  world.tick(3);
  EXPECT_EQ(world.takeLog(), Log{"RunRight1"});
  EXPECT_EQ(world.button("BtnCircle").label(), "fly5Kick");
  gun().gotoAndStop("runShot");  // as the run's set-up does
  world.press(target(), 2);
  EXPECT_EQ(world.takeLog(), Log{"RightShot6"});
  world.release(target(), 2);
  EXPECT_EQ(world.held("gunShot"), "endshot");
  world.release(run, 1);
  // The log was last taken after the gun's press, so it spans both releases: the gun's adds
  // nothing and the run button's sends RightShot7.
  EXPECT_EQ(world.takeLog(), Log{"RightShot7"});
}

}  // namespace
}  // namespace brawler_test
