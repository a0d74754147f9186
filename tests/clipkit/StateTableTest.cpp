// The state-table builder: where it puts the states and their twins, what a built clip does when
// its labels arrive, and the tables it refuses.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "clipkit/Facing.h"
#include "clipkit/Moves.h"
#include "clipkit/StateTable.h"
#include "engine/ClipClass.h"
#include "engine/Runtime.h"
#include "tests/engine/TestServices.h"

namespace {

using clipkit::Facing;
using clipkit::Side;
using clipkit::StateTable;
using engine::ClipRef;
using Log = std::vector<std::string>;

// Names a facing for the log lines that the set-up and last-frame scripts write, so a test can
// compare them as plain text.
std::string facingName(Facing facing) {
  return facing == Facing::Right ? "right" : "left";
}

// A facing text read as a number: 0 (or empty) right, 1 left, anything else neither.
TEST(Facing, IsReadFromItsTextAsANumber) {
  struct Case {
    const char* text;
    std::optional<Facing> facing;
  };
  // The last text ends in "Right" and still gives no facing, because the words in it count for
  // nothing.
  for (const Case& c : std::vector<Case>{{"0", Facing::Right},
                                         {"", Facing::Right},
                                         {"1", Facing::Left},
                                         {"2", std::nullopt},
                                         {"walkshotRight", std::nullopt}}) {
    EXPECT_EQ(clipkit::facingOf(c.text), c.facing) << '"' << c.text << '"';
  }
  // Made a string first, so the comparison is of the text and not of two pointers.
  EXPECT_EQ(std::string(clipkit::pick(Facing::Left, "RightPunch1", "LeftPunch1")), "LeftPunch1");
}

// A fighter in miniature, laid out like a facing-paired clip: the right states from frame 1,
// their left twins 20 frames later except the stance (19 later, one frame longer), a right-only
// state, a left-only state, and a tail section of reactions whose twins stand 5 frames later and
// run one frame shorter.
StateTable miniFighter(Log& log) {
  // Makes a script that halts the clip and logs its word with the facing it was run for. The
  // script holds the log by reference, so the log must outlive each clip built from the table; the
  // tests declare it before their world for that reason.
  const auto note = [&log](const char* what) {
    return [&log, what](ClipRef self, Facing facing) {
      self.stop();
      log.push_back(std::string(what) + " " + facingName(facing));
    };
  };
  // The count of 58 is checked against where the rows end: the last twin starts on 55 and runs 4
  // frames, so 55 to 58.
  StateTable table("Fighter", 58);
  // Rows follow one another from frame 1, each 5 frames long unless it says otherwise: stance 1 to
  // 5, gap 6 to 10, punch 11 to 15, hide 16 to 19. A twin stands at its row's start plus the
  // offset, so the punch's is on 31. The left-only row starts at 20, which puts its twin on 40;
  // its own right side stays empty, and the longer left stance can run over those frames, 20 to
  // 25.
  table.section(1, 20)
      .row({.first = {"RightStance", 1},
            .twin = Side{"LeftStance", 20, "", 6},
            .setUp = [&log](ClipRef /*self*/,
                            Facing facing) { log.push_back("stance " + facingName(facing)); },
            .last = note("idle"),
            .twinOffset = 19})
      .gap(5)
      .row({.first = {"RightPunch", 11, "RightPunchClip"},
            .twin = Side{"LeftPunch", 31, "LeftPunchClip"},
            .instance = "move",
            .setUp = note("punch")})
      .row({.first = {"RightHide", 16}, .run = 4, .setUp = note("hide")})
      .row({.first = Side::none(), .twin = Side{"LeftSneak", 40}, .setUp = note("sneak")})
      .section(50, 5)
      .row({.first = {"HitRight", 50, "HitClip"},
            .twin = Side{"HitLeft", 55, "HitClip", 4},
            .instance = "move",
            .setUp = note("hit")});
  return table;
}

TEST(StateTable, PlacesTwinsAtTheirOffsetWithOneSidedRowsAndUnevenRuns) {
  Log log;
  const clipkit::StateLayout layout = miniFighter(log).layOut();
  struct Expected {
    const char* label;
    int first;
    int last;
  };
  // A state's last frame is its first plus its run less one: the left stance runs 6 frames from
  // 20, so it ends on 25.
  for (const Expected& e : std::vector<Expected>{{"RightStance", 1, 5},
                                                 {"LeftStance", 20, 25},
                                                 {"RightPunch", 11, 15},
                                                 {"LeftPunch", 31, 35},
                                                 {"RightHide", 16, 19},
                                                 {"LeftSneak", 40, 44},
                                                 {"HitRight", 50, 54},
                                                 {"HitLeft", 55, 58}}) {
    ASSERT_EQ(layout.frameOf(e.label), e.first) << e.label;
    const clipkit::PlacedState* state = layout.stateAt(e.first);
    // Stops the test here when no state holds the frame, since the next check reads through the
    // pointer.
    ASSERT_NE(state, nullptr) << e.label;
    EXPECT_EQ(state->last, e.last) << e.label;
  }
  EXPECT_EQ(layout.frameCount(), 58);
  // The gap, the right-only state's missing twin and the left-only state's missing right side.
  for (int frame : {6, 10, 26, 30, 36, 39, 45, 49}) {
    // Each pair is the first and last frame of one empty stretch, so a run that is one frame too
    // long at either side shows up.
    EXPECT_EQ(layout.stateAt(frame), nullptr) << frame;
  }
  EXPECT_EQ(layout.stateAt(40)->facing, Facing::Left);
}

// A running root with the miniature fighter on it. The fighter's move clips are bare ten-frame
// clips, longer than the runs that show them, so a test can tell the clip's frame from the
// fighter's.
struct Fighting {
  explicit Fighting(Log& log) {
    registry.add(engine::ClassBuilder("Root")
                     .child("fighter", "Fighter", 1, 1)
                     .script(1, clipkit::rest)
                     .build());
    engine::ClassBuilder fighter("Fighter");
    miniFighter(log).addTo(fighter);
    registry.add(fighter.build());
    registry.add(engine::ClassBuilder("LeftPunchClip").frames(10).build());
    // The right punch ends itself on its frame 3.
    registry.add(
        engine::ClassBuilder("RightPunchClip")
            .frames(10)
            .script(3, [](ClipRef self) { clipkit::endMove(self, self.parent(), "RightStance"); })
            .build());
    registry.add(engine::ClassBuilder("HitClip").frames(10).build());
    runtime.emplace(registry, services.services, "Root");
    runtime->start();
  }
  ClipRef fighter() const { return runtime->root().child("fighter"); }
  // The class and frame of the move clip now shown, such as "LeftPunchClip f1", or "none" when the
  // fighter holds no such clip.
  std::string move() const {
    const ClipRef clip = fighter().child("move");
    return clip ? clip.clipClass()->name + " f" + std::to_string(clip.frame()) : "none";
  }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) runtime->tick();
  }

  enginetest::TestServices services;
  engine::Registry registry;
  // Declared last, so it is destroyed first, before the registry and services it was built from.
  std::optional<engine::Runtime> runtime;
};

