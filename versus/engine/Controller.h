#pragma once
// The two fight controllers as templates with their member tables: a row of five-frame state
// blocks, each entered by its label, each showing the clip that acts that state. A block names
// only its label and the instance of its clip; the clip's class is the move-set member of the
// controller's fighter (versus/moves/MoveSets.h), so a fighter's clips are named only there.
#include <array>
#include <span>

#include "engine/ClipClass.h"
#include "versus/engine/Fight.h"

namespace versus::controller {

inline constexpr int kBlockLength = 5;

// A block's label, on its first frame, and the instance name of the clip on its five frames.
struct Block {
  const char* label;
  const char* instance;
};

// The player's controller: pre-round, the two layout blocks, then the action blocks.
inline constexpr int kPlayerActionBlocks = 23;
inline constexpr int kPlayerBlocks = 3 + kPlayerActionBlocks;
inline constexpr int kPlayerFrames = kPlayerBlocks * kBlockLength;
struct PlayerControllerRow {
  const char* className;
  Fighter fighter;  // the stage's fighter: its clips, and its special slot names the special label
};
std::span<const PlayerControllerRow> playerControllers();

// A clip the controller shows on all its frames besides the decision cycle.
struct ExtraChild {
  const char* instance;
  const char* className;
  double x;
  double y;
};

// The opponent's controller: pre-round (1-5), layout (6-15), round end (16-25), countered
// (26-30), attacks (31-50), hit blocks (51-80), own special (81-85), special hits (86 on).
// The round-end, attack, own-special and special-hit blocks show the opponent's move clips; the
// countered block shows the countered clip and each hit block the opponent's hit-reaction
// chooser of that block (DecisionCycle.h).
inline constexpr int kOpponentHitBlocks = 6;
struct OpponentControllerRow {
  const char* className;
  Fighter opponent;
  int frameCount;
  const char* cycleClass;
  std::array<const char*, kOpponentHitBlocks> hitChoosers;  // in hit-block order
  std::span<const Block> specialHits;
  std::span<const ExtraChild> extras;
};
std::span<const OpponentControllerRow> opponentControllers();

engine::ClipClass makePlayerController(const PlayerControllerRow& row);
engine::ClipClass makeOpponentController(const OpponentControllerRow& row);

}  // namespace versus::controller
