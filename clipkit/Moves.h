#pragma once
// The end of a move: a move clip shown on a state of its controller ends that state by sending
// the controller a follow-up label (a stance, the next move of a combo) and playing it.
//
// The clip rests first, then sends: the go-to takes the controller off the move's run and
// removes the move with it, so nothing may follow the send. Whatever else the move does on its
// last frame (a damage step, a cover) comes before `endMove`.
#include "engine/ClipClass.h"
#include "engine/Runtime.h"

namespace clipkit {

inline void endMove(engine::ClipRef move, engine::ClipRef controller,
                    const engine::FrameRef& followUp) {
  move.stop();
  controller.gotoAndPlay(followUp);
}

}  // namespace clipkit
