// The opponents row by row, run on the built classes: the sections of both opponent clips and
// what each section's entry does, what differs between AiP4_672 and AiP1_828, the movies and
// actions of the decision layer, the hit master's blocks and the labels it sends, every
// reaction, every motion controller and every strength level of the life bar. Each table is
// written out here as the game must behave, and checked against what the classes do.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "brawler/opponents/Tables.h"
#include "tests/brawler/opponents/OpponentsHarness.h"

namespace {

using opponentstest::ClipRef;
using opponentstest::Harness;
using Labels = std::vector<std::string>;

constexpr double kMiddleX = 400;  // clear of both walls
constexpr double kFarLeft = -2000;
constexpr int kBaseRate = 30;
constexpr int kSlowRate = kBaseRate - 16;

struct Slot {
  const char* className;
  const char* slot;
  int stageFrame;
};
constexpr Slot kAiP4{"AiP4_672", "AiPlayer4", 7};
constexpr Slot kAiP1{"AiP1_828", "AiPlayer1", 9};

// The opponent parked in its pause section with every controller at rest, at x 400.
ClipRef parked(Harness& game, const Slot& slot) {
  game.player().setX(kFarLeft);
  ClipRef opponent = game.fight(slot.stageFrame, slot.slot);
  game.quiet(opponent);
  game.tick(5);
  opponent.setX(kMiddleX);
  game.takeTrace();
  return opponent;
}

void collect(ClipRef clip, std::vector<ClipRef>& out) {
  for (std::size_t i = 0; i < clip.childCount(); ++i) {
    out.push_back(clip.childAt(i));
    collect(clip.childAt(i), out);
  }
}

std::vector<ClipRef> clipsOfClass(ClipRef under, std::string_view className) {
  std::vector<ClipRef> all;
  collect(under, all);
  std::vector<ClipRef> found;
  for (const ClipRef& clip : all) {
    if (clip.clipClass() != nullptr && clip.clipClass()->name == className) found.push_back(clip);
  }
  return found;
}

std::map<std::string, int> labelsOf(ClipRef clip) {
  std::map<std::string, int> labels;
  for (const auto& [label, frame] : clip.clipClass()->labels) labels[label] = frame;
  return labels;
}

// ---------------------------------------------------------------------------------------------
// The opponent clip's sections.

struct SectionRow {
  const char* label;
  int first4, rest4, last4;  // AiP4_672: first frame, rest, last frame reached
  int first1, rest1, last1;  // AiP1_828
  std::vector<const char*> shows;
  bool held;  // its reaction clips sit in a nameless holder
};

const std::vector<SectionRow>& sectionRows() {
  // clang-format off
  static const std::vector<SectionRow> rows{
      {"AIStanceLeft", 1, 5, 5, 6, 10, 10, {"AiBasicMoviesLeft_673"}, false},
      {"aiBodyHITLeft", 6, 10, 10, 11, 15, 15,
       {"_6BlockHITLeft_699", "_10aiAttackCounterLeft_700"}, true},
      {"aiFallLeft2", 11, 11, 11, 16, 16, 16, {"_4DropHITLeftSweep_702"}, true},
      {"aiFallLeft", 13, 15, 15, 18, 20, 20, {"_4DropHITLeft_704"}, true},
      {"aiShotHITLeft", 16, 20, 20, 21, 25, 25, {"_2shotHITLeft_706"}, true},
      {"aiFaceHITLeft", 21, 25, 25, 26, 30, 30, {"_3faceHITLeft_708"}, true},
      {"aiCounterLeft", 26, 30, 30, 31, 35, 35, {"_7CounterHitLeft_709"}, false},
      {"aiKOLeft", 31, 34, 35, 36, 39, 40, {"_9KOHitLeft_710"}, false},
      {"AIStanceRight", 46, 50, 50, 51, 55, 55, {"AiBasicMoviesRight_711"}, false},
      {"aiBodyHITRight", 51, 55, 55, 56, 60, 60,
       {"_6BlockHITRight_722", "_10aiAttackCounterRight_721"}, true},
      {"aiFallRight2", 56, 56, 56, 61, 61, 61, {"_4DropHITRightSweep_724"}, true},
      {"aiFallRight", 58, 60, 60, 63, 65, 65, {"_4DropHITRight_726"}, true},
      {"aiShotHITRight", 61, 65, 65, 66, 70, 70, {"_2shotHITRight_728"}, true},
      {"aiFaceHITRight", 66, 70, 70, 71, 75, 75, {"_3faceHITRight_730"}, true},
      {"aiCounterRight", 71, 75, 75, 76, 80, 80, {"_7CounterHitRight_731"}, false},
      {"aiKORight", 76, 78, 79, 81, 83, 84, {"_9KOHitLeft_710"}, false},
      {"pauseLeft", 81, 85, 85, 86, 90, 90, {}, false},
      {"pauseRight", 86, 90, 90, 91, 95, 95, {}, false},
  };
  // clang-format on
  return rows;
}

// Every clip a section may show; a section shows its own and none of the others.
const std::vector<const char*> kSectionClips{
    "AiBasicMoviesLeft_673",   "AiBasicMoviesRight_711",
    "_6BlockHITLeft_699",      "_10aiAttackCounterLeft_700",
    "_4DropHITLeftSweep_702",  "_4DropHITLeft_704",
    "_2shotHITLeft_706",       "_3faceHITLeft_708",
    "_7CounterHitLeft_709",    "_9KOHitLeft_710",
    "_6BlockHITRight_722",     "_10aiAttackCounterRight_721",
    "_4DropHITRightSweep_724", "_4DropHITRight_726",
    "_2shotHITRight_728",      "_3faceHITRight_730",
    "_7CounterHitRight_731",   "AI1_Stand_829",
};

// The children on every frame of the opponent clip.
const std::vector<const char*> kEveryFrameChildren{
    "DirectionLeftControl",
    "DirectionRightControl",
    "RunLeftControl",
    "RunRightControl",
    "LeftStepBack",
    "RightStepBack",
    "AiDropFall",
    "MoveLeft",
    "MoveRight",
    "HitControl",
    "lifeBar",
    "bulletControl",
    "hitArea1",
    "hitBox",
    "hitArea2Counter",
};

void expectShows(ClipRef opponent, const SectionRow& row, const std::string& where) {
  for (const char* className : kSectionClips) {
    const std::vector<ClipRef> found = clipsOfClass(opponent, className);
    bool expected = false;
    for (const char* shown : row.shows) expected = expected || std::string_view(shown) == className;
    ASSERT_EQ(found.size(), expected ? 1U : 0U) << where << ": " << className;
    if (!expected) continue;
    const ClipRef holder = found[0].parent();
    if (row.held) {
      EXPECT_TRUE(holder.name().empty()) << where << ": " << className << " in a nameless holder";
      EXPECT_EQ(holder.parent(), opponent) << where << ": " << className;
    } else {
      EXPECT_EQ(holder, opponent) << where << ": " << className << " straight on the clip";
    }
  }
  for (const char* child : kEveryFrameChildren) {
    EXPECT_TRUE(opponent.child(child).exists()) << where << ": " << child;
  }
}

TEST(Sections, LabelsFramesAndCountsOfBothClasses) {
  Harness game;
  for (const Slot& slot : {kAiP4, kAiP1}) {
    ClipRef opponent = game.fight(slot.stageFrame, slot.slot);
    ASSERT_EQ(opponent.clipClass()->name, slot.className);
    const bool p4 = std::string_view(slot.className) == kAiP4.className;
    std::map<std::string, int> expected;
    for (const SectionRow& row : sectionRows()) expected[row.label] = p4 ? row.first4 : row.first1;
    EXPECT_EQ(labelsOf(opponent), expected) << slot.className;
    EXPECT_EQ(opponent.frameCount(), p4 ? 90 : 95) << slot.className;
    // Frames between the right knock-out and the pause sections: no script, no state.
    const int from = p4 ? 36 : 41;
    for (int frame = from; frame <= from + 9; ++frame) {
      EXPECT_EQ(opponent.clipClass()->scriptAt(frame), nullptr) << slot.className << " " << frame;
    }
  }
}

// Each section entered from the pause section: its first frame at once, its clips shown, rest
// on its rest frame; a knock-out section reaches its last frame when its knock-out clip steps it
// on, 19 ticks after the label.
TEST(Sections, EachRestsWhereItShouldAndShowsItsClips) {
  for (const Slot& slot : {kAiP4, kAiP1}) {
    const bool p4 = std::string_view(slot.className) == kAiP4.className;
    for (const SectionRow& row : sectionRows()) {
      const std::string where = std::string(slot.className) + " " + row.label;
      Harness game;
      game.setFacing("0");
      ClipRef opponent = parked(game, slot);
      const int first = p4 ? row.first4 : row.first1;
      const int rest = p4 ? row.rest4 : row.rest1;
      const int last = p4 ? row.last4 : row.last1;
      opponent.gotoAndPlay(row.label);
      EXPECT_EQ(opponent.frame(), first) << where;
      EXPECT_EQ(opponent.label(), row.label) << where;
      expectShows(opponent, row, where);
      game.tick(rest - first);
      EXPECT_EQ(opponent.frame(), rest) << where;
      EXPECT_FALSE(opponent.playing()) << where;
      expectShows(opponent, row, where + " at rest");
      if (last != rest) {
        game.tick(18 - (rest - first));
        EXPECT_EQ(opponent.frame(), rest) << where;
        game.tick();
        EXPECT_EQ(opponent.frame(), last) << where;
        EXPECT_FALSE(opponent.playing()) << where;
      }
      EXPECT_TRUE(game.warnings.empty()) << where;
    }
  }
}

// What each section's first frame does: a zone reset, a hit entry (halt and one knock-back
// nudge away from the player), a knock-out entry (halt, nudge, hurt zone out of reach,
// AiPlayer4 slowing the game) or a pause entry (hurt zone out of reach, halt, no nudge).
enum class Entry { ZoneReset, Hit, KnockOut, Pause };

struct EntryRow {
  const char* label;
  Entry entry;
  bool left;
};

TEST(Sections, FirstFrameSetUps) {
  const std::vector<EntryRow> rows{
      {"AIStanceLeft", Entry::ZoneReset, true},   {"aiBodyHITLeft", Entry::Hit, true},
      {"aiFallLeft2", Entry::Hit, true},          {"aiFallLeft", Entry::Hit, true},
      {"aiShotHITLeft", Entry::Hit, true},        {"aiFaceHITLeft", Entry::Hit, true},
      {"aiCounterLeft", Entry::Hit, true},        {"aiKOLeft", Entry::KnockOut, true},
      {"AIStanceRight", Entry::ZoneReset, false}, {"aiBodyHITRight", Entry::Hit, false},
      {"aiFallRight2", Entry::Hit, false},        {"aiFallRight", Entry::Hit, false},
      {"aiShotHITRight", Entry::Hit, false},      {"aiFaceHITRight", Entry::Hit, false},
      {"aiCounterRight", Entry::Hit, false},      {"aiKORight", Entry::KnockOut, false},
      {"pauseLeft", Entry::Pause, true},          {"pauseRight", Entry::Pause, false},
  };
  const std::vector<const char*> halted{"RunLeftControl", "RunRightControl", "LeftStepBack",
                                        "RightStepBack"};
  for (const Slot& slot : {kAiP4, kAiP1}) {
    const bool p4 = std::string_view(slot.className) == kAiP4.className;
    for (const EntryRow& row : rows) {
      const std::string where = std::string(slot.className) + " " + row.label;
      Harness game;
      ClipRef opponent = parked(game, slot);
      opponent.child("hitBox").setY(11);
      opponent.child("hitArea1").setY(22);
      opponent.child("hitArea2Counter").setY(33);
      for (const char* controller : halted) opponent.child(controller).gotoAndStop(3);
      opponent.gotoAndPlay(row.label);
      const double dx = opponent.x() - kMiddleX;
      const double hitBox = opponent.child("hitBox").y();
      const double hurt = opponent.child("hitArea1").y();
      const double counter = opponent.child("hitArea2Counter").y();
      if (row.entry == Entry::ZoneReset) {
        EXPECT_EQ(hitBox, 622.2) << where;
        EXPECT_EQ(hurt, -174) << where;
        EXPECT_EQ(counter, -800) << where;
        continue;
      }
      for (const char* controller : halted) {
        EXPECT_EQ(opponent.child(controller).frame(), 5) << where << ": " << controller;
      }
      EXPECT_EQ(hitBox, 11) << where;
      EXPECT_EQ(counter, 33) << where;
      double nudge = row.left ? 10 : -10;
      if (!p4 && std::string_view(row.label) == "aiBodyHITRight") nudge = -3;
      switch (row.entry) {
        case Entry::Hit:
          EXPECT_EQ(dx, nudge) << where;
          EXPECT_EQ(hurt, 22) << where;
          break;
        case Entry::KnockOut:
          EXPECT_EQ(dx, nudge) << where;
          EXPECT_EQ(hurt, 1800) << where;
          EXPECT_EQ(game.runtime().frameRate(), p4 ? kSlowRate : kBaseRate) << where;
          break;
        default:
          EXPECT_EQ(dx, 0) << where;
          EXPECT_EQ(hurt, 1800) << where;
          break;
      }
      EXPECT_EQ(opponent.child("MoveLeft").frame(), 5) << where;
      EXPECT_EQ(opponent.child("MoveRight").frame(), 5) << where;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// What differs between the two classes.

struct ClassRow {
  const Slot* slot;
  bool openingStand;
  bool slowKnockOut;
  double rightBodyAtLeftWall;  // x after "aiBodyHITRight" from x 65
  double knockOutAtRightWall;  // x after "aiKOLeft" from x 740
  std::map<std::string, std::string> support;
};

TEST(Classes, DifferBySlotStartKnockOutAndRightBodyHit) {
  const std::vector<ClassRow> rows{
      {&kAiP4,
       false,
       true,
       65,
       740,
       {{"DirectionLeftControl", "_2Ai4DirectionLeft_695"},
        {"DirectionRightControl", "_3Ai4DirectionRight_694"},
        {"RunLeftControl", "_4Ai4RunLeft_693"},
        {"RunRightControl", "_5Ai4RunRight_692"},
        {"LeftStepBack", "_6Ai3StepBackRight_691"},
        {"RightStepBack", "_7Ai3StepBackLeft_690"},
        {"AiDropFall", "_8Ai4DropFall_683"},
        {"MoveLeft", "_9Ai4HitMoveLeft_682"},
        {"MoveRight", "_9Ai4HitMoveRight_681"},
        {"HitControl", "_1Ai4HitMasterControl_696"},
        {"lifeBar", "SpecialBarAI_687"}}},
      {&kAiP1,
       true,
       false,
       62,
       750,
       {{"DirectionLeftControl", "_2Ai1DirectionLeft_838"},
        {"DirectionRightControl", "_3Ai1DirectionRight_837"},
        {"RunLeftControl", "_4Ai1RunLeft_836"},
        {"RunRightControl", "_5Ai1RunRight_835"},
        {"LeftStepBack", "_6Ai1StepBackLeft_834"},
        {"RightStepBack", "_7Ai1StepBackRight_833"},
        {"AiDropFall", "_8Ai1DropFall_832"},
        {"MoveLeft", "_9Ai1HitMoveLeft_831"},
        {"MoveRight", "_9Ai1HitMoveRight_830"},
        {"HitControl", "_1Ai1HitMasterControl_839"},
        {"lifeBar", "SpecialBarAI_687"}}},
  };
  for (const ClassRow& row : rows) {
    const Slot& slot = *row.slot;
    const std::string where = slot.className;
    {
      Harness game;
      ClipRef opponent = game.fight(slot.stageFrame, slot.slot);
      for (const auto& [child, className] : row.support) {
        EXPECT_EQ(opponent.child(child).clipClass()->name, className) << where << ": " << child;
      }
      EXPECT_EQ(opponent.frame(), 1) << where;
      EXPECT_EQ(opponent.child("hitArea1").y(), -174) << where << ": hurtable from frame 1";
      EXPECT_EQ(clipsOfClass(opponent, "AI1_Stand_829").size(), row.openingStand ? 1U : 0U);
      EXPECT_EQ(opponent.label(), row.openingStand ? "" : "AIStanceLeft") << where;
      if (row.openingStand) {
        game.tick(86);
        EXPECT_EQ(opponent.frame(), 5) << where << ": the opening stand rests on 5";
        game.tick();
        EXPECT_EQ(opponent.frame(), 6) << where << ": its frame 88 sends the left stance";
        EXPECT_TRUE(opponent.playing());
        EXPECT_TRUE(opponent.child("runLeft").exists());
      }
    }
    {
      // Knock-out: the rate lowered at the entry and raised on the section's last frame.
      Harness game;
      game.setFacing("0");
      ClipRef opponent = parked(game, slot);
      opponent.gotoAndPlay("aiKOLeft");
      EXPECT_EQ(game.takeTrace(), row.slowKnockOut ? Labels{"framerate 14"} : Labels{}) << where;
      game.tick(19);
      EXPECT_EQ(game.takeTrace(), row.slowKnockOut ? Labels{"framerate 30"} : Labels{}) << where;
    }
    for (const auto& [label, x, after] :
         {std::tuple{"aiBodyHITRight", 65.0, row.rightBodyAtLeftWall},
          std::tuple{"aiKOLeft", 740.0, row.knockOutAtRightWall}}) {
      Harness game;
      ClipRef opponent = parked(game, slot);
      opponent.child("hitArea1").setY(-174);
      opponent.setX(x);
      opponent.gotoAndPlay(label);
      EXPECT_EQ(opponent.x(), after) << where << " " << label << " from " << x;
    }
  }
}

// AiPlayer1 hit during its opening stand goes through the hit and into its left stance; the
// opening stand is gone and does not send the stance again.
TEST(Classes, AHitEndsAiPlayer1sOpeningStand) {
  Harness game;
  game.player().setX(opponentstest::kOpponentStartX - 100);  // arrives at once
  ClipRef opponent = game.fight(kAiP1.stageFrame, kAiP1.slot);
  game.tick(10);
  opponent.gotoAndPlay("aiFaceHITLeft");
  EXPECT_TRUE(clipsOfClass(opponent, "AI1_Stand_829").empty());
  game.tick(10);
  EXPECT_EQ(opponent.label(), "AIStanceLeft");
  game.tick(80);
  EXPECT_EQ(opponent.frame(), 10);
  EXPECT_FALSE(opponent.playing());
  EXPECT_TRUE(game.warnings.empty());
}

// ---------------------------------------------------------------------------------------------
// The decision layer.

struct MovieRow {
  bool left;
  const char* instance;
  const char* className;
  const char* starter;
  std::map<std::string, int> labels;
  const char* runControl;
  const char* stepBack;
  bool clearsRunFlagAtRest;
  const char* turnsTo;
};

// AiPlayer4 in the stance of its facing with its movie on the stance section, as on arrival,
// its run halted, and the player `d` px away (the opponent's x minus the player's).
ClipRef inStance(Harness& game, bool left, double d) {
  ClipRef opponent = parked(game, kAiP4);
  game.player().setX(kMiddleX - d);
  opponent.gotoAndPlay(left ? "AIStanceLeft" : "AIStanceRight");
  opponent.child(left ? "runLeft" : "runRight")
      .gotoAndPlay(left ? "AIStanceLeft" : "AIStanceRight");
  opponent.child(left ? "RunLeftControl" : "RunRightControl").gotoAndStop(5);
  game.player().setX(opponent.x() - d);
  return opponent;
}

TEST(Decisions, MovieSectionsWriteFlagsStartRunsAndTurn) {
  const std::vector<MovieRow> rows{
      {true,
       "runLeft",
       "AiBasicMoviesLeft_673",
       "AiRunRandomLeft_674",
       {{"AIWalkLeft", 1}, {"AIStanceLeft", 6}, {"turnLeftRight", 11}},
       "RunLeftControl",
       "LeftStepBack",
       true,
       "AIStanceRight"},
      {false,
       "runRight",
       "AiBasicMoviesRight_711",
       "AiRunRandomRight_712",
       {{"AIWalkRigt", 1}, {"AIStanceRight", 6}},
       "RunRightControl",
       "RightStepBack",
       false,
       "AIStanceLeft"},
  };
  for (const MovieRow& row : rows) {
    const std::string where = row.instance;
    Harness game;
    ClipRef opponent = inStance(game, row.left, row.left ? 1500 : -1500);
    ClipRef movie = opponent.child(row.instance);
    ClipRef run = opponent.child(row.runControl);
    ClipRef stepBack = opponent.child(row.stepBack);
    ASSERT_EQ(movie.clipClass()->name, row.className);
    EXPECT_EQ(movie.frameCount(), 15);
    EXPECT_EQ(labelsOf(movie), row.labels) << where;
    // Stance: both flags 0, the chooser on its first frame.
    EXPECT_EQ(run.text("aiRunText").str(), "0") << where;
    EXPECT_EQ(stepBack.text("aiRunText").str(), "0") << where;
    ASSERT_TRUE(movie.child("ActionChooser").exists());
    EXPECT_EQ(movie.child("ActionChooser").frame(), 1);
    EXPECT_FALSE(movie.child("ActionChooser").playing());
    run.setText("aiRunText", "7");
    game.tick(4);
    EXPECT_EQ(movie.frame(), 10);
    EXPECT_FALSE(movie.playing());
    EXPECT_EQ(run.text("aiRunText").str(), row.clearsRunFlagAtRest ? "0" : "7") << where;
    // Walk: flags 1, both step-backs halted, the starter starts the run.
    for (const char* back : {"LeftStepBack", "RightStepBack"}) opponent.child(back).gotoAndStop(3);
    movie.gotoAndPlay(row.left ? "AIWalkLeft" : "AIWalkRigt");
    EXPECT_EQ(movie.frame(), 1);
    EXPECT_EQ(run.text("aiRunText").str(), "1") << where;
    EXPECT_EQ(stepBack.text("aiRunText").str(), "1") << where;
    EXPECT_EQ(clipsOfClass(movie, row.starter).size(), 1U) << where;
    EXPECT_FALSE(movie.child("ActionChooser").exists());
    for (const char* back : {"LeftStepBack", "RightStepBack"}) {
      EXPECT_EQ(opponent.child(back).frame(), 5) << where << ": " << back;
    }
    EXPECT_EQ(run.frame(), 6) << where << ": the run started";
    EXPECT_TRUE(run.playing());
    game.tick(4);
    EXPECT_EQ(movie.frame(), 5) << where;
    EXPECT_FALSE(movie.playing());
    // Turn: both step-backs halted, the opponent to the other stance.
    for (const char* back : {"LeftStepBack", "RightStepBack"}) opponent.child(back).gotoAndStop(3);
    movie.gotoAndPlay(11);
    EXPECT_EQ(opponent.label(), row.turnsTo) << where;
    for (const char* back : {"LeftStepBack", "RightStepBack"}) {
      EXPECT_EQ(opponent.child(back).frame(), 5) << where << ": " << back;
    }
    EXPECT_TRUE(game.warnings.empty()) << where;
  }
}

struct ActionRow {
  bool left;
  const char* className;
  int last;
  std::optional<double> biteX;  // frame 13
  const char* bullet;           // frame 40; nullptr: no shot
  double d;                     // the player's distance: in the bite's reach, or out of all
};

// Each action played from its first frame, the player where no decider walks or turns (in the
// bite's reach for the bites, 1500 px away for the others): the bite's zone and its test, which
// lands, on frame 13; the step back from frame 2 to 21, the bullet on 40 and the shot test on 41;
// on the last frame the decider starts and the chooser is drawn. The decider then does nothing
// and the opponent acts on in place.
TEST(Decisions, EveryActionFrameByFrame) {
  const std::vector<ActionRow> rows{
      {true, "AI_StanceLeft_677", 22, std::nullopt, nullptr, 1500},
      {true, "AI_BiteLeft_679", 23, -120, nullptr, 97},
      {true, "AI_StepBackLeft_680", 48, std::nullopt, "leftBullet", 1500},
      {false, "AI_StanceRight_715", 22, std::nullopt, nullptr, -1500},
      {false, "AI_BiteRight_718", 22, 23.1, nullptr, -20},
      {false, "AI_StepBackRight_717", 48, std::nullopt, "rightBullet", -1500},
  };
  // What each chooser's nine frames show: bites on 1 to 3, stands on 4 to 6, step back and shoot
  // on 7 to 9.
  const std::array<std::array<const char*, 9>, 2> choices{{
      {"AI_BiteLeft_679", "AI_BiteLeft_679", "AI_BiteLeft_679", "AI_StanceLeft_677",
       "AI_StanceLeft_677", "AI_StanceLeft_677", "AI_StepBackLeft_680", "AI_StepBackLeft_680",
       "AI_StepBackLeft_680"},
      {"AI_BiteRight_718", "AI_BiteRight_718", "AI_BiteRight_718", "AI_StanceRight_715",
       "AI_StanceRight_715", "AI_StanceRight_715", "AI_StepBackRight_717", "AI_StepBackRight_717",
       "AI_StepBackRight_717"},
  }};
  for (const bool left : {true, false}) {
    Harness game;
    ClipRef chooser = inStance(game, left, left ? 1500 : -1500)
                          .child(left ? "runLeft" : "runRight")
                          .child("ActionChooser");
    const std::array<const char*, 9>& shows = choices[left ? 0 : 1];
    for (std::size_t i = 0; i < shows.size(); ++i) {
      chooser.gotoAndStop(static_cast<int>(i) + 1);
      ASSERT_EQ(chooser.childCount(), 1U) << "frame " << i + 1;
      EXPECT_EQ(chooser.childAt(0).clipClass()->name, shows[i]) << "frame " << i + 1;
    }
  }
  for (const ActionRow& row : rows) {
    const std::string where = row.className;
    Harness game;
    game.setFacing("0");
    ClipRef opponent = inStance(game, row.left, row.d);
    ClipRef movie = opponent.child(row.left ? "runLeft" : "runRight");
    ClipRef chooser = movie.child("ActionChooser");
    game.takeFighterLabels();
    const std::array<const char*, 9>& shows = choices[row.left ? 0 : 1];
    const auto first = std::find_if(shows.begin(), shows.end(), [&row](const char* shown) {
      return std::string_view(shown) == row.className;
    });
    ASSERT_NE(first, shows.end()) << where;
    const int shown = static_cast<int>(first - shows.begin()) + 1;
    chooser.gotoAndStop(shown);
    ASSERT_EQ(chooser.childCount(), 1U);
    ClipRef action = chooser.childAt(0);
    ASSERT_EQ(action.clipClass()->name, row.className);
    EXPECT_EQ(action.frameCount(), row.last) << where;
    ClipRef hitBox = opponent.child("hitBox");
    ClipRef hitMaster = opponent.child("HitControl");
    ClipRef decider = opponent.child(row.left ? "DirectionLeftControl" : "DirectionRightControl");
    ClipRef stepBack = opponent.child(row.left ? "LeftStepBack" : "RightStepBack");
    ClipRef bullet = opponent.child("bulletControl");
    hitBox.setX(5);
    const int drawn = shown == 9 ? 2 : 9;
    game.queueRandom(drawn / 10.0 + 0.05);
    for (int frame = 2; frame <= row.last; ++frame) {
      if (row.bullet != nullptr && frame == 47) stepBack.gotoAndStop(3);
      game.tick();
      const std::string at = where + " frame " + std::to_string(frame);
      ASSERT_EQ(chooser.childAt(0) == action, frame < row.last || drawn == shown) << at;
      EXPECT_EQ(hitBox.x(), row.biteX && frame >= 13 ? *row.biteX : 5) << at;
      EXPECT_EQ(game.takeFighterLabels(),
                row.biteX && frame == 13 ? Labels{"HitFaceRight"} : Labels{})
          << at;
      int hitMasterFrame = 5;
      if (row.biteX && frame == 13) hitMasterFrame = 6;
      if (row.bullet != nullptr && frame == 41) hitMasterFrame = 16;
      const int lastTest = row.biteX ? 13 : row.bullet != nullptr ? 41 : row.last;
      if (frame <= lastTest) {
        EXPECT_EQ(hitMaster.frame(), hitMasterFrame) << at;
      }
      if (row.bullet != nullptr) {
        const bool stepping = frame >= 2 && frame <= 20;
        EXPECT_EQ(stepBack.frame() >= 6, stepping) << at;
        if (frame == 2) {
          EXPECT_EQ(stepBack.frame(), 6) << at;
        }
        if (frame == 21 || frame == 48) {
          EXPECT_EQ(stepBack.frame(), 5) << at;
        }
        if (frame == 40) {
          EXPECT_EQ(bullet.label(), row.bullet) << at;
        }
        if (frame < 40) {
          EXPECT_NE(bullet.label(), row.bullet) << at;
        }
      }
      EXPECT_EQ(decider.frame(), frame < row.last ? 5 : 6) << at;
    }
    EXPECT_EQ(chooser.frame(), drawn) << where;
    EXPECT_FALSE(chooser.playing());
    game.tick(2);
    EXPECT_EQ(decider.frame(), 5) << where;
    EXPECT_EQ(movie.frame(), 10) << where << ": no walk, no turn";
    EXPECT_TRUE(game.warnings.empty()) << where;
  }
}

// ---------------------------------------------------------------------------------------------
// The hit master.

TEST(HitMaster, SetUpPlacesTheBarStandsOnTheGroundLineAndHidesTheWorkings) {
  const std::vector<const char*> hidden{"DirectionLeftControl",
                                        "DirectionRightControl",
                                        "RunLeftControl",
                                        "RunRightControl",
                                        "HitControl",
                                        "hitArea1",
                                        "hitArea2Counter",
                                        "hitBox",
                                        "RightStepBack",
                                        "LeftStepBack",
                                        "MoveRight",
                                        "MoveLeft",
                                        "AiDropFall"};
  for (const Slot& slot : {kAiP4, kAiP1}) {
    Harness game;
    game.levelTexts().setText("aiYposition", "250");
    ClipRef opponent = game.fight(slot.stageFrame, slot.slot);
    EXPECT_EQ(opponent.y(), 250) << slot.className;
    EXPECT_EQ(opponent.child("lifeBar").x(), -88) << slot.className;
    EXPECT_EQ(opponent.child("lifeBar").y(), 180) << slot.className;
    for (const char* child : hidden) {
      EXPECT_FALSE(opponent.child(child).visible()) << slot.className << ": " << child;
    }
    EXPECT_TRUE(opponent.child("lifeBar").visible()) << slot.className;
    EXPECT_TRUE(opponent.child("bulletControl").visible()) << slot.className;
    if (opponent.child("runLeft").exists()) {
      EXPECT_TRUE(opponent.child("runLeft").visible());
    }
    ClipRef hitMaster = opponent.child("HitControl");
    EXPECT_EQ(hitMaster.frameCount(), 40);
    EXPECT_EQ(labelsOf(hitMaster),
              (std::map<std::string, int>{{"aiPunch", 6}, {"aiShot", 16}, {"aiCounter", 26}}));
  }
}

struct BlockRow {
  const char* label;
  int rest;
  std::vector<int> testTicks;               // ticks after the label on which a touch is sent
  std::vector<double> attackZone;           // hitBox y on ticks 0 to 5 (500: left where it was)
  std::map<std::string, std::string> sent;  // by the facing value
};

// Each block with the zones touching, for the player facing right, left and in the walking
// shot: its sends, its attack zone tick by tick, and its rest.
TEST(HitMaster, BlocksSendTheLabelOfThePlayersFacing) {
  const std::vector<BlockRow> rows{
      {"aiPunch",
       10,
       {0},
       {-121, -121, -121, -121, 622.2, 622.2},
       {{"0", "HitFaceRight"}, {"1", "HitFaceLeft"}, {"walkshotLeft", ""}}},
      {"aiShot",
       20,
       {2},
       {500, 500, -121, -121, 622.2, 622.2},
       {{"0", "HitBodyRight"}, {"1", "HitBodyLeft"}, {"walkshotRight", ""}}},
      {"aiCounter",
       30,
       {0, 1, 2, 3, 4},
       {500, 500, 500, 500, -121, -121},
       {{"0", "HitCounterRight"}, {"1", "HitCounterLeft"}, {"walkshotLeft", ""}}},
  };
  for (const BlockRow& row : rows) {
    for (const auto& [facing, label] : row.sent) {
      const std::string where = std::string(row.label) + " facing \"" + facing + "\"";
      Harness game;
      ClipRef opponent = parked(game, kAiP4);
      game.player().setX(opponentstest::kPlayerStartX);
      ClipRef hitMaster = opponent.child("HitControl");
      ClipRef hitBox = opponent.child("hitBox");
      game.setFacing(facing.c_str());
      const std::string_view block = row.label;
      if (block == "aiPunch") {
        opponent.setX(opponentstest::kBiteReach);
        hitBox.setX(-120);
      } else if (block == "aiShot") {
        opponent.setX(opponentstest::kShotReach);
        opponent.child("bulletControl").gotoAndPlay("leftBullet");
        game.tick();
      } else {
        opponent.setX(opponentstest::kCounterReach);
        game.armPlayerAttack();
        opponent.child("hitArea2Counter").setY(-174);
      }
      hitBox.setY(500);
      game.takeFighterLabels();
      Labels sent;
      for (int tick = 0; tick <= 5; ++tick) {
        if (tick == 0) {
          hitMaster.gotoAndPlay(row.label);
        } else {
          game.tick();
        }
        EXPECT_EQ(hitBox.y(), row.attackZone[static_cast<std::size_t>(tick)])
            << where << " tick " << tick;
        for (const std::string& received : game.takeFighterLabels()) {
          sent.push_back(std::to_string(tick) + " " + received);
        }
        if (tick == 4) {
          EXPECT_EQ(hitMaster.frame(), row.rest) << where;
          EXPECT_FALSE(hitMaster.playing()) << where;
        }
      }
      Labels expected;
      if (!label.empty()) {
        for (const int tick : row.testTicks) expected.push_back(std::to_string(tick) + " " + label);
      }
      EXPECT_EQ(sent, expected) << where;
      EXPECT_TRUE(game.warnings.empty()) << where;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The reactions.

struct ReactionRow {
  const char* label;
  std::vector<const char*> classes;  // shown in its section
  std::vector<int> frames;           // of each of those classes
  const char* cue;                   // on allAttacks; nullptr: none
  bool hop;
  int stepsTick;  // ticks after the hit to its steps frame
  int stamina;
  int life;
  bool countsCounter;
  int stanceTick;  // ticks after the hit to its stance
  const char* stance;
};

TEST(Reactions, CuesStepsCountsAndEnds) {
  // label, classes shown, their frames, cue, hop, steps tick, stamina, life, counts the
  // counter, stance tick, stance
  // clang-format off
  const std::vector<ReactionRow> rows{
      {"aiShotHITLeft", {"_2shotHITLeft_706"}, {11}, "sfxSwipe", false, 4, 1, 5, false, 10,
       "AIStanceLeft"},
      {"aiShotHITRight", {"_2shotHITRight_728"}, {11}, "sfxSwipe", false, 4, 1, 5, false, 10,
       "AIStanceRight"},
      {"aiFaceHITLeft", {"_3faceHITLeft_708"}, {11}, "sfxFacePunch", false, 4, 1, 1, false, 10,
       "AIStanceLeft"},
      {"aiFaceHITRight", {"_3faceHITRight_730"}, {11}, "sfxFacePunch", false, 4, 1, 1, false, 10,
       "AIStanceRight"},
      {"aiFallLeft", {"_4DropHITLeft_704"}, {25}, "sfxSwipe", true, 4, 1, 1, false, 24,
       "AIStanceLeft"},
      {"aiFallRight", {"_4DropHITRight_726"}, {25}, "sfxSwipe", true, 4, 1, 1, false, 24,
       "AIStanceRight"},
      {"aiFallLeft2", {"_4DropHITLeftSweep_702"}, {31}, "sfxSwipe", false, 8, 1, 1, false, 30,
       "AIStanceLeft"},
      {"aiFallRight2", {"_4DropHITRightSweep_724"}, {31}, "sfxSwipe", false, 8, 1, 1, false, 30,
       "AIStanceRight"},
      {"aiBodyHITLeft", {"_6BlockHITLeft_699", "_10aiAttackCounterLeft_700"}, {15, 11},
       "sfxBlock", false, 4, -1, 0, false, 10, "AIStanceLeft"},
      {"aiBodyHITRight", {"_6BlockHITRight_722", "_10aiAttackCounterRight_721"}, {15, 11},
       "sfxBlock", false, 4, -1, 0, false, 10, "AIStanceRight"},
      {"aiCounterLeft", {"_7CounterHitLeft_709"}, {30}, nullptr, false, 4, 2, 0, true, 29,
       "AIStanceLeft"},
      {"aiCounterRight", {"_7CounterHitRight_731"}, {30}, nullptr, false, 4, 2, 0, true, 29,
       "AIStanceRight"},
  };
  // clang-format on
  const std::vector<const char*> counts{"totalPunch", "totalKick",     "totalHit",    "totalMiss",
                                        "totalAmmo",  "totalFlyKicks", "totalCounter"};
  for (const ReactionRow& row : rows) {
    const std::string where = row.label;
    Harness game;
    game.levelTexts().setText("healthLevel", "3");
    ClipRef opponent = parked(game, {"AiP4_672", "AiPlayer4", 10});
    ClipRef bar = opponent.child("lifeBar");
    ClipRef sounds = game.find("PlayerInfoHolder.myGameSound.allAttacks");
    const int life = bar.frame();
    const int stamina = game.staminaBar().frame();
    std::map<std::string, std::string> before;
    for (const char* count : counts) before[count] = game.holder().text(count).str();
    const std::string soundLabel(sounds.label());
    opponent.gotoAndPlay(row.label);
    for (std::size_t i = 0; i < row.classes.size(); ++i) {
      const std::vector<ClipRef> shown = clipsOfClass(opponent, row.classes[i]);
      ASSERT_EQ(shown.size(), 1U) << where << ": " << row.classes[i];
      EXPECT_EQ(shown[0].frameCount(), row.frames[i]) << where << ": " << row.classes[i];
    }
    EXPECT_EQ(sounds.label(), row.cue != nullptr ? row.cue : soundLabel) << where;
    EXPECT_EQ(opponent.child("AiDropFall").frame(), row.hop ? 6 : 5) << where;
    game.tick(row.stepsTick - 1);
    EXPECT_EQ(bar.frame(), life) << where;
    EXPECT_EQ(game.staminaBar().frame(), stamina) << where;
    game.tick();
    EXPECT_EQ(bar.frame() - life, row.life) << where;
    EXPECT_EQ(game.staminaBar().frame() - stamina, row.stamina) << where;
    game.tick(row.stanceTick - row.stepsTick - 1);
    EXPECT_EQ(opponent.label(), row.label) << where;
    game.tick();
    EXPECT_EQ(opponent.label(), row.stance) << where;
    for (const char* count : counts) {
      const bool counted = row.countsCounter && std::string_view(count) == "totalCounter";
      const engine::Text was = before[count];
      EXPECT_EQ(game.holder().text(count).str(), counted ? was.countedUp().str() : was.str())
          << where << ": " << count;
    }
    EXPECT_TRUE(game.warnings.empty()) << where;
  }
}

// The knock-out, on both knock-out sections: hurt zone out of reach and bar hidden at once, the
// opponent one frame on at its frame 20, the stage one frame on at its frame 25.
TEST(Reactions, KnockOutOnBothSections) {
  for (const auto& [label, facing, rest, last] :
       {std::tuple{"aiKOLeft", "0", 34, 35}, std::tuple{"aiKORight", "1", 78, 79}}) {
    Harness game;
    game.setFacing(facing);
    ClipRef opponent = parked(game, kAiP4);
    opponent.gotoAndPlay(label);
    const std::vector<ClipRef> shown = clipsOfClass(opponent, "_9KOHitLeft_710");
    ASSERT_EQ(shown.size(), 1U) << label;
    EXPECT_EQ(shown[0].frameCount(), 25);
    EXPECT_EQ(opponent.child("hitArea1").y(), 1800) << label;
    EXPECT_FALSE(opponent.child("lifeBar").visible()) << label;
    game.tick(18);
    EXPECT_EQ(opponent.frame(), rest) << label;
    game.tick();
    EXPECT_EQ(opponent.frame(), last) << label;
    game.tick(4);
    EXPECT_EQ(game.stage().frame(), kAiP4.stageFrame) << label;
    game.tick();
    EXPECT_EQ(game.stage().frame(), kAiP4.stageFrame + 2) << label << ": through frame 8";
    EXPECT_TRUE(game.warnings.empty()) << label;
  }
}

// ---------------------------------------------------------------------------------------------
// The motion controllers.

enum class Wall { Left, Right, None };
enum class Zone { WholeClip, HurtZone, None };

struct ControllerRow {
  const char* instance;
  double dx;  // the first step (a start), or the nudge
  double dy;
  Wall wall;
  Zone zone;
  bool nudged;
};

// Every controller of both classes: created winding down to rest on frame 5 four ticks later;
// its first step; and the wall it stops at, tested with the whole clip or with the hurt zone.
// At x 100 the whole clip (its life bar) meets the left wall and at x 700 (its parked attack
// zone) the right one, while the hurt zone meets neither.
TEST(Motion, EveryControllerOfBothClasses) {
  const std::vector<ControllerRow> rows{
      {"RunLeftControl", -3, 0, Wall::Left, Zone::WholeClip, false},
      {"RunRightControl", 3, 0, Wall::Right, Zone::WholeClip, false},
      {"LeftStepBack", 2, 0, Wall::Right, Zone::WholeClip, false},
      {"RightStepBack", -2, 0, Wall::Left, Zone::WholeClip, false},
      {"AiDropFall", 0, -8, Wall::None, Zone::None, false},
      {"MoveLeft", 10, 0, Wall::Right, Zone::HurtZone, true},
      {"MoveRight", -10, 0, Wall::Left, Zone::HurtZone, true},
  };
  {
    // AiPlayer1 starts without its movie, so nothing starts or halts its controllers.
    Harness game;
    ClipRef opponent = game.fight(kAiP1.stageFrame, kAiP1.slot);
    for (const ControllerRow& row : rows) {
      EXPECT_EQ(opponent.child(row.instance).frame(), 1) << row.instance;
      EXPECT_TRUE(opponent.child(row.instance).playing()) << row.instance;
    }
    game.tick(4);
    for (const ControllerRow& row : rows) {
      EXPECT_EQ(opponent.child(row.instance).frame(), 5) << row.instance;
      EXPECT_FALSE(opponent.child(row.instance).playing()) << row.instance;
    }
  }
  for (const Slot& slot : {kAiP4, kAiP1}) {
    for (const ControllerRow& row : rows) {
      for (const double x : {kMiddleX, 100.0, 700.0}) {
        const std::string where =
            std::string(slot.className) + " " + row.instance + " from " + std::to_string(x);
        Harness game;
        ClipRef opponent = parked(game, slot);
        game.player().setX(row.dx > 0 ? 3000 : kFarLeft);
        opponent.child("hitArea1").setY(-174);
        opponent.setX(x);
        const double y = opponent.y();
        ClipRef controller = opponent.child(row.instance);
        if (row.nudged) {
          controller.nextFrame();
        } else {
          controller.gotoAndPlay(6);
        }
        const Wall touched = x == 100.0 ? Wall::Left : x == 700.0 ? Wall::Right : Wall::None;
        const bool stops =
            touched != Wall::None && touched == row.wall && row.zone == Zone::WholeClip;
        EXPECT_EQ(opponent.x() - x, stops ? 0 : row.dx) << where;
        EXPECT_EQ(opponent.y() - y, row.dy) << where;
        if (stops) {
          EXPECT_EQ(controller.frame(), 1) << where << ": winding down";
        }
        if (row.nudged) {
          EXPECT_EQ(controller.frame(), 5) << where;
        }
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The life bar.

struct LevelRow {
  const char* level;
  const char* label;  // nullptr: frame 1
  int labelFrame;
  int full;
  int knockOut;
  int steps;
  int shots;  // shots from a full bar to the knock-out
};

const std::vector<LevelRow>& levelRows() {
  static const std::vector<LevelRow> rows{
      {"1", nullptr, 1, 1, 8, 7, 2},          {"2", "health2", 11, 16, 26, 10, 2},
      {"3", "health3", 29, 34, 49, 15, 3},    {"4", "health4", 52, 57, 77, 20, 4},
      {"5", "health5", 80, 85, 110, 25, 5},   {"6", "health6", 113, 118, 148, 30, 6},
      {"7", "health7", 151, 156, 191, 35, 7}, {"8", "health8", 194, 199, 239, 40, 8},
      {"9", "health9", 242, 247, 292, 45, 9}, {"10", "health10", 295, 300, 350, 50, 10},
      {"11", nullptr, 1, 1, 8, 7, 2},         {"0", nullptr, 1, 1, 8, 7, 2},
  };
  return rows;
}

// The opponent on the third fight frame, whose script leaves the level as it is.
ClipRef atLevel(Harness& game, const char* level) {
  game.setFacing("0");
  game.levelTexts().setText("healthLevel", level);
  return game.fight(10, "AiPlayer4");
}

TEST(LifeBar, EveryStrengthLevel) {
  {
    Harness game;
    const ClipRef bar = atLevel(game, "1").child("lifeBar");
    EXPECT_EQ(bar.frameCount(), 352);
    std::map<std::string, int> labels;
    for (const LevelRow& row : levelRows()) {
      if (row.label != nullptr) labels[row.label] = row.labelFrame;
    }
    EXPECT_EQ(labelsOf(bar), labels);
  }
  for (const LevelRow& row : levelRows()) {
    const std::string where = std::string("level ") + row.level;
    Harness game;
    ClipRef opponent = atLevel(game, row.level);
    ClipRef bar = opponent.child("lifeBar");
    EXPECT_EQ(bar.frame(), row.labelFrame) << where;
    if (row.label != nullptr) {
      EXPECT_EQ(bar.label(), row.label) << where;
      game.tick(4);
      EXPECT_EQ(bar.frame(), row.labelFrame + 4) << where;
      EXPECT_TRUE(bar.playing()) << where;
      game.tick();
    }
    EXPECT_EQ(bar.frame(), row.full) << where;
    EXPECT_FALSE(bar.playing()) << where;
    for (int step = 1; step < row.steps; ++step) bar.nextFrame();
    EXPECT_EQ(opponent.label(), "AIStanceLeft") << where;
    bar.nextFrame();
    EXPECT_EQ(bar.frame(), row.knockOut) << where;
    EXPECT_EQ(opponent.label(), "aiKOLeft") << where;
    // Past the knock-out frame the guard frames step back onto it.
    bar.nextFrame();
    EXPECT_EQ(bar.frame(), row.knockOut) << where;
    bar.gotoAndStop(row.knockOut + 2);
    EXPECT_EQ(bar.frame(), row.knockOut) << where;
    EXPECT_TRUE(game.warnings.empty()) << where;
  }
}

// Shot reactions from a full bar, one facing after the other so that each plays afresh, until
// the opponent is knocked out: n shots at level n, two at level 1.
TEST(LifeBar, ShotsToAKnockOut) {
  for (const LevelRow& row : levelRows()) {
    const std::string where = std::string("level ") + row.level;
    Harness game;
    ClipRef opponent = atLevel(game, row.level);
    game.tick(5);
    int shots = 0;
    while (!opponent.label().starts_with("aiKO") && shots < 20) {
      opponent.gotoAndPlay(shots % 2 == 0 ? "aiShotHITLeft" : "aiShotHITRight");
      game.tick(4);
      ++shots;
    }
    EXPECT_EQ(shots, row.shots) << where;
    EXPECT_EQ(opponent.child("lifeBar").frame(), row.knockOut) << where;
  }
}

// ---------------------------------------------------------------------------------------------
// Edge cases.

// A step during the lead-in rests the bar inside it; the lead-in frames left then take steps
// of their own before the full frame.
TEST(EdgeCases, AStepDuringTheLeadIn) {
  Harness game;
  ClipRef opponent = atLevel(game, "2");
  ClipRef bar = opponent.child("lifeBar");
  game.tick();
  ASSERT_EQ(bar.frame(), 12);
  bar.nextFrame();
  game.tick(6);
  EXPECT_EQ(bar.frame(), 13);
  EXPECT_FALSE(bar.playing());
  int steps = 0;
  while (!opponent.label().starts_with("aiKO") && steps < 40) {
    bar.nextFrame();
    ++steps;
  }
  EXPECT_EQ(steps, 3 + 10);
}

// A decider that comes due while the opponent is hit: the right decider's turn goes to the
// opponent clip and ends the reaction before its damage; the left decider's walk goes to a
// movie that is not shown and is skipped.
TEST(EdgeCases, ADeciderDueDuringAHit) {
  for (const bool left : {false, true}) {
    Harness game;
    ClipRef opponent = inStance(game, left, left ? 1500 : -1500);
    game.player().setX(opponent.x() - (left ? 500 : 200));
    const int life = opponent.child("lifeBar").frame();
    opponent.child(left ? "DirectionLeftControl" : "DirectionRightControl").gotoAndPlay(6);
    opponent.gotoAndPlay(left ? "aiFaceHITLeft" : "aiFaceHITRight");
    game.tick(2);
    EXPECT_EQ(opponent.label(), left ? "aiFaceHITLeft" : "AIStanceLeft") << left;
    game.tick(2);
    EXPECT_EQ(opponent.child("lifeBar").frame() - life, left ? 1 : 0) << left;
    EXPECT_TRUE(game.warnings.empty()) << left;
  }
}

// A run stopped at the wall before it arrives leaves the movie on its walk: no action, no
// decision, until a hit moves the clip on.
TEST(EdgeCases, ARunStoppedAtTheWallWalksOnTheSpot) {
  Harness game;
  game.player().setX(kFarLeft);
  ClipRef opponent = game.fight(7, "AiPlayer4");
  ClipRef movie = opponent.child("runLeft");
  game.tick(250);
  EXPECT_EQ(movie.frame(), 5);
  EXPECT_FALSE(movie.child("ActionChooser").exists());
  EXPECT_EQ(opponent.child("RunLeftControl").frame(), 5);
  EXPECT_EQ(opponent.child("DirectionLeftControl").frame(), 5);
  EXPECT_EQ(opponent.child("HitControl").frame(), 5);
  opponent.gotoAndPlay("aiFaceHITLeft");
  game.tick(10);
  EXPECT_EQ(opponent.label(), "AIStanceLeft");
  EXPECT_TRUE(game.warnings.empty());
}

// A counter that lands in the second half of the counter stance: the countered section removes
// the counter stance, and its own reaction returns to the stance 29 ticks later.
TEST(EdgeCases, ACounterInTheSecondHalfOfTheCounterStance) {
  Harness game;
  ClipRef opponent = parked(game, kAiP4);
  const int stamina = game.staminaBar().frame();
  opponent.gotoAndPlay("aiBodyHITLeft");
  game.tick(6);
  opponent.gotoAndPlay("aiCounterLeft");
  EXPECT_TRUE(clipsOfClass(opponent, "_10aiAttackCounterLeft_700").empty());
  game.tick(28);
  EXPECT_EQ(opponent.label(), "aiCounterLeft");
  game.tick();
  EXPECT_EQ(opponent.label(), "AIStanceLeft");
  EXPECT_EQ(game.staminaBar().frame() - stamina, -1 + 2);
}

// A shot fired just before the opponent is knocked out is still tested, and still hits.
TEST(EdgeCases, AShotFiredBeforeAKnockOutStillLands) {
  Harness game;
  game.setFacing("0");
  ClipRef opponent = parked(game, kAiP4);
  game.player().setX(opponentstest::kPlayerStartX);
  opponent.setX(opponentstest::kShotReach);
  opponent.child("bulletControl").gotoAndPlay("leftBullet");
  game.tick();
  opponent.child("HitControl").gotoAndPlay("aiShot");
  game.tick();
  game.takeFighterLabels();
  opponent.gotoAndPlay("aiKOLeft");
  game.tick();
  EXPECT_EQ(game.takeFighterLabels(), Labels{"HitBodyRight"});
}

// Steps of a bar resting on its knock-out frame, later in the knock-out, whichever way the player
// faces by then: their sends change nothing. No second set-up, nudge or slow-down; the knock-out
// runs on to step the stage as before.
TEST(EdgeCases, KnockOutLabelsDuringTheKnockOutChangeNothing) {
  for (const Slot& slot : {kAiP4, kAiP1}) {
    for (const char* facingLater : {"0", "1"}) {
      const std::string where = std::string(slot.className) + " facing " + facingLater;
      Harness game;
      game.setFacing("0");
      ClipRef opponent = parked(game, slot);
      ClipRef bar = opponent.child("lifeBar");
      while (!opponent.label().starts_with("aiKO")) bar.nextFrame();
      game.tick(5);
      const int frame = opponent.frame();
      const double x = opponent.x();
      game.takeTrace();
      game.setFacing(facingLater);
      bar.nextFrame();
      EXPECT_EQ(opponent.frame(), frame) << where;
      EXPECT_EQ(opponent.x(), x) << where;
      EXPECT_TRUE(game.takeTrace().empty()) << where;
      game.tick(14);
      EXPECT_EQ(opponent.frame(), frame + 1) << where << ": the section's last frame";
      game.tick(5);
      EXPECT_EQ(game.stage().frame(), slot.stageFrame == 7 ? 9 : 10) << where;
      EXPECT_EQ(game.runtime().frameRate(), kBaseRate) << where;
      EXPECT_TRUE(game.warnings.empty()) << where;
    }
  }
}

}  // namespace
