// The brawler's stage and controls frame by frame: the stage, the panel and its walls, every
// button's states, the direction buttons' timers, the player's bars and the pause, each laid out
// as a table of its frames and run on the screen as the root builds it. The fighter double
// records the labels that reach it, and a probe reads what a sender had done when its label came.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "DirectionTwins.h"
#include "StageWorld.h"

namespace brawler_test {
namespace {

// A clip that starts on frame 1 rests on 5 after this many ticks. The tests tick one short first
// where they want to see it still playing: 1 + 3 = 4, then the last tick brings 5.
constexpr int kOpening = 4;
// A marker put into the holder before an action. If it is still there afterwards, nothing wrote
// that word, so it has to differ from every value the tables expect to be written.
constexpr const char* kUntouched = "-";
// The facing values every state is tried with: right, left, empty (which faces right) and a
// walking-shot word.
const std::vector<std::string> kFacings{"0", "1", "", "walkshotRight"};
// The holder values the buttons may write.
const std::vector<std::string> kWords{"punchAction", "RightKicks", "gunShot", "ComboRightLeft",
                                      "RightLeftJump"};

// "0" and an empty text face right, "1" left; a walking-shot word faces neither.
bool facesASide(const std::string& facing) {
  // The tests predict with this whether a state that goes by the facing acts at all.
  // "walkshotRight" gives false, so no label and no word is expected for it.
  return facing == "0" || facing == "1" || facing.empty();
}

// Reads a counter kept as text. std::stoi throws on text that does not begin with a number, so a
// blank counter fails the test instead of passing as 0.
int number(ClipRef clip, const char* name) {
  return std::stoi(clip.text(name).str());
}

// For clips that the tests know by class and not by an instance name. With several of one class
// the first in child order wins.
ClipRef childOfClass(ClipRef parent, const std::string& className) {
  for (std::size_t i = 0; i < parent.childCount(); ++i) {
    if (parent.childAt(i).clipClass()->name == className) return parent.childAt(i);
  }
  // An empty reference tests as false, so callers have to assert on the result before they use it.
  return {};
}

// Every test gets a new world that has already played through its opening. Tests set the state
// they need on top of that and read results from the world's log, its holder words and its clips.
class FrameTables : public ::testing::Test {
 protected:
  void SetUp() override {
    world.enter();
    world.tick(kOpening);
    // Drops what reached the fighter during the opening, so that the first log a test reads holds
    // its own labels alone.
    world.takeLog();
  }
  // Runs after every test of the fixture and of those derived from it, so a warning raised
  // anywhere along the way fails the test even if all its own checks pass.
  void TearDown() override { EXPECT_EQ(world.warnings, std::vector<std::string>{}); }

  // Covers the words in kWords alone. The facing `RightLeft` and `JumpOnOff` are inputs to the
  // buttons, and the tests set those themselves.
  void untouchWords() {
    for (const std::string& word : kWords) world.hold(word, kUntouched);
  }
  // Takes the fighter off whatever label frame it stands on. A label sent while it is already
  // there makes no new entry and would be absent from the log, so this has to come before each
  // action whose labels are compared.
  void idleFighter() {
    world.fighter().gotoAndStop(1);
    world.takeLog();
  }
  // The stamina bar and the heal button are children of the life bar, so both are reached through
  // it. The spelling "helathBtn" is the instance name the lookup needs.
  ClipRef life() const { return world.button("Player1Health"); }
  ClipRef stamina() const { return life().child("staminaBar"); }
  ClipRef heal() const { return life().child("helathBtn"); }
  ClipRef pause() const { return world.button("pausedBtn"); }

