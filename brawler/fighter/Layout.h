#pragma once
// Every layout number of the fighter in one table: the boxes of its clips (their looks and
// overlaps), where its zones stand on and off, and the attack box's x per attack.
//
// Boxes are in each clip's own coordinates, in pixels (y grows downwards, 0 is the fighter's
// feet). The motion controllers, the hit tester and the move clips have no box: they are
// invisible and must not widen the fighter's box, which the run and dash wall tests take.
#include "engine/ClipClass.h"

namespace brawler::fighter::layout {

// The fighter figure, its two art marks and the zones.
inline constexpr engine::Box kFighterBody{-30, -150, 60, 150};
inline constexpr engine::Box kCounterBlockMark{-20, -120, 40, 40};
inline constexpr engine::Box kCharHitMark{-15, -140, 30, 30};
inline constexpr engine::Box kHurtZone{-25, -100, 50, 140};     // hitArea1
inline constexpr engine::Box kCounterZone{-25, -100, 50, 140};  // hitArea2Counter
inline constexpr engine::Box kAttackBox{0, -110, 40, 90};       // hitBox
// The bullet box's line of fire, placed ahead of the gun while a flight plays.
inline constexpr engine::Box kBulletFlight{0, -100, 380, 12};
inline constexpr double kBulletRightX = 40;
inline constexpr double kBulletLeftX = -420;

// The fighter stands in its wrapper at this height from its first idle frame on.
inline constexpr double kFighterY = 199.35;

// Zones on and off. A zone is switched off by moving it out of reach, never by hiding it.
inline constexpr double kAttackBoxParkedX = 0;
inline constexpr double kAttackBoxParkedY = 354.4;
inline constexpr double kAttackBoxArmedY = 0;
inline constexpr double kZoneLiveY = -39;      // hitArea1, hitArea2Counter
inline constexpr double kZoneLift = 300;       // how far up a zone is moved to take it off
inline constexpr double kRunAttackBoxX = -15;  // both facings

// The attack box's x per kind of attack; the two facings are not mirror images.
struct AttackBoxX {
  double right;
  double left;
};
inline constexpr AttackBoxX kKickBoxX{35.2, -56};  // kicks, punch-kicks, jump attack, fly kick
inline constexpr AttackBoxX kPunchBoxX{8, -32};    // punches 1-4, sweep and roundhouse punch
inline constexpr AttackBoxX kBladeBoxX{35, -62};   // blade punch
inline constexpr AttackBoxX kRunBoxX{kRunAttackBoxX, kRunAttackBoxX};

}  // namespace brawler::fighter::layout
