#pragma once
// The fighter on a brawler screen of test doubles (tests/brawler/BrawlerScreen.h): the shell's
// root, holder and sound players, the fighter's own classes, and minimal stand-ins for the stage
// `gameOn` and the control panel `ButtonControl` (buttons that rest where they are sent, the shield
// and marks, walls, a life bar that sends the knock-out, a pause that pauses and resumes crossed)
// and for the opponents (they log every label they receive, with their x).
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "brawler/fighter/Fighter.h"
#include "engine/Runtime.h"
#include "tests/brawler/BrawlerScreen.h"

namespace fightertest {

using engine::ClassBuilder;
using engine::ClipRef;

// The arena the walls leave in root coordinates: the left wall's right edge and the right
// wall's left edge.
inline constexpr double kLeftWallX = -776.75;
inline constexpr double kRightWallX = 391.25;
inline constexpr double kWallWidth = 800;
inline constexpr double kPlayerStartX = 200;

// Stage frames: 1 no opponent, 2 `AiPlayer1` only, 3 both, 4 `AiPlayer4` only.
enum StageFrame { kNoOpponent = 1, kSlot1Only = 2, kBothSlots = 3, kSlot4Only = 4 };

class FighterWorld : public brawlertest::BrawlerScreen {
 public:
  // `heldFacing`: the `RightLeft` the holder holds when the brawler screen is entered.
  explicit FighterWorld(std::string_view heldFacing = "")
      : BrawlerScreen([this](engine::Registry& registry) {
          brawler::fighter::registerClasses(registry);
          registerDoubles(registry);
        }) {
    start();
    hold("RightLeft", heldFacing);
    enter();
    tick(4);
    trace.clear();
  }

  // The clip at a path from the root, as the root's own look-up finds it.
  ClipRef at(std::string_view path) { return root().at(path); }
  ClipRef panel(std::string_view part) { return at("ButtonControl").at(part); }
  ClipRef slot(std::string_view name) { return at("gameOn").optionalChild(name); }

  // A label sent as a button or an opponent sends it: go to it and play, between ticks.
  void send(std::string_view label) { fighter().gotoAndPlay(std::string(label)); }
  std::string fighterLabel() { return std::string(fighter().label()); }
  int fighterFrame() { return fighter().frame(); }
  // The opponents on the stage, by the stage frame.
  void showSlots(StageFrame frame) { at("gameOn").gotoAndStop(frame); }
  // A tap on the punch button as its states take it: on "punch1" it starts punch 1 by the
  // facing, on "punch2" to "punch5" it writes that word, on "punch1punch" "punch1".
  void tapPunch() {
    const int state = panel("xButton").frame();
    if (state == 5) {
      const std::string facing = held("RightLeft");
      if (facing != "0" && facing != "1") return;
      hold("punchAction", "punch1");
      send(facing == "0" ? "RightPunch1" : "LeftPunch1");
    } else if (state >= 6 && state <= 9) {
      hold("punchAction", "punch" + std::to_string(state - 4));
    } else if (state == 19) {
      hold("punchAction", "punch1");
    }
  }

