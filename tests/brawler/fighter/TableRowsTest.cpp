// The fighter's member tables, row by row, run against the built classes: the frame layout of
// its states, each state's set-up, the hit tester's blocks, the motion controllers' steps and
// wall rule, and the timings of the strike, shot, manoeuvre and reaction clips.
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/brawler/fighter/FighterWorld.h"

namespace fightertest {
namespace {

using Lines = std::vector<std::string>;
using Words = std::vector<std::pair<const char*, const char*>>;

// Finds "Left" anywhere in the label, because the side sits at different places: "LeftKick1",
// "jumpLeftAttack1" and "stlealthShotLeft" all count as left. The search is case-sensitive, and a
// label with neither side in it would count as right.
bool isLeft(std::string_view label) {
  return label.find("Left") != std::string_view::npos;
}
// Gives the label on which a finished clip leaves the fighter. The result is a string literal, so
// the pointer stays valid for the whole run; callers compare it with the text of `fighterLabel()`.
const char* stanceOf(bool left) {
  return left ? "LeftStance1" : "RightStance1";
}
// The frame of a label of a panel button, or the state frame a number names.
int buttonFrame(FighterWorld& world, const char* button, const std::string& state) {
  // A first digit decides between the two notations of the set-up rows: "5" is read as frame 5,
  // while "punch1punch" starts with a letter and is looked up as a label. A label that began with
  // a digit would be taken for a number. The cast is needed because `std::isdigit` is undefined
  // for a negative `char`.
  if (!state.empty() && std::isdigit(static_cast<unsigned char>(state[0])) != 0) {
    return std::stoi(state);
  }
  // A label the button does not have gives -1, so a misspelt row shows up as an unequal frame in
  // the caller's expectation, not as an exception out of this helper.
  return world.panel(button).clipClass()->frameOf(state).value_or(-1);
}
// Gives the class name of the clip the fighter currently shows as `move`, or an empty text when
// the present frame has no such child. The layout rows use "" in the same sense, so both cases go
// through one comparison.
std::string moveClass(FighterWorld& world) {
  const ClipRef move = world.fighter().optionalChild("move");
  return move ? move.clipClass()->name : "";
}
// The ticks after the send on which the trace has a line that starts with `prefix`.
std::vector<int> ticksOf(const std::vector<Lines>& perTick, const std::string& prefix) {
  // The index into `perTick` is the tick itself, so element 0 has to be the trace taken right
  // after the send. A tick with two matching lines is listed twice; the manoeuvre and reaction
  // tests rely on that when they pass one trace and use the size of the result as a count of cues.
  std::vector<int> ticks;
  for (std::size_t tick = 0; tick < perTick.size(); ++tick) {
    for (const std::string& line : perTick[tick]) {
      if (line.starts_with(prefix)) ticks.push_back(static_cast<int>(tick));
    }
  }
  return ticks;
}

// ---------------------------------------------------------------------------------------------
// The frame layout: every label, the frame it shows, the last frame of its run (where a second
// send of the label lets the fighter play on to and rest), the move clip on the run and the
// facing its set-up writes.

struct LayoutRow {
  // One row describes a state by the two ends of its run on the fighter's timeline. From `last`
  // minus `frame` the test derives how far the move clip must have come: "RightShot1" runs from 81
  // to 85, so its clip must stand on frame 1 + 85 - 81 = 5.
  const char* label;
  int frame;
  int last;            // 0: the run ends where the next state begins (a single frame)
  const char* clip;    // "": none
  const char* facing;  // nullptr: writes none
};

// The longest run here is that of "LeftStance1", five frames from 190 to 195, and the tick limit
// in the FrameLayout test has to stay above that length. Two rows have `last` equal to `frame` for
// the knock-outs and one for the right stealth shot: there the second send must leave the fighter
// where it is.
const LayoutRow kLayout[] = {
    {"RightStance1", 1, 5, "", "0"},
    {"LeftStance1", 190, 195, "", "1"},
    {"RightArmour", 21, 25, "RightArmourMovie_754", "0"},
    {"LeftArmour", 211, 215, "LeftArmourMovie_786", "1"},
    {"RightHide1", 26, 30, "LeftHide1Stealth_787", "0"},
    {"LeftHide1", 216, 220, "LeftHide1Stealth_787", "1"},
    {"RightHide2", 31, 35, "RightHide2Stealth_756", "0"},
    {"LeftHide2", 221, 225, "LeftHide2Stealth_788", "1"},
    {"RightDash2", 36, 40, "RightDashStealth_757", "0"},
    {"LeftDash2", 226, 230, "LeftDashStealth_789", "1"},
    {"RightCounter", 41, 45, "RightCounter_758", "0"},
    {"LeftCounter", 231, 235, "LeftCounter_790", "1"},
    // The dormant stealth walk of the hold timers: no clip, and its set-up writes its facing.
    {"RunRight2", 6, 10, "", "0"},
    {"RunLeft2", 196, 200, "", "1"},
    {"RunRight1", 46, 50, "", "0"},
    {"RunLeft1", 236, 240, "", "1"},
    {"StealthMoveRight", 51, 55, "", "0"},
    {"StealthMoveLeft", 241, 245, "", "1"},
    {"RightDash", 56, 60, "RightDash_761", "0"},
    {"LeftDash", 246, 250, "LeftDash_793", "1"},
    {"jumpRight", 61, 65, "RightJump_762", "0"},
    {"jumpLeft", 251, 255, "LeftJump_794", "1"},
    {"jumpRightAttack1", 66, 70, "RightJumpAttack_763", "0"},
    {"jumpLeftAttack1", 256, 260, "LeftJumpAttackStealth_795", "1"},
    {"FlyKickRight", 71, 75, "RightFlyKick_764", "0"},
    {"FlyKickLeft", 261, 265, "LeftFlyKick_796", "1"},
    // The right stealth shot goes at once to the idle frame 5.
    {"stlealthShotRight", 5, 5, "", nullptr},
    {"stlealthShotLeft", 266, 270, "LeftShot2Stealth_797", "1"},
    {"RightShot1", 81, 85, "RightShot1_765", "0"},
    {"LeftShot1", 271, 275, "LeftShot1_798", "1"},
    {"RightShot2", 86, 90, "RightShot2_766", "0"},
    {"LeftShot2", 276, 280, "LeftShot2_799", "1"},
    {"RightShot5", 91, 95, "RightShot5_767", "0"},
    {"LeftShot5", 281, 285, "LeftShot5_800", "1"},
    {"RightShot6", 96, 100, "RightShot6_768", "walkshotRight"},
    {"LeftShot6", 286, 290, "LeftShot6_801", "walkshotLeft"},
    {"RightShot7", 101, 105, "RightShot7_769", "0"},
    {"LeftShot7", 291, 295, "LeftShot7_802", "1"},
    {"RightKick1", 106, 110, "Right1RoundhouseKick_770", "0"},
    {"LeftKick1", 296, 300, "Left1RoundhouseKick_803", "1"},
    {"RightKick2", 111, 115, "Right2kickSweep_771", "0"},
    {"LeftKick2", 301, 305, "Left2KickSweep_804", "1"},
    {"RightKick3", 116, 120, "Right3KickRHFly1_772", "0"},
    {"LeftKick3", 306, 310, "Left3KickRHFly1_805", "1"},
    {"RightKick4", 121, 125, "Right4KickRHFly2_773", "0"},
    {"LeftKick4", 311, 315, "Left4KickRHFly2_806", "1"},
    {"RightKick5", 126, 130, "Right4KickSide3_774", "0"},
    {"LeftKick5", 316, 320, "Left4KickSide3_807", "1"},
    {"RightPunch1Kick", 131, 135, "RightPunch1Kick_775", "0"},
    {"LeftPunch1Kick", 321, 325, "LeftPunch1Kick_808", "1"},
    {"RightPunch2Kick", 136, 140, "RightPunch2Kick_776", "0"},
    {"LeftPunch2Kick", 326, 330, "LeftPunch2Kick_809", "1"},
    {"RightPunch3Kick", 141, 145, "RightPunch3Kick_777", "0"},
    {"LeftPunch3Kick", 331, 335, "LeftPunch3Kick_810", "1"},
    {"RightPunch1", 147, 151, "RightPunch1_778", "0"},
    {"LeftPunch1", 337, 341, "LeftPunch1_811", "1"},
    {"RightPunch2", 152, 156, "RightPunch2_779", "0"},
    {"LeftPunch2", 342, 346, "LeftPunch2_812", "1"},
    {"RightPunch3", 157, 161, "RightPunch3_780", "0"},
    {"LeftPunch3", 347, 351, "LeftPunch3_813", "1"},
    {"RightPunch4", 162, 166, "RightPunch4_781", "0"},
    {"LeftPunch4", 352, 356, "LeftPunch4_814", "1"},
    {"RightSWPunch", 167, 171, "RightPunchSweep_782", "0"},
    {"LeftSWPunch", 357, 361, "LeftPunchSweep_815", "1"},
    {"RightRHPunch", 172, 176, "RightPunchRoundH_783", "0"},
    {"LeftRHPunch", 362, 366, "LeftPunchRoundH_816", "1"},
    {"RightRHBladePunch", 177, 180, "RightPunchUppercut_784", "0"},
    {"LefttRHBladePunch", 367, 370, "LeftPunchUppercut_817", "1"},
    {"HitBodyRight", 378, 382, "RuvaveBodyRight_818", "0"},
    {"HitZombieRight", 383, 387, "_1RuvaveDropRight_819", "0"},
    {"HitFaceRight", 388, 392, "RuvaveHitFaceRight_820", "0"},
    {"HitCounterRight", 393, 396, "RuvaveCounterMissRight_821", "0"},
    {"HitBodyLeft", 398, 402, "RuvaveBodyLeft_822", "1"},
    {"HitZombieLeft", 403, 407, "_1RuvaveDropLeft_823", "1"},
    {"HitFaceLeft", 408, 412, "RuvaveHitFaceLeft_824", "1"},
    {"HitCounterLeft", 413, 416, "RuvaveCounterMissLeft_825", "1"},
    {"pauseRight", 418, 422, "", "0"},
    {"pauseLeft", 423, 426, "", "1"},
    // A knock-out takes no label while it runs: the second send leaves it on its label frame.
    {"RightKO", 428, 428, "RuvaveKOLeft_827", "0"},
    {"LeftKO", 433, 433, "RuvaveKOLeft_827", "1"},
    {"LeftStance3", 210, 0, "", nullptr},
};

TEST(TableRows, FrameLayout) {
  // Each row gets a world of its own, so the facing, position and clip of one state cannot leak
  // into the next one.
  for (const LayoutRow& row : kLayout) {
    SCOPED_TRACE(row.label);
    FighterWorld world;
    // "x" is a value that no row expects as a facing, which makes it a marker: if it is still
    // there after the send, the set-up wrote none. That is the expected result for the rows whose
    // `facing` is null.
    world.hold("RightLeft", "x");
    world.send(row.label);
    EXPECT_EQ(world.fighterFrame(), row.frame);
    EXPECT_EQ(moveClass(world), row.clip);
    EXPECT_EQ(world.held("RightLeft"), row.facing != nullptr ? row.facing : "x");
    if (row.last == 0) continue;
    // Read after the first send, so that a step made by the set-up itself is left out. What
    // remains in the difference further down is the movement made from the second send on.
    const double x = world.player().x();
    world.send(row.label);
    // Plays on until the fighter rests by itself. The bound of 8 is more than the five ticks of
    // the longest run and keeps a state that does not stop from looping for ever; such a state
    // then fails the two expectations that follow. A knock-out is not playing at this point, so it
    // gets no tick at all.
    for (int tick = 0; tick < 8 && world.fighter().playing(); ++tick) world.tick();
    EXPECT_EQ(world.fighterFrame(), row.last);
    EXPECT_FALSE(world.fighter().playing());
    if (!std::string_view(row.clip).empty()) {
      // One tick advances the fighter and its clip by one frame each. "RightRHBladePunch" from 177
      // to 180 takes three ticks, so its clip must show frame 4; a knock-out takes none and stays
      // on frame 1.
      EXPECT_EQ(world.fighter().child("move").frame(), 1 + row.last - row.frame)
          << "the clip goes on without restarting";
    }
    // The last frames of the kick-1 and punch-1 runs rest and step forward.
    const std::string_view label = row.label;
    // The match is on the end of the label, which picks "RightKick1", "LeftKick1", "RightPunch1"
    // and "LeftPunch1" but leaves out "RightPunch1Kick". These four have no forward step in their
    // set-up row; it comes when their run reaches its rest, 5 px towards the side of the label.
    if (label.ends_with("Kick1") || label.ends_with("Punch1")) {
      EXPECT_EQ(world.player().x() - x, isLeft(label) ? -5 : 5);
    }
  }
}

// The fighter's children, on every frame of its clip, and what its hit tester hides at its start.
struct ChildRow {
  // The instance name is the name under which the controllers and zones are looked up throughout
  // these tests, so it has to match letter for letter, including the doubled t of
  // "DashLefttControl".
  const char* instance;
  const char* className;  // nullptr: a zone or art of the fighter's own
  bool hidden;
};

const ChildRow kChildren[] = {
    {"HitControl", "HitController_753", true},
    {"hitBox", nullptr, true},
    {"hitArea1", nullptr, true},
    {"hitArea2Counter", nullptr, true},
    {"bulletControl", nullptr, true},
    {"RunRightControl", "RUNControl_Right_738", true},
    {"RunLeftControl", "RUNControl_Left_737", true},
    {"WalkRightControl", "walkControl_RightStealth_739", true},
    {"WalkLeftControl", "walkControl_LeftStealth_740", true},
    {"WalkRightControl2", "walkControl_RightStealth_739", true},
    {"WalkLeftControl2", "walkControl_LeftStealth_740", true},
    {"DashRightControl", "DashControlRight_743", true},
    {"DashLefttControl", "DashControlLeft_744", true},
    {"DashRightControl2", "DashControlRightStealth_745", true},
    {"DashLefttControl2", "DashControlLeftStealth_746", true},
    {"FlyKickAttackControlRight", "FlyKickControlRight_747", true},
    {"FlyKickAttackControlLeft", "FlyKickControlLeft_748", true},
    {"JUMPControl", "JUMPControl_750", true},
    {"JUMPKickControl", "JUMPControl2_749", true},
    {"AttackMove5Right", "AttackMove5Right_752", true},
    {"AttackMove5Left", "AttackMove5Left_751", true},
    {"counterBlock", nullptr, false},
    {"CharHit", nullptr, false},
};

TEST(TableRows, ChildrenOnEveryFrame) {
  FighterWorld world;
  EXPECT_EQ(world.player().clipClass()->name, "Player1FullMovie_734");
  EXPECT_EQ(world.player().clipClass()->frameCount, 5);
  EXPECT_EQ(world.fighter().clipClass()->name, "RuvaveCharacterCombat_735");
  EXPECT_EQ(world.fighter().clipClass()->frameCount, 453);
  // One fighter is moved through all these frames, so the children must survive the jumps and keep
  // the visibility they had at the start. 453 is the last frame of the clip, and the final jump
  // from 453 to 437 goes backwards.
  for (const int frame : {5, 180, 190, 370, 378, 453, 437}) {
    world.fighter().gotoAndStop(frame);
    for (const ChildRow& child : kChildren) {
      const ClipRef clip = world.fighter().optionalChild(child.instance);
      // An assertion and not an expectation, since the lines below use the child; a missing one
      // ends the test here with its name and the frame.
      ASSERT_TRUE(clip) << child.instance << " on frame " << frame;
      if (child.className != nullptr) {
        EXPECT_EQ(clip.clipClass()->name, child.className);
      }
      EXPECT_EQ(clip.visible(), !child.hidden) << child.instance;
    }
  }
  EXPECT_EQ(world.warnings, Lines{});
}

// ---------------------------------------------------------------------------------------------
// Set-ups: each piece of each state's set-up, from a fighter whose controllers all play, whose
// buttons, zones, marks and holder values stand where no set-up puts them.

enum class Halt { All, Walks, None, AllButOwnWalk };

// The defaults are exactly what `arrangeForSetUp` leaves behind: buttons on frame 1, run buttons
// on 7, the attack box at 99, zones at 0, the shield hidden, marks "nny" and timers on 1. A row
// therefore names just what its set-up changes, and a default that is changed here must be changed
// there too. Designated initialisers have to follow the order of these fields.
struct SetUpRow {
  const char* label;
  // Applies to the six run and walk controllers. A halted one must have stopped on its rest frame
  // 5; one that is not halted must still be playing, as it was before the send.
  Halt halt = Halt::All;
  double dx = 0;  // forward or backward step
  double hurtY = 0;
  double counterY = 0;
  // True when the set-up also starts the hit tester's "counterAttack" block, which begins on frame
  // 46. Otherwise the tester must still stand on its rest frame 5.
  bool counterTest = false;
  bool shield = false;
  int runButtons = 7;  // 7: left as they are
  // The three action buttons take either a frame number or a label, which `buttonFrame` tells
  // apart; "6" and "mainKick" are both valid here.
  const char* gun = "1";
  const char* kick = "1";
  const char* punch = "1";
  // Kept as text and compared with the shortest decimal form of the position, so that 35.2 or
  // 354.4 can be written as it reads, with no tolerance for the binary fraction.
  const char* boxX = "99";
  const char* boxY = "99";
  // The holder fields the set-up writes, with their new values. Leaving a field out is a statement
  // too: it must then still hold the "x" written before the send.
  Words writes = {};
  const char* starts = nullptr;  // a controller the set-up starts
  const char* marks = "nny";     // Btn2, Btn3, Btn4 shown
  int rightTimer = 1;            // the hold timers `runPlay` of the run buttons
  int leftTimer = 1;
};

// These fields are both filled with "x" beforehand and looked at afterwards. A field that a row
// lists under `writes` but that is missing from this array would not be checked at all, so a new
// holder field has to be added here as well.
constexpr const char* kWatched[] = {"RightLeft", "JumpOnOff",     "walkShot",   "BulletShots",
                                    "gunShot",   "punchAction",   "RightKicks", "RightLeftJump",
                                    "flyKick",   "ComboRightLeft"};
// The names matter beyond the lookup: `haltedBy` takes the walks to be those that start with
// "Walk", which covers four of the six.
constexpr const char* kRunAndWalk[] = {"RunRightControl", "RunLeftControl",    "WalkRightControl",
                                       "WalkLeftControl", "WalkRightControl2", "WalkLeftControl2"};
// No set-up halts these.
constexpr const char* kNeverHalted[] = {"DashRightControl",  "DashLefttControl",
                                        "DashRightControl2", "DashLefttControl2",
                                        "JUMPControl",       "JUMPKickControl"};

// A stance gives a new value to each of the ten watched fields: the facing, the combo side, and
// "0" for the rest, so pending button words and the bullet count end here. The returned list keeps
// the bare pointers, so both arguments must be literals or otherwise outlive the table.
Words stanceWrites(const char* facing, const char* side) {
  return {{"RightLeft", facing},   {"RightLeftJump", "0"}, {"JumpOnOff", "0"},
          {"RightKicks", "0"},     {"flyKick", "0"},       {"gunShot", "0"},
          {"punchAction", "0"},    {"BulletShots", "0"},   {"walkShot", "0"},
          {"ComboRightLeft", side}};
}

// clang-format off
const SetUpRow kSetUpRows[] = {
    {.label = "RightStance1", .hurtY = -39, .counterY = -300, .runButtons = 5, .gun = "5",
     .kick = "5", .punch = "5", .boxX = "0", .boxY = "354.4",
     .writes = stanceWrites("0", "Right"), .marks = "nnn"},
    {.label = "LeftStance1", .hurtY = -39, .counterY = -300, .runButtons = 5, .gun = "5",
     .kick = "5", .punch = "5", .boxX = "0", .boxY = "354.4",
     .writes = stanceWrites("1", "Left"), .marks = "nnn"},
    {.label = "RightArmour", .hurtY = -300, .counterY = -39, .counterTest = true,
     .writes = {{"RightLeft", "0"}}},
    {.label = "LeftArmour", .hurtY = -300, .counterY = -39, .counterTest = true,
     .writes = {{"RightLeft", "1"}}},
    {.label = "RightCounter", .hurtY = -300, .counterY = -39, .counterTest = true,
     .writes = {{"RightLeft", "0"}}},
    {.label = "LeftCounter", .hurtY = -300, .counterY = -39, .counterTest = true,
     .writes = {{"RightLeft", "1"}}},
    {.label = "RightDash", .hurtY = -300, .shield = true, .writes = {{"RightLeft", "0"}}},
    {.label = "LeftDash", .hurtY = -300, .shield = true, .writes = {{"RightLeft", "1"}}},
    {.label = "RightDash2", .hurtY = -300, .shield = true, .writes = {{"RightLeft", "0"}}},
    {.label = "LeftDash2", .hurtY = -300, .shield = true, .writes = {{"RightLeft", "1"}}},
    {.label = "RunRight1", .halt = Halt::None, .gun = "runShot", .boxX = "-15", .boxY = "0",
     .writes = {{"RightLeft", "0"}, {"JumpOnOff", "0"}}},
    {.label = "RunLeft1", .halt = Halt::None, .gun = "runShot", .boxX = "-15", .boxY = "0",
     .writes = {{"RightLeft", "1"}, {"JumpOnOff", "0"}}},
    {.label = "jumpRight", .halt = Halt::Walks, .gun = "jumpFlykick",
     .writes = {{"RightLeft", "0"}, {"JumpOnOff", "1"}}},
    {.label = "jumpLeft", .halt = Halt::Walks, .gun = "jumpFlykick",
     .writes = {{"RightLeft", "1"}, {"JumpOnOff", "1"}}},
    {.label = "jumpRightAttack1", .halt = Halt::None, .dx = 5, .boxX = "35.2",
     .writes = {{"RightLeft", "0"}, {"JumpOnOff", "1"}}},
    {.label = "jumpLeftAttack1", .halt = Halt::None, .dx = -5, .boxX = "-56",
     .writes = {{"RightLeft", "1"}, {"JumpOnOff", "1"}}},
    {.label = "FlyKickRight", .halt = Halt::None, .boxX = "35.2", .writes = {{"RightLeft", "0"}},
     .starts = "FlyKickAttackControlRight"},
    {.label = "FlyKickLeft", .halt = Halt::None, .boxX = "-56", .writes = {{"RightLeft", "1"}},
     .starts = "FlyKickAttackControlLeft"},
    {.label = "RightShot1", .gun = "6", .kick = "mainKick", .writes = {{"RightLeft", "0"}}},
    {.label = "LeftShot1", .gun = "6", .kick = "mainKick", .writes = {{"RightLeft", "1"}}},
    {.label = "RightShot2", .writes = {{"RightLeft", "0"}, {"gunShot", "shot1"}}},
    {.label = "LeftShot2", .writes = {{"RightLeft", "1"}, {"gunShot", "shot1"}}},
    {.label = "RightShot5", .dx = 5, .kick = "8", .writes = {{"RightLeft", "0"}}},
    {.label = "LeftShot5", .dx = -5, .kick = "8", .writes = {{"RightLeft", "1"}}},
    {.label = "RightShot6", .halt = Halt::AllButOwnWalk,
     .writes = {{"RightLeft", "walkshotRight"}, {"JumpOnOff", "walkshotRight"}, {"walkShot", "1"}},
     .starts = "WalkRightControl"},
    {.label = "LeftShot6", .halt = Halt::AllButOwnWalk,
     .writes = {{"RightLeft", "walkshotLeft"}, {"JumpOnOff", "walkshotLeft"}, {"walkShot", "2"}},
     .starts = "WalkLeftControl"},
    {.label = "RightShot7", .gun = "4", .kick = "8", .writes = {{"RightLeft", "0"}}},
    {.label = "LeftShot7", .gun = "4", .kick = "8", .writes = {{"RightLeft", "1"}}},
    // Strikes: halt, combo side only (not the blade punch), a forward step (not kick 1 or
    // punch 1), the attack box's x and the buttons each arms.
    {.label = "RightKick1", .runButtons = 6, .gun = "7", .kick = "6", .punch = "punch7RoundH",
     .boxX = "35.2", .writes = {{"RightLeft", "0"}}},
    {.label = "LeftKick1", .runButtons = 6, .gun = "7", .kick = "6", .punch = "punch7RoundH",
     .boxX = "-56", .writes = {{"RightLeft", "1"}}},
    {.label = "RightKick2", .dx = 5, .runButtons = 6, .gun = "9", .kick = "7",
     .punch = "punch6Sweep", .boxX = "35.2", .writes = {{"RightLeft", "0"}}},
    {.label = "LeftKick2", .dx = -5, .runButtons = 6, .gun = "9", .kick = "7",
     .punch = "punch6Sweep", .boxX = "-56", .writes = {{"RightLeft", "1"}}},
    {.label = "RightKick3", .dx = 5, .runButtons = 6, .boxX = "35.2",
     .writes = {{"RightLeft", "0"}}},
    {.label = "LeftKick3", .dx = -5, .runButtons = 6, .boxX = "-56",
     .writes = {{"RightLeft", "1"}}},
    {.label = "RightKick4", .dx = 5, .runButtons = 6, .boxX = "35.2",
     .writes = {{"RightLeft", "0"}}},
    {.label = "LeftKick4", .dx = -5, .runButtons = 6, .boxX = "-56",
     .writes = {{"RightLeft", "1"}}},
    {.label = "RightKick5", .dx = 5, .runButtons = 6, .punch = "punch1punch", .boxX = "35.2",
     .writes = {{"RightLeft", "0"}}},
    {.label = "LeftKick5", .dx = -5, .runButtons = 6, .punch = "punch1punch", .boxX = "-56",
     .writes = {{"RightLeft", "1"}}},
    {.label = "RightPunch1Kick", .dx = 5, .runButtons = 6, .boxX = "35.2",
     .writes = {{"RightLeft", "0"}}},
    {.label = "LeftPunch1Kick", .dx = -5, .runButtons = 6, .boxX = "-56",
     .writes = {{"RightLeft", "1"}}},
    {.label = "RightPunch2Kick", .dx = 5, .runButtons = 6, .boxX = "35.2",
     .writes = {{"RightLeft", "0"}}},
    {.label = "LeftPunch2Kick", .dx = -5, .runButtons = 6, .boxX = "-56",
     .writes = {{"RightLeft", "1"}}},
    {.label = "RightPunch3Kick", .dx = 5, .runButtons = 6, .boxX = "35.2",
     .writes = {{"RightLeft", "0"}}},
    {.label = "LeftPunch3Kick", .dx = -5, .runButtons = 6, .boxX = "-56",
     .writes = {{"RightLeft", "1"}}},
    {.label = "RightPunch1", .runButtons = 6, .gun = "7", .kick = "Punch1Kick", .punch = "punch2",
     .boxX = "8", .writes = {{"RightLeft", "0"}, {"punchAction", "punch1"}}},
    {.label = "LeftPunch1", .runButtons = 6, .gun = "7", .kick = "Punch1Kick", .punch = "punch2",
     .boxX = "-32", .writes = {{"RightLeft", "1"}, {"punchAction", "punch1"}}},
    {.label = "RightPunch2", .dx = 5, .runButtons = 6, .kick = "Punch2Kick", .boxX = "8",
     .writes = {{"RightLeft", "0"}}},
    {.label = "LeftPunch2", .dx = -5, .runButtons = 6, .kick = "Punch2Kick", .boxX = "-32",
     .writes = {{"RightLeft", "1"}}},
    {.label = "RightPunch3", .dx = 5, .runButtons = 6, .kick = "Punch3Kick", .boxX = "8",
     .writes = {{"RightLeft", "0"}}},
    {.label = "LeftPunch3", .dx = -5, .runButtons = 6, .kick = "Punch3Kick", .boxX = "-32",
     .writes = {{"RightLeft", "1"}}},
    {.label = "RightPunch4", .dx = 5, .runButtons = 6, .kick = "Punch4Kick", .boxX = "8",
     .writes = {{"RightLeft", "0"}}},
    {.label = "LeftPunch4", .dx = -5, .runButtons = 6, .kick = "Punch4Kick", .boxX = "-32",
     .writes = {{"RightLeft", "1"}}},
    {.label = "RightSWPunch", .dx = 5, .runButtons = 6, .gun = "7", .kick = "9",
     .punch = "punch1punch", .boxX = "8", .writes = {{"RightLeft", "0"}}},
    {.label = "LeftSWPunch", .dx = -5, .runButtons = 6, .gun = "7", .kick = "9",
     .punch = "punch1punch", .boxX = "-32", .writes = {{"RightLeft", "1"}}},
    {.label = "RightRHPunch", .dx = 5, .runButtons = 6, .gun = "7", .kick = "8",
     .punch = "punch1punch", .boxX = "8", .writes = {{"RightLeft", "0"}}},
    {.label = "LeftRHPunch", .dx = -5, .runButtons = 6, .gun = "7", .kick = "8",
     .punch = "punch1punch", .boxX = "-32", .writes = {{"RightLeft", "1"}}},
    {.label = "RightRHBladePunch", .dx = 5, .punch = "punch1punch", .boxX = "35",
     .writes = {{"RightLeft", "0"}}},
    {.label = "LefttRHBladePunch", .dx = -5, .punch = "punch1punch", .boxX = "-62",
     .writes = {{"RightLeft", "1"}}},
    // Reactions: halt, both run buttons normal, a backward step (not the counter miss).
    {.label = "HitBodyRight", .dx = -5, .runButtons = 5, .writes = {{"RightLeft", "0"}}},
    {.label = "HitBodyLeft", .dx = 5, .runButtons = 5, .writes = {{"RightLeft", "1"}}},
    {.label = "HitFaceRight", .dx = -5, .runButtons = 5, .writes = {{"RightLeft", "0"}}},
    {.label = "HitFaceLeft", .dx = 5, .runButtons = 5, .writes = {{"RightLeft", "1"}}},
    {.label = "HitZombieRight", .dx = -5, .runButtons = 5, .writes = {{"RightLeft", "0"}}},
    {.label = "HitZombieLeft", .dx = 5, .runButtons = 5, .writes = {{"RightLeft", "1"}}},
    {.label = "HitCounterRight", .runButtons = 5, .writes = {{"RightLeft", "0"}}},
    {.label = "HitCounterLeft", .runButtons = 5, .writes = {{"RightLeft", "1"}}},
    {.label = "pauseRight", .hurtY = -300, .writes = {{"RightLeft", "0"}}},
    {.label = "pauseLeft", .hurtY = -300, .writes = {{"RightLeft", "1"}}},
    // The knock-out also rests both hold timers, so that no run starts under it.
    {.label = "RightKO", .hurtY = -300, .shield = true, .writes = {{"RightLeft", "0"}},
     .rightTimer = 5, .leftTimer = 5},
    {.label = "LeftKO", .hurtY = -300, .shield = true, .writes = {{"RightLeft", "1"}},
     .rightTimer = 5, .leftTimer = 5},
    // The dormant stealth states.
    {.label = "RightHide1", .hurtY = -300, .counterY = -39, .writes = {{"RightLeft", "0"}}},
    {.label = "LeftHide1", .hurtY = -300, .counterY = -39, .counterTest = true,
     .writes = {{"RightLeft", "1"}}},
    {.label = "RightHide2", .hurtY = -300, .counterY = -39, .writes = {{"RightLeft", "0"}}},
    {.label = "LeftHide2", .hurtY = -300, .counterY = -39, .counterTest = true,
     .writes = {{"RightLeft", "1"}}},
    // The dormant stealth walk only rests and writes its facing.
    {.label = "RunRight2", .halt = Halt::None, .writes = {{"RightLeft", "0"}}},
    {.label = "RunLeft2", .halt = Halt::None, .writes = {{"RightLeft", "1"}}},
    {.label = "StealthMoveRight", .halt = Halt::None, .boxX = "-15", .boxY = "0",
     .writes = {{"RightLeft", "0"}, {"JumpOnOff", "0"}}, .rightTimer = 10},
    {.label = "StealthMoveLeft", .halt = Halt::None, .boxX = "-15", .boxY = "0",
     .writes = {{"RightLeft", "1"}, {"JumpOnOff", "0"}}, .marks = "yny", .leftTimer = 10},
    // Straight to the idle frame, whose script sends the kick button to its state 5.
    {.label = "stlealthShotRight", .halt = Halt::None, .kick = "5"},
    {.label = "stlealthShotLeft", .punch = "stealthShot2",
     .writes = {{"RightLeft", "1"}, {"BulletShots", "0"}, {"gunShot", "shot1"}}},
    {.label = "LeftStance3", .halt = Halt::None, .punch = "stealthShot1", .marks = "nyn"},
};
// clang-format on

void arrangeForSetUp(FighterWorld& world) {
  // Every observed value is first moved to a place where a set-up would be noticed. Without this,
  // a set-up that forgot to clear a field or to halt a controller could pass because the fresh
  // world already had the expected state.
  for (const char* field : kWatched) world.hold(field, "x");
  // Playing a controller takes no step by itself; the steps come with the ticks. No tick follows
  // before the checks, so the player's x still shows just the step of the set-up.
  for (const char* controller : kRunAndWalk) world.fighter().child(controller).play();
  for (const char* controller : kNeverHalted) world.fighter().child(controller).play();
  for (const char* button : {"runRightbtn", "runLeftbtn"}) {
    // Frame 7 lies apart from the 5 and 6 to which the set-ups send the run buttons, so a row with
    // 7 says that the buttons were not touched. The hold timer inside starts on 1 for the same
    // reason, against the 5 and 10 in the rows.
    world.panel(button).gotoAndStop(7);
    world.panel(button).child("runPlay").gotoAndStop(1);
  }
  for (const char* button : {"BtnArrows", "BtnCircle", "xButton"})
    world.panel(button).gotoAndStop(1);
  const ClipRef fighter = world.fighter();
  // 99 is no x or y in any row apart from the default, so an untouched box is told from one that
  // was placed. The two zones below start at 0 because the set-ups move them to -39 or -300.
  fighter.child("hitBox").setX(99);
  fighter.child("hitBox").setY(99);
  fighter.child("hitArea1").setY(0);
  fighter.child("hitArea2Counter").setY(0);
  // The shield and two marks start hidden and `Btn4` starts shown, so that hiding and showing can
  // both be seen: "nnn" proves that a stance hid `Btn4`, while "yny" proves that the left stealth
  // walk showed `Btn2`.
  world.panel("hideButtons.hideFrame").setVisible(false);
  world.panel("hideButtons.Btn2").setVisible(false);
  world.panel("hideButtons.Btn3").setVisible(false);
  world.panel("hideButtons.Btn4").setVisible(true);
}

// Tells whether a run or walk controller must have been stopped. `ownWalk` may be null for most
// rows and is read in the last case alone, so a row with `AllButOwnWalk` must name its walk in
// `starts`: building a text view from a null pointer would be undefined.
bool haltedBy(Halt halt, std::string_view controller, const char* ownWalk) {
  switch (halt) {
    case Halt::All:
      return true;
    case Halt::Walks:
      // Covers the plain and the second walks of both sides. A jump thus stops a walk but lets a
      // run carry on underneath it.
      return controller.starts_with("Walk");
    case Halt::None:
      return false;
    case Halt::AllButOwnWalk:
      // Compares texts, not addresses. For "RightShot6" this leaves "WalkRightControl" running and
      // expects the other five, "WalkRightControl2" among them, to rest.
      return controller != ownWalk;
  }
  return false;
}

TEST(TableRows, SetUps) {
  for (const SetUpRow& row : kSetUpRows) {
    SCOPED_TRACE(row.label);
    FighterWorld world;
    arrangeForSetUp(world);
    const ClipRef fighter = world.fighter();
    // The set-up runs inside the send. All checks below follow without a tick, so they see its
    // direct effect and no step of a controller or later frame of a clip.
    world.send(row.label);
    for (const char* controller : kRunAndWalk) {
      const bool halted = haltedBy(row.halt, controller, row.starts);
      EXPECT_EQ(fighter.child(controller).playing(), !halted) << controller;
      if (halted) {
        EXPECT_EQ(fighter.child(controller).frame(), 5) << controller;
      }
    }
    for (const char* controller : kNeverHalted) {
      EXPECT_TRUE(fighter.child(controller).playing()) << controller;
    }
    for (const char* arc : {"FlyKickAttackControlRight", "FlyKickAttackControlLeft"}) {
      // The arcs are not played in the arrangement, so a playing one was started by the set-up.
      // `starts` is tested for null first; where it names a walk, as for the walking shot, it
      // matches neither arc and both must be at rest.
      const bool started = row.starts != nullptr && std::string_view(row.starts) == arc;
      EXPECT_EQ(fighter.child(arc).playing(), started) << arc;
    }
    EXPECT_EQ(world.player().x() - kPlayerStartX, row.dx);
    EXPECT_EQ(fighter.child("hitArea1").y(), row.hurtY);
    EXPECT_EQ(fighter.child("hitArea2Counter").y(), row.counterY);
    // 46 is the first frame of the "counterAttack" block, the same number as in `kBlocks`. It
    // shows at once because entering the block takes no tick.
    EXPECT_EQ(fighter.child("HitControl").frame(), row.counterTest ? 46 : 5);
    EXPECT_EQ(world.panel("hideButtons.hideFrame").visible(), row.shield);
    EXPECT_EQ(world.panel("runRightbtn").frame(), row.runButtons);
    EXPECT_EQ(world.panel("runLeftbtn").frame(), row.runButtons);
    // The row's text is turned into a frame through the button's own labels. Renumbering the
    // frames of a button leaves the rows with labels valid, while the rows with plain numbers
    // would have to follow.
    EXPECT_EQ(world.panel("BtnArrows").frame(), buttonFrame(world, "BtnArrows", row.gun));
    EXPECT_EQ(world.panel("BtnCircle").frame(), buttonFrame(world, "BtnCircle", row.kick));
    EXPECT_EQ(world.panel("xButton").frame(), buttonFrame(world, "xButton", row.punch));
    EXPECT_EQ(engine::shortestDecimal(fighter.child("hitBox").x()), row.boxX);
    EXPECT_EQ(engine::shortestDecimal(fighter.child("hitBox").y()), row.boxY);
    for (const char* field : kWatched) {
      // Starts from the marker and replaces it if the row lists the field. This checks both
      // directions: a listed value must have arrived, and a field that is not listed must not have
      // been written.
      std::string expected = "x";
      for (const auto& [written, value] : row.writes) {
        if (std::string_view(written) == field) expected = value;
      }
      EXPECT_EQ(world.held(field), expected) << field;
    }
    // Packs three visibilities into one word in the order `Btn2`, `Btn3`, `Btn4`, so a failure
    // prints them together; "nyn" means that `Btn3` alone is shown.
    std::string marks;
    for (const char* mark : {"Btn2", "Btn3", "Btn4"}) {
      marks += world.panel("hideButtons").child(mark).visible() ? 'y' : 'n';
    }
    EXPECT_EQ(marks, row.marks);
    EXPECT_EQ(world.panel("runRightbtn.runPlay").frame(), row.rightTimer);
    EXPECT_EQ(world.panel("runLeftbtn.runPlay").frame(), row.leftTimer);
    EXPECT_EQ(world.warnings, Lines{});
  }
}

// The stealth stances: "LeftStance3" on 210 and the unlabelled frame 20, repeated on 453 and
// 447. Each sends the punch button to "stealthShot1" and shows one of the marks `Btn3` and
// `Btn4`, hides the other, and writes no facing.
TEST(TableRows, StealthStanceFrames) {
  // Each pair holds a frame and whether that frame shows `Btn3`. The two partners of a side agree:
  // 20 and 447 show `Btn4`, 210 and 453 show `Btn3`.
  const std::pair<int, bool> frames[] = {{20, false}, {447, false}, {210, true}, {453, true}};
  for (const auto& [frame, showsBtn3] : frames) {
    SCOPED_TRACE(frame);
    FighterWorld world;
    world.hold("RightLeft", "x");
    // Both marks are set to the opposite of what is expected, so a frame that changed just one of
    // them, or none, would fail.
    world.panel("hideButtons.Btn3").setVisible(!showsBtn3);
    world.panel("hideButtons.Btn4").setVisible(showsBtn3);
    // Entered by number because frame 20 has no label to send. It is told to play, so the fighter
    // standing still afterwards shows that the frame itself stops it.
    world.fighter().gotoAndPlay(frame);
    EXPECT_FALSE(world.fighter().playing());
    EXPECT_EQ(world.panel("xButton").frame(), buttonFrame(world, "xButton", "stealthShot1"));
    EXPECT_EQ(world.panel("hideButtons.Btn3").visible(), showsBtn3);
    EXPECT_EQ(world.panel("hideButtons.Btn4").visible(), !showsBtn3);
    EXPECT_EQ(world.held("RightLeft"), "x");
  }
}

// ---------------------------------------------------------------------------------------------
// The hit tester's blocks: the block a label enters, the frame it tests on, the zones, the
// reaction label by the facing, the arming and parking of the attack box and the push.

enum class Zones { AttackBox, Bullet, Counter };

// A block spans five frames: it is entered on `first` and rests on `first` + 4. `testAfter` is 2
// for "shotHIT", whose test is thus on frame 18, and 0 for the others, which test on the frame
// they are entered on.
struct BlockRow {
  const char* label;
  int first;
  int testAfter;  // ticks from the label to the (first) test
  Zones zones;
  // An arming block moves the attack box to y 0; otherwise it stays at 354.4, where it is parked.
  // `parks` says whether the box is back at 354.4 when the block rests, which in this table is
  // true of "bodyHIT" alone.
  bool arms;
  const char* facingLeft;   // sent while `RightLeft` is 1
  const char* facingRight;  // sent while `RightLeft` is 0
  bool parks;
  double push;  // of the opponent, away from the player
  // The counter block tests on four frames, 46 to 49, and sends its label on each of them while
  // contact lasts. The others send once.
  int sends;    // test ticks in a row
};

// The third fall block (frame 51, the one with the push) is named "upperCUTHIT".
const BlockRow kBlocks[] = {
    {"bodyHIT", 6, 0, Zones::AttackBox, true, "aiBodyHITRight", "aiBodyHITLeft", true, 0, 1},
    {"sweepKICKHIT", 11, 0, Zones::AttackBox, true, "aiFallRight2", "aiFallLeft2", false, 0, 1},
    {"shotHIT", 16, 2, Zones::Bullet, true, "aiShotHITRight", "aiShotHITLeft", false, 0, 1},
    {"faceHIT", 21, 0, Zones::AttackBox, true, "aiFaceHITRight", "aiFaceHITLeft", false, 0, 1},
    {"runFLYKICKHIT", 26, 0, Zones::AttackBox, true, "aiFallRight", "aiFallLeft", false, 0, 1},
    {"flyKICKHIT", 41, 0, Zones::AttackBox, true, "aiFallRight", "aiFallLeft", false, 0, 1},
    {"counterAttack", 46, 0, Zones::Counter, false, "aiCounterRight", "aiCounterLeft", false, 0, 4},
    {"upperCUTHIT", 51, 0, Zones::AttackBox, true, "aiFallRight", "aiFallLeft", false, 15, 1},
};

TEST(TableRows, HitTesterBlocks) {
  for (const BlockRow& row : kBlocks) {
    // Both facings are run for each block because the facing decides the label sent, the side on
    // which the opponent stands and the direction of the push.
    for (const bool facingLeft : {false, true}) {
      SCOPED_TRACE(std::string(row.label) + (facingLeft ? " facing left" : " facing right"));
      FighterWorld world;
      world.showSlots(kSlot1Only);
      const ClipRef opponent = world.slot("AiPlayer1");
      const ClipRef fighter = world.fighter();
      // Places the opponent on the side the fighter faces, within reach of the zone under test:
      // close by for the attack box, farther out for the bullet. The counter case replaces this
      // with its own position below.
      double x = facingLeft ? 160 : 290;
      if (row.zones == Zones::Bullet) {
        x = facingLeft ? 60 : 350;
        // The bullet block tests the bullet's zone, so a flight towards the opponent has to be
        // under way before the tester starts. The flight moves on with the ticks up to the test.
        fighter.child("bulletControl").gotoAndPlay(facingLeft ? "leftBullet" : "rightBullet");
      }
      if (row.zones == Zones::Counter) {
        x = 230;
        // The counter block looks at an attack that reaches the fighter, so here the opponent's
        // own box is armed at y 0, and the fighter's counter zone is raised to -39, the height
        // that the counter and armour set-ups give it.
        opponent.child("hitBox").setY(0);
        fighter.child("hitArea2Counter").setY(-39);
      }
      opponent.setX(x);
      // The box positions of the kick set-ups, set by hand since no strike is sent in this test.
      // The y is left alone: lowering the box to 0 is the block's own work and is checked further
      // down.
      fighter.child("hitBox").setX(facingLeft ? -56 : 35.2);
      world.hold("RightLeft", facingLeft ? "1" : "0");
      // The first frame runs within this call. For blocks with `testAfter` 0 the test has
      // therefore been made already, and the tick by 0 that follows moves nothing.
      fighter.child("HitControl").gotoAndPlay(row.label);
      EXPECT_EQ(fighter.child("HitControl").frame(), row.first);
      world.tick(row.testAfter);
      // Away from the player means along the facing: with a push of 15 an opponent at 290 ends at
      // 305 when the fighter faces right, and one at 160 ends at 145 when it faces left.
      const double pushed = x + (facingLeft ? -row.push : row.push);
      // The expected trace line carries the opponent's x from before the push. For "upperCUTHIT"
      // facing right it reads "AiPlayer1 aiFallLeft x290" although the opponent then stands at
      // 305, so the label has to be sent first and the push made afterwards.
      const std::string sent = std::string("AiPlayer1 ") +
                               (facingLeft ? row.facingLeft : row.facingRight) + " x" +
                               engine::shortestDecimal(x);
      EXPECT_EQ(world.takeTrace(), Lines{sent}) << "on the test frame";
      EXPECT_EQ(opponent.x(), pushed);
      EXPECT_EQ(fighter.child("hitBox").y(), row.arms ? 0 : 354.4);
      // Completes four ticks since the label, whatever part was used up to reach the test, so that
      // every block is now on its last frame.
      world.tick(4 - row.testAfter);
      // One send was taken with the trace above, so the remaining ticks must add `sends` - 1
      // copies: three for the counter block and an empty list for the rest. The parentheses
      // matter, as they ask for a count of copies.
      EXPECT_EQ(world.takeTrace(), Lines(row.sends - 1, sent)) << "on the later test frames";
      EXPECT_EQ(fighter.child("HitControl").frame(), row.first + 4);
      EXPECT_FALSE(fighter.child("HitControl").playing());
      EXPECT_EQ(fighter.child("hitBox").y(), row.arms && !row.parks ? 0 : 354.4);
      // Three more ticks on the rest frame must bring no further send, even though an opponent may
      // still stand in contact with a box that was left armed.
      world.tick(3);
      EXPECT_EQ(world.takeTrace(), Lines{});
      EXPECT_EQ(world.warnings, Lines{});
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Motion controllers: the steps of each step frame from frame 6 on, played from rest; one tick
// shows one frame. A looping controller's last step frame goes back to frame 6 in the same
// tick; a one-shot controller rests on frame 5 on the frame after its last step (the jump arc
// on its last step frame).

struct FrameStep {
  // In pixels along the controller's direction, so one list serves both twins; the sign comes from
  // `direction`. Heights are added to y as they are: a negative one lifts the player.
  int sideways;
  int height;
};
// Together with `operator+` this lets a step programme be written as runs of equal steps, in the
// order of the frames.
std::vector<FrameStep> times(int count, FrameStep step) {
  return std::vector<FrameStep>(static_cast<std::size_t>(count), step);
}
// Takes the left list by value, appends to that copy and returns it, so a chain of sums leaves the
// shared step lists unchanged.
std::vector<FrameStep> operator+(std::vector<FrameStep> first, const std::vector<FrameStep>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

// The three ways to finish differ in when frame 5 shows: not at all for a loop, one tick after the
// last step, or on the very tick of the last step.
enum class Ends { Loops, RestsAfter, RestsOnLast };

struct ControllerRow {
  const char* instance;
  int direction;  // +1 right, -1 left, 0 height only
  std::vector<FrameStep> steps;
  Ends ends;
};

// These lists are built when the program starts and copied into `kControllerRows`, so they have to
// stay above that table. A round of the run is four steps of 5 px.
const std::vector<FrameStep> kRunSteps = times(4, {5, 0});
const std::vector<FrameStep> kWalkSteps = {{3, 0}, {2, 0}, {3, 0}, {2, 0}};
// 23 steps that add up to 126 + 20 + 18 + 8 + 7 + 14 + 4 = 197 px. The hop rises by 2 in six
// steps, 12 in all, and falls by 4 in the last three, so the dash ends on the height it began on.
const std::vector<FrameStep> kDashSteps = times(14, {9, 0}) + times(2, {10, -2}) +
                                          times(2, {9, -2}) + times(1, {8, -2}) +
                                          times(1, {7, -2}) + times(2, {7, 4}) + times(1, {4, 4});
const std::vector<FrameStep> kShortDashSteps = times(14, {9, 0});
// 14 steps of 2 px make 28 px. Ten steps up by 1 are taken back by 1 + 2 + 3 + 4, so the heights
// sum to zero; a changed step needs a matching change elsewhere in the list.
const std::vector<FrameStep> kFlyKickSteps =
    times(10, {2, -1}) + std::vector<FrameStep>{{2, 1}, {2, 2}, {2, 3}, {2, 4}};
// Rises by 48 + 12 = 60 and falls by 4 + 6 + 50 = 60 over 15 steps. It is the one programme whose
// controller is back on frame 5 together with its last step.
const std::vector<FrameStep> kJumpSteps =
    times(6, {0, -8}) + times(2, {0, -6}) + times(1, {0, 4}) + times(1, {0, 6}) + times(5, {0, 10});
// Rises by 30 + 20 + 30 = 80 within five steps and falls by 60 + 10 + 10 = 80 within the next six.
const std::vector<FrameStep> kJumpAttackSteps = times(1, {0, -30}) + times(1, {0, -20}) +
                                                times(3, {0, -10}) + times(3, {0, 20}) +
                                                times(1, {0, 10}) + times(2, {0, 5});

const ControllerRow kControllerRows[] = {
    {"RunRightControl", 1, kRunSteps, Ends::Loops},
    {"RunLeftControl", -1, kRunSteps, Ends::Loops},
    {"WalkRightControl", 1, kWalkSteps, Ends::Loops},
    {"WalkLeftControl", -1, kWalkSteps, Ends::Loops},
    {"WalkRightControl2", 1, kWalkSteps, Ends::Loops},
    {"WalkLeftControl2", -1, kWalkSteps, Ends::Loops},
    {"DashRightControl", 1, kDashSteps, Ends::RestsAfter},
    {"DashLefttControl", -1, kDashSteps, Ends::RestsAfter},
    {"DashRightControl2", 1, kShortDashSteps, Ends::RestsAfter},
    {"DashLefttControl2", -1, kShortDashSteps, Ends::RestsAfter},
    {"FlyKickAttackControlRight", 1, kFlyKickSteps, Ends::RestsAfter},
    {"FlyKickAttackControlLeft", -1, kFlyKickSteps, Ends::RestsAfter},
    {"JUMPControl", 0, kJumpSteps, Ends::RestsOnLast},
    {"JUMPKickControl", 0, kJumpAttackSteps, Ends::RestsAfter},
};

TEST(TableRows, MotionControllerSteps) {
  for (const ControllerRow& row : kControllerRows) {
    SCOPED_TRACE(row.instance);
    FighterWorld world;
    // Leaves room for the longest way, the 197 px of the dash: from 100 it ends at 297 and from
    // 300 at 103, both clear of the walls, so no wall stop disturbs the step counts.
    world.player().setX(row.direction < 0 ? 300 : 100);
    const ClipRef controller = world.fighter().child(row.instance);
    ASSERT_EQ(controller.frame(), 5);
    controller.play();
    const int count = static_cast<int>(row.steps.size());
    // A loop is followed for three ticks per step of its list, twelve in all, which passes the
    // go-to on ticks 4, 7 and 10. A one-shot controller gets one tick more than it has steps, to
    // see it at rest.
    const int ticks = row.ends == Ends::Loops ? 3 * count : count + 1;
    int stepFrame = 0;  // index into the steps
    for (int tick = 1; tick <= ticks; ++tick) {
      SCOPED_TRACE("tick " + std::to_string(tick));
      const double x = world.player().x();
      const double y = world.player().y();
      world.tick();
      // The values for a tick on which no step is left: no movement and the rest frame. They apply
      // to the extra tick after a one-shot programme.
      FrameStep expected{0, 0};
      int frame = 5;
      if (stepFrame < count) {
        expected = row.steps[static_cast<std::size_t>(stepFrame)];
        frame = 6 + stepFrame;
        ++stepFrame;
        // The last frame of a loop runs its own step and then, through the go-to, that of frame 6
        // in the same tick. On tick 4 the run thus moves 5 + 5 = 10 px and the walk 2 + 3 = 5 px;
        // the controller shows frame 6, and the next step due is the one with index 1.
        if (stepFrame == count && row.ends == Ends::Loops) {
          expected.sideways += row.steps[0].sideways;
          frame = 6;
          stepFrame = 1;
        }
        // The step still counts on this tick; just the frame shown differs. For the jump arc, tick
        // 15 moves the player down by 10 and already finds the controller on frame 5.
        if (stepFrame == count && row.ends == Ends::RestsOnLast) frame = 5;
      }
      EXPECT_EQ(world.player().x() - x, row.direction * expected.sideways);
      EXPECT_EQ(world.player().y() - y, expected.height);
      EXPECT_EQ(controller.frame(), frame);
      EXPECT_EQ(controller.playing(), frame != 5);
    }
    if (row.ends != Ends::Loops) {
      // The player's y is 5 before any controller has run, so this holds as long as the heights of
      // a programme sum to zero.
      EXPECT_EQ(world.player().y(), 5) << "back on its height";
    }
  }
}

// The wall rule: the run, walk, dash and short dash test the wall ahead before each step (the
// run and dashes the fighter's box, the walk its hurt zone) and, in contact, take no step and
// start again from frame 1; the fly-kick arc has no wall test. The fighter's box reaches from
// 30 px left to 40 px right of its x, its hurt zone 25 px each side; the arena lies between
// 23.25 and 391.25.
struct WallRow {
  const char* instance;
  double x;
  double dx;  // after one tick
  int frame;  // of the controller after that tick
};

// The pairs stand one pixel apart on either side of contact. The run's box reaches 351 + 40 = 391,
// short of 391.25, and from 352 it reaches 392. On the left, 54 - 30 = 24 is clear of 23.25 and 53
// - 30 = 23 is not. The walk uses 25 px instead, hence 366 and 367, 49 and 48. The fly-kick rows
// start where the box is already past the wall.
const WallRow kWalls[] = {
    {"RunRightControl", 351, 5, 6},
    {"RunRightControl", 352, 0, 1},
    {"RunLeftControl", 54, -5, 6},
    {"RunLeftControl", 53, 0, 1},
    {"WalkRightControl", 366, 3, 6},
    {"WalkRightControl", 367, 0, 1},
    {"WalkLeftControl2", 49, -3, 6},
    {"WalkLeftControl2", 48, 0, 1},
    {"DashRightControl", 352, 0, 1},
    {"DashLefttControl", 53, 0, 1},
    {"DashRightControl2", 352, 0, 1},
    {"DashLefttControl2", 53, 0, 1},
    {"FlyKickAttackControlRight", 385, 2, 6},
    {"FlyKickAttackControlLeft", 20, -2, 6},
};

TEST(TableRows, WallRule) {
  for (const WallRow& row : kWalls) {
    SCOPED_TRACE(std::string(row.instance) + " from " + engine::shortestDecimal(row.x));
    FighterWorld world;
    world.player().setX(row.x);
    const ClipRef controller = world.fighter().child(row.instance);
    controller.play();
    // One tick from rest is enough: the controller either takes its first step and shows frame 6,
    // or finds contact before the step and is sent to frame 1 with the player unmoved.
    world.tick();
    EXPECT_EQ(world.player().x() - row.x, row.dx);
    EXPECT_EQ(controller.frame(), row.frame);
  }
}

// A second start while a one-shot controller runs is lost: it adds no distance or height.
TEST(TableRows, SecondStartOfAOneShotControllerIsLost) {
  // The distances are those of a single undisturbed run, the sums of the step lists above.
  const std::pair<const char*, double> finals[] = {{"DashRightControl", 197},
                                                   {"DashRightControl2", 126},
                                                   {"FlyKickAttackControlRight", 28},
                                                   {"JUMPControl", 0},
                                                   {"JUMPKickControl", 0}};
  for (const auto& [instance, distance] : finals) {
    SCOPED_TRACE(instance);
    FighterWorld world;
    world.player().setX(100);
    const ClipRef controller = world.fighter().child(instance);
    controller.play();
    // Three ticks in, the controller is in the middle of its programme. Had the second start begun
    // it again, the dash would end 27 px farther, at 324 instead of 297, and the jumps would end
    // above their starting height.
    world.tick(3);
    controller.play();
    // Together with the first three ticks this outlasts the longest programme, the dash with its
    // 23 steps and the tick to rest, so the player's position is final when it is read.
    world.tick(30);
    EXPECT_EQ(world.player().x(), 100 + distance);
    EXPECT_EQ(world.player().y(), 5);
    EXPECT_EQ(controller.frame(), 5);
  }
}

// The fly-kick state starts its arc at once; from a run, which it does not halt, the arc's 2 px
// add to the run's steps, and the kick ends in the run while the run button is held.
TEST(TableRows, FlyKickArcFromARun) {
  FighterWorld world;
  world.player().setX(50);
  world.send("RunRight1");
  // Started by hand, because the set-up of the run state starts no controller. The state and the
  // movement are separate things here, and the fly kick later replaces the first while the second
  // goes on.
  world.fighter().child("RunRightControl").play();
  world.tick(4);
  // Stands for the held run button. The kick's last frame reads this word, and "1" leads back to
  // the run to the right; without it the kick would end in the stance.
  world.hold("RightLeftJump", "1");
  ASSERT_EQ(world.player().x(), 50 + 25);
  world.send("FlyKickRight");
  const double heights[] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 1, 2, 3, 4};
  // The run is on frame 6 after its first four ticks, which brought 5 + 5 + 5 + 10 = 25 px. From
  // there the pattern goes on as two single steps and one double step, and the kick must not shift
  // it. The arc's 2 px come on top.
  const double runs[] = {5, 5, 10, 5, 5, 10, 5, 5, 10, 5, 5, 10, 5, 5};
  for (int tick = 0; tick < 14; ++tick) {
    const double x = world.player().x();
    const double y = world.player().y();
    world.tick();
    EXPECT_EQ(world.player().x() - x, runs[tick] + 2) << "tick " << tick + 1;
    EXPECT_EQ(world.player().y() - y, heights[tick]) << "tick " << tick + 1;
    // The send has started the arc, but its first step comes with the first tick, so index 0 of
    // the loop goes with frame 6 and the last of the 14 steps with frame 19.
    EXPECT_EQ(world.fighter().child("FlyKickAttackControlRight").frame(), 6 + tick);
  }
  // Tick 15 does two things: the arc comes to rest after its last step, and the kick clip shows
  // its frame 16, which sends the run. The run controller was not stopped by either.
  world.tick();
  EXPECT_EQ(world.fighter().child("FlyKickAttackControlRight").frame(), 5);
  EXPECT_EQ(world.fighterLabel(), "RunRight1") << "the kick's frame 16";
  EXPECT_TRUE(world.fighter().child("RunRightControl").playing());
}

// ---------------------------------------------------------------------------------------------
// Strike clips: the tally, hit, punch-button and end frames of each twin (ticks after the send
// are frames of the clip minus 1), and each window test alone, on the clip's own side and on
// the other one, then all of a window's words at once (the first test wins).

struct WindowTest {
  // One question a strike clip asks on its window frame: does this holder field hold this word? If
  // so, the fighter goes on to `nextRight` or `nextLeft`, picked by `ComboRightLeft` and not by
  // the side of the running clip.
  const char* field;
  const char* word;
  const char* nextRight;
  const char* nextLeft;
  int shift = 0;                      // turning shift, when the side is not the clip's own
  const char* punchButton = nullptr;  // the punch button's state before the label
};

// Frames are counted from 1 and 0 means that the clip has no such event. A frame is shown one tick
// fewer after the send than its number, so the tests compare with the value minus 1; for 0 this
// gives -1, the same value that stands for an event that was not seen.
struct StrikeMember {
  const char* right;
  const char* left;
  const char* tally;
  int tallyR, tallyL;
  int hitFrame;
  const char* hitLabel;
  int windowR, windowL;
  int punchBack;
  int endR, endL;
  // In the order in which the clip asks them. The order carries meaning, as the first entry must
  // win when all words are present. Members with an empty list have no window, and their window
  // frames are 0.
  std::vector<WindowTest> tests;
};

// Shared by the clips that allow a single shot as the next move. The shot it leads to has no
// forward step in its set-up, which the window test takes into account.
const WindowTest kShot3{"gunShot", "shot3", "RightShot1", "LeftShot1"};

// clang-format off
const StrikeMember kStrikeMembers[] = {
    {"RightKick1", "LeftKick1", "totalKick", 10, 10, 12, "faceHIT", 17, 17, 0, 20, 20,
     {{"RightKicks", "Kick2", "RightKick2", "LeftKick2", 15}, kShot3,
      {"punchAction", "punch7RoundH", "RightRHPunch", "LeftRHPunch"}}},
    {"RightKick2", "LeftKick2", "totalKick", 13, 13, 13, "sweepKICKHIT", 17, 17, 0, 24, 25,
     {{"RightKicks", "Kick3", "RightKick3", "LeftKick3", 20},
      {"gunShot", "shot5", "RightShot5", "LeftShot5"},
      {"punchAction", "punch6Sweep", "RightSWPunch", "LeftSWPunch"}}},
    {"RightKick3", "LeftKick3", "totalKick", 11, 10, 15, "runFLYKICKHIT", 0, 0, 0, 30, 30, {}},
    {"RightKick4", "LeftKick4", "totalKick", 13, 10, 14, "runFLYKICKHIT", 0, 0, 0, 30, 30, {}},
    {"RightKick5", "LeftKick5", "totalKick", 9, 9, 17, "runFLYKICKHIT", 25, 24, 0, 30, 30,
     {kShot3}},
    {"RightPunch1Kick", "LeftPunch1Kick", "totalKick", 4, 6, 12, "runFLYKICKHIT", 0, 0, 0, 28, 28,
     {}},
    {"RightPunch2Kick", "LeftPunch2Kick", "totalKick", 6, 6, 6, "sweepKICKHIT", 0, 0, 0, 24, 24,
     {}},
    {"RightPunch3Kick", "LeftPunch3Kick", "totalKick", 7, 7, 13, "sweepKICKHIT", 0, 0, 0, 28, 28,
     {}},
    {"RightPunch1", "LeftPunch1", "totalPunch", 14, 14, 14, "bodyHIT", 14, 14, 15, 25, 25,
     {kShot3, {"RightKicks", "Punch1Kick", "RightPunch1Kick", "LeftPunch1Kick"},
      {"punchAction", "punch2", "RightPunch2", "LeftPunch2", 0, "punch3"}}},
    {"RightPunch2", "LeftPunch2", "totalPunch", 10, 10, 10, "faceHIT", 10, 10, 11, 21, 21,
     {kShot3, {"RightKicks", "Punch2Kick", "RightPunch2Kick", "LeftPunch2Kick"},
      {"punchAction", "punch3", "RightPunch3", "LeftPunch3", 0, "punch4"}}},
    {"RightPunch3", "LeftPunch3", "totalPunch", 11, 11, 11, "bodyHIT", 11, 11, 12, 22, 22,
     {kShot3, {"RightKicks", "Punch3Kick", "RightPunch3Kick", "LeftPunch3Kick"},
      {"punchAction", "punch4", "RightPunch4", "LeftPunch4", 0, "punch5"}}},
    {"RightPunch4", "LeftPunch4", "totalPunch", 11, 11, 11, "upperCUTHIT", 11, 11, 12, 19, 19,
     {{"RightKicks", "Punch4Kick", "RightKick4", "LeftKick4"}}},
    {"RightSWPunch", "LeftSWPunch", "totalPunch", 8, 8, 8, "faceHIT", 10, 10, 0, 13, 13,
     {{"RightKicks", "Kick5", "RightKick5", "LeftKick5"}}},
    {"RightRHPunch", "LeftRHPunch", "totalPunch", 9, 9, 9, "faceHIT", 14, 14, 0, 17, 17,
     {{"punchAction", "punch1", "RightRHBladePunch", "LefttRHBladePunch"},
      {"RightKicks", "Kick4", "RightKick2", "LeftKick2"}}},
    {"RightRHBladePunch", "LefttRHBladePunch", "totalPunch", 8, 8, 8, "upperCUTHIT", 0, 0, 0, 19,
     19, {}},
};
// clang-format on

// The first tick after the send on which `holds` is true; -1: none within `ticks`.
template <class Holds>
int firstTick(FighterWorld& world, int ticks, Holds holds) {
  // Tick 0 asks before any tick, so an effect of the send itself is found as well. On success the
  // world stays on the tick that was found, and callers count on from there.
  for (int tick = 0; tick <= ticks; ++tick) {
    if (tick > 0) world.tick();
    if (holds()) return tick;
  }
  return -1;
}

TEST(TableRows, StrikeTimings) {
  for (const StrikeMember& member : kStrikeMembers) {
    for (const bool left : {false, true}) {
      const char* state = left ? member.left : member.right;
      SCOPED_TRACE(state);
      FighterWorld world;
      world.send(state);
      // Done after the send because the set-up may have moved the punch button itself. From frame
      // 1, a later arrival on frame 5 can be put down to the clip.
      world.panel("xButton").gotoAndStop(1);
      const int end = left ? member.endL : member.endR;
      int tally = -1;
      int hit = -1;
      int punchBack = -1;
      int ended = -1;
      // Runs up to one tick beyond the expected end and stops at the stance. A clip that ends
      // early or one tick late gives a wrong number, one that ends later still gives -1. For
      // "RightKick1" the loop finds the tally on tick 9, the hit on 11 and the end on 19.
      for (int tick = 0; tick <= end && ended < 0; ++tick) {
        if (tick > 0) world.tick();
        if (tally < 0 && world.held(member.tally) == "1") tally = tick;
        if (hit < 0 && world.fighter().child("HitControl").label() == member.hitLabel) hit = tick;
        // The stance's set-up sends the punch button to 5 as well. Asking for the strike's own
        // label keeps that from being taken for the clip's work in members that do not put the
        // button back.
        if (punchBack < 0 && world.fighterLabel() == state && world.panel("xButton").frame() == 5) {
          punchBack = tick;
        }
        if (world.fighterLabel() == stanceOf(left)) ended = tick;
      }
      EXPECT_EQ(tally, (left ? member.tallyL : member.tallyR) - 1) << "tally";
      EXPECT_EQ(hit, member.hitFrame - 1) << "hit";
      EXPECT_EQ(punchBack, member.punchBack - 1) << "punch button back on \"punch1\"";
      EXPECT_EQ(ended, end - 1) << "end";
      // Read once more at the end: the tally must have been counted one time and not again on a
      // later frame.
      EXPECT_EQ(world.held(member.tally), "1");
    }
  }
}

// `turned` means that the combo side was switched to the other side while the clip ran, as opposed
// to the side on which it was begun.
struct WindowRun {
  bool left;  // the clip's side
  bool turned;
  Words words;
};

// Sends the member's state, writes the words before its window and ticks to the window.
std::string runWindow(FighterWorld& world, const StrikeMember& member, const WindowRun& run) {
  // The send comes before the words because a set-up writes holder fields too: "RightPunch1" puts
  // "punch1" into `punchAction` and would overwrite a "punch2" written earlier.
  world.send(run.left ? member.left : member.right);
  // The side is the clip's own unless turned: a left clip gives "Left", a turned left clip
  // "Right".
  world.hold("ComboRightLeft", run.left != run.turned ? "Left" : "Right");
  for (const auto& [field, word] : run.words) world.hold(field, word);
  // Stops on the frame before the window. For a window on frame 17 these are 15 ticks, which show
  // frame 16; the fighter must still be in the strike although the words are already there. The
  // single tick after it shows frame 17 and decides.
  world.tick((run.left ? member.windowL : member.windowR) - 2);
  EXPECT_EQ(world.fighterLabel(), run.left ? member.left : member.right) << "before the window";
  world.tick();
  return world.fighterLabel();
}

TEST(TableRows, StrikeWindows) {
  for (const StrikeMember& member : kStrikeMembers) {
    if (member.tests.empty()) continue;
    for (const bool left : {false, true}) {
      for (const WindowTest& test : member.tests) {
        for (const bool turned : {false, true}) {
          // The side the chained move should take, which is the combo side: it differs from the
          // clip's side exactly when the run is turned.
          const bool sideLeft = left != turned;
          SCOPED_TRACE(std::string(left ? member.left : member.right) + " " + test.word +
                       (turned ? " turned" : ""));
          FighterWorld world;
          const std::string next =
              runWindow(world, member, {left, turned, {{test.field, test.word}}});
          const char* expected = sideLeft ? test.nextLeft : test.nextRight;
          EXPECT_EQ(next, expected);
          // The chained move's set-up steps forward, but for the single shot.
          const bool steps = !std::string_view(expected).ends_with("Shot1");
          // The step of the next move's own set-up, 5 px towards the new side. The labels ending
          // in "Shot1" are excepted since that set-up makes none.
          double dx = steps ? (sideLeft ? -5 : 5) : 0;
          // Turning moves the player against the new direction. "RightKick1" turned into
          // "LeftKick2" gives +15 for the turn and -5 for the step, so the player ends 10 px to
          // the right.
          if (turned) dx += sideLeft ? test.shift : -test.shift;
          const bool ownStep = std::string_view(member.right) != "RightKick1" &&
                               std::string_view(member.right) != "RightPunch1";
          // The strike under test may have stepped in its own set-up before the window came. Kick
          // 1 and punch 1 have no such step; for the others it is taken out, so that `dx` covers
          // the chain alone.
          const double before = ownStep ? (left ? -5 : 5) : 0;
          EXPECT_EQ(world.player().x() - kPlayerStartX - before, dx);
          // The punch that follows leaves the punch button as it is in its set-up, so the frame
          // read here is still the one that the window chose.
          if (test.punchButton != nullptr) {
            EXPECT_EQ(world.panel("xButton").frame(),
                      buttonFrame(world, "xButton", test.punchButton));
          }
        }
      }
      // The tests of one member use different fields, so all their words can be held at the same
      // time without overwriting each other. The outcome then depends on the order of the
      // questions alone.
      Words all;
      for (const WindowTest& test : member.tests) all.emplace_back(test.field, test.word);
      FighterWorld world;
      const std::string next = runWindow(world, member, {left, false, all});
      EXPECT_EQ(next, left ? member.tests[0].nextLeft : member.tests[0].nextRight)
          << "all words at once: the first test wins, " << (left ? member.left : member.right);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Shot clips: cue, fire and end frames of each twin with no press; the word tests on their
// frames.

struct ShotMember {
  // The cue and the bullet may fall on different frames: the single shot sounds on 12 and fires on
  // 13, while the repeat shot does both on 8. They are therefore listed and measured apart.
  const char* right;  // nullptr: none
  const char* left;
  std::vector<int> cues;   // frames of "sfxPowerShot"
  std::vector<int> fires;  // frames that count a bullet and start its flight and test
  // True for the clips that also count their bullets in `BulletShots`. The others raise
  // `totalAmmo` and leave the burst count alone.
  bool countsBurst;
  int endR, endL;  // 0: loops
  const char* endLabelR;
  const char* endLabelL;
};

const ShotMember kShotMembers[] = {
    {"RightShot1", "LeftShot1", {12}, {13}, false, 20, 22, "RightStance1", "LeftStance1"},
    {"RightShot2", "LeftShot2", {8}, {8}, true, 23, 23, "RightStance1", "LeftStance1"},
    {"RightShot5", "LeftShot5", {9}, {10}, false, 21, 21, "RightStance1", "LeftStance1"},
    // The walking shot repeats frames 25 to 48: a bullet on frames 15 and 40, then every 23
    // ticks (counted here as ticks after the send plus 1).
    {"RightShot6", "LeftShot6", {15, 40, 63}, {15, 40, 63}, false, 0, 0, nullptr, nullptr},
    {"RightShot7", "LeftShot7", {}, {}, false, 9, 10, "RightStance1", "LeftStance1"},
    {nullptr, "stlealthShotLeft", {11}, {11}, true, 0, 31, nullptr, "LeftStance3"},
};

TEST(TableRows, ShotTimings) {
  for (const ShotMember& member : kShotMembers) {
    for (const bool left : {false, true}) {
      const char* state = left ? member.left : member.right;
      if (state == nullptr) continue;
      SCOPED_TRACE(state);
      FighterWorld world;
      world.send(state);
      const int end = left ? member.endL : member.endR;
      // A clip with an end is followed up to its last frame. The looping walking shot gets 62
      // ticks, just enough to reach its third bullet, listed as 63.
      const int ticks = end != 0 ? end - 1 : 62;
      // The trace of the send takes index 0, so that the position in the list is the number of
      // ticks since the send.
      std::vector<Lines> perTick{world.takeTrace()};
      std::vector<int> fires;
      std::vector<int> bursts;
      for (int tick = 1; tick <= ticks; ++tick) {
        // Both counters are read before the tick, and a difference afterwards marks the tick as
        // one that fired. This works for any starting value.
        const std::string ammo = world.held("totalAmmo");
        const std::string burst = world.held("BulletShots");
        world.tick();
        perTick.push_back(world.takeTrace());
        if (world.held("totalAmmo") != ammo) {
          fires.push_back(tick + 1);
          EXPECT_EQ(world.fighter().child("bulletControl").label(),
                    left ? "leftBullet" : "rightBullet");
          EXPECT_EQ(world.fighter().child("HitControl").label(), "shotHIT");
          EXPECT_EQ(world.fighter().child("HitControl").frame(), 16);
        }
        // The stance at the end writes "0" into `BulletShots`, which is a change as well. The
        // label is checked so that this reset is not listed as a bullet of the clip.
        if (world.held("BulletShots") != burst && world.fighterLabel() == state) {
          bursts.push_back(tick + 1);
        }
        if (tick < ticks) {
          EXPECT_EQ(world.fighterLabel(), state) << "tick " << tick;
        }
      }
      std::vector<int> cues = ticksOf(perTick, "sound SFXPowerShot");
      // Turns ticks into the numbering of the table, in which the send itself is frame 1.
      for (int& cue : cues) ++cue;  // tick t shows frame t + 1
      EXPECT_EQ(cues, member.cues);
      EXPECT_EQ(fires, member.fires);
      // In a clip that counts its burst, every fired bullet must have raised the count on the same
      // frame; in the others the list must be empty.
      EXPECT_EQ(bursts, member.countsBurst ? member.fires : std::vector<int>{});
      if (end != 0) {
        EXPECT_EQ(world.fighterLabel(), left ? member.endLabelL : member.endLabelR);
      }
    }
  }
}

// A word test on its frame: the word written just after the frame before it was shown.
struct ShotTestRow {
  const char* state;
  Words words;
  int frame;
  const char* next;          // the fighter's state after the frame
  const char* gunShotAfter;  // nullptr: not looked at
  // Needed where `next` is the same state again. The frame of the clip then tells the outcomes
  // apart: 1 after a repeat, 16 for a closed burst of the repeat shot, 22 for that of the stealth
  // shot.
  int clipFrameAfter = 0;    // 0: not looked at
};

// clang-format off
const ShotTestRow kShotTests[] = {
    {"RightShot1", {{"gunShot", "shot2"}}, 13, "RightShot2", "shot1"},
    {"LeftShot1", {{"gunShot", "shot2"}}, 13, "LeftShot2", "shot1"},
    {"RightShot1", {{"RightKicks", "Kick0"}}, 16, "RightKick1", "shot0"},
    {"LeftShot1", {{"RightKicks", "Kick0"}}, 16, "LeftKick1", "shot0"},
    {"RightShot5", {{"RightKicks", "Kick4"}}, 17, "RightKick4", nullptr},
    {"LeftShot5", {{"RightKicks", "Kick4"}}, 17, "LeftKick4", nullptr},
    // The burst test: a press fires again from frame 1; exactly five bullets end the burst.
    {"RightShot2", {{"gunShot", "shot2"}}, 15, "RightShot2", "shot1", 1},
    {"LeftShot2", {{"gunShot", "shot2"}, {"BulletShots", "5"}}, 15, "LeftShot2", "shot0", 16},
    {"stlealthShotLeft", {{"gunShot", "shot2"}}, 21, "stlealthShotLeft", "shot1", 1},
    {"stlealthShotLeft", {{"gunShot", "shot2"}, {"BulletShots", "5"}}, 21, "stlealthShotLeft",
     "shot0", 22},
    // Without a press the repeat shot's frame 16 writes "shot0".
    {"RightShot2", {}, 16, "RightShot2", "shot0"},
    {"stlealthShotLeft", {}, 22, "stlealthShotLeft", "shot0"},
};
// clang-format on

TEST(TableRows, ShotWordTests) {
  for (const ShotTestRow& row : kShotTests) {
    SCOPED_TRACE(std::string(row.state) + " frame " + std::to_string(row.frame));
    FighterWorld world;
    world.send(row.state);
    // Leaves the clip on the frame before the test. The words come in just then, so no earlier
    // frame can react to them, and values written by the set-up or by a fire frame, such as the
    // bullet count, are replaced. For frame 13 these are 11 ticks, and the next one shows 13.
    world.tick(row.frame - 2);
    for (const auto& [field, word] : row.words) world.hold(field, word);
    EXPECT_EQ(world.fighterLabel(), row.state);
    world.tick();
    EXPECT_EQ(world.fighterLabel(), row.next);
    if (row.gunShotAfter != nullptr) {
      EXPECT_EQ(world.held("gunShot"), row.gunShotAfter);
    }
    if (row.clipFrameAfter != 0) {
      EXPECT_EQ(world.fighter().child("move").frame(), row.clipFrameAfter);
    }
  }
}

// The walking shot polls for "endshot" on frames 12, 24, 31, 36, 43 and 48 and on no other.
TEST(TableRows, WalkingShotEndPolls) {
  const int polls[] = {12, 24, 31, 36, 43, 48};
  // Starts at 1 for the frame shown by the send, so that the first stretch begins right behind it.
  int previous = 1;
  for (const int poll : polls) {
    for (const bool left : {false, true}) {
      SCOPED_TRACE(std::to_string(poll) + (left ? " left" : " right"));
      FighterWorld world;
      world.send(left ? "LeftShot6" : "RightShot6");
      // Frame `previous` shows after one tick fewer, so this is the frame behind it. For the poll
      // on 24 the word is written on frame 13, when the poll on 12 has gone by without it.
      world.tick(previous);  // just after the previous poll
      world.hold("gunShot", "endshot");
      // Goes on to the frame before the poll: 12 + 10 = 22 ticks show frame 23. The shot must
      // still be running there, which rules out a poll on any frame in between, and the one tick
      // that follows must end it.
      world.tick(poll - previous - 2);
      EXPECT_EQ(world.fighterLabel(), left ? "LeftShot6" : "RightShot6");
      world.tick();
      EXPECT_EQ(world.fighterLabel(), left ? "LeftShot7" : "RightShot7");
    }
    // Moved on after both sides have been run, as they share the same stretch.
    previous = poll;
  }
}

// ---------------------------------------------------------------------------------------------
// Manoeuvre clips: the dodge cue on frame 1, the controller started, the hit label, the
// `totalFlyKicks` tally, the jump button, the shield hidden at the end, and the end label.

enum class Ending { Stance, RunOrStance, Rests };

// 0 and "" stand for events a clip does not have, and the controllers may be null. As for the
// strikes, a frame number minus 1 is the tick, so a missing event is expected as -1.
struct ManoeuvreMember {
  const char* right;
  const char* left;
  bool dodge;
  int startFrame;
  const char* controllerR;
  const char* controllerL;
  int hitFrame;
  const char* hitLabel;
  int tallyFrame;
  int jumpButtonFrame;
  bool hidesShield;
  int lastR, lastL;
  Ending ending;
};

// clang-format off
const ManoeuvreMember kManoeuvres[] = {
    {"RightDash", "LeftDash", true, 2, "DashRightControl", "DashLefttControl", 0, "", 0, 0, true,
     27, 27, Ending::Stance},
    {"RightDash2", "LeftDash2", true, 2, "DashRightControl2", "DashLefttControl2", 10,
     "runFLYKICKHIT", 0, 0, true, 16, 16, Ending::Stance},
    {"jumpRight", "jumpLeft", true, 5, "JUMPControl", "JUMPControl", 0, "", 0, 20, false, 24, 24,
     Ending::RunOrStance},
    {"jumpRightAttack1", "jumpLeftAttack1", false, 5, "JUMPKickControl", "JUMPKickControl", 13,
     "flyKICKHIT", 13, 0, false, 20, 20, Ending::RunOrStance},
    {"FlyKickRight", "FlyKickLeft", false, 0, nullptr, nullptr, 8, "runFLYKICKHIT", 7, 0, false,
     16, 16, Ending::RunOrStance},
    {"RightCounter", "LeftCounter", true, 0, nullptr, nullptr, 0, "", 0, 0, false, 15, 15,
     Ending::Stance},
    {"RightArmour", "LeftArmour", false, 0, nullptr, nullptr, 0, "", 0, 0, false, 29, 29,
     Ending::Stance},
    {"RightHide1", "LeftHide1", true, 0, nullptr, nullptr, 0, "", 0, 0, false, 10, 10,
     Ending::Rests},
    {"RightHide2", "LeftHide2", true, 0, nullptr, nullptr, 0, "", 0, 0, false, 11, 14,
     Ending::Stance},
};
// clang-format on

TEST(TableRows, ManoeuvreTimings) {
  for (const ManoeuvreMember& member : kManoeuvres) {
    for (const bool left : {false, true}) {
      const char* state = left ? member.left : member.right;
      SCOPED_TRACE(state);
      FighterWorld world;
      // The dash covers 197 px, so each side starts far enough from the wall ahead of it to finish
      // without a stop.
      world.player().setX(left ? 300 : 100);
      world.send(state);
      const Lines atSend = world.takeTrace();
      EXPECT_EQ(ticksOf({atSend}, "sound SFXDodge").size(), member.dodge ? 1U : 0U);
      // Raised by hand for all members after the send. The dashes must hide it on their last
      // frame, and for the others it must stay up to the end, the change to the stance included.
      world.panel("hideButtons.hideFrame").setVisible(true);
      world.panel("jumpButton").gotoAndStop(1);
      const int last = left ? member.lastL : member.lastR;
      const char* controller = left ? member.controllerL : member.controllerR;
      int started = -1;
      int hit = -1;
      int tally = -1;
      int jumpButton = -1;
      int hidden = -1;
      // The last tick of this loop shows the clip's last frame. Up to the tick before it the
      // fighter must be in the state, since the end label is sent on the last frame and not
      // earlier.
      for (int tick = 1; tick < last; ++tick) {
        world.tick();
        if (tick < last - 1) {
          EXPECT_EQ(world.fighterLabel(), state) << "tick " << tick;
        }
        if (started < 0 && controller != nullptr && world.fighter().child(controller).playing()) {
          started = tick;
        }
        // A member without a hit has `hitFrame` 0 and skips the comparison with its empty label,
        // so `hit` stays -1, which is what 0 - 1 asks for.
        if (hit < 0 && member.hitFrame != 0 &&
            world.fighter().child("HitControl").label() == member.hitLabel) {
          hit = tick;
        }
        if (tally < 0 && world.held("totalFlyKicks") == "1") tally = tick;
        if (jumpButton < 0 && world.panel("jumpButton").frame() == 5) jumpButton = tick;
        if (hidden < 0 && !world.panel("hideButtons.hideFrame").visible()) hidden = tick;
      }
      EXPECT_EQ(started, member.startFrame - 1) << "controller";
      EXPECT_EQ(hit, member.hitFrame - 1) << "hit";
      EXPECT_EQ(tally, member.tallyFrame - 1) << "tally";
      EXPECT_EQ(jumpButton, member.jumpButtonFrame - 1) << "jump button";
      EXPECT_EQ(hidden, member.hidesShield ? last - 1 : -1) << "shield";
      // These clips have no way out of their own: five ticks later the state, the frame and the
      // stopped clip must be unchanged.
      if (member.ending == Ending::Rests) {
        world.tick(5);
        EXPECT_EQ(world.fighterLabel(), state);
        EXPECT_EQ(world.fighter().child("move").frame(), last);
        EXPECT_FALSE(world.fighter().child("move").playing());
      } else {
        // Also right for `RunOrStance`, as no run word is written in this test; the other branch
        // has a test of its own below.
        EXPECT_EQ(world.fighterLabel(), stanceOf(left));
      }
    }
  }
}

// The run test on the last frame of the jump, the jump attack and the fly kick: the run of the
// side while `RightLeftJump` holds 1 (right) or 2 (left), else the stance.
TEST(TableRows, RunOrStanceAtTheEnd) {
  const std::pair<const char*, int> ends[] = {{"jumpRight", 24},        {"jumpLeft", 24},
                                              {"jumpRightAttack1", 20}, {"jumpLeftAttack1", 20},
                                              {"FlyKickRight", 16},     {"FlyKickLeft", 16}};
  for (const auto& [state, last] : ends) {
    const bool left = isLeft(state);
    // Apart from the two words with a meaning, one unknown word and an empty text are tried, and
    // both must lead to the stance. The word of the opposite side must do so too: "2" does not
    // make a jump to the right end in a run.
    for (const char* word : {"1", "2", "3", ""}) {
      SCOPED_TRACE(std::string(state) + " with RightLeftJump \"" + word + "\"");
      FighterWorld world;
      world.send(state);
      // Written after the send and long before the last frame, on which the clip reads it. The
      // word must survive the clip in between.
      world.hold("RightLeftJump", word);
      world.tick(last - 1);
      const bool runs = std::string_view(word) == (left ? "2" : "1");
      EXPECT_EQ(world.fighterLabel(), runs ? (left ? "RunLeft1" : "RunRight1") : stanceOf(left));
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Damage and counter-miss clips, both twins: the cue on frame 1, the tally and three life steps
// on frame 5, the stance on the last frame.

struct ReactionMember {
  const char* right;
  const char* left;
  int frames;
  const char* cue;  // trace name; nullptr: none
  // The holder field that is raised on frame 5: hits and counter misses are tallied apart, and a
  // counter miss takes no life.
  const char* tally;
  int lifeSteps;
};

const ReactionMember kReactionMembers[] = {
    {"HitBodyRight", "HitBodyLeft", 15, "sound SFXFacePunch", "totalHit", 3},
    {"HitFaceRight", "HitFaceLeft", 19, "sound SFXFacePunch", "totalHit", 3},
    {"HitZombieRight", "HitZombieLeft", 33, "sound SFXSweep", "totalHit", 3},
    {"HitCounterRight", "HitCounterLeft", 35, nullptr, "totalMiss", 0},
};

TEST(TableRows, ReactionTimings) {
  for (const ReactionMember& member : kReactionMembers) {
    for (const bool left : {false, true}) {
      const char* state = left ? member.left : member.right;
      SCOPED_TRACE(state);
      FighterWorld world;
      world.send(state);
      const Lines atSend = world.takeTrace();
      // Counting all sound lines first makes sure that nothing else is heard; the check below then
      // ties the one line to the expected cue. For the counter miss the count must be 0.
      EXPECT_EQ(ticksOf({atSend}, "sound ").size(), member.cue != nullptr ? 1U : 0U);
      if (member.cue != nullptr) {
        EXPECT_EQ(ticksOf({atSend}, member.cue).size(), 1U);
      }
      // Leaves the world on the tick it finds, which must be 4, that is frame 5. The tick counts
      // below build on this position.
      const int damaged =
          firstTick(world, member.frames, [&] { return world.held(member.tally) == "1"; });
      EXPECT_EQ(damaged, 4);
      EXPECT_EQ(world.panel("Player1Health").frame(), 1 + member.lifeSteps);
      // Four ticks have passed, and this brings the total to `frames` - 2, one frame before the
      // last. For "HitBodyRight" it is 4 + 9 = 13 ticks, frame 14 of 15, and the next tick must
      // give the stance.
      world.tick(member.frames - 6);
      EXPECT_EQ(world.fighterLabel(), state);
      world.tick();
      EXPECT_EQ(world.fighterLabel(), stanceOf(left));
      // Asked again in the stance, so that a second loss on a later frame would be noticed.
      EXPECT_EQ(world.panel("Player1Health").frame(), 1 + member.lifeSteps);
    }
  }
}

// The knock-out clip on both knock-out states: the slow-down at the set-up, the speed given back
// on the clip's frame 30, the root stepped past the brawler screen on its frame 50.
TEST(TableRows, KnockOutClipOnBothStates) {
  for (const char* state : {"RightKO", "LeftKO"}) {
    SCOPED_TRACE(state);
    FighterWorld world;
    world.send(state);
    std::vector<Lines> perTick{world.takeTrace()};
    // The clip's frame 50 shows after 49 ticks. The shield is looked at before each tick, so the
    // checks cover the states after 0 to 47 ticks.
    for (int tick = 1; tick < 50; ++tick) {
      if (tick < 49) {
        EXPECT_TRUE(world.panel("hideButtons.hideFrame").visible()) << tick;
      }
      world.tick();
      perTick.push_back(world.takeTrace());
    }
    // Comparing whole lists checks the number as well as the time: one slow-down with the send,
    // one return to full speed on tick 29, and the sounds stopped once on tick 49 as the root
    // leaves.
    EXPECT_EQ(ticksOf(perTick, "framerate 14"), std::vector<int>{0});
    EXPECT_EQ(ticksOf(perTick, "framerate 30"), std::vector<int>{29});
    EXPECT_EQ(ticksOf(perTick, "stopall"), std::vector<int>{49});
    EXPECT_EQ(world.root().frame(), 1);
  }
}

}  // namespace
}  // namespace fightertest
