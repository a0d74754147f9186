#pragma once
// Where the opponents' parts stand and the boxes they take, in the opponent clip's own
// coordinates (y grows downwards). The hit master stands the opponent on the ground line at
// y 173 of the stage; the origin stands 31 px above the figure's feet, so that the figure's feet
// and height meet the player's fighter's (its feet at y 204 of the stage, 150 px tall). The
// controllers, deciders, movies, choosers, actions and reactions have no place on screen: the
// looks pose the figure by them, from the tables.
#include "engine/ClipClass.h"

namespace brawler::opponents::layout {

// The figure itself: the opponent clip's own box.
inline constexpr engine::Box kFigure{-30, -119, 60, 150};

// Zones, each at its origin in the opponent clip; the y that switches them on and off is in the
// tables. Live at y -174, the hurt and counter zones cover the figure's body as the fighter's do.
inline constexpr engine::Box kHurtZone{-35, 66, 70, 140};
inline constexpr engine::Box kCounterZone{-35, 66, 70, 140};
// Armed at y -121, the attack zone reaches 97 px from its x at the height of the fighter's own
// attack box; the bites put its x at -120 (reaching to the figure's left) or 23.1 (to its right).
inline constexpr engine::Box kAttackZone{0, 42, 97, 90};
inline constexpr double kAttackZoneStartX = 0;

// The bullet: a 160 px tracer at gun height, for twelve frames. Its head flies 60 px a frame from
// 40 px in front of the figure, its tail staying at the muzzle until the whole tracer is out;
// three ticks after the shot, when the hit master tests it, it covers 120 to 280 px in front.
// At rest the bullet clip holds no tracer and takes no room.
inline constexpr engine::Box kTracer{0, -69, 160, 8};
inline constexpr double kMuzzle = 40;
inline constexpr double kBulletSpeed = 60;
inline constexpr int kFlightFrames = 12;

// The figure's feet, 31 px below the origin.
inline constexpr double kFeetY = kFigure.y + kFigure.height;

// The life bar, placed by the hit master's first frame at x -88, y 180 of the opponent clip,
// which is down in the control strip. Its box (the looks draw into it) stands that much higher,
// so that the bar is drawn on the street just under the figure's feet, clear of the buttons, and
// moves with its opponent. Its width keeps its place in the opponent's bounds, which the run and
// step-back wall tests take, so the box reaches 88 px to either side of the origin as placed.
inline constexpr double kLifeBarX = -88;
inline constexpr double kLifeBarY = 180;
inline constexpr double kLifeBarBelowFeet = 8;
inline constexpr engine::Box kLifeBar{0, kFeetY + kLifeBarBelowFeet - kLifeBarY, 176, 14};

}  // namespace brawler::opponents::layout
