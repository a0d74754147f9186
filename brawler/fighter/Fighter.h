#pragma once
// The player's brawler fighter: the wrapper `Player1` (`Player1FullMovie_734`) on the stage, the
// fighter clip `P1Character` (`RuvaveCharacterCombat_735`) with its 453 frames of states, its
// hit tester, zones, motion controllers and move clips.
//
// For the other folders (they reach the fighter by path, `gameOn.Player1.P1Character`):
// - While the player's knock-out runs the fighter shows the label "RightKO" or "LeftKO"
//   (`label()` of the fighter clip reads it on every frame of the knock-out). It then takes no
//   label at all: hit, counter, button, hold-timer, armour and pause labels change nothing, and
//   the knock-out plays to its end, which leaves the brawler. Its set-up rests the hold timers
//   `runPlay` of both run buttons on frame 5, so a timer still counting starts no run under it,
//   and a run or walk controller started while it runs rests again without a step.
// - While the brawler pause `ButtonControl.pausedBtn` is on frames 6 to 45 the fighter takes only
//   the labels that the pause clip itself sends (its pause and resume).
#include <optional>

#include "brawler/fighter/Reach.h"
#include "engine/ClipClass.h"

namespace brawler::fighter {

inline constexpr const char* kFighterClass = "RuvaveCharacterCombat_735";
inline constexpr const char* kWrapperClass = "Player1FullMovie_734";
// The fighter's two art marks: the counter ward `counterBlock` and the hit flash `CharHit`.
inline constexpr const char* kCounterBlockClass = "BrawlerPlayerCounterBlock";
inline constexpr const char* kCharHitClass = "BrawlerPlayerCharHit";

// What the fighter shows on a frame, for its looks.
enum class Pose {
  Stance,  // the stances, the stealth stances and frames without a state
  Run,     // the run
  Walk,    // the walking shot's end, the stealth step and the stealth walk
  Dash,    // dash and short dash
  Jump,    // jump
  Guard,   // armour and counter
  Hide,    // the dormant hides
  Strike,  // punches, kicks and the jump attack and fly kick
  Shot,    // every shot, the walking shot included
  Hit,     // body and face hits and the counter miss
  Down,    // the dormant knock-down
  KnockOut,
  Paused,
};

struct FighterPose {
  Pose pose;
  Facing facing;
};

// The pose of the state whose run holds the frame; a frame without a state shows the stance.
FighterPose fighterPoseAt(int frame);
// The first frame of a state label of the fighter.
std::optional<int> fighterFrameOf(std::string_view label);

void registerClasses(engine::Registry& registry);

}  // namespace brawler::fighter