TEST(StateTable, ABuiltClipRunsEachSidesSetUpAndShowsItsClipOverTheRun) {
  Log log;
  Fighting world(log);
  const ClipRef fighter = world.fighter();
  // The start has already run frame 1's set-up, which doesn't stop the clip, so four ticks play it
  // on to frame 5, where the idle script halts it.
  world.ticks(4);
  EXPECT_EQ(fighter.frame(), 5);
  EXPECT_EQ(log, (Log{"stance right", "idle right"}));

  log.clear();
  fighter.gotoAndPlay("LeftPunch");
  EXPECT_EQ(log, (Log{"punch left"}));
  EXPECT_EQ(world.move(), "LeftPunchClip f1");
  // The punch's set-up halted the fighter within the go-to, so it has to be set playing again to
  // go through its run.
  fighter.play();
  world.ticks(6);  // plays through the run and rests on its last frame; the clip plays on
  EXPECT_EQ(fighter.frame(), 35);
  EXPECT_FALSE(fighter.playing());
  EXPECT_EQ(world.move(), "LeftPunchClip f7");

  // Leaving the run removes the clip; the right punch's clip ends its state on its frame 3.
  log.clear();
  fighter.gotoAndPlay("RightPunch");
  fighter.play();
  EXPECT_EQ(world.move(), "RightPunchClip f1");
  // The second tick brings the clip to frame 3, whose script sends the fighter back to the right
  // stance, and that runs the stance's set-up again.
  world.ticks(2);
  EXPECT_EQ(fighter.frame(), 1);
  EXPECT_EQ(world.move(), "none");
  EXPECT_EQ(log, (Log{"punch right", "stance right"}));

  // The uneven twin rests on its own last frame.
  fighter.gotoAndPlay("HitLeft");
  fighter.play();
  // Three ticks take the fighter from 55 to 58, where it rests; the clip goes on for the other two
  // and reaches frame 6.
  world.ticks(5);
  EXPECT_EQ(fighter.frame(), 58);
  EXPECT_EQ(world.move(), "HitClip f6");
}

