#pragma once
// How each fighter of a fight scene stands this frame: its controller's label names the motion
// (stance, strike, block, jump, hit, knock-down, special, round end), the clip on the block
// times it, and the fighter dashes in to strike and is thrown back when hit.
#include <map>
#include <optional>
#include <span>
#include <string_view>

#include "art/Fighters.h"
#include "engine/Runtime.h"
#include "versus/moves/OpponentAttacks.h"
#include "versus/moves/PlayerActions.h"
#include "versus/moves/SpecialMoves.h"

namespace art::fight {

enum class Side { Player, Opponent };

// What the art makes of a controller state.
enum class Motion {
  Idle,
  Jab,
  PowerPunch,
  Uppercut,
  HighKick,
  LowSweep,
  Block,
  LowBlock,
  StepBack,
  Jump,
  Counter,
  Stunned,
  Hit,
  KnockDown,
  Special,
  SpecialHit,
  Win,
  KnockedOut,
};

// The motion a controller label shows on one side; `answer` is the class of the clip that
// answers a hit on the opponent's hit blocks (a reaction or a defence), empty elsewhere.
Motion motionOf(Side side, std::string_view label, std::string_view answer = {});

// When a move clip reaches out (its strike frame, a held block's hold frame) and when it starts
// to withdraw; its last frame ends it.
struct MoveBeats {
  int key = 1;
  int back = 1;
};

// The beats of the move clips, by class, read from the game's move tables; a clip without a row
// strikes a little before its middle and withdraws late.
class MoveTimings {
 public:
  MoveTimings(std::span<const versus::moves::PlayerActionRow> actions,
              std::span<const versus::moves::OpponentAttackRow> attacks,
              std::span<const versus::moves::SpecialMoveRow> specials);
  const MoveBeats* find(std::string_view moveClass) const;

 private:
  std::map<std::string_view, MoveBeats, std::less<>> beats_;
};
// Those of the game's own tables.
const MoveTimings& gameMoveTimings();

struct FighterShot {
  Fighter fighter = Fighter::Dodara;
  Motion motion = Motion::Idle;
  PoseMix pose;
  Point feet;
  Facing facing = Facing::Right;
  Colourway colourway = Colourway::Own;  // the rival's when both sides are the same fighter
  double impact = 0;                     // a hit's flash at the head, 0 (none) to 1
  double bolt = -1;   // a special's bolt on its way to the other fighter, 0 to 1; below 0 none
  double aura = 0;    // the attacker's energy crackling round a fighter caught by a special
  double dizzy = -1;  // where the stars of a dazed fighter circle (an angle); below 0 none
};

// The standing height of a fighter in a fight scene.
inline constexpr double kFighterHeight = 220;

// Both fighters of the fight scene on `stage`; a side whose controller is absent or hidden has
// none. Controllers stand where the stage placed them, their origin at the fighter's feet; one
// placed at the stage's origin (a bare test tree) stands at a default spot instead.
struct FightShots {
  std::optional<FighterShot> player;
  std::optional<FighterShot> opponent;
};
FightShots shotsOf(const engine::ClipRef& stage, const MoveTimings& timings = gameMoveTimings());

}  // namespace art::fight
