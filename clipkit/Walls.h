#pragma once
// Walls: a moving clip's bounds against a wall's, leaving out one part of the clip that must not
// count (a bullet in flight, which reaches far ahead of its shooter, must not stop a run), and
// the two wall rules of the motion controllers that step a clip sideways.
#include <string_view>

#include "engine/Bounds.h"
#include "engine/Runtime.h"

namespace clipkit {

// The bounds of `clip` as the engine joins them (its own box and every child's bounds, hidden
// children included), without its child named `leftOut`. An absent clip has empty bounds.
engine::Bounds boundsWithout(engine::ClipRef clip, std::string_view leftOut);

// `clip`, without its part `leftOut`, overlaps `wall`.
inline bool touchesWall(engine::ClipRef clip, std::string_view leftOut, engine::ClipRef wall) {
  return boundsWithout(clip, leftOut).overlaps(wall.bounds());
}

// The wall stop of a step frame: `atWall`, the controller moves `moved` back by the frame's
// sideways `step` and goes to frame 1 and plays (on to rest on its idle frame). The caller then
// takes the frame's step as on any frame, which leaves the clip where it stood. Returns
// `atWall`.
inline bool stopAtWall(engine::ClipRef controller, engine::ClipRef moved, double step,
                       bool atWall) {
  if (!atWall) return false;
  moved.setX(moved.x() - step);
  controller.gotoAndPlay(1);
  return true;
}

// The nudge: a step controller sent one frame on from its idle frame moves `moved` by `step`,
// takes the step back if `touchesWall()` then holds (its hurt zone meets the wall), and steps
// back to its idle frame for the next nudge.
template <typename TouchesWall>
void nudgeShyOfWall(engine::ClipRef controller, engine::ClipRef moved, double step,
                    TouchesWall touchesWall) {
  moved.setX(moved.x() + step);
  if (touchesWall()) moved.setX(moved.x() - step);
  controller.prevFrame();
}

}  // namespace clipkit