  // Handlers put into `onFighterLabel` capture locals of the test by reference, so each test sets
  // the handler back to nullptr before those locals go out of scope.
  StageWorld world;
};

// --- the stage `gameOn` ---

struct StageFrame {
  int frame;
  // Differs from `frame` where the frame's own script moves on: 8 comes to rest on 9, and 11 goes
  // round to 1.
  int restsOn;
  bool playing;
  // What the whole step adds, counting any frame it passes through on the way to `restsOn`.
  int scoreUp;
  int levelUp;
  bool cycleStart;  // hides the shield, puts the player at y 5, shows the pause, ground line 173,
                    // walls at -776 and 391
};

// Rows 1 and 11 end in the same place, but 11 also adds 2 to the score. Row 8 adds 1 to both the
// score and the level, row 7 to the level alone.
const std::vector<StageFrame> kStageFrames{
    {1, 1, true, 0, 0, true},     {2, 2, false, 0, 0, false}, {3, 3, false, 0, 0, false},
    {4, 4, false, 0, 0, false},   {5, 5, false, 0, 0, false}, {6, 6, false, 0, 0, false},
    {7, 7, false, 0, 1, false},   {8, 9, false, 1, 1, false}, {9, 9, false, 0, 0, false},
    {10, 10, false, 0, 0, false}, {11, 1, true, 2, 0, true},
};

// Each frame is entered from elsewhere with a rest, as a knock-out's step enters it. The player's
// x, life and stamina carry through every frame, the cycle start included.
TEST_F(FrameTables, StageFrames) {
  const ClipRef stage = world.stage();
  const ClipRef groundLine = world.find("gameOn.aiYposition");
  const ClipRef player = world.find("gameOn.Player1");
  for (const StageFrame& row : kStageFrames) {
    SCOPED_TRACE("stage frame " + std::to_string(row.frame));
    // Steps to a neighbour first, so that the frame under test is really entered. Frame 2 is the
    // usual neighbour and needs 3 for its own.
    stage.gotoAndStop(row.frame == 2 ? 3 : 2);
    // From here on everything is set to the opposite of what a cycle start leaves, or to a value
    // it does not use. A frame that should change something then shows it, and so does a frame
    // that should leave it alone.
    world.shield().setVisible(true);
    pause().setVisible(false);
    player.setX(321);
    player.setY(40);
    groundLine.setText("aiYposition", "12");
    world.button("LeftWall").setX(0);
    world.button("RightWall").setX(0);
    // Frames away from both ends of the bars. A frame that refilled or emptied life or stamina
    // would move them off 7 and 10.
    life().gotoAndStop(7);
    stamina().gotoAndStop(10);
    // The counters are read after the step to the neighbour frame, so that nothing this step might
    // add is taken for the row's own gain.
    const int score = number(stage, "Score");
    const int level = number(groundLine, "healthLevel");

    stage.gotoAndStop(row.frame);
    EXPECT_EQ(stage.frame(), row.restsOn);
    EXPECT_EQ(stage.playing(), row.playing);
    EXPECT_EQ(number(stage, "Score"), score + row.scoreUp);
    EXPECT_EQ(number(groundLine, "healthLevel"), level + row.levelUp);
    EXPECT_EQ(world.shield().visible(), !row.cycleStart);
    EXPECT_EQ(pause().visible(), row.cycleStart);
    EXPECT_EQ(player.y(), row.cycleStart ? 5 : 40);
    EXPECT_EQ(groundLine.text("aiYposition").str(), row.cycleStart ? "173" : "12");
    EXPECT_EQ(world.button("LeftWall").x(), row.cycleStart ? -776 : 0);
    EXPECT_EQ(world.button("RightWall").x(), row.cycleStart ? 391 : 0);
    EXPECT_EQ(player.x(), 321);
    EXPECT_EQ(life().frame(), 7);
    EXPECT_EQ(stamina().frame(), 10);
    // The stage's steps leave the panel resting on the frame its opening brought it to.
    EXPECT_EQ(world.panel().frame(), 5);
    // The player's wrapper and the text holder stand on every frame.
    EXPECT_EQ(player.clipClass()->name, "Player1FullMovie_734");
    EXPECT_TRUE(groundLine);
  }
}

// --- the panel `ButtonControl` ---

struct PanelFrame {
  int frame;
  bool playing;
  bool hidesShield;
  // Marks are tested from 2 up, so the range 0 to 0 contains none of them and needs no special
  // case.
  int firstMarkHidden;  // the marks Btn2 to Btn9 it hides, from this one (0: none) ...
  int lastMarkHidden;   // ... to this one
  int runButtonsTo;     // 0: leaves the direction buttons alone
  // Three cases: true shows the buttons, false hides them, and no value means that the frame
  // leaves them as they were.
  std::optional<bool> layoutButtonsShown;
  bool placesWalls;  // x -776.75 and 391.25, y -426.75 for both
};

// Frame 5 is the one the opening ends on: it hides marks 2 to 4, puts the direction buttons on 5
// and shows the layout buttons. Frame 10 does the reverse for the buttons, sending the direction
// buttons to 9 and hiding the layout buttons.
const std::vector<PanelFrame> kPanelFrames{
    {1, true, true, 2, 9, 0, std::nullopt, true},
    {2, false, false, 0, 0, 0, std::nullopt, false},
    {3, false, false, 0, 0, 0, std::nullopt, false},
    {4, false, false, 0, 0, 0, std::nullopt, false},
    {5, false, false, 2, 4, 5, true, false},
    {6, true, false, 0, 0, 0, std::nullopt, false},
    {7, false, false, 0, 0, 0, std::nullopt, false},
    {8, false, false, 0, 0, 0, std::nullopt, false},
    {9, false, false, 0, 0, 0, std::nullopt, false},
    {10, false, true, 0, 0, 9, false, false},
};

const std::vector<std::string> kLayoutButtons{"stealthBtn", "dashBtn", "jumpButton", "BtnArrows",
                                              "BtnCircle"};

TEST_F(FrameTables, PanelFrames) {
  const ClipRef panel = world.panel();
  const ClipRef marks = world.find("ButtonControl.hideButtons");
  for (const PanelFrame& row : kPanelFrames) {
    SCOPED_TRACE("panel frame " + std::to_string(row.frame));
    // As with the stage, the frame is entered from a neighbour, and frame 2 from 3.
    panel.gotoAndStop(row.frame == 2 ? 3 : 2);
    world.shield().setVisible(true);
    for (int mark = 2; mark <= 9; ++mark)
      marks.child("Btn" + std::to_string(mark)).setVisible(true);
    // 6 is neither of the frames the panel sends these buttons to (5 and 9), so both a move and a
    // missing move can be told.
    for (const char* button : {"runLeftbtn", "runRightbtn"}) world.button(button).gotoAndStop(6);
    for (const std::string& button : kLayoutButtons) {
      // Set to the opposite of what the row expects. A row that shows them starts hidden, a row
      // that hides them starts shown, and a row without a value starts hidden and has to stay so,
      // which is why the check below falls back to false.
      world.button(button).setVisible(!row.layoutButtonsShown.value_or(true));
    }
    for (const char* wall : {"LeftWall", "RightWall"}) {
      world.button(wall).setX(0);
      world.button(wall).setY(0);
    }

    panel.gotoAndStop(row.frame);
    EXPECT_EQ(panel.frame(), row.frame);
    EXPECT_EQ(panel.playing(), row.playing);
    EXPECT_EQ(world.shield().visible(), !row.hidesShield);
    for (int mark = 2; mark <= 9; ++mark) {
      // For frame 5 the range is 2 to 4, so Btn4 is expected hidden and Btn5 shown.
      const bool hidden = mark >= row.firstMarkHidden && mark <= row.lastMarkHidden;
      EXPECT_EQ(marks.child("Btn" + std::to_string(mark)).visible(), !hidden) << "Btn" << mark;
    }
    for (const char* button : {"runLeftbtn", "runRightbtn"}) {
      EXPECT_EQ(world.button(button).frame(), row.runButtonsTo ? row.runButtonsTo : 6) << button;
      EXPECT_FALSE(world.button(button).playing()) << button;
    }
    for (const std::string& button : kLayoutButtons) {
      EXPECT_EQ(world.button(button).visible(), row.layoutButtonsShown.value_or(false)) << button;
    }
    // Quarters are exact in binary floating point, so comparing for equality is sound here.
    EXPECT_EQ(world.button("LeftWall").x(), row.placesWalls ? -776.75 : 0);
    EXPECT_EQ(world.button("RightWall").x(), row.placesWalls ? 391.25 : 0);
    for (const char* wall : {"LeftWall", "RightWall"}) {
      EXPECT_EQ(world.button(wall).y(), row.placesWalls ? -426.75 : 0) << wall;
    }
  }
  // The loop ended on frame 10, so frame 5 is entered once more. The clip that holds the marks
  // stays shown there, although some marks inside it are hidden.
  panel.gotoAndStop(5);
  EXPECT_TRUE(marks.visible());
}

// The panel's children and their classes.
TEST_F(FrameTables, PanelChildren) {
  struct Child {
    const char* instance;
    const char* className;  // nullptr: a clip without script
  };
  // Instance names and class names are the link between the panel and the scripts behind it.
  // Renaming one side alone fails here with the child's name in the message.
  const std::vector<Child> children{
      {"xButton", "AttackXBtnControl_656"},
      {"BtnCircle", "AttactSQBtnMove_654"},
      {"BtnArrows", "JumpAttackBtnMove_648"},
      {"stealthBtn", "AttactBlockBtnMove_645"},
      {"jumpButton", "JumpBtnMove_643"},
      {"dashBtn", "RollBtnMove_636"},
      {"runLeftbtn", "LeftBtnMove1_638"},
      {"runRightbtn", "RightBtnMove1_650"},
      {"Player1Health", "Life_InterfaceP1_660"},
      {"pausedBtn", "GamePauseMovie_664"},
      {"hideButtons", nullptr},
      {"LeftWall", nullptr},
      {"RightWall", nullptr},
  };
  for (const Child& child : children) {
    const ClipRef clip = world.panel().optionalChild(child.instance);
    ASSERT_TRUE(clip) << child.instance;
    // For a clip without a script it is enough that the child exists.
    if (child.className != nullptr) {
      EXPECT_EQ(clip.clipClass()->name, child.className);
    }
  }
  EXPECT_EQ(world.stage().clipClass()->name, "Game_Level2_671");
  EXPECT_EQ(world.panel().clipClass()->name, "_1MainGameButtons_631");
  EXPECT_EQ(stamina().clipClass()->name, "StaminaBar_661");
  EXPECT_EQ(heal().clipClass()->name, "AttactSQUIREBtnMove2_662");
  for (const char* inShield :
       {"hideFrame", "Btn2", "Btn3", "Btn4", "Btn5", "Btn6", "Btn7", "Btn8", "Btn9"}) {
    EXPECT_TRUE(world.find("ButtonControl.hideButtons").optionalChild(inShield)) << inShield;
  }
}

// The walls as the panel's first frame and each stage frame 1 place them.
TEST_F(FrameTables, WallPositions) {
  // There is no height for the stage frame, since the stage sets x alone. The two x values for one
  // wall differ by a fraction, which tells the panel's placing from the stage's.
  struct Wall {
    const char* wall;
    double xAtPanelFrame1;
    double xAtStageFrame1;
    double yAtPanelFrame1;
  };
  const std::vector<Wall> walls{{"LeftWall", -776.75, -776, -426.75},
                                {"RightWall", 391.25, 391, -426.75}};
  // 5 is none of the expected positions, so a wall that is not placed is seen at once.
  const auto moveWalls = [&] {
    for (const Wall& row : walls) {
      world.button(row.wall).setX(5);
      world.button(row.wall).setY(5);
    }
  };
  moveWalls();
  world.panel().gotoAndStop(1);
  for (const Wall& row : walls) {
    EXPECT_EQ(world.button(row.wall).x(), row.xAtPanelFrame1) << row.wall;
    EXPECT_EQ(world.button(row.wall).y(), row.yAtPanelFrame1) << row.wall;
  }
  // The panel goes back to its resting frame before the walls are moved again, so the second set
  // of positions comes from the stage.
  world.panel().gotoAndStop(5);
  moveWalls();
  // Going by way of 10, which leaves the walls alone, makes the step to frame 1 a fresh entry.
  world.stage().gotoAndStop(10);
  world.stage().gotoAndStop(1);
  for (const Wall& row : walls) {
    EXPECT_EQ(world.button(row.wall).x(), row.xAtStageFrame1) << row.wall;
    EXPECT_EQ(world.button(row.wall).y(), 5) << row.wall << ": the stage leaves the height";
  }
}

// --- the attack and action buttons ---

// What a tap on a state's target does (a press, for the gun's hold state).
struct Act {
  // When true, the target acts for "0", "1" and the empty facing and does nothing for a
  // walking-shot word. When false, it acts whatever the facing is.
  bool byFacing = false;
  const char* field = nullptr;  // the command word written
  const char* text = nullptr;
  const char* right = nullptr;  // the label sent facing right ("0") ...
  const char* left = nullptr;   // ... and facing left ("1")
  // Matters when there is both a word and a label. It says whether the word has to be in place
  // already when the label reaches the fighter.
  bool wordFirst = true;
  int step = 0;  // the button steps itself this many frames after sending
  bool press = false;
};

Act writes(const char* field, const char* text) {
  // Designated initializers have to follow the order in which Act declares its members. Reordering
  // the members breaks these helpers at compile time.
  return {.field = field, .text = text};
}
Act byFacingWrites(const char* field, const char* text) {
  return {.byFacing = true, .field = field, .text = text};
}
Act byFacingWritesThenSends(const char* field, const char* text, const char* right,
                            const char* left) {
  return {.byFacing = true, .field = field, .text = text, .right = right, .left = left};
}
// The arguments stand in the order of events, labels first and word second, the other way round
// from the helper above.
Act byFacingSendsThenWrites(const char* right, const char* left, const char* field,
                            const char* text) {
  // Both orders share one description and differ in the flag alone, so a member added to Act needs
  // its handling in one place.
  Act act = byFacingWritesThenSends(field, text, right, left);
  act.wordFirst = false;
  return act;
}
// The gun's hold state: the press acts (its release is GunHoldStateRelease's).
Act pressByFacingWritesThenSends(const char* field, const char* text, const char* right,
                                 const char* left) {
  Act act = byFacingWritesThenSends(field, text, right, left);
  act.press = true;
  return act;
}
// The step is counted from the state's own frame: 1 takes the hide toggle from 6 to 7, and -1
// takes it from 7 to 6.
Act byFacingSends(const char* right, const char* left, int step = 0) {
  return {.byFacing = true, .right = right, .left = left, .step = step};
}

struct ButtonState {
  const char* button;
  // Also checked when the state is entered by its label, which ties each label to its frame
  // number.
  int frame;
  const char* label;   // nullptr: sent by number
  const char* target;  // nullptr: inert
  Act act;
};

// Take `xButton` on 5. With "1" the tap writes punch1 into `punchAction` and then sends
// LeftPunch1, with "0" or an empty facing it sends RightPunch1, and with "walkshotRight" it does
// neither. The word need not match the state's label: punch1punch writes punch1.
const std::vector<ButtonState> kButtonStates{
    // punch button `xButton`
    {"xButton", 5, "punch1", "selectBTN1",
     byFacingWritesThenSends("punchAction", "punch1", "RightPunch1", "LeftPunch1")},
    {"xButton", 6, "punch2", "selectBTN2", writes("punchAction", "punch2")},
    {"xButton", 7, "punch3", "selectBTN3", writes("punchAction", "punch3")},
    {"xButton", 8, "punch4", "selectBTN4", writes("punchAction", "punch4")},
    {"xButton", 9, "punch5", "selectBTN5", writes("punchAction", "punch5")},
    {"xButton", 12, "punch6Sweep", "selectBTN6", writes("punchAction", "punch6Sweep")},
    {"xButton", 15, "punch7RoundH", "selectBTN7", writes("punchAction", "punch7RoundH")},
    {"xButton", 19, "punch1punch", "selectBTN11", writes("punchAction", "punch1")},
    {"xButton", 25, "stealthShot1", "selectBTNst1",
     byFacingWritesThenSends("gunShot", "shot1", "stlealthShotRight", "stlealthShotLeft")},
    {"xButton", 30, "stealthShot2", "selectBTNst2", byFacingWrites("gunShot", "shot2")},
    // kick button `BtnCircle`
    {"BtnCircle", 5, nullptr, "selectBTN1",
     byFacingSendsThenWrites("RightKick1", "LeftKick1", "RightKicks", "Kick1")},
    {"BtnCircle", 6, nullptr, "selectBTN2", writes("RightKicks", "Kick2")},
    {"BtnCircle", 7, nullptr, "selectBTN3", writes("RightKicks", "Kick3")},
    {"BtnCircle", 8, nullptr, "selectBTN4", writes("RightKicks", "Kick4")},
    {"BtnCircle", 9, nullptr, "selectBTN5", writes("RightKicks", "Kick5")},
    {"BtnCircle", 10, "mainKick", "selectBTN6", writes("RightKicks", "Kick0")},
    {"BtnCircle", 11, "Punch1Kick", "selectPKBTN1", writes("RightKicks", "Punch1Kick")},
    {"BtnCircle", 15, "Punch2Kick", "selectPKBTN2", writes("RightKicks", "Punch2Kick")},
    {"BtnCircle", 19, "Punch3Kick", "selectPKBTN3", writes("RightKicks", "Punch3Kick")},
    {"BtnCircle", 23, "Punch4Kick", "selectPKBTN4", writes("RightKicks", "Punch4Kick")},
    {"BtnCircle", 27, "fly5Kick", "selectFKick1", byFacingSends("FlyKickRight", "FlyKickLeft")},
    {"BtnCircle", 31, nullptr, nullptr, {}},
    // gun button `BtnArrows`
    {"BtnArrows", 4, nullptr, nullptr, {}},
    {"BtnArrows", 5, nullptr, "selectBTN1",
     byFacingWritesThenSends("gunShot", "shot1", "RightShot1", "LeftShot1")},
    {"BtnArrows", 6, nullptr, "selectBTN2", byFacingWrites("gunShot", "shot2")},
    {"BtnArrows", 7, nullptr, "selectBTN3", byFacingWrites("gunShot", "shot3")},
    {"BtnArrows", 8, nullptr, "selectBTN4", byFacingWrites("gunShot", "shot4")},
    {"BtnArrows", 9, nullptr, "selectBTN5", byFacingWrites("gunShot", "shot5")},
    {"BtnArrows", 10, "runShot", "selectBTN01",
     pressByFacingWritesThenSends("gunShot", "shot1", "RightShot6", "LeftShot6")},
    {"BtnArrows", 15, "jumpFlykick", "selectBTN02",
     byFacingSends("jumpRightAttack1", "jumpLeftAttack1")},
    {"BtnArrows", 21, nullptr, "selectBTNst1",
     byFacingWritesThenSends("gunShot", "shot1", "stlealthShotRight", "stlealthShotLeft")},
    {"BtnArrows", 26, nullptr, "selectBTNst2", byFacingWrites("gunShot", "shot2")},
    {"BtnArrows", 31, nullptr, nullptr, {}},
    // counter button `stealthBtn`, with its hide toggle on 6 and 7
    {"stealthBtn", 5, nullptr, "selectBTN", byFacingSends("RightCounter", "LeftCounter")},
    {"stealthBtn", 6, nullptr, "selectBTN", byFacingSends("RightHide1", "LeftHide1", 1)},
    {"stealthBtn", 7, nullptr, "selectBTN2", byFacingSends("RightHide2", "LeftHide2", -1)},
    {"stealthBtn", 8, nullptr, nullptr, {}},
    // jump button `jumpButton`
    {"jumpButton", 5, nullptr, "selectBTN", byFacingSends("jumpRight", "jumpLeft")},
    {"jumpButton", 6, nullptr, "selectBTN2", byFacingSends("jumpRight", "jumpLeft")},
    {"jumpButton", 7, nullptr, nullptr, {}},
    // dash button `dashBtn`
    {"dashBtn", 5, nullptr, "DashBTN", byFacingSends("RightDash", "LeftDash")},
    {"dashBtn", 6, nullptr, nullptr, {}},
};

// Each state is entered by its label (or its number), holds its one target and, tapped with each
// facing, writes and sends what its row says, in the row's order.
TEST_F(FrameTables, ButtonStates) {
  for (const ButtonState& row : kButtonStates) {
    const ClipRef button = world.button(row.button);
    for (const std::string& facing : kFacings) {
      SCOPED_TRACE(std::string(row.button) + " frame " + std::to_string(row.frame) + " facing \"" +
                   facing + "\"");
      if (row.label != nullptr) {
        button.gotoAndStop(row.label);
      } else {
        button.gotoAndStop(row.frame);
      }
      // An assertion, because every later check of this row would mislead if the state were not
      // the one meant.
      ASSERT_EQ(button.frame(), row.frame);
      EXPECT_FALSE(button.playing());
      if (row.target == nullptr) {
        EXPECT_EQ(button.childCount(), 0u) << "an inert state holds no target";
        // Without a target there is nothing to tap, so trying the other facings would only repeat
        // the same check.
        break;
      }
      ASSERT_EQ(button.childCount(), 1u);
      const ClipRef target = button.optionalChild(row.target);
      ASSERT_TRUE(target);

      idleFighter();
      untouchWords();
      world.hold("RightLeft", facing);
      // Stays empty unless a label arrives, so a missing label cannot pass for one that arrived
      // with an empty word.
      std::optional<std::string> wordOnArrival;
      int frameOnArrival = 0;
      // Runs while the button is still in the middle of its tap. That is the one moment at which
      // the order of writing, sending and stepping can be seen, as afterwards both orders leave
      // the same state.
      world.onFighterLabel = [&](const std::string&) {
        if (row.act.field != nullptr) wordOnArrival = world.held(row.act.field);
        frameOnArrival = button.frame();
      };
      // A tap would bring the release as well, which has effects of its own in the hold state, so
      // here the press is sent alone.
      if (row.act.press) {
        world.press(target);
      } else {
        world.tap(target);
      }
      world.onFighterLabel = nullptr;

      const bool acts = !row.act.byFacing || facesASide(facing);
      // An empty facing takes the right label just as "0" does. A walking-shot word picks it too,
      // but then `acts` is false and the label is not expected.
      const char* sent = facing == "1" ? row.act.left : row.act.right;
      EXPECT_EQ(world.takeLog(), acts && sent != nullptr ? Log{sent} : Log{});
      // All the words are looked at, not just the row's own, so a button that writes into the
      // wrong one is caught too.
      for (const std::string& word : kWords) {
        const bool written = acts && row.act.field != nullptr && word == row.act.field;
        EXPECT_EQ(world.held(word), written ? row.act.text : kUntouched) << word;
      }
      if (acts && sent != nullptr) {
        // The button must not have stepped yet when its label arrives. The hide toggle on 6 still
        // shows 6 here and 7 only after the tap.
        EXPECT_EQ(frameOnArrival, row.frame);
        if (row.act.field != nullptr) {
          // For the first kick the word is still the marker at this moment, and Kick1 is found in
          // the check after the tap. For the first punch it is already punch1.
          EXPECT_EQ(wordOnArrival, row.act.wordFirst ? row.act.text : kUntouched)
              << "the word as the label arrived";
        }
      }
      // With a walking-shot facing the hide toggle stays where it is, since the step belongs to
      // the action.
      EXPECT_EQ(button.frame(), row.frame + (acts ? row.act.step : 0));
      EXPECT_FALSE(button.playing());
    }
  }
}

// The gun's hold state on release: only in the walking shot does it halt the walk and the run and
// ask for the end of the walking shot.
TEST_F(FrameTables, GunHoldStateRelease) {
  // Two walks and two runs. Releasing the gun stops both sides together, whichever way the shot
  // was walking.
  const std::vector<std::string> controllers{"WalkRightControl", "WalkLeftControl",
                                             "RunRightControl", "RunLeftControl"};
  const ClipRef gun = world.button("BtnArrows");
  gun.gotoAndStop("runShot");
  for (const std::string facing : {"0", "1", "walkshotRight", "walkshotLeft"}) {
    SCOPED_TRACE(facing);
    idleFighter();
    untouchWords();
    world.hold("RightLeft", facing);
    // All four play on 7, so a controller that is halted shows by its frame, 5, as well as by
    // having stopped.
    for (const std::string& controller : controllers) world.controller(controller).gotoAndPlay(7);
    // Sent without a press before it, so that words and labels of the press cannot mix with those
    // of the release.
    world.release(gun.child("selectBTN01"));
    const bool inTheWalkingShot = !facesASide(facing);
    EXPECT_EQ(world.held("gunShot"), inTheWalkingShot ? "endshot" : kUntouched);
    for (const std::string& controller : controllers) {
      EXPECT_EQ(world.controller(controller).frame(), inTheWalkingShot ? 5 : 7) << controller;
      EXPECT_EQ(world.controller(controller).playing(), !inTheWalkingShot) << controller;
    }
    EXPECT_EQ(world.takeLog(), Log{});
    EXPECT_EQ(gun.frame(), 10);
  }
}

// --- the direction buttons ---

const Twin& twinOf(const std::string& button) {
  // The result is dereferenced without a check, so the name has to be one of the two in kTwins.
  // The comparison is by content, because one side is a std::string.
  return *std::find_if(kTwins.begin(), kTwins.end(),
                       [&](const Twin& twin) { return twin.button == button; });
}

// Adds the three clips inside each direction button: the hold timer that leads to a run, the
// counter of taps that leads to a dash, and the window after which the taps are forgotten.
class DirectionFrames : public FrameTables {
 protected:
  // Sets the case in which a direction button is free to walk, run or dash: no jump and no shot
  // under way. The two words the button writes get the marker.
  void onTheGround() {
    world.hold("JumpOnOff", "0");
    world.hold("gunShot", "0");
    world.hold("ComboRightLeft", kUntouched);
    world.hold("RightLeftJump", kUntouched);
  }
  ClipRef timer(const Twin& twin) const { return world.button(twin.button).child("runPlay"); }
  ClipRef counter(const Twin& twin) const { return world.button(twin.button).child("flyKickBtn1"); }
  ClipRef window(const Twin& twin) const { return world.button(twin.button).child("flyKickPlay"); }
  // Rests the clips of both buttons. One left playing would go on during later ticks and could
  // send a run label into another row's log.
  void restTimers() {
    for (const Twin& twin : kTwins) {
      timer(twin).gotoAndStop(5);
      counter(twin).gotoAndStop(5);
      window(twin).gotoAndStop(5);
    }
  }
};

// The button's clips and frames: 1 opens, 5 takes a press and a release, 6 a press only, 9 a
// tap.
TEST_F(DirectionFrames, ButtonFrames) {
  enum class Target { Normal, Combo, Stealth };
  struct Row {
    int frame;
    Target target;
    bool pressWritesSide;
    bool releaseSendsStance;
    bool tapSendsStealthStep;
  };
  // Frame 5 sends its stance on release, 6 writes its side and sends nothing, and 9 writes nothing
  // and sends the stealth step on release.
  const std::vector<Row> rows{
      {5, Target::Normal, true, true, false},
      {6, Target::Combo, true, false, false},
      {9, Target::Stealth, false, false, true},
  };
  for (const Twin& twin : kTwins) {
    const ClipRef button = world.button(twin.button);
    SCOPED_TRACE(twin.button);
    EXPECT_EQ(button.clipClass()->name, twin.buttonClass);
    EXPECT_EQ(timer(twin).clipClass()->name, twin.timerClass);
    EXPECT_EQ(counter(twin).clipClass()->name, twin.counterClass);
    EXPECT_EQ(window(twin).clipClass()->name, "FlykickBtnControl_640");
    button.gotoAndPlay(1);
    // Three ticks from 1 reach 4, still playing. The fourth reaches 5, where the button stops by
    // itself.
    world.tick(kOpening - 1);
    EXPECT_TRUE(button.playing());
    world.tick(1);
    EXPECT_EQ(button.frame(), 5);
    EXPECT_FALSE(button.playing());
    for (const Row& row : rows) {
      SCOPED_TRACE("frame " + std::to_string(row.frame));
      button.gotoAndStop(row.frame);
      EXPECT_EQ(button.frame(), row.frame);
      EXPECT_FALSE(button.playing());
      const char* name = row.target == Target::Normal  ? twin.normalTarget
                         : row.target == Target::Combo ? twin.comboTarget
                                                       : twin.stealthTarget;
      const ClipRef target = button.optionalChild(name);
      ASSERT_TRUE(target);
      onTheGround();
      // Needed before each press, since a press in an earlier row may have set the hold timer and
      // the tap counter going.
      restTimers();
      idleFighter();
      world.press(target);
      EXPECT_EQ(world.held("ComboRightLeft"), row.pressWritesSide ? twin.side : kUntouched);
      // None of the three states sends anything on the press while on the ground without a shot.
      // The labels come with the release.
      EXPECT_EQ(world.takeLog(), Log{});
      world.release(target);
      Log sent;
      if (row.releaseSendsStance) sent.push_back(twin.stance);
      if (row.tapSendsStealthStep) sent.push_back(twin.stealthStep);
      EXPECT_EQ(world.takeLog(), sent);
      EXPECT_EQ(button.frame(), row.frame);
    }
    button.gotoAndStop(5);
  }
}

// A press and a release in the normal state, by the holder values they find.
TEST_F(DirectionFrames, PressAndReleaseByTheHolderValues) {
  // Names for the outcomes, because the labels themselves differ between the twins. `label` below
  // turns them into the words of the button at hand.
  enum class Sends { Nothing, RepeatShot, Stance, WalkEnd };
  enum class Starts { Nothing, Count, Steer };
  struct Row {
    const char* jumpOnOff;  // "own" / "other": the walking-shot word of this / the other side
    const char* gun;
    Sends press;
    Starts starts;
    Sends release;
    bool releaseHaltsRun;
    bool releaseRestartsTimers;
    const char* jumpWordAfter;
  };
  // The gun word weighs first. A shot word repeats the shot at both ends of the press, whatever
  // `JumpOnOff` holds. "endshot" ends the walk, but only on the button whose own walking word is
  // held. With "0" it is `JumpOnOff` that chooses between counting on the ground and steering in
  // the air.
  const std::vector<Row> rows{
      {"0", "0", Sends::Nothing, Starts::Count, Sends::Stance, true, true, "0"},
      {"", "0", Sends::Nothing, Starts::Count, Sends::Stance, true, true, "0"},
      {"1", "0", Sends::Nothing, Starts::Steer, Sends::Nothing, true, true, "3"},
      {"0", "shot1", Sends::RepeatShot, Starts::Nothing, Sends::RepeatShot, false, false, "-"},
      {"1", "shot2", Sends::RepeatShot, Starts::Nothing, Sends::RepeatShot, false, false, "-"},
      {"own", "shot1", Sends::RepeatShot, Starts::Nothing, Sends::RepeatShot, false, false, "-"},
      {"own", "endshot", Sends::Nothing, Starts::Nothing, Sends::WalkEnd, false, true, "-"},
      {"other", "endshot", Sends::Nothing, Starts::Nothing, Sends::Nothing, false, false, "-"},
  };
  for (const Twin& twin : kTwins) {
    const ClipRef target = world.button(twin.button).child(twin.normalTarget);
    const auto label = [&](Sends sends) {
      switch (sends) {
        case Sends::RepeatShot:
          return Log{twin.repeatShot};
        case Sends::Stance:
          return Log{twin.stance};
        case Sends::WalkEnd:
          return Log{twin.walkEnd};
        case Sends::Nothing:
          break;
      }
      return Log{};
    };
    for (const Row& row : rows) {
      // For the left button "own" becomes walkshotLeft and "other" walkshotRight, and the reverse
      // for the right button. Other texts are held as they stand.
      const std::string jumpOnOff = std::string(row.jumpOnOff) == "own"     ? twin.walkWord
                                    : std::string(row.jumpOnOff) == "other" ? other(twin).walkWord
                                                                            : row.jumpOnOff;
      SCOPED_TRACE(std::string(twin.button) + " JumpOnOff \"" + jumpOnOff + "\" gunShot " +
                   row.gun);
      onTheGround();
      world.hold("JumpOnOff", jumpOnOff);
      world.hold("gunShot", row.gun);
      restTimers();
      // This side's run starts at rest, so finding it playing after the press can only mean that
      // the press steered with it.
      world.controller(twin.ownRun).gotoAndStop(5);
      idleFighter();

      world.press(target);
      EXPECT_EQ(world.held("ComboRightLeft"), twin.side);
      EXPECT_EQ(world.takeLog(), label(row.press));
      const bool counts = row.starts == Starts::Count;
      // A counting press starts the hold timer on 6 and moves the tap counter on by one, from 5 to
      // 6. In every other row both stay on 5.
      EXPECT_EQ(timer(twin).frame(), counts ? 6 : 5);
      EXPECT_EQ(timer(twin).playing(), counts);
      EXPECT_EQ(counter(twin).frame(), counts ? 6 : 5);
      EXPECT_EQ(world.controller(twin.ownRun).playing(), row.starts == Starts::Steer);

      // Puts the fighter back between press and release. Both may send the same repeat shot, and
      // the second would otherwise find the fighter on that label already and leave no entry.
      idleFighter();
      // Started again whatever the press did, so that the release has a running controller to halt
      // or to leave alone.
      world.controller(twin.ownRun).gotoAndPlay(7);
      world.release(target);
      EXPECT_EQ(world.takeLog(), label(row.release));
      EXPECT_EQ(world.controller(twin.ownRun).playing(), !row.releaseHaltsRun);
      // A release that restarts the timers sends the hold timer to 1, from where it plays back to
      // its idle 5, and opens the reset window on 6. Otherwise the timer stays where the press
      // left it.
      EXPECT_EQ(timer(twin).frame(), row.releaseRestartsTimers ? 1 : (counts ? 6 : 5));
      EXPECT_EQ(window(twin).frame(), row.releaseRestartsTimers ? 6 : 5);
      EXPECT_EQ(window(twin).playing(), row.releaseRestartsTimers);
      // "0" after a release on the ground, "3" after one in the air, and the marker where the
      // release writes nothing.
      EXPECT_EQ(world.held("RightLeftJump"), row.jumpWordAfter);
    }
  }
  restTimers();
}

// The hold timer's frames: 1 to 4 play back to the idle 5, 6 counts to the run on 9; the stealth
// walk on 10 to 14 differs between the twins.
TEST_F(DirectionFrames, HoldTimerFrames) {
  struct Row {
    const char* button;
    int sentTo;
    bool play;
    int ticks;
    int restsOn;
    const char* sent;  // nullptr: none
    const char* jumpWord;
  };
  // Sent to 6, the timer needs 3 ticks to reach 9 and send the run. The stealth walk starts on 11
  // for the left button and ends on 14, and on 10 for the right button and ends on 13. The left
  // timer simply rests on 10.
  const std::vector<Row> rows{
      {"runLeftbtn", 1, true, 4, 5, nullptr, "-"},
      {"runLeftbtn", 5, true, 0, 5, nullptr, "-"},
      {"runLeftbtn", 6, true, 3, 9, "RunLeft1", "2"},
      {"runLeftbtn", 9, false, 0, 9, "RunLeft1", "2"},
      {"runLeftbtn", 10, true, 0, 10, nullptr, "-"},
      {"runLeftbtn", 11, true, 3, 14, "RunLeft2", "2"},
      {"runRightbtn", 1, true, 4, 5, nullptr, "-"},
      {"runRightbtn", 5, true, 0, 5, nullptr, "-"},
      {"runRightbtn", 6, true, 3, 9, "RunRight1", "1"},
      {"runRightbtn", 9, false, 0, 9, "RunRight1", "1"},
      {"runRightbtn", 10, true, 3, 13, "RunRight2", "1"},
  };
  for (const Row& row : rows) {
    const Twin& twin = twinOf(row.button);
    SCOPED_TRACE(std::string(row.button) + " timer sent to " + std::to_string(row.sentTo));
    onTheGround();
    restTimers();
    // The timers were just rested on 5, so without this step the rows sent to 5 would not enter
    // that frame anew.
    timer(twin).gotoAndStop(2);
    // Every controller plays except this side's run, and the kick button stands on 5. This is the
    // reverse of what a run leaves behind, so each of its steps can be seen.
    for (const std::string& controller : kControllers) world.controller(controller).gotoAndPlay(7);
    world.controller(twin.ownRun).gotoAndStop(5);
    world.button("BtnCircle").gotoAndStop(5);
    idleFighter();
    // True for the run on 9 and false for the stealth walk, whose label is a different one and
    // which is not checked for the steps of a run.
    const bool runs = row.sent != nullptr && std::string(row.sent) == twin.runLabel;
    // The run's steps in their order: the slow walks halt and the landing word is written before
    // the run label; the other run halts, this side's run plays and the kick button turns to the
    // fly kick after it.
    world.onFighterLabel = [&](const std::string& label) {
      // The stealth walk's label arrives here as well, and the order checked below is not laid
      // down for it.
      if (label != twin.runLabel) return;
      EXPECT_EQ(world.held("RightLeftJump"), row.jumpWord);
      for (const char* slowWalk : {"WalkRightControl2", "WalkLeftControl2"}) {
        EXPECT_FALSE(world.controller(slowWalk).playing()) << slowWalk;
      }
      // The other side still runs and this side has not started at the moment the label arrives,
      // so both changes have to come after it.
      EXPECT_TRUE(world.controller(other(twin).ownRun).playing());
      EXPECT_FALSE(world.controller(twin.ownRun).playing());
      EXPECT_EQ(world.button("BtnCircle").frame(), 5);
    };
    if (row.play) {
      timer(twin).gotoAndPlay(row.sentTo);
    } else {
      timer(twin).gotoAndStop(row.sentTo);
    }
    // The rows without ticks have done their work in the go-to itself, and ticking one less than
    // none must be avoided.
    if (row.ticks > 0) {
      world.tick(row.ticks - 1);
      // One tick before the end nothing may have been sent yet, which pins the label to the last
      // frame and not to one on the way.
      EXPECT_TRUE(timer(twin).playing());
      EXPECT_EQ(world.takeLog(), Log{});
      world.tick(1);
    }
    world.onFighterLabel = nullptr;
    EXPECT_EQ(timer(twin).frame(), row.restsOn);
    EXPECT_FALSE(timer(twin).playing());
    EXPECT_EQ(world.takeLog(), row.sent ? Log{row.sent} : Log{});
    EXPECT_EQ(world.held("RightLeftJump"), row.jumpWord);
    if (runs) {
      EXPECT_TRUE(world.controller(twin.ownRun).playing());
      EXPECT_EQ(world.controller(other(twin).ownRun).frame(), 5);
      EXPECT_FALSE(world.controller(other(twin).ownRun).playing());
      EXPECT_EQ(world.button("BtnCircle").label(), "fly5Kick");
      // The frame number is checked beside the label, so that the label and the number used in
      // kButtonStates stay in step.
      EXPECT_EQ(world.button("BtnCircle").frame(), 27);
    }
  }
  restTimers();
}

// The dash tap counter: 5, 6 and 7 rest on the count, 8 dashes, halts the hold timer of its own
// button and rests on 5 again.
TEST_F(DirectionFrames, DashTapCounterFrames) {
  struct Row {
    int sentTo;
    int ticks;
    int restsOn;
    bool dashes;
  };
  // The count is the frame itself: 5 is no tap, 6 one and 7 two. The next goes to 8, which sends
  // the dash and returns to 5 within the same go-to, hence no ticks in that row.
  const std::vector<Row> rows{
      {1, 4, 5, false}, {5, 0, 5, false}, {6, 0, 6, false}, {7, 0, 7, false}, {8, 0, 5, true}};
  for (const Twin& twin : kTwins) {
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(twin.button) + " counter sent to " + std::to_string(row.sentTo));
      restTimers();
      counter(twin).gotoAndStop(2);
      // Both hold timers are under way, so it shows that a dash halts the timer beside it and
      // leaves the other button's alone.
      for (const Twin& each : kTwins) timer(each).gotoAndPlay(7);
      idleFighter();
      counter(twin).gotoAndPlay(row.sentTo);
      // Read before any tick: the dash is sent at once on entering 8.
      EXPECT_EQ(world.takeLog(), row.dashes ? Log{twin.dashLabel} : Log{});
      for (const Twin& each : kTwins) {
        const bool halted = row.dashes && each.button == twin.button;
        EXPECT_EQ(timer(each).frame(), halted ? 5 : 7) << each.button;
        EXPECT_EQ(timer(each).playing(), !halted) << each.button;
      }
      // Both timers have to stop before the ticks below. Left playing on 7 they would reach 9
      // after two of them and start a run.
      for (const Twin& each : kTwins) timer(each).gotoAndStop(5);
      world.tick(row.ticks);
      EXPECT_EQ(counter(twin).frame(), row.restsOn);
      EXPECT_FALSE(counter(twin).playing());
      world.takeLog();
    }
  }
  restTimers();
}

