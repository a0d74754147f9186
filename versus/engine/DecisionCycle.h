#pragma once
// The opponent's decision cycle and what it shows: the choosers, the attack triggers, the wait
// option and the countered clip. The chooser mixes are tables so that a fighter's opponent
// side only adds rows.
#include <array>
#include <span>
#include <string_view>
#include <utility>

#include "engine/ClipClass.h"

namespace versus::cycle {

// The cycle's frames: counting 1 to 9, choosing on 10, then one section per relay, each a label
// on its first frame, a rest frame and a guard frame that steps back onto it.
inline constexpr int kChooseFrame = 10;
inline constexpr int kSpecialRestFrame = 39;
inline constexpr int kCycleFrames = 46;

struct Section {
  const char* label;
  int first;
  int rest;                     // the guard frame follows it
  const char* relay = nullptr;  // the rest frame sends the controller this label and play
  bool playsOnEntry = false;    // the first frame plays the cycle
};
inline constexpr std::array<Section, 5> kSections{{
    {"AILoss", 12, 16, "roundLoser"},
    {"AIWin", 18, 22, "roundWinner"},
    {"stopCharacter", 24, 28},
    {"AISpecials", 30, kSpecialRestFrame, nullptr, true},
    {"gamePause", 41, 45},
}};

// A chooser: frame 1 draws the whole part of r x its frame count and rests there; every frame
// rests and shows the class in its slot (null: nothing). Frame 1 has twice the weight of the
// others and the last frame is never drawn.
inline constexpr int kMaxChooserFrames = 15;
struct Chooser {
  const char* className;
  const char* childInstance;
  int frameCount;
  std::array<const char*, kMaxChooserFrames> frames;  // frames[0] stands on frame 1
};

// The frame a chooser of `frameCount` frames rests on for the random number r in [0, 1).
constexpr int drawnFrame(double r, int frameCount) {
  const int whole = static_cast<int>(r * frameCount);
  return whole < 1 ? 1 : whole;
}

struct Trigger {
  const char* className;
  const char* probe;  // the stage child whose x must be exactly the ready 213
  const char* label;  // sent to the opponent's controller
};

// The attack triggers and the wait option of the Dodara opponent.
inline constexpr std::array<Trigger, 5> kTriggers{{
    {"_2DodaraAIAttackHigh_388", "AIHinteraction", "HightAttack"},
    {"_2DodaraAIAttackMid_390", "AIMinteraction", "MidAttack"},
    {"_2DodaraAIAttackLow_389", "AILinteraction", "LowAttack"},
    {"_2DodaraAIAttackpower_387", "AIPinteraction", "PowerAttack"},
    {"_2DodaraAIAttackSpecial_393", "AISpecialinteraction1", "AISpecialAttack"},
}};
inline constexpr const char* kWaitOptionClass = "_2DodaraAIAttackStance_391";
inline constexpr const char* kCounteredClass = "_2DodaraCounterAttack_396";

// Every chooser of the Dodara opponent: the attack chooser, the special trigger's holder and the
// six hit-reaction choosers.
std::span<const Chooser> choosers();
const Chooser* findChooser(std::string_view className);
engine::ClipClass makeChooser(const Chooser& chooser);

// The cycle template, shared by the versus cycle and the tutorial's: frames 1 to 46 with their
// sections, plus any further sections a row brings (each with what its rest frame shows).
struct ExtraSection {
  Section section;
  std::span<const std::pair<const char*, const char*>> shown;  // instance, class
};
struct CycleRow {
  const char* className;
  int frameCount;
  bool hidesItself;  // the versus cycle is invisible; the tutorial's is seen
  const char* attackChooser;
  const char* specialHolder;
  std::span<const ExtraSection> extraSections;
};
engine::ClipClass makeCycle(const CycleRow& row);

}  // namespace versus::cycle
