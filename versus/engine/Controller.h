#pragma once
// The two fight controllers as templates with their member tables: a row of five-frame state
// blocks, each entered by its label, each showing the clip that acts that state.
#include <array>
#include <span>

#include "engine/ClipClass.h"
#include "versus/engine/Fight.h"

namespace versus::controller {

inline constexpr int kBlockLength = 5;

// A block's label and the clip it shows (className null: the block shows only the stance).
struct BlockClip {
  const char* label;
  const char* instance;
  const char* className;
};

// The player's controller: pre-round, the two layout blocks, then 23 blocks in this order.
inline constexpr int kPlayerBlocks = 26;
inline constexpr int kPlayerFrames = kPlayerBlocks * kBlockLength;
struct PlayerControllerRow {
  const char* className;
  Fighter fighter;  // the stage's fighter; its special slot names the special label
  std::array<BlockClip, 23> blocks;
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
struct OpponentControllerRow {
  const char* className;
  int frameCount;
  const char* cycleClass;
  BlockClip roundLoser;
  BlockClip roundWinner;
  BlockClip countered;
  std::array<BlockClip, 4> attacks;
  std::array<BlockClip, 6> hitBlocks;
  BlockClip ownSpecial;
  std::span<const BlockClip> specialHits;
  std::span<const ExtraChild> extras;
};
std::span<const OpponentControllerRow> opponentControllers();

engine::ClipClass makePlayerController(const PlayerControllerRow& row);
engine::ClipClass makeOpponentController(const OpponentControllerRow& row);

}  // namespace versus::controller