// The reset window: opened on 6, it clears the count of its own button on 10 and again on 15,
// where it comes to rest on 5.
TEST_F(DirectionFrames, ResetWindowFrames) {
  struct Row {
    int sentTo;
    int ticks;
    int frame;
    bool playing;
    bool clearsCount;
  };
  // Counted from 6, the first clearing comes after 4 ticks on 10, with the window still playing.
  // From 11 it takes 3 ticks to 14, where nothing is cleared, and a fourth to 15, which clears and
  // goes to 5. Entering 5 itself clears nothing.
  const std::vector<Row> rows{
      {1, 4, 5, false, false},  {5, 0, 5, false, false},  {6, 0, 6, true, false},
      {6, 3, 9, true, false},   {6, 4, 10, true, true},   {10, 0, 10, true, true},
      {11, 0, 11, true, false}, {11, 3, 14, true, false}, {11, 4, 5, false, true},
      {15, 0, 5, false, true},
  };
  for (const Twin& twin : kTwins) {
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(twin.button) + " window sent to " + std::to_string(row.sentTo) +
                   " and " + std::to_string(row.ticks) + " ticks");
      restTimers();
      window(twin).gotoAndStop(2);
      // Both counters hold two taps, so a clearing shows as 7 falling to 5, and clearing the wrong
      // button's count shows as well.
      for (const Twin& each : kTwins) counter(each).gotoAndStop(7);
      window(twin).gotoAndPlay(row.sentTo);
      world.tick(row.ticks);
      EXPECT_EQ(window(twin).frame(), row.frame);
      EXPECT_EQ(window(twin).playing(), row.playing);
      for (const Twin& each : kTwins) {
        const bool cleared = row.clearsCount && each.button == twin.button;
        EXPECT_EQ(counter(each).frame(), cleared ? 5 : 7) << each.button;
      }
    }
  }
  restTimers();
}

