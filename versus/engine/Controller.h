#pragma once
// The two fight controllers as templates with their member tables: a row of five-frame state
// blocks laid out by the clip kit's state table, each entered by its label, each showing the clip
// that acts that state. A block names only its label and the instance of its clip; the clip's
// class is the move-set member of the controller's fighter (versus/moves/MoveSets.h), so a
// fighter's clips are named only there. The frames are derived from the table; the tables fix
// the first frame of each kind of block, which the state table checks.
#include <array>
#include <span>

#include "clipkit/StateTable.h"
#include "engine/ClipClass.h"
#include "versus/engine/Fight.h"

namespace versus::controller {

// A block's label, on its first frame, and the instance name of the clip on its five frames.
struct Block {
  const char* label;
  const char* instance;
};

// The player's controller: pre-round, the two layout blocks, then the action blocks.
inline constexpr int kPlayerActionBlocks = 23;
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

// A special-hit block of the opponent's controller: it rests on its fourth frame; its fifth,
// reached only by a step from outside, rests too, and in one block also plays the sequence.
struct SpecialHitBlock {
  const char* label;
  bool fifthFramePlaysSequence;
};

// The opponent's controller: pre-round (1-5), layout (6-15), round end (16-25), countered
// (26-30), attacks (31-50), hit blocks (51-80), own special (81-85), special hits (86 on, one
// block each), so its frame count follows from its special-hit blocks.
// The round-end, attack, own-special and special-hit blocks show the opponent's move clips; the
// countered block shows the countered clip and each hit block the opponent's hit-reaction
// chooser of that block (DecisionCycle.h).
inline constexpr int kOpponentHitBlocks = 6;
struct OpponentControllerRow {
  const char* className;
  Fighter opponent;
  const char* cycleClass;
  std::array<const char*, kOpponentHitBlocks> hitChoosers;  // in hit-block order
  std::span<const SpecialHitBlock> specialHits;
  std::span<const ExtraChild> extras;
};
std::span<const OpponentControllerRow> opponentControllers();

// Where each controller's blocks stand, as its class is built.
clipkit::StateLayout playerControllerLayout(const PlayerControllerRow& row);
clipkit::StateLayout opponentControllerLayout(const OpponentControllerRow& row);

engine::ClipClass makePlayerController(const PlayerControllerRow& row);
engine::ClipClass makeOpponentController(const OpponentControllerRow& row);

}  // namespace versus::controller
