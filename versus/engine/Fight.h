#pragma once
// What the clips of a versus fight share: the way to the stage and the fighters with their
// special slots. Sound cues go through shell::cue and shell::stopAllSound.
#include <string_view>

#include "engine/Runtime.h"

namespace versus {

// The five fighters. The special slot is the number in every special label, probe and zone
// ("SPAttack3", "Special3interaction"); it is not the ladder order.
enum class Fighter { Brax, Zuzizi, Dovevov, Vod, Dodara };

constexpr int specialSlot(Fighter fighter) {
  switch (fighter) {
    case Fighter::Brax: return 1;
    case Fighter::Zuzizi: return 2;
    case Fighter::Dodara: return 3;
    case Fighter::Dovevov: return 4;
    case Fighter::Vod: return 5;
  }
  return 0;
}

// The versus stage a clip belongs to, `levels` up (1 = the clip's parent).
inline engine::ClipRef stageAbove(engine::ClipRef self, int levels) { return self.up(levels); }

// The root's `VsGame`, for the few clips that reach the stage from the root.
inline engine::ClipRef rootStage(engine::ClipRef self) { return self.root().child("VsGame"); }

}  // namespace versus
