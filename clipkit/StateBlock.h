#pragma once
// The five-frame state block and the frame scripts every block is made of.
//
// A state block is a run of five frames entered by its label on the first frame: the first frame
// sets the state up, the clip placed on the block acts it, the last frame rests. Screens,
// controllers, sound players and fighters are rows of blocks (clipkit/StateTable.h lays a row of
// them out from a table).
//
// An idle clip (an interaction zone, a motion controller) idles at rest on frame 5, the end of
// its first block, is started by a go-to to frame 6 with play (`start`) and halted by a go-to
// back to frame 5 (`halt`).
//
// A guard frame stands right after a frame that must not be passed: it rests and steps back, so
// that a further step or a play lands back on the frame before and runs its script again.
#include "engine/Runtime.h"

namespace clipkit {

inline constexpr int kStateBlockLength = 5;
inline constexpr int kIdleFrame = 5;
inline constexpr int kStartFrame = 6;

// The last frame of the block that begins on `first`.
constexpr int blockLastFrame(int first) {
  return first + kStateBlockLength - 1;
}

// Frame scripts.
inline void rest(engine::ClipRef self) {
  self.stop();
}
inline void playOn(engine::ClipRef self) {
  self.play();
}
inline void guard(engine::ClipRef self) {
  self.stop();
  self.prevFrame();
}

// An idle clip: started from its idle frame, halted on it.
inline void start(engine::ClipRef clip) {
  clip.gotoAndPlay(kStartFrame);
}
inline void halt(engine::ClipRef clip) {
  clip.gotoAndStop(kIdleFrame);
}

}  // namespace clipkit
