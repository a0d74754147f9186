#pragma once
// The brawler screen (tests/brawler/BrawlerScreen.h) with the real opponents and the shell, and
// doubles for the other brawler folders: a stage that runs the fight cycle, a panel with walls, a
// stamina bar and a pause clip, and a fighter that records each label it receives ("fighter
// HitFaceLeft").
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "brawler/opponents/Opponents.h"
#include "engine/Runtime.h"
#include "tests/brawler/BrawlerScreen.h"

namespace opponentstest {

using engine::ClassBuilder;
using engine::ClipRef;

// Positions of the doubles, in the coordinates of the screen (stage and panel stand at 0, 0).
inline constexpr double kPlayerStartX = 200;
inline constexpr double kOpponentStartX = 600;
inline constexpr double kLeftWallX = -776;  // inner edge at 24
inline constexpr double kRightWallX = 391;  // inner edge at 780
inline constexpr double kWallWidth = 800;
inline constexpr double kRightWallBoxX = 389;
inline constexpr double kFighterInWrapperY = 199.35;
inline constexpr double kFighterZoneLive = -39;
inline constexpr double kFighterBoxParked = 354.4;
inline constexpr int kStaminaFrames = 40;
inline constexpr int kStaminaStart = 10;

// The labels the opponents send the fighter.
inline const std::vector<std::string> kFighterLabels{
    "HitFaceLeft",    "HitFaceRight",    "HitBodyLeft",   "HitBodyRight",
    "HitCounterLeft", "HitCounterRight", "HitZombieLeft", "HitZombieRight",
};

inline void registerDoubles(engine::Registry& registry) {
  // Fighter: a frame per label, each recording its arrival; its zones, as big as the real
  // fighter's (its origin at its feet), stand where the tests put them (the hurt zone live, the
  // attack box parked).
  registry.add(ClassBuilder("TestFighterHurtZone").box(-25, -100, 50, 140).build());
  registry.add(ClassBuilder("TestFighterAttackBox").box(0, -110, 40, 90).build());
  ClassBuilder fighter("RuvaveCharacterCombat_735");
  const int frames = static_cast<int>(kFighterLabels.size()) + 1;
  fighter.frames(frames)
      .child("hitArea1", "TestFighterHurtZone", 1, frames, 0, kFighterZoneLive)
      .child("hitBox", "TestFighterAttackBox", 1, frames, 0, kFighterBoxParked)
      .script(1, [](ClipRef self) { self.stop(); });
  for (std::size_t i = 0; i < kFighterLabels.size(); ++i) {
    const int frame = static_cast<int>(i) + 2;
    // Back to its first frame at once, so that the same label sent again is another arrival.
    fighter.label(kFighterLabels[i], frame)
        .script(frame, [label = kFighterLabels[i]](ClipRef self) {
          self.services()->app.debug("fighter " + label);
          self.gotoAndStop(1);
        });
  }
  registry.add(fighter.build());
  registry.add(ClassBuilder("Player1FullMovie_734")
                   .child("P1Character", "RuvaveCharacterCombat_735", 1, 1, 0, kFighterInWrapperY)
                   .build());

  // Stage: the fight cycle, one opponent per fight frame.
  registry.add(
      ClassBuilder("TestStageTexts").text("aiYposition", "0").text("healthLevel", "0").build());
  registry.add(ClassBuilder("Game_Level2_671")
                   .frames(11)
                   .text("Score", "0")
                   .child("Player1", "Player1FullMovie_734", 1, 11, kPlayerStartX, 5)
                   .child("aiYposition", "TestStageTexts", 1, 11)
                   .child("AiPlayer4", "AiP4_672", 7, 7, kOpponentStartX)
                   .child("AiPlayer1", "AiP1_828", 9, 9, kOpponentStartX)
                   .child("AiPlayer4", "AiP4_672", 10, 10, kOpponentStartX)
                   .script(1,
                           [](ClipRef self) {
                             self.child("aiYposition").setNumber("aiYposition", 173);
                             self.root().at("ButtonControl.LeftWall").setX(kLeftWallX);
                             self.root().at("ButtonControl.RightWall").setX(kRightWallX);
                             self.play();
                           })
                   .script(7,
                           [](ClipRef self) {
                             self.stop();
                             self.child("aiYposition").countUp("healthLevel");
                           })
                   .script(8,
                           [](ClipRef self) {
                             self.stop();
                             self.child("aiYposition").countUp("healthLevel");
                             self.countUp("Score");
                             self.nextFrame();
                           })
                   .script(9, [](ClipRef self) { self.stop(); })
                   .script(10, [](ClipRef self) { self.stop(); })
                   .script(11,
                           [](ClipRef self) {
                             self.stop();
                             self.countUp("Score");
                             self.countUp("Score");
                             self.gotoAndPlay(1);
                           })
                   .build());

  // Panel: the walls, the player's stamina bar and the pause clip, which tests move by hand.
  registry.add(ClassBuilder("TestLeftWall").box(0, 0, kWallWidth, 1333.5).build());
  registry.add(ClassBuilder("TestRightWall").box(kRightWallBoxX, 0, kWallWidth, 1333.5).build());
  registry.add(ClassBuilder("TestStaminaBar")
                   .frames(kStaminaFrames)
                   .script(1, [](ClipRef self) { self.gotoAndStop(kStaminaStart); })
                   .build());
  registry.add(ClassBuilder("TestLifePanel").child("staminaBar", "TestStaminaBar", 1, 1).build());
  // The pause rests wherever a test sends it; its frame 6 pauses each opponent on the stage
  // facing left and its frame 11 resumes them into the left stance, as the real one does for a
  // player facing right.
  ClassBuilder pause = brawlertest::restingClip("GamePauseMovie_664", 45);
  const auto sendOpponents = [](ClipRef pauseClip, const char* label) {
    for (const char* slot : {"AiPlayer1", "AiPlayer4"}) {
      pauseClip.root().at("gameOn").child(slot).gotoAndPlay(label);
    }
  };
  pause.script(6, [sendOpponents](ClipRef self) { sendOpponents(self, "pauseLeft"); })
      .script(11, [sendOpponents](ClipRef self) {
        sendOpponents(self, "AIStanceLeft");
        self.gotoAndStop(5);
      });
  registry.add(pause.build());
  registry.add(ClassBuilder("_1MainGameButtons_631")
                   .child("LeftWall", "TestLeftWall", 1, 1, kLeftWallX, -426.75)
                   .child("RightWall", "TestRightWall", 1, 1, kRightWallX, -426.75)
                   .child("Player1Health", "TestLifePanel", 1, 1)
                   .child("pausedBtn", "GamePauseMovie_664", 1, 1)
                   .build());
}

// The player stands at x 200. At these x the opponent's armed bite zone (facing left), its
// bullet three ticks into a flight to the left, and its live counter zone touch the player;
// the bullet flies past a player closer than 95 px.
inline constexpr double kBiteReach = 297;
inline constexpr double kShotReach = 400;
inline constexpr double kCounterReach = 250;
inline constexpr double kBeyondReach = 600;
inline constexpr double kUnderTheShot = 260;

class Harness : public brawlertest::BrawlerScreen {
 public:
  Harness()
      : BrawlerScreen([](engine::Registry& registry) {
          brawler::opponents::registerClasses(registry);
          registerDoubles(registry);
        }) {
    start();
    enter();
    trace.clear();
  }

