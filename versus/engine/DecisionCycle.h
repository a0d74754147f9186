#pragma once
// The opponent's decision cycle and what it shows: the choosers, the attack triggers, the wait
// option and the countered clip. The chooser mixes are tables; a hit-reaction chooser's mix
// names answers, whose clips are the opponent's move-set members, so an opponent added later
// only adds rows.
#include <array>
#include <span>
#include <string_view>
#include <utility>

#include "engine/ClipClass.h"
#include "versus/engine/Fight.h"
#include "versus/moves/MoveSets.h"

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

// A chooser: frame 1 draws one of its frames (clipkit/Chooser.h: frame 1 has twice the weight of
// the others, the last frame is never drawn) and rests there; every frame rests and shows the
// class in its slot (null: nothing).
inline constexpr int kMaxChooserFrames = 15;
struct Chooser {
  const char* className;
  const char* childInstance;
  int frameCount;
  std::array<const char*, kMaxChooserFrames> frames;  // frames[0] stands on frame 1
};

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

// The choosers of the cycle's rest frames: the attack chooser and the special trigger's holder.
std::span<const Chooser> choosers();
const Chooser* findChooser(std::string_view className);
engine::ClipClass makeChooser(const Chooser& chooser);

// A hit-reaction chooser's mix: which answer stands on each of its ten frames. Each hit block
// of the opponent's controller has its own mix, the same for every opponent; the chooser shows
// the opponent's clip of each answer.
inline constexpr int kHitChooserFrames = 10;
struct HitMix {
  const char* hitLabel;  // the controller's hit block that shows the chooser
  std::array<moves::OpponentAnswer, kHitChooserFrames> frames;  // frames[0] stands on frame 1
};
// The mix of the hit block of `hitLabel`; null for a label without one.
const HitMix* findHitMix(std::string_view hitLabel);
engine::ClipClass makeHitChooser(const char* className, Fighter opponent, const HitMix& mix);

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