// --- the player's bars ---

// Life frames: 1 to 17 rest; every entry of 18 and 19 sends the knock-out by the facing, 19 and 20
// step back, so the bar rests on 18. A second knock-out label finds the fighter double still on
// the label frame the first one entered, which sets it playing there without a new entry.
TEST_F(FrameTables, LifeBarFrames) {
  struct Row {
    int frame;
    int restsOn;
    int knockOutsSent;
  };
  std::vector<Row> rows;
  for (int frame = 1; frame <= 17; ++frame) rows.push_back({frame, frame, 0});
  rows.push_back({18, 18, 1});
  // Entering 19 sends once, then steps back to 18, which sends again. From 20 the bar steps
  // through 19 to 18, so that makes two as well.
  rows.push_back({19, 18, 2});
  rows.push_back({20, 18, 2});
  for (const Row& row : rows) {
    for (const std::string& facing : kFacings) {
      SCOPED_TRACE("life frame " + std::to_string(row.frame) + " facing " + facing);
      life().gotoAndStop(row.frame == 1 ? 2 : 1);
      // The facing has to be in place before the bar moves, because the knock-out is chosen while
      // the frame is being entered.
      world.hold("RightLeft", facing);
      idleFighter();
      // Sent with play, so that a bar at rest afterwards proves that the frame stops it.
      life().gotoAndPlay(row.frame);
      EXPECT_EQ(life().frame(), row.restsOn);
      EXPECT_FALSE(life().playing());
      const bool sends = row.knockOutsSent > 0 && facesASide(facing);
      // One entry is expected even where two are sent, since the second finds the fighter on that
      // label already.
      EXPECT_EQ(world.takeLog(), sends ? Log{facing == "1" ? "LeftKO" : "RightKO"} : Log{});
      // This is how the second sending is told from a single one: it sets the fighter playing,
      // while the first leaves it standing on the label.
      EXPECT_EQ(world.fighter().playing(), sends && row.knockOutsSent == 2);
      EXPECT_TRUE(life().optionalChild("staminaBar"));
      EXPECT_TRUE(life().optionalChild("helathBtn"));
    }
  }
}

