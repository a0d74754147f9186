#pragma once
// Frame bars: a bar whose current frame is its value (health, meter, stamina, life).
//
// One step is one frame on (or back), and each step runs the script of the frame it enters at
// once, so a bar acts on the frame it reaches within the step (a knock-out frame ends the round
// there). A bar's effect may remove the clip whose script makes the steps (a knock-out takes the
// controller off the reaction that stepped the bar); the engine's removal gate then turns the
// remaining steps into nothing. A step on at the bar's last frame, or back at its first, does
// nothing.
#include "engine/Runtime.h"

namespace clipkit {

// Steps `bar` on by `steps` frames.
inline void stepBar(engine::ClipRef bar, int steps) {
  for (int step = 0; step < steps; ++step) bar.nextFrame();
}

// Steps `bar` back by `steps` frames (a heal, stamina spent).
inline void stepBarBack(engine::ClipRef bar, int steps) {
  for (int step = 0; step < steps; ++step) bar.prevFrame();
}

}  // namespace clipkit
