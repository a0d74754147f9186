// The fighter clip `P1Character` as one state table of twin rows: each row its right-facing state
// and the left twin, with labels, frames, set-up, move clip and run length. Left twins stand 190
// frames after their right states in frames 1-370 (the stance excepted: "RightStance1" on 1 with
// its idle frame 5, "LeftStance1" on 190 with its idle frame 195), 20 frames after them for the
// hit reactions and 5 frames after them for the pause and the knock-out.
//
// When the stage creates the wrapper and the fighter together, the wrapper's first frame runs
// first (a parent's new frame-1 script runs before its new child's), so a new run starts facing
// as the held `RightLeft` says: the wrapper's stance label takes the fighter off frame 1 before
// that frame's own set-up would run, and "RightStance1" (already shown) lets it run.
#include <initializer_list>
#include <vector>

#include "brawler/fighter/Children.h"
#include "brawler/fighter/Fighter.h"
#include "brawler/fighter/HitTester.h"
#include "brawler/fighter/Layout.h"
#include "brawler/fighter/MotionControllers.h"
#include "brawler/fighter/MoveClips.h"
#include "clipkit/Boxes.h"
#include "clipkit/StateBlock.h"
#include "clipkit/StateTable.h"

namespace brawler::fighter {

namespace {

using clipkit::rest;
using clipkit::Side;
using clipkit::StateRow;
using clipkit::StateScript;
using engine::ClassBuilder;

// Scripts run one after the other, in the order given.
StateScript sequence(std::initializer_list<StateScript> pieces) {
  return [pieces = std::vector<StateScript>(pieces)](ClipRef self, Facing facing) {
    for (const StateScript& piece : pieces) piece(self, facing);
  };
}

// ---------------------------------------------------------------------------------------------
// Set-up pieces

void writeFacing(ClipRef self, Facing facing) {
  hold(self, kFacing, pick(facing, "0", "1"));
}
// Every set-up but the walking shot's and the dormant stealth stances' begins so.
void restAndFacing(ClipRef self, Facing facing) {
  rest(self);
  writeFacing(self, facing);
}

void haltAll(ClipRef self) {
  for (const char* controller : kRunAndWalkControllers) clipkit::halt(self.child(controller));
}
void walkHalt(ClipRef self) {
  for (const char* controller : kWalkControllers) clipkit::halt(self.child(controller));
}
void forwardStep(ClipRef self, Facing facing) {
  nudge(self.child(pick(facing, "AttackMove5Right", "AttackMove5Left")));
}
void backwardStep(ClipRef self, Facing facing) {
  nudge(self.child(pick(facing, "AttackMove5Left", "AttackMove5Right")));
}
void liftHurtZone(ClipRef self) {
  const ClipRef zone = self.child("hitArea1");
  zone.setY(zone.y() - layout::kZoneLift);
}
void guard(ClipRef self) {
  liftHurtZone(self);
  self.child("hitArea2Counter").setY(layout::kZoneLiveY);
}
void counterTest(ClipRef self) {
  self.child("HitControl").gotoAndPlay("counterAttack");
}
void showShield(ClipRef self) {
  shield(self).setVisible(true);
}
// Both run buttons sent to a state: normal, or combo side only while a strike runs.
constexpr int kRunButtonsNormal = 5;
constexpr int kRunButtonsComboSide = 6;
StateScript runButtonsTo(int state) {
  return [state](ClipRef self) {
    panelPart(self, kRunRightButtonInstance).gotoAndStop(state);
    panelPart(self, kRunLeftButtonInstance).gotoAndStop(state);
  };
}
StateScript attackBoxX(layout::AttackBoxX x) {
  return [x](ClipRef self, Facing facing) {
    self.child("hitBox").setX(facing == Facing::Right ? x.right : x.left);
  };
}
void runAttackBox(ClipRef self, Facing facing) {
  attackBoxX(layout::kRunBoxX)(self, facing);
  self.child("hitBox").setY(layout::kAttackBoxArmedY);
}
StateScript write(const char* field, const char* value) {
  return [field, value](ClipRef self) { hold(self, field, value); };
}
// A button sent to rest on a state frame or label: the gun `BtnArrows`, the kick `BtnCircle`,
// the punch `xButton`.
StateScript button(const char* name, engine::FrameRef state) {
  return
      [name, state = std::move(state)](ClipRef self) { panelPart(self, name).gotoAndStop(state); };
}
StateScript gun(engine::FrameRef state) {
  return button(kGunButtonInstance, std::move(state));
}
StateScript kick(engine::FrameRef state) {
  return button(kKickButtonInstance, std::move(state));
}
StateScript punch(engine::FrameRef state) {
  return button(kPunchButtonInstance, std::move(state));
}
StateScript startOwn(const char* right, const char* left) {
  return [right, left](ClipRef self, Facing facing) {
    startController(self.child(pick(facing, right, left)));
  };
}
StateScript mark(const char* name, bool shown) {
  return [name, shown](ClipRef self) { overlayMark(self, name).setVisible(shown); };
}
// A piece only one side's set-up has.
StateScript onlyOn(Facing side, StateScript piece) {
  return [side, piece = std::move(piece)](ClipRef self, Facing facing) {
    if (facing == side) piece(self, facing);
  };
}

// ---------------------------------------------------------------------------------------------
// The stance

ClipRef runButton(ClipRef self, Facing facing) {
  return panelPart(self, pick(facing, kRunRightButtonInstance, kRunLeftButtonInstance));
}

void stanceReset(ClipRef self, Facing facing) {
  const ClipRef attackBox = self.child("hitBox");
  attackBox.setX(layout::kAttackBoxParkedX);
  attackBox.setY(layout::kAttackBoxParkedY);
  self.child("hitArea1").setY(layout::kZoneLiveY);
  const ClipRef counterZone = self.child("hitArea2Counter");
  counterZone.setY(counterZone.y() - layout::kZoneLift);
  writeFacing(self, facing);
  for (const char* word : {kRightLeftJump, kJumpOnOff, kRightKicks, kFlyKick, kGunShot,
                           kPunchAction, kBulletShots, kWalkShot}) {
    hold(self, word, "0");
  }
  for (const char* name : {kGunButtonInstance, kKickButtonInstance, kPunchButtonInstance})
    panelPart(self, name).gotoAndStop(5);
  haltAll(self);
  runButtonsTo(kRunButtonsNormal)(self, facing);
  hold(self, kComboRightLeft, comboSide(facing));
  for (const char* name : {"Btn2", "Btn3", "Btn4"}) overlayMark(self, name).setVisible(false);
  self.play();
}

void idle(ClipRef self, Facing facing) {
  self.stop();
  panelPart(self, kKickButtonInstance).gotoAndStop(5);
  self.setY(layout::kFighterY);
  runButton(self, facing).child("flyKickBtn1").gotoAndStop(5);
}

// The dormant stealth stance: punch button to "stealthShot1"; on the right `Btn3` hidden and
// `Btn4` shown, on the left the other way round. It writes no facing.
StateScript stealthStance() {
  return sequence({rest, punch("stealthShot1"), onlyOn(Facing::Right, mark("Btn3", false)),
                   onlyOn(Facing::Right, mark("Btn4", true)),
                   onlyOn(Facing::Left, mark("Btn3", true)),
                   onlyOn(Facing::Left, mark("Btn4", false))});
}

// ---------------------------------------------------------------------------------------------
// Strikes: every one halts, sets the attack box's x, arms its buttons, sends both run buttons
// to combo side only (not the blade punch) and ends with a forward step (not kick 1, punch 1).

enum class Step { Forward, None };
enum class RunButtons { ComboSide, LeftAsTheyAre };

StateScript strike(layout::AttackBoxX x, std::initializer_list<StateScript> buttons,
                   Step step = Step::Forward, RunButtons runButtons = RunButtons::ComboSide) {
  return [x, buttons = std::vector<StateScript>(buttons), step, runButtons](ClipRef self,
                                                                            Facing facing) {
    restAndFacing(self, facing);
    haltAll(self);
    attackBoxX(x)(self, facing);
    for (const StateScript& piece : buttons) piece(self, facing);
    if (runButtons == RunButtons::ComboSide) runButtonsTo(kRunButtonsComboSide)(self, facing);
    if (step == Step::Forward) forwardStep(self, facing);
  };
}

// The last frame of the kick-1 and punch-1 runs rests and steps forward.
void restAndStepForward(ClipRef self, Facing facing) {
  rest(self);
  forwardStep(self, facing);
}

// ---------------------------------------------------------------------------------------------
// Knock-out

void knockOut(ClipRef self, Facing facing) {
  self.stop();
  showShield(self);
  haltAll(self);
  // A hold timer still counting would start a run controller under the knock-out.
  for (const char* button : {kRunRightButtonInstance, kRunLeftButtonInstance}) {
    clipkit::halt(panelPart(self, button).child(kHoldTimer));
  }
  writeFacing(self, facing);
  liftHurtZone(self);
  self.child(kMoveInstance).takeSlowdown();
  for (const char* slot : kOpponentSlots) {
    const ClipRef opponent = opponentSlot(self, slot);
    if (!opponent) continue;
    for (const char* controller :
         {"RunLeftControl", "RunRightControl", "LeftStepBack", "RightStepBack"}) {
      clipkit::halt(opponent.child(controller));
    }
  }
}

// The fighter takes no label while its knock-out runs, and while the pause is open none but the
// pause's own.
bool takesLabel(ClipRef self, int /*target*/) {
  if (knockedOut(self)) return false;
  return !pauseOpen(self) || sentByPause(self);
}

// ---------------------------------------------------------------------------------------------
// The table

struct FighterRow {
  StateRow state;
  Pose pose;
  int framesBefore = 0;  // frames of the section left without a state before this row
};

Side right(const char* label, int frame, const char* clip = "") {
  return Side{label, frame, clip};
}
Side left(const char* label, int frame, const char* clip = "", int run = 0) {
  return Side{label, frame, clip, run};
}

constexpr int kFrames = 453;
constexpr int kTwinOffset = 190;
constexpr int kReactionTwinOffset = 20;
constexpr int kPauseTwinOffset = 5;

// clang-format off
std::vector<FighterRow> frontRows() {
  const StateScript walkShotWords = [](ClipRef self, Facing facing) {
    const char* word = pick(facing, "walkshotRight", "walkshotLeft");
    hold(self, kFacing, word);
    hold(self, kJumpOnOff, word);
    hold(self, kWalkShot, pick(facing, "1", "2"));
  };
  // The walking shot halts the other five run and walk controllers and starts its own walk.
  const StateScript walkOwnWay = [](ClipRef self, Facing facing) {
    const char* own = pick(facing, "WalkRightControl", "WalkLeftControl");
    for (const char* controller : kRunAndWalkControllers) {
      if (std::string_view(controller) != own) clipkit::halt(self.child(controller));
    }
    startController(self.child(own));
  };
  const StateScript holdTimerToStealthWalk = [](ClipRef self, Facing facing) {
    runButton(self, facing).child(kHoldTimer).gotoAndStop(10);
  };
  const StateScript guardState = sequence({restAndFacing, haltAll, guard, counterTest});
  // The dormant hides: the left twin starts the counter test, the right twin does not.
  const StateScript hide =
      sequence({restAndFacing, haltAll, guard, onlyOn(Facing::Left, counterTest)});
  const StateScript dash = sequence({restAndFacing, showShield, liftHurtZone, haltAll});
  return {
    // The stance: "LeftStance1" on 190 with a run of six frames, its idle frame 195.
    {{.first = right("RightStance1", 1), .twin = left("LeftStance1", 190, "", 6),
      .setUp = stanceReset, .last = idle, .twinOffset = 189}, Pose::Stance},
    // The dormant stealth walk of the hold timers, on the first free frames after the stance:
    // a walking pose without a clip, whose set-up rests and writes its facing.
    {{.first = right("RunRight2", 6), .twin = left("RunLeft2", 196),
      .setUp = restAndFacing}, Pose::Walk},
    {{.first = right("", 20), .twin = left("LeftStance3", 210), .run = 1,
      .setUp = stealthStance()}, Pose::Stance, 9},
    {{.first = right("RightArmour", 21, "RightArmourMovie_754"),
      .twin = left("LeftArmour", 211, "LeftArmourMovie_786"), .instance = kMoveInstance,
      .setUp = guardState}, Pose::Guard},
    {{.first = right("RightHide1", 26, "LeftHide1Stealth_787"),
      .twin = left("LeftHide1", 216, "LeftHide1Stealth_787"), .instance = kMoveInstance,
      .setUp = hide}, Pose::Hide},
    {{.first = right("RightHide2", 31, "RightHide2Stealth_756"),
      .twin = left("LeftHide2", 221, "LeftHide2Stealth_788"), .instance = kMoveInstance,
      .setUp = hide}, Pose::Hide},
    {{.first = right("RightDash2", 36, "RightDashStealth_757"),
      .twin = left("LeftDash2", 226, "LeftDashStealth_789"), .instance = kMoveInstance,
      .setUp = dash}, Pose::Dash},
    {{.first = right("RightCounter", 41, "RightCounter_758"),
      .twin = left("LeftCounter", 231, "LeftCounter_790"), .instance = kMoveInstance,
      .setUp = guardState}, Pose::Guard},
    {{.first = right("RunRight1", 46), .twin = left("RunLeft1", 236),
      .setUp = sequence({restAndFacing, runAttackBox, write(kJumpOnOff, "0"), gun("runShot")})},
     Pose::Run},
    {{.first = right("StealthMoveRight", 51), .twin = left("StealthMoveLeft", 241),
      .setUp = sequence({restAndFacing, runAttackBox, write(kJumpOnOff, "0"),
                      holdTimerToStealthWalk, onlyOn(Facing::Left, mark("Btn2", true))})},
     Pose::Walk},
    {{.first = right("RightDash", 56, "RightDash_761"),
      .twin = left("LeftDash", 246, "LeftDash_793"), .instance = kMoveInstance,
      .setUp = dash}, Pose::Dash},
    {{.first = right("jumpRight", 61, "RightJump_762"),
      .twin = left("jumpLeft", 251, "LeftJump_794"), .instance = kMoveInstance,
      .setUp = sequence({restAndFacing, write(kJumpOnOff, "1"), gun("jumpFlykick"), walkHalt})},
     Pose::Jump},
    {{.first = right("jumpRightAttack1", 66, "RightJumpAttack_763"),
      .twin = left("jumpLeftAttack1", 256, "LeftJumpAttackStealth_795"),
      .instance = kMoveInstance,
      .setUp = sequence({restAndFacing, attackBoxX(layout::kKickBoxX), write(kJumpOnOff, "1"),
                      forwardStep})},
     Pose::Strike},
    {{.first = right("FlyKickRight", 71, "RightFlyKick_764"),
      .twin = left("FlyKickLeft", 261, "LeftFlyKick_796"), .instance = kMoveInstance,
      .setUp = sequence({restAndFacing, attackBoxX(layout::kKickBoxX),
                      startOwn("FlyKickAttackControlRight", "FlyKickAttackControlLeft")})},
     Pose::Strike},
    // The right stealth shot goes at once to the idle frame and does nothing else.
    {{.first = right("stlealthShotRight", 76),
      .twin = left("stlealthShotLeft", 266, "LeftShot2Stealth_797"), .instance = kMoveInstance,
      .setUp = sequence({onlyOn(Facing::Right, [](ClipRef self) { self.gotoAndStop(5); }),
                      onlyOn(Facing::Left, sequence({restAndFacing, haltAll,
                                                     write(kBulletShots, "0"),
                                                     write(kGunShot, "shot1"),
                                                     punch("stealthShot2")}))})},
     Pose::Shot},
    {{.first = right("RightShot1", 81, "RightShot1_765"),
      .twin = left("LeftShot1", 271, "LeftShot1_798"), .instance = kMoveInstance,
      .setUp = sequence({restAndFacing, haltAll, gun(6), kick("mainKick")})}, Pose::Shot},
    {{.first = right("RightShot2", 86, "RightShot2_766"),
      .twin = left("LeftShot2", 276, "LeftShot2_799"), .instance = kMoveInstance,
      .setUp = sequence({restAndFacing, haltAll, write(kGunShot, "shot1")})}, Pose::Shot},
    {{.first = right("RightShot5", 91, "RightShot5_767"),
      .twin = left("LeftShot5", 281, "LeftShot5_800"), .instance = kMoveInstance,
      .setUp = sequence({restAndFacing, haltAll, kick(8), forwardStep})}, Pose::Shot},
    {{.first = right("RightShot6", 96, "RightShot6_768"),
      .twin = left("LeftShot6", 286, "LeftShot6_801"), .instance = kMoveInstance,
      .setUp = sequence({rest, walkShotWords, walkOwnWay})}, Pose::Shot},
    {{.first = right("RightShot7", 101, "RightShot7_769"),
      .twin = left("LeftShot7", 291, "LeftShot7_802"), .instance = kMoveInstance,
      .setUp = sequence({restAndFacing, haltAll, kick(8), gun(4)})}, Pose::Walk},
    {{.first = right("RightKick1", 106, "Right1RoundhouseKick_770"),
      .twin = left("LeftKick1", 296, "Left1RoundhouseKick_803"), .instance = kMoveInstance,
      .setUp = strike(layout::kKickBoxX, {gun(7), punch("punch7RoundH"), kick(6)}, Step::None),
      .last = restAndStepForward}, Pose::Strike},
    {{.first = right("RightKick2", 111, "Right2kickSweep_771"),
      .twin = left("LeftKick2", 301, "Left2KickSweep_804"), .instance = kMoveInstance,
      .setUp = strike(layout::kKickBoxX, {gun(9), punch("punch6Sweep"), kick(7)})},
     Pose::Strike},
    {{.first = right("RightKick3", 116, "Right3KickRHFly1_772"),
      .twin = left("LeftKick3", 306, "Left3KickRHFly1_805"), .instance = kMoveInstance,
      .setUp = strike(layout::kKickBoxX, {})}, Pose::Strike},
    {{.first = right("RightKick4", 121, "Right4KickRHFly2_773"),
      .twin = left("LeftKick4", 311, "Left4KickRHFly2_806"), .instance = kMoveInstance,
      .setUp = strike(layout::kKickBoxX, {})}, Pose::Strike},
    {{.first = right("RightKick5", 126, "Right4KickSide3_774"),
      .twin = left("LeftKick5", 316, "Left4KickSide3_807"), .instance = kMoveInstance,
      .setUp = strike(layout::kKickBoxX, {punch("punch1punch")})}, Pose::Strike},
    {{.first = right("RightPunch1Kick", 131, "RightPunch1Kick_775"),
      .twin = left("LeftPunch1Kick", 321, "LeftPunch1Kick_808"), .instance = kMoveInstance,
      .setUp = strike(layout::kKickBoxX, {})}, Pose::Strike},
    {{.first = right("RightPunch2Kick", 136, "RightPunch2Kick_776"),
      .twin = left("LeftPunch2Kick", 326, "LeftPunch2Kick_809"), .instance = kMoveInstance,
      .setUp = strike(layout::kKickBoxX, {})}, Pose::Strike},
    {{.first = right("RightPunch3Kick", 141, "RightPunch3Kick_777"),
      .twin = left("LeftPunch3Kick", 331, "LeftPunch3Kick_810"), .instance = kMoveInstance,
      .setUp = strike(layout::kKickBoxX, {})}, Pose::Strike},
  };
}

std::vector<FighterRow> punchRows() {
  return {
    {{.first = right("RightPunch1", 147, "RightPunch1_778"),
      .twin = left("LeftPunch1", 337, "LeftPunch1_811"), .instance = kMoveInstance,
      .setUp = strike(layout::kPunchBoxX, {write(kPunchAction, "punch1"), punch("punch2"), gun(7),
                                           kick("Punch1Kick")}, Step::None),
      .last = restAndStepForward}, Pose::Strike, 1},
    {{.first = right("RightPunch2", 152, "RightPunch2_779"),
      .twin = left("LeftPunch2", 342, "LeftPunch2_812"), .instance = kMoveInstance,
      .setUp = strike(layout::kPunchBoxX, {kick("Punch2Kick")})}, Pose::Strike},
    {{.first = right("RightPunch3", 157, "RightPunch3_780"),
      .twin = left("LeftPunch3", 347, "LeftPunch3_813"), .instance = kMoveInstance,
      .setUp = strike(layout::kPunchBoxX, {kick("Punch3Kick")})}, Pose::Strike},
    {{.first = right("RightPunch4", 162, "RightPunch4_781"),
      .twin = left("LeftPunch4", 352, "LeftPunch4_814"), .instance = kMoveInstance,
      .setUp = strike(layout::kPunchBoxX, {kick("Punch4Kick")})}, Pose::Strike},
    {{.first = right("RightSWPunch", 167, "RightPunchSweep_782"),
      .twin = left("LeftSWPunch", 357, "LeftPunchSweep_815"), .instance = kMoveInstance,
      .setUp = strike(layout::kPunchBoxX, {punch("punch1punch"), gun(7), kick(9)})},
     Pose::Strike},
    {{.first = right("RightRHPunch", 172, "RightPunchRoundH_783"),
      .twin = left("LeftRHPunch", 362, "LeftPunchRoundH_816"), .instance = kMoveInstance,
      .setUp = strike(layout::kPunchBoxX, {punch("punch1punch"), gun(7), kick(8)})},
     Pose::Strike},
    // The blade punch's run ends with the right half on frame 180.
    {{.first = right("RightRHBladePunch", 177, "RightPunchUppercut_784"),
      .twin = left("LefttRHBladePunch", 367, "LeftPunchUppercut_817"), .run = 4,
      .instance = kMoveInstance,
      .setUp = strike(layout::kBladeBoxX, {punch("punch1punch")}, Step::Forward,
                      RunButtons::LeftAsTheyAre)}, Pose::Strike},
  };
}

// Hit reactions, +20: halt, both run buttons normal and, but for the counter miss, a step back.
std::vector<FighterRow> reactionRows() {
  const StateScript hit =
      sequence({restAndFacing, haltAll, runButtonsTo(kRunButtonsNormal), backwardStep});
  return {
    {{.first = right("HitBodyRight", 378, "RuvaveBodyRight_818"),
      .twin = left("HitBodyLeft", 398, "RuvaveBodyLeft_822"), .instance = kMoveInstance,
      .setUp = hit}, Pose::Hit},
    {{.first = right("HitZombieRight", 383, "_1RuvaveDropRight_819"),
      .twin = left("HitZombieLeft", 403, "_1RuvaveDropLeft_823"), .instance = kMoveInstance,
      .setUp = hit}, Pose::Down},
    {{.first = right("HitFaceRight", 388, "RuvaveHitFaceRight_820"),
      .twin = left("HitFaceLeft", 408, "RuvaveHitFaceLeft_824"), .instance = kMoveInstance,
      .setUp = hit}, Pose::Hit},
    {{.first = right("HitCounterRight", 393, "RuvaveCounterMissRight_821"),
      .twin = left("HitCounterLeft", 413, "RuvaveCounterMissLeft_825"), .run = 4,
      .instance = kMoveInstance,
      .setUp = sequence({restAndFacing, haltAll, runButtonsTo(kRunButtonsNormal)})}, Pose::Hit},
  };
}
// The pause, +5 ("pauseLeft" a run of four): the hurt zone out of reach and a halt; no clip.
// The knock-out, +5: one clip for both sides. Frames 447 and 453, which no label reaches,
// repeat the stealth stances of 20 and 210, the left one 6 frames after the right.
std::vector<FighterRow> pauseAndKnockOutRows() {
  return {
    {{.first = right("pauseRight", 418), .twin = left("pauseLeft", 423, "", 4),
      .setUp = sequence({restAndFacing, liftHurtZone, haltAll})}, Pose::Paused},
    {{.first = right("RightKO", 428, kKnockOutClip), .twin = left("LeftKO", 433, kKnockOutClip),
      .instance = kMoveInstance, .setUp = knockOut}, Pose::KnockOut, 5},
    {{.first = right("", 447), .twin = left("", 453), .run = 1, .setUp = stealthStance(),
      .twinOffset = 6}, Pose::Stance, 14},
  };
}
// clang-format on

struct FighterTable {
  std::vector<FighterRow> rows;
  clipkit::StateTable table{kFighterClass, kFrames};
  clipkit::StateLayout layout;