 private:
  void registerDoubles(engine::Registry& registry);
};

// ---------------------------------------------------------------------------------------------

using brawlertest::restingClip;

inline void addLabels(ClassBuilder& clip,
                      std::initializer_list<std::pair<const char*, int>> labels) {
  for (const auto& [label, frame] : labels) clip.label(label, frame);
}

inline ClipRef fighterFrom(ClipRef any) {
  return any.root().at(brawler::kFighterPath);
}

// Every label the fighter's hit tester sends an opponent, and those the pause and the fighter's
// knock-out send.
inline constexpr const char* kOpponentLabels[] = {
    "AIStanceLeft",   "aiBodyHITLeft",  "aiFallLeft2",   "aiFallLeft",
    "aiShotHITLeft",  "aiFaceHITLeft",  "aiCounterLeft", "AIStanceRight",
    "aiBodyHITRight", "aiFallRight2",   "aiFallRight",   "aiShotHITRight",
    "aiFaceHITRight", "aiCounterRight", "pauseLeft",     "pauseRight",
};

inline void FighterWorld::registerDoubles(engine::Registry& registry) {
  const auto log = [this](std::string line) { trace.push_back(std::move(line)); };
  // The opponents: two frames a label. The label frame logs "<slot> <label> x<x>" and plays on
  // to the next frame, which rests; so a second send in the same tick runs nothing, and a send
  // on a later tick enters the label anew.
  for (const char* className : {"AiP1_828", "AiP4_672"}) {
    ClassBuilder opponent(className);
    int frame = 1;
    opponent.frames(2 * static_cast<int>(std::size(kOpponentLabels)) + 1);
    for (const char* label : kOpponentLabels) {
      ++frame;
      opponent.label(label, frame).script(frame, [log, label](ClipRef self) {
        self.play();
        log(self.name() + " " + label + " x" + engine::shortestDecimal(self.x()));
      });
      ++frame;
      opponent.script(frame, [](ClipRef self) { self.stop(); });
    }
    opponent.script(1, [](ClipRef self) { self.stop(); })
        .child("hitArea1", "OpponentZone", 1, frame, 0, 0)
        .child("hitBox", "OpponentZone", 1, frame, 0, 622.2)
        .child("RunLeftControl", "OpponentController", 1, frame)
        .child("RunRightControl", "OpponentController", 1, frame)
        .child("LeftStepBack", "OpponentController", 1, frame)
        .child("RightStepBack", "OpponentController", 1, frame);
    registry.add(opponent.build());
  }
  registry.add(ClassBuilder("OpponentZone").box(-25, -120, 50, 120).build());
  // Plays through its ten frames, so a halt shows as a rest on 5.
  registry.add(ClassBuilder("OpponentController").frames(10).build());

  registry.add(restingClip("Game_Level2_671", 4)
                   .child("Player1", "Player1FullMovie_734", 1, 4, kPlayerStartX, 5)
                   .child("AiPlayer1", "AiP1_828", 2, 3, 300, 180)
                   .child("AiPlayer4", "AiP4_672", 3, 4, 300, 180)
                   .build());

  // The panel's buttons rest where they are sent; their states carry the labels the fighter uses.
  ClassBuilder punchButton = restingClip("AttackXBtnControl_656", 30);
  addLabels(punchButton, {{"punch1", 5},
                          {"punch2", 6},
                          {"punch3", 7},
                          {"punch4", 8},
                          {"punch5", 9},
                          {"punch6Sweep", 12},
                          {"punch7RoundH", 15},
                          {"punch1punch", 19},
                          {"stealthShot1", 25},
                          {"stealthShot2", 30}});
  registry.add(punchButton.build());
  ClassBuilder kickButton = restingClip("AttactSQBtnMove_654", 31);
  addLabels(kickButton, {{"mainKick", 10},
                         {"Punch1Kick", 11},
                         {"Punch2Kick", 15},
                         {"Punch3Kick", 19},
                         {"Punch4Kick", 23},
                         {"fly5Kick", 27}});
  registry.add(kickButton.build());
  ClassBuilder gunButton = restingClip("JumpAttackBtnMove_648", 31);
  addLabels(gunButton, {{"runShot", 10}, {"jumpFlykick", 15}});
  registry.add(gunButton.build());
  registry.add(restingClip("JumpBtnMove_643", 7).build());
  registry.add(restingClip("RunTimerDouble", 14).build());
  registry.add(restingClip("TapCounterDouble", 8).build());
  for (const char* className : {"LeftBtnMove1_638", "RightBtnMove1_650"}) {
    registry.add(restingClip(className, 9)
                     .child("runPlay", "RunTimerDouble", 1, 9)
                     .child("flyKickBtn1", "TapCounterDouble", 1, 9)
                     .build());
  }
  // The life bar: frames 18 and 19 send the knock-out by the facing; 19 and 20 step back.
  ClassBuilder lifeBar = restingClip("Life_InterfaceP1_660", 20);
  const auto knockOut = [](ClipRef self) {
    const engine::Text facing = self.root().at("PlayerInfoHolder").text("RightLeft");
    if (facing.is("0")) fighterFrom(self).gotoAndPlay("RightKO");
    if (facing.is("1")) fighterFrom(self).gotoAndPlay("LeftKO");
  };
  lifeBar.script(18, knockOut).script(19, knockOut).script(19, [](ClipRef s) { s.prevFrame(); });
  lifeBar.script(20, [](ClipRef s) { s.prevFrame(); });
  registry.add(lifeBar.build());
  // The pause: frame 6 shields and pauses crossed, 11 resumes crossed and rests on 5.
  ClassBuilder pause = restingClip("GamePauseMovie_664", 45);
  pause.script(6, [](ClipRef self) {
    self.root().at("ButtonControl.hideButtons.hideFrame").setVisible(true);
    const engine::Text facing = self.root().at("PlayerInfoHolder").text("RightLeft");
    if (facing.is("0")) fighterFrom(self).gotoAndPlay("pauseLeft");
    if (facing.is("1")) fighterFrom(self).gotoAndPlay("pauseRight");
  });
  pause.script(11, [](ClipRef self) {
    const engine::Text facing = self.root().at("PlayerInfoHolder").text("RightLeft");
    if (facing.is("0")) fighterFrom(self).gotoAndPlay("LeftStance1");
    if (facing.is("1")) fighterFrom(self).gotoAndPlay("RightStance1");
    self.gotoAndStop(5);
  });
  registry.add(pause.build());
  ClassBuilder marks("HideButtonsDouble");
  marks.child("hideFrame", "MarkDouble", 1, 1);
  for (const char* name : {"Btn2", "Btn3", "Btn4", "Btn5", "Btn6", "Btn7", "Btn8", "Btn9"}) {
    marks.child(name, "MarkDouble", 1, 1);
  }
  registry.add(marks.build());
  registry.add(ClassBuilder("MarkDouble").box(0, 0, 10, 10).hidden().build());
  registry.add(ClassBuilder("WallDouble").box(0, 0, kWallWidth, 1500).build());

  registry.add(restingClip("_1MainGameButtons_631", 1)
                   .child("xButton", "AttackXBtnControl_656", 1, 1)
                   .child("BtnCircle", "AttactSQBtnMove_654", 1, 1)
                   .child("BtnArrows", "JumpAttackBtnMove_648", 1, 1)
                   .child("jumpButton", "JumpBtnMove_643", 1, 1)
                   .child("runLeftbtn", "LeftBtnMove1_638", 1, 1)
                   .child("runRightbtn", "RightBtnMove1_650", 1, 1)
                   .child("Player1Health", "Life_InterfaceP1_660", 1, 1)
                   .child("pausedBtn", "GamePauseMovie_664", 1, 1)
                   .child("hideButtons", "HideButtonsDouble", 1, 1)
                   .child("LeftWall", "WallDouble", 1, 1, kLeftWallX, -426.75)
                   .child("RightWall", "WallDouble", 1, 1, kRightWallX, -426.75)
                   .build());
}

}  // namespace fightertest
