#pragma once
// What the clips of a versus fight share: the ways up to the stage and the fighters with their
// special slots. Sound cues go through shell::cue and shell::stopAllSound.
#include <string_view>

#include "clipkit/Ancestors.h"
#include "engine/Runtime.h"

namespace versus {

// The five fighters. The special slot is the number in every special label, probe and zone
// ("SPAttack3", "Special3interaction"); it is not the ladder order.
enum class Fighter { Brax, Zuzizi, Dovevov, Vod, Dodara };

constexpr int specialSlot(Fighter fighter) {
  switch (fighter) {
    case Fighter::Brax:
      return 1;
    case Fighter::Zuzizi:
      return 2;
    case Fighter::Dodara:
      return 3;
    case Fighter::Dovevov:
      return 4;
    case Fighter::Vod:
      return 5;
  }
  return 0;
}

// Where the clips of a fight scene stand below the stage (`VsGame` or the tutorial stage), and
// so how far up each finds the clip it addresses:
//   stage
//     Player1Controller, aiController      a clip on a controller's block
//       hitChooser                         an opponent's answer on a hit chooser's frame
//       AIRandomAttack > chooser           an attack trigger or the wait option
//       LessonPanel                        a tutorial lesson button
//     gamrButtons                          a command or special button
//       healthBarFull                      a bar, meter, marker or the pause
inline constexpr clipkit::Ancestor kBlockClipToStage{2};
inline constexpr clipkit::Ancestor kAnswerToController{2};
inline constexpr clipkit::Ancestor kAnswerToStage{3};
inline constexpr clipkit::Ancestor kTriggerToController{3};
inline constexpr clipkit::Ancestor kTriggerToStage{4};
inline constexpr clipkit::Ancestor kLessonButtonToController{2};
inline constexpr clipkit::Ancestor kLessonButtonToStage{3};
inline constexpr clipkit::Ancestor kButtonToStage{2};
inline constexpr clipkit::Ancestor kHudClipToPanel{2};
inline constexpr clipkit::Ancestor kHudClipToStage{3};

// The root's `VsGame`, for the few clips that reach the stage from the root.
inline engine::ClipRef rootStage(engine::ClipRef self) {
  return self.root().child("VsGame");
}

}  // namespace versus
