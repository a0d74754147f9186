#pragma once
// The random frame chooser: a clip whose frames each show one option, sent to a drawn frame.
//
// The draw takes the whole part of r x N, for r uniform in [0, 1) from the runtime's random
// source and N the number of options (by default the chooser's frame count), and rests the
// chooser on that frame. The number 0 means the first frame: frame 1 is drawn twice as often as
// each other frame, and frame N is never drawn. A draw of the frame already shown changes
// nothing (the go-to onto the frame shown runs no script and creates nothing).
#include "engine/Runtime.h"

namespace clipkit {

// The frame drawn for r in [0, 1) out of `options` frames.
constexpr int drawnFrame(double r, int options) {
  const int whole = static_cast<int>(r * options);
  return whole < 1 ? 1 : whole;
}

// Draws a frame of `chooser` out of `options` and rests it there. A chooser may draw for itself
// (its own frame-1 script) or be sent a draw by another clip.
inline void drawFrame(engine::ClipRef chooser, int options) {
  chooser.gotoAndStop(drawnFrame(chooser.random(), options));
  chooser.stop();
}
inline void drawFrame(engine::ClipRef chooser) {
  drawFrame(chooser, chooser.frameCount());
}

}  // namespace clipkit