// Tables the builder refuses, each with the words its message must hold.
struct Refusal {
  // Also the test's name in the suite, so it must be unique and hold only letters and digits.
  const char* name;
  int frameCount;  // the count the table fixes; 0: none
  std::function<void(StateTable&)> fill;
  // Each entry is looked for by itself, in any order, beside the clip's name that every message
  // must carry.
  std::vector<std::string> message;
};

// GoogleTest finds this by its name and signature and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const Refusal& refusal, std::ostream* os) {
  *os << refusal.name;
}

class Refusals : public testing::TestWithParam<Refusal> {};

TEST_P(Refusals, AreNamedByClipAndRow) {
  StateTable table("Fighter", GetParam().frameCount);
  // Filling stands outside the try: a table has to take its rows without complaint and refuse them
  // only when it is laid out.
  GetParam().fill(table);
  try {
    table.layOut();
    // Reached only when nothing was thrown; an exception of another type passes the handler and
    // fails the test as well.
    FAIL() << "the table was accepted";
  } catch (const std::invalid_argument& refused) {
    const std::string message = refused.what();
    EXPECT_NE(message.find("state table of Fighter"), std::string::npos) << message;
    for (const std::string& words : GetParam().message) {
      EXPECT_NE(message.find(words), std::string::npos) << message;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    StateTable, Refusals,
    testing::Values(
        Refusal{"FirstSideFrame",
                0,
                [](StateTable& t) {
                  // The stance takes frames 1 to 5, so the punch lands on 6.
                  t.row({.first = {"Stance", 1}}).row({.first = {"Punch", 7}});
                },
                {"row \"Punch\"", "starts on frame 6, the table fixes 7"}},
        Refusal{"TwinFrame",
                0,
                [](StateTable& t) {
                  // The right sides are correct here, 1 and 6, so only the second twin is at
                  // fault: 6 plus 20 is 26.
                  t.section(1, 20)
                      .row({.first = {"RightA", 1}, .twin = Side{"LeftA", 21}})
                      .row({.first = {"RightB", 6}, .twin = Side{"LeftB", 27}});
                },
                {"row \"RightB\" / \"LeftB\"", "\"LeftB\" starts on frame 26, the table fixes 27"}},
        Refusal{"UnlabelledRow",
                0,
                [](StateTable& t) {
                  // A row without a label is named by its place in the table. The first row gives
                  // no frame, which leaves its start unchecked.
                  t.row({.first = {"A"}}).row({.first = {"", 5}});
                },
                {"row 2 (no label)", "its state starts on frame 6, the table fixes 5"}},
        Refusal{"Overlap",
                0,
                [](StateTable& t) {
                  // An offset of 5 puts the first twin on 6 to 10, just where the second row's
                  // right side goes. No frames are fixed, so the overlap is the only thing to
                  // refuse.
                  t.section(1, 5)
                      .row({.first = {"RightA"}, .twin = Side{"LeftA"}})
                      .row({.first = {"RightB"}, .twin = Side{"LeftB"}});
                },
                {"row \"RightA\" / \"LeftA\" and row \"RightB\" / \"LeftB\" both take frame 6"}},
        Refusal{"LabelTwice",
                0,
                [](StateTable& t) { t.row({.first = {"A"}}).row({.first = {"A"}}); },
                {"the label \"A\" stands twice"}},
        Refusal{
            "OddLabelTwice",
            0,
            [](StateTable& t) { t.row({.first = {"A\x1b[2J\n"}}).row({.first = {"A\x1b[2J\n"}}); },
            {"the label \"A\\x1b[2J\\x0a\" stands twice"}},
        Refusal{"ScriptOffTheRun",
                0,
                [](StateTable& t) {
                  // Script frames count within the state's run, and the default run ends at 5.
                  t.row({.first = {"A"}, .scripts = {{6, clipkit::rest}}});
                },
                {"row \"A\"", "a script on frame 6 of a run of 5"}},
        Refusal{"TwinWithoutOffset",
                0,
                [](StateTable& t) { t.row({.first = {"RightA"}, .twin = Side{"LeftA"}}); },
                {"a twin without a twin offset"}},
        Refusal{"ClipWithoutInstance",
                0,
                [](StateTable& t) {
                  // The 0 fixes no frame, as when it is left out; it is there to reach the clip's
                  // name.
                  t.row({.first = {"A", 0, "MoveClip"}});
                },
                {"the move clip MoveClip has no instance name"}},
        Refusal{"FrameCount",
                12,
                [](StateTable& t) { t.row({.first = {"A"}}).row({.first = {"B"}}); },
                {"the table ends on frame 10, the clip has 12 frames"}}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

}  // namespace
