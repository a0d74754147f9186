#pragma once
// The versus stages: the five ladder stages (one per player fighter) and the tutorial stage,
// each shown by the root as `VsGame`. A stage's timeline is its run: an opening, five fights
// of four frames each (pre-fight screen, fight, won screen, lost screen) and the ending pages.
#include <array>
#include <string_view>

#include "engine/ClipClass.h"
#include "versus/engine/Fight.h"

namespace versus::stages {

inline constexpr int kFights = 5;

// The frames of fight k (1 to 5).
constexpr int preFightFrame(int fight) {
  return 4 * fight + 1;
}
constexpr int fightFrame(int fight) {
  return 4 * fight + 2;
}
constexpr int wonFrame(int fight) {
  return 4 * fight + 3;
}
constexpr int lostFrame(int fight) {
  return 4 * fight + 4;
}
inline constexpr int kFirstEndingPage = lostFrame(kFights) + 1;  // 25
inline constexpr int kOpeningFrames = preFightFrame(1) - 1;      // 4

struct StageRow {
  const char* className;
  Fighter fighter;
  const char* panelLabel;  // selects the fighter's special buttons on the panel
  int frameCount;          // the last ending page is the last frame
  // The opponents of fights 1 to 5.
  std::array<Fighter, kFights> ladder;
};

// Each stage meets the four other fighters in the order Brax, Zuzizi, Dovevov, Vod, Dodara
// after its own place, and its own fighter last. The Dodara stage starts that round from the
// end instead, with Vod, so that its first fight answers hits with Dodara's own reaction set.
inline constexpr std::array<StageRow, 5> kStages{{
    {"_1Vezaza_47",
     Fighter::Brax,
     "SPAttack1Vezaza",
     26,
     {Fighter::Zuzizi, Fighter::Dovevov, Fighter::Vod, Fighter::Dodara, Fighter::Brax}},
    {"_2Vector_499",
     Fighter::Zuzizi,
     "SPAttack2Vector",
     26,
     {Fighter::Dovevov, Fighter::Vod, Fighter::Dodara, Fighter::Brax, Fighter::Zuzizi}},
    {"_3Panther_527",
     Fighter::Dovevov,
     "SPAttack4Panther",
     26,
     {Fighter::Vod, Fighter::Dodara, Fighter::Brax, Fighter::Zuzizi, Fighter::Dovevov}},
    {"_4Owl_555",
     Fighter::Vod,
     "SPAttack5Owl",
     26,
     {Fighter::Dodara, Fighter::Brax, Fighter::Zuzizi, Fighter::Dovevov, Fighter::Vod}},
    {"_5Dodara_583",
     Fighter::Dodara,
     "SPAttack3Ruvave",
     27,
     {Fighter::Vod, Fighter::Brax, Fighter::Zuzizi, Fighter::Dovevov, Fighter::Dodara}},
}};

inline constexpr const char* kTutorialStageClass = "_0HowtoPlay_612";
inline constexpr int kTutorialFightFrame = 4;
inline constexpr int kTutorialFrames = 8;

// Who meets whom in one fight scene, and the classes that differ between scenes.
struct FightCast {
  Fighter player;
  Fighter opponent;
  std::string_view playerController;
  std::string_view opponentController;
  std::string_view panel;
};

// The fight scene's 55 children (and the lifecycle guard within them), placed on one frame of
// a stage's timeline.
void addFightScene(engine::ClassBuilder& stage, int frame, const FightCast& cast);

void registerStages(engine::Registry& registry);
void registerTutorialStage(engine::Registry& registry);

}  // namespace versus::stages