// Stamina frames: all rest; 1 hides the heal button, 22 shows it in its weak state, 33 in its
// strong state, 35 steps back to 34; the others leave it as it is.
TEST_F(FrameTables, StaminaBarFrames) {
  struct Offer {
    bool shown;
    int healFrame;
  };
  for (int frame = 1; frame <= 35; ++frame) {
    // Two opposite starting points. A frame that should leave the heal button alone has to keep
    // both of them, and the frames that change it have to reach the same result from either.
    for (const Offer& before : {Offer{false, 5}, Offer{true, 6}}) {
      SCOPED_TRACE("stamina frame " + std::to_string(frame) + " heal button " +
                   (before.shown ? "shown" : "hidden") + " on " + std::to_string(before.healFrame));
      stamina().gotoAndStop(frame == 2 ? 3 : 2);
      // Set after the stamina has gone to its neighbour frame, so that the starting point is the
      // last thing done before the frame under test.
      heal().gotoAndStop(before.healFrame);
      heal().setVisible(before.shown);
      stamina().gotoAndPlay(frame);
      EXPECT_EQ(stamina().frame(), frame == 35 ? 34 : frame);
      EXPECT_FALSE(stamina().playing());
      Offer after = before;
      if (frame == 1) after.shown = false;
      // These two frames fix both the showing and the strength, whereas frame 1 hides the button
      // and keeps the frame it was on.
      if (frame == 22) after = {true, 5};
      if (frame == 33) after = {true, 6};
      EXPECT_EQ(heal().visible(), after.shown);
      EXPECT_EQ(heal().frame(), after.healFrame);
      EXPECT_FALSE(heal().playing());
    }
  }
}