  ClipRef staminaBar() { return find("ButtonControl.Player1Health.staminaBar"); }
  ClipRef pause() { return find("ButtonControl.pausedBtn"); }
  // Opens the pause menu, pausing the opponents, and resumes them.
  void openPause() { pause().gotoAndPlay(6); }
  void resume() { pause().gotoAndPlay(11); }
  ClipRef levelTexts() { return find("gameOn.aiYposition"); }

  void queueRandom(double r) { random().queue(r); }
  void setFacing(const char* value) { hold(brawler::kFacing, value); }

  // Brings the stage onto a fight frame, creating its opponent there.
  ClipRef fight(int stageFrame, const char* slot) {
    stage().gotoAndStop(stageFrame);
    return stage().child(slot);
  }

  // Parks the opponent in its left pause section (the pause clip stays closed): nothing of its
  // own moves it there, so a test can drive its controllers by hand.
  void quiet(ClipRef opponent) { opponent.gotoAndPlay("pauseLeft"); }

  // The labels the fighter received since the last call ("HitFaceLeft").
  std::vector<std::string> takeFighterLabels() {
    std::vector<std::string> labels;
    std::vector<std::string> rest;
    for (std::string& line : trace) {
      const std::string prefix = "debug fighter ";
      if (line.starts_with(prefix)) {
        labels.push_back(line.substr(prefix.size()));
      } else {
        rest.push_back(std::move(line));
      }
    }
    trace = std::move(rest);
    return labels;
  }

  // The player's attack box, put where the opponent's live counter zone can meet it.
  void armPlayerAttack() {
    ClipRef box = find("gameOn.Player1.P1Character.hitBox");
    box.setX(8);
    box.setY(0);
  }
};

}  // namespace opponentstest
