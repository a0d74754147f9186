#pragma once
// Where the opponents' parts stand and the boxes they take, in the opponent clip's own
// coordinates (its origin at the top centre of the figure, which the hit master stands on the
// ground line; y grows downwards). The controllers, deciders, movies, choosers, actions and
// reactions have no place on screen: the looks pose the figure by them, from the tables.
namespace brawler::opponents::layout {

struct Rect {
  double x, y, width, height;
};

// The figure itself: the opponent clip's own box.
inline constexpr Rect kFigure{-40, 0, 80, 170};

// Zones, each at its origin in the opponent clip; the y that switches them on and off is in the
// tables. Live at y -174, the hurt and counter zones cover the figure from head to feet.
inline constexpr Rect kHurtZone{-35, 174, 70, 170};
inline constexpr Rect kCounterZone{-35, 174, 70, 170};
// Armed at y -121, the attack zone reaches 97 px from its x at chest height; the bites put its
// x at -120 (reaching to the figure's left) or 23.1 (to its right).
inline constexpr Rect kAttackZone{0, 141, 97, 80};
inline constexpr double kAttackZoneStartX = 0;

// The bullet: a tracer at gun height, flying 60 px a frame for twelve frames from 40 px in front
// of the figure; at rest the bullet clip holds no tracer and so takes no room.
inline constexpr Rect kTracer{0, 60, 120, 8};
inline constexpr double kMuzzle = 40;
inline constexpr double kBulletSpeed = 60;
inline constexpr int kFlightFrames = 12;

// The life bar, placed below the feet by the hit master's first frame.
inline constexpr double kLifeBarX = -88;
inline constexpr double kLifeBarY = 180;
inline constexpr Rect kLifeBar{0, 0, 176, 14};

}  // namespace brawler::opponents::layout