// Heal button: 1 opens and comes to rest on the weak state 5; a tap on 5 or 6 empties the
// stamina, sends the armour by the facing and then steps the life bar back 5 or 10 frames, never
// past frame 1. With a walking-shot facing nothing happens.
TEST_F(FrameTables, HealButtonFrames) {
  heal().gotoAndPlay(1);
  // During its opening the heal button has no target, so it cannot be tapped before it rests.
  EXPECT_EQ(heal().childCount(), 0u);
  world.tick(kOpening - 1);
  EXPECT_TRUE(heal().playing());
  world.tick(1);
  EXPECT_EQ(heal().frame(), 5);
  EXPECT_FALSE(heal().playing());

  struct State {
    int frame;
    const char* target;
    int staminaOffering;
    int lifeSteps;
  };
  for (const State& state : {State{5, "selectBTN1", 22, 5}, State{6, "selectBTN2", 33, 10}}) {
    for (const std::string& facing : kFacings) {
      // 1 and 7 try the lower end, 16 the plain case. The weak state takes 7 to 2 and 16 to 11,
      // the strong one takes 7 to 1, where the subtraction would give -3, and 16 to 6.
      for (const int lifeBefore : {1, 7, 16}) {
        SCOPED_TRACE("heal state " + std::to_string(state.frame) + " facing " + facing + " life " +
                     std::to_string(lifeBefore));
        // The heal button is put into its state by the stamina bar, as in play, and not directly.
        // After a heal the stamina is on 1, so going to 22 or 33 enters the frame anew and shows
        // the button again.
        stamina().gotoAndStop(state.staminaOffering);
        ASSERT_EQ(heal().frame(), state.frame);
        life().gotoAndStop(lifeBefore);
        world.hold("RightLeft", facing);
        idleFighter();
        int staminaOnArrival = 0;
        int lifeOnArrival = 0;
        // Notes both bars as the armour label arrives, because the order of spending and healing
        // can no longer be told once the tap is over.
        world.onFighterLabel = [&](const std::string&) {
          staminaOnArrival = stamina().frame();
          lifeOnArrival = life().frame();
        };
        world.tap(heal().child(state.target));
        world.onFighterLabel = nullptr;
        const bool heals = facesASide(facing);
        EXPECT_EQ(world.takeLog(),
                  heals ? Log{facing == "1" ? "LeftArmour" : "RightArmour"} : Log{});
        EXPECT_EQ(stamina().frame(), heals ? 1 : state.staminaOffering);
        // The button hides as a result of the stamina falling to frame 1, and keeps its own frame
        // while hidden.
        EXPECT_EQ(heal().visible(), !heals);
        EXPECT_EQ(heal().frame(), state.frame);
        EXPECT_EQ(life().frame(), heals ? std::max(1, lifeBefore - state.lifeSteps) : lifeBefore);
        if (heals) {
          EXPECT_EQ(staminaOnArrival, 1) << "the stamina is spent before the armour";
          EXPECT_EQ(lifeOnArrival, lifeBefore) << "the life steps back after the armour";
        }
      }
    }
  }
}

