// The command buttons and the input cover. The buttons never look at the controller's state:
// the cover's visibility is the one lock that keeps commands out while something else runs.
#include <string>

#include "clipkit/StateBlock.h"
#include "engine/ClipClass.h"
#include "engine/Runtime.h"
#include "shell/Controls.h"
#include "versus/engine/PanelParts.h"

namespace versus::panel {

namespace {

using engine::ClassBuilder;
using engine::ClipRef;
using engine::PointerEvent;

constexpr const char* kCommandSelectClass = "VersusCommandButton";
constexpr int kHoldFrames = 7;
constexpr int kHoldArmedFrame = 6;

constexpr int kCoverFrames = 20;
constexpr int kCoverIdleFrame = 5;
constexpr int kCoverForcedFirst = 6;
constexpr int kCoverForcedLast = 19;

// A command button reaches the player's controller on the stage.
ClipRef controllerOf(ClipRef button) {
  return kButtonToStage.of(button).child("Player1Controller");
}

engine::Handler sendCommand(const char* label) {
  return [label](ClipRef button) { controllerOf(button).gotoAndPlay(label); };
}

// Armed from the moment it is made, for as long as it exists.
engine::ClipClass tapButtonClass(const CommandButtonRow& row) {
  return ClassBuilder(row.className)
      .child("selectBtn", kCommandSelectClass, 1, 1)
      .script(1,
              [label = row.label](ClipRef self) {
                self.stop();
                shell::arm(self, "selectBtn", "commandTap", sendCommand(label));
              })
      .build();
}

// A release counts only over the button itself (the engine routes it to the clip under the
// finger), so a finger lifted over the shown cover leaves the button armed and a block held.
engine::Handler releaseHold(bool endsBlock) {
  return [endsBlock](ClipRef button) {
    if (endsBlock) controllerOf(button).child("player1Ctr").gotoAndPlay("playCharacter");
    button.nextFrame();
  };
}

// Armed on frame 6; a release steps to 7, which disarms and runs the five unarmed frames again.
engine::ClipClass holdButtonClass(const CommandButtonRow& row) {
  const bool endsBlock = row.kind == CommandKind::HoldBlock;
  return ClassBuilder(row.className)
      .frames(kHoldFrames)
      .child("selectBtn", kCommandSelectClass, 1, kHoldFrames)
      .script(1, clipkit::playOn)
      .script(kHoldArmedFrame,
              [label = row.label, endsBlock](ClipRef self) {
                self.stop();
                const ClipRef button = self.child("selectBtn");
                button.on(PointerEvent::Press, "holdPress", sendCommand(label));
                button.on(PointerEvent::Release, "holdRelease", releaseHold(endsBlock));
              })
      .script(kHoldFrames,
              [](ClipRef self) {
                const ClipRef button = self.child("selectBtn");
                button.off(PointerEvent::Press, "holdPress");
                button.off(PointerEvent::Release, "holdRelease");
                self.gotoAndPlay(1);
              })
      .build();
}

// The cover takes every touch on its box while shown and none while hidden. Its knock-out run
// (frames 6 to 19) shows it on every frame, overruling any writer that hides it meanwhile.
engine::ClipClass coverClass() {
  ClassBuilder cover(kCoverClass);
  cover.frames(kCoverFrames).box(0, 0, kCoverSpot.width, kCoverSpot.height).cover();
  cover.script(kCoverIdleFrame, clipkit::rest);
  for (int frame = kCoverForcedFirst; frame <= kCoverForcedLast; ++frame) {
    cover.script(frame, [](ClipRef self) { self.setVisible(true); });
  }
  cover.script(kCoverFrames, clipkit::rest);
  return cover.build();
}

}  // namespace

void registerCommandsAndCover(engine::Registry& registry) {
  registry.add(shell::buttonClass(kCommandSelectClass, kCommandButtonSize));
  for (const CommandButtonRow& row : kCommandButtons) {
    registry.add(row.kind == CommandKind::Tap ? tapButtonClass(row) : holdButtonClass(row));
  }
  registry.add(coverClass());
}

}  // namespace versus::panel
