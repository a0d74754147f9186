#pragma once
// Frame bars: a bar whose current frame is its value (health, meter, stamina, life).
//
// One step is one frame on (or back), and each step runs the script of the frame it enters at
// once, so a bar acts on the frame it reaches within the step (a knock-out frame ends the round
// there). A bar's effect may remove the clip that makes the steps (a knock-out takes the
// controller off the reaction that stepped the bar); the remaining steps are then not made. A
// step on at the bar's last frame, or back at its first, does nothing.
#include "engine/Runtime.h"

namespace clipkit {

// `stepper` steps `bar` on by `steps` frames, stopping as soon as `stepper` has been removed.
inline void stepBar(engine::ClipRef stepper, engine::ClipRef bar, int steps) {
  for (int step = 0; step < steps && stepper.exists(); ++step) bar.nextFrame();
}

// `stepper` steps `bar` back by `steps` frames (a heal, stamina spent), stopping as soon as
// `stepper` has been removed.
inline void stepBarBack(engine::ClipRef stepper, engine::ClipRef bar, int steps) {
  for (int step = 0; step < steps && stepper.exists(); ++step) bar.prevFrame();
}

}  // namespace clipkit