// --- the pause `pausedBtn` ---

// The pause clip's frames, each entered from outside as its senders enter it (a go-to and play).
TEST_F(FrameTables, PauseFrames) {
  struct Row {
    int sentTo;         // 0: no go-to, the clip plays on from the row before
    const char* label;  // the label it is sent to, if any
    int ticks;
    int frame;
    bool playing;
    // The targets that must be there on this frame. An empty list asks for nothing, and others
    // that happen to be there are not counted as wrong.
    std::vector<std::string> targets;
    std::optional<bool> shieldShown;
    std::optional<bool> stageShown;
    const char* facing;  // the facing it finds
    Log sent;
  };
  // The order matters: a row with 0 goes on from where the one before it left the clip. So 6 sends
  // the pause, the next row plays 3 ticks to 9, and the one after plays 1 more to 10, where the
  // menu rests. Row 11 steps straight to 5 and sends the stance.
  const std::vector<Row> rows{
      {1, nullptr, 0, 1, true, {}, std::nullopt, std::nullopt, "0", {}},
      {0, nullptr, 4, 5, false, {"PauseBtn"}, false, std::nullopt, "0", {}},
      {6, nullptr, 0, 6, true, {}, true, std::nullopt, "0", {"pauseLeft"}},
      {0, nullptr, 3, 9, true, {}, std::nullopt, std::nullopt, "1", {}},
      {0,
       nullptr,
       1,
       10,
       false,
       {"selectBtn", "play2Btn", "CombosBtn"},
       std::nullopt,
       std::nullopt,
       "1",
       {}},
      {11, nullptr, 0, 5, false, {"PauseBtn"}, false, std::nullopt, "1", {"RightStance1"}},
      {16, "basicMoves", 0, 16, true, {}, std::nullopt, false, "0", {}},
      {0, nullptr, 4, 20, false, {}, std::nullopt, false, "0", {}},
      {21, "KickMoves", 0, 21, true, {}, std::nullopt, true, "0", {}},
      {0, nullptr, 4, 25, false, {}, std::nullopt, true, "0", {}},
      {26, "PunchMoves", 4, 30, false, {}, std::nullopt, true, "0", {}},
      {31, "shootingMoves", 4, 35, false, {}, std::nullopt, true, "0", {}},
      {36, "flyKickMoves", 4, 40, false, {}, std::nullopt, true, "0", {}},
      {41, "PowerUps", 4, 45, false, {}, std::nullopt, true, "0", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("pause sent to " + std::to_string(row.sentTo) + " then " +
                 std::to_string(row.ticks) + " ticks");
    // Put to the opposite of what the row expects, so that the frame itself has to bring the
    // change.
    if (row.shieldShown) world.shield().setVisible(!*row.shieldShown);
    world.hold("RightLeft", row.facing);
    idleFighter();
    if (row.sentTo != 0) {
      // Frame 6 hides the player and frame 16 the stage. Both are shown again before each new
      // go-to, while a row that plays on keeps what the one before it left.
      world.stage().setVisible(true);
      world.find("gameOn.Player1").setVisible(true);
      if (row.label != nullptr) {
        pause().gotoAndPlay(row.label);
      } else {
        pause().gotoAndPlay(row.sentTo);
      }
      // Without ticks the clip has to be on its final frame at once, which for 11 is 5. With ticks
      // it is still on the frame it was sent to.
      EXPECT_EQ(pause().frame(), row.ticks == 0 ? row.frame : row.sentTo);
    }
    world.tick(row.ticks);
    EXPECT_EQ(pause().frame(), row.frame);
    EXPECT_EQ(pause().playing(), row.playing);
    for (const std::string& target : row.targets) {
      EXPECT_TRUE(pause().optionalChild(target)) << target;
    }
    if (row.shieldShown) {
      EXPECT_EQ(world.shield().visible(), *row.shieldShown);
    }
    if (row.stageShown) {
      EXPECT_EQ(world.stage().visible(), *row.stageShown);
    }
    EXPECT_EQ(world.takeLog(), row.sent);
  }
}

// The pause's targets, the tabs clip and the back clip, tapped as the player taps them.
TEST_F(FrameTables, PauseTargetsTabsAndBack) {
  world.hold("RightLeft", "0");
  world.tap(pause().child("PauseBtn"));
  EXPECT_EQ(pause().frame(), 6);
  // The menu's targets are used once the pause has played from 6 to its resting frame 10.
  world.tick(4);
  world.tap(pause().child("CombosBtn"));
  EXPECT_EQ(pause().frame(), 16);
  EXPECT_TRUE(pause().playing());
  // Both references are taken once and used for all the tabs, so the two clips have to outlive the
  // pause's moves between the pages.
  const ClipRef tabs = childOfClass(pause(), "CombosBtnMov_627");
  const ClipRef back = childOfClass(pause(), "ExitCombos_669");
  ASSERT_TRUE(tabs);
  ASSERT_TRUE(back);
  EXPECT_EQ(tabs.frame(), 1);
  EXPECT_EQ(back.frame(), 1);
  EXPECT_FALSE(back.playing());
  world.tick(4);
  EXPECT_EQ(pause().frame(), 20);
  // The tabs clip has a timeline of its own, which runs beside the pause's: 1 + 4 = 5 for the one,
  // 16 + 4 = 20 for the other.
  EXPECT_EQ(tabs.frame(), 5);
  EXPECT_FALSE(tabs.playing());

  struct Tab {
    const char* tab;
    int labelFrame;
    int restsOn;
  };
  // btn1 comes last because its page is the one already open. It also ends the round on the page
  // that hides the stage, so the way back has something to bring into view.
  for (const Tab& row : {Tab{"btn2", 21, 25}, Tab{"btn3", 26, 30}, Tab{"btn4", 31, 35},
                         Tab{"btn5", 36, 40}, Tab{"btn6", 41, 45}, Tab{"btn1", 16, 20}}) {
    SCOPED_TRACE(row.tab);
    world.tap(tabs.child(row.tab));
    EXPECT_EQ(pause().frame(), row.labelFrame);
    EXPECT_TRUE(pause().playing());
    world.tick(4);
    EXPECT_EQ(pause().frame(), row.restsOn);
    EXPECT_FALSE(pause().playing());
  }
  world.tap(back.child("CombosShowBtn"));
  // The way back leads to the resting menu and not to the game, so the pause is still on and needs
  // play2Btn to end it.
  EXPECT_EQ(pause().frame(), 10);
  EXPECT_FALSE(pause().playing());
  EXPECT_TRUE(world.stage().visible());
  world.tap(pause().child("play2Btn"));
  EXPECT_EQ(pause().frame(), 5);
  EXPECT_FALSE(pause().playing());
  // Pausing at "0" crosses the facing to "1", and the resume reads that and sends the right
  // stance. Taps on the tabs add nothing. The extra parentheses keep the macro from splitting the
  // list at its comma.
  EXPECT_EQ(world.takeLog(), (Log{"pauseLeft", "RightStance1"}));

  // Left by the main menu, the fighters are never resumed and the next screen starts afresh.
  world.tap(pause().child("PauseBtn"));
  world.tick(4);
  world.tap(pause().child("selectBtn"));
  EXPECT_EQ(world.root().label(), "MainMenu");
  // Leaving sends no stance, so the pause label stays the only entry.
  EXPECT_EQ(world.takeLog(), Log{"pauseLeft"});
  world.enter();
  // Entering again must not carry over the pause left open: the clip is back on its first frame
  // and the player, hidden by the pause, is shown.
  EXPECT_EQ(pause().frame(), 1);
  EXPECT_TRUE(world.find("gameOn.Player1").visible());
  world.tick(kOpening);
  EXPECT_EQ(pause().frame(), 5);
  EXPECT_FALSE(world.shield().visible());
}

// The pause and the resume by the player's facing, with both opponent slots filled: the player's
// pause state writes the crossed facing, which the opponents' labels then read. The walking
// shot's words pause like the side the fighter walks to; any other word pauses no fighter.
TEST(FrameTablesPause, FacingKeptAcrossThePause) {
  // The columns follow the order of events: the facing before, the pause labels, the facing while
  // paused, the resume labels, the facing after.
  struct Row {
    const char* before;
    const char* playerPause;  // nullptr: no fighter is paused
    const char* whilePaused;
    const char* opponentsPause;
    const char* playerResume;
    const char* opponentsResume;
    const char* after;
  };
  // From "0" the player sends pauseLeft and writes "1", and the resume sends RightStance1 and
  // writes "0" back. A walking-shot word is not restored: walkshotRight comes back as plain "0".
  // An unknown word is neither crossed nor replaced.
  const std::vector<Row> rows{
      {"0", "pauseLeft", "1", "pauseLeft", "RightStance1", "AIStanceLeft", "0"},
      {"1", "pauseRight", "0", "pauseRight", "LeftStance1", "AIStanceRight", "1"},
      {"walkshotRight", "pauseLeft", "1", "pauseLeft", "RightStance1", "AIStanceLeft", "0"},
      {"walkshotLeft", "pauseRight", "0", "pauseRight", "LeftStance1", "AIStanceRight", "1"},
      {"sideways", nullptr, "sideways", nullptr, nullptr, nullptr, "sideways"},
  };
  const std::vector<std::string> slots{"AiPlayer1", "AiPlayer4"};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.before);
    // A world of its own for each row, with the opponent slots filled. It hides nothing from the
    // fixture because this test has none, which is why the warnings are checked by hand at the end
    // of the loop.
    StageWorld world({slots});
    world.enter();
    world.tick(kOpening);
    const ClipRef pause = world.button("pausedBtn");
    world.hold("RightLeft", row.before);
    world.takeLog();
    const auto labels = [&](const char* player, const char* opponents) {
      // Has to come first: the opponents' label is nullptr too in that case, and adding it to a
      // string would be undefined.
      if (player == nullptr) return Log{};
      // The player's label comes before those of the opponents, which carry the slot name in front
      // and follow in slot order.
      return Log{player, std::string("AiPlayer1 ") + opponents,
                 std::string("AiPlayer4 ") + opponents};
    };
    const bool paused = row.playerPause != nullptr;

    world.tap(pause.child("PauseBtn"));
    EXPECT_EQ(world.takeLog(), labels(row.playerPause, row.opponentsPause));
    EXPECT_EQ(world.held("RightLeft"), row.whilePaused);
    EXPECT_TRUE(world.shield().visible());
    EXPECT_EQ(world.find("gameOn.Player1").visible(), !paused);
    // Player and opponents are hidden together. With an unknown word they all stay in view, though
    // the shield comes up just the same.
    for (const std::string& slot : slots) EXPECT_EQ(world.stage().child(slot).visible(), !paused);

    world.tick(4);
    world.tap(pause.child("play2Btn"));
    // The resume reads the crossed facing, so its labels are right only if nothing wrote the
    // facing during the pause.
    EXPECT_EQ(world.takeLog(), labels(row.playerResume, row.opponentsResume));
    EXPECT_EQ(world.held("RightLeft"), row.after);
    EXPECT_TRUE(world.find("gameOn.Player1").visible());
    for (const std::string& slot : slots) EXPECT_TRUE(world.stage().child(slot).visible());
    EXPECT_FALSE(world.shield().visible());
    EXPECT_EQ(world.warnings, std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace brawler_test