  void add(std::vector<FighterRow> more) {
    for (FighterRow& row : more) {
      if (row.framesBefore != 0) table.gap(row.framesBefore);
      table.row(row.state);
      rows.push_back(std::move(row));
    }
  }
};

FighterTable buildTable() {
  FighterTable fighter;
  clipkit::StateTable& table = fighter.table;
  table.section(1, kTwinOffset);
  fighter.add(frontRows());
  fighter.add(punchRows());
  table.section(378, kReactionTwinOffset);
  fighter.add(reactionRows());
  table.section(418, kPauseTwinOffset);
  fighter.add(pauseAndKnockOutRows());
  fighter.layout = table.layOut();
  return fighter;
}

const FighterTable& fighterTable() {
  static const FighterTable table = buildTable();
  return table;
}

// ---------------------------------------------------------------------------------------------
// Children and classes

// The bullet box: a zone without script whose labels each play a bullet's flight, the line of
// fire ahead of the gun. It never rests; it is hidden, so its flights are never seen.
constexpr int kBulletFlightFrames = 10;

engine::ClipClass bulletBox() {
  return ClassBuilder("BrawlerPlayerBulletBox")
      .frames(2 * kBulletFlightFrames)
      .label("rightBullet", 1)
      .label("leftBullet", kBulletFlightFrames + 1)
      .child("bullet", "BrawlerPlayerBulletFlight", 1, kBulletFlightFrames, layout::kBulletRightX,
             0)
      .child("bullet", "BrawlerPlayerBulletFlight", kBulletFlightFrames + 1,
             2 * kBulletFlightFrames, layout::kBulletLeftX, 0)
      .build();
}

engine::ClipClass fighterClass() {
  ClassBuilder fighter(kFighterClass);
  clipkit::withBox(fighter, layout::kFighterBody).admits(takesLabel);
  for (const FighterChildRow& child : kFighterChildren) {
    fighter.child(child.instance, child.className, 1, kFrames, child.x, child.y);
  }
  fighterTable().table.addTo(fighter);
  return fighter.build();
}

// The wrapper sends the fighter the stance of the held facing, then plays on to rest on 5.
engine::ClipClass wrapperClass() {
  return ClassBuilder(kWrapperClass)
      .frames(5)
      .child("P1Character", kFighterClass, 1, 5, 0, layout::kFighterY)
      .script(1,
              [](ClipRef self) {
                const ClipRef fighterClip = self.child("P1Character");
                if (const std::optional<Facing> facing = heldFacing(self)) {
                  fighterClip.gotoAndPlay(stanceLabel(*facing));
                }
                self.play();
              })
      .script(5, [](ClipRef self) { self.stop(); })
      .build();
}

}  // namespace

FighterPose fighterPoseAt(int frame) {
  const FighterTable& table = fighterTable();
  const clipkit::PlacedState* state = table.layout.stateAt(frame);
  if (state == nullptr) return {Pose::Stance, Facing::Right};
  return {table.rows.at(state->row).pose, state->facing};
}

// The knock-out's frames are those of its rows in the table, both twins.
bool knockedOut(ClipRef fighterClip) {
  return fighterPoseAt(fighterClip.frame()).pose == Pose::KnockOut;
}

std::optional<int> fighterFrameOf(std::string_view label) {
  return fighterTable().layout.frameOf(label);
}

void registerClasses(engine::Registry& registry) {
  registry.add(wrapperClass());
  registry.add(fighterClass());
  registry.add(clipkit::boxClass("BrawlerPlayerAttackBox", layout::kAttackBox));
  registry.add(clipkit::boxClass("BrawlerPlayerHurtZone", layout::kHurtZone));
  registry.add(clipkit::boxClass("BrawlerPlayerCounterZone", layout::kCounterZone));
  registry.add(clipkit::boxClass("BrawlerPlayerBulletFlight", layout::kBulletFlight));
  registry.add(clipkit::boxClass(kCounterBlockClass, layout::kCounterBlockMark));
  registry.add(clipkit::boxClass(kCharHitClass, layout::kCharHitMark));
  registry.add(bulletBox());
  registerHitTester(registry);
  registerMotionControllers(registry);
  registerStrikeClips(registry);
  registerShotClips(registry);
  registerManoeuvreClips(registry);
  registerReactionClips(registry);
}

}  // namespace brawler::fighter
