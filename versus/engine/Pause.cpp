#include "versus/engine/Pause.h"

#include <array>

#include "clipkit/StateBlock.h"
#include "engine/Runtime.h"
#include "shell/Controls.h"
#include "shell/Sounds.h"
#include "versus/engine/Fight.h"
#include "versus/engine/Panel.h"
#include "versus/engine/StageLayout.h"

namespace versus::pause {

namespace {

using engine::ClassBuilder;
using engine::ClipRef;

// --- the pause clip ---

void pauseTheFight(ClipRef self) {
  const ClipRef stage = kHudClipToStage.of(self);
  const ClipRef opponent = stage.child("aiController");
  const ClipRef player = stage.child("Player1Controller");
  opponent.child("AIRandomAttack").gotoAndStop("gamePause");
  opponent.gotoAndPlay("gamePause");
  player.gotoAndPlay("gamePause");
  panel::setCover(stage, true);
  stage.child("BGStage").gotoAndPlay("noSpecial");
  opponent.setVisible(true);
  player.setVisible(true);
  self.play();
}

// The opponent is sent nothing: its restarted decision cycle takes it back into the fight.
void resumeTheFight(ClipRef self) {
  const ClipRef stage = kHudClipToStage.of(self);
  stage.at("aiController.AIRandomAttack").gotoAndPlay(1);
  stage.child("Player1Controller").gotoAndPlay("Stance1");
  panel::setCover(stage, false);
  self.play();
}

void goToFrame(ClipRef pause, int frame) {
  pause.gotoAndPlay(frame);
}

// Each button exists only on the frame where it is live, so a tap at any other time finds no
// handler: the pause button on frames 1 to 5 (armed at 5), the menu's buttons on frame 10 alone
// (made afresh, armed, each time the menu comes to rest there).
engine::ClipClass pauseClass() {
  return ClassBuilder(kPauseClass)
      .frames(kPauseFrames)
      .child("PauseBtn", "VersusPauseButton", 1, kPauseReady, layout::kPauseButton.x,
             layout::kPauseButton.y)
      .child("pauseMenu", "VersusPauseMenu", kPausing + 1, kPauseFrames, layout::kPauseMenuPanel.x,
             layout::kPauseMenuPanel.y)
      .child("PlayBtn", "VersusResumeButton", kPaused, kPaused, layout::kPauseButton.x,
             layout::kPauseButton.y)
      .child("play2Btn", "VersusMenuResumeButton", kPaused, kPaused, layout::kPauseResumeButton.x,
             layout::kPauseResumeButton.y)
      .child("selectBtn", "VersusPauseMenuButton", kPaused, kPaused, layout::kPauseMenuButton.x,
             layout::kPauseMenuButton.y)
      .script(1, clipkit::playOn)
      .script(kPauseReady,
              [](ClipRef self) {
                self.stop();
                shell::arm(self, "PauseBtn", "pauseGame",
                           [](ClipRef pause) { goToFrame(pause, kPausing); });
              })
      .script(kPausing, pauseTheFight)
      .script(kPaused,
              [](ClipRef self) {
                self.stop();
                const auto resume = [](ClipRef pause) { goToFrame(pause, kResuming); };
                shell::arm(self, "PlayBtn", "resumeGame", resume);
                shell::arm(self, "play2Btn", "resumeGame2", resume);
                shell::arm(self, "selectBtn", "leaveGame",
                           [](ClipRef pause) { pause.root().gotoAndPlay("MainMenu"); });
              })
      .script(kResuming, resumeTheFight)
      .build();
}

void registerPauseClip(engine::Registry& registry) {
  registry.add(shell::buttonClass("VersusPauseButton", layout::kPauseButton));
  registry.add(shell::buttonClass("VersusResumeButton", layout::kPauseButton));
  registry.add(shell::buttonClass("VersusMenuResumeButton", layout::kPauseResumeButton));
  registry.add(shell::buttonClass("VersusPauseMenuButton", layout::kPauseMenuButton));
  registry.add(ClassBuilder("VersusPauseMenu")
                   .box(0, 0, layout::kPauseMenuPanel.width, layout::kPauseMenuPanel.height)
                   .build());
  registry.add(pauseClass());
}

// --- the lifecycle guard and its re-pause clip ---

// Both reach the pause clip from the root: it is in the fight scene whenever they are.
void pauseFromTheRoot(ClipRef self) {
  rootStage(self).at("gamrButtons.healthBarFull.gamePause").gotoAndPlay(kPausing);
}

void silenceAndPause(ClipRef self) {
  shell::stopAllSound(self);
  pauseFromTheRoot(self);
}

// Activate, deactivate and the Back key alike. The Back key is not consumed: the platform's
// own handling of it still takes place.
void onLifecycleEvent(ClipRef guard) {
  shell::stopAllSound(guard);
  if (platform::Services* services = guard.services()) services->app.setKeepAwake(true);
  pauseFromTheRoot(guard);
  guard.child("PauseGameMovie").gotoAndPlay(6);
}

engine::ClipClass guardClass() {
  return ClassBuilder(kGuardClass)
      .child("PauseGameMovie", kRepauseClass, 1, 1)
      .script(1,
              [](ClipRef self) {
                self.stop();
                self.parent().child("endgame1").setVisible(false);
                const platform::Services* services = self.services();
                if (services == nullptr || services->app.cpuFamily() != "ARM") return;
                // The handlers belong to the guard and lapse with its fight scene.
                self.onLifecycle(engine::Lifecycle::Activate, "handleActivate", onLifecycleEvent);
                self.onLifecycle(engine::Lifecycle::Deactivate, "handleDeactivate",
                                 onLifecycleEvent);
                self.onLifecycle(engine::Lifecycle::Back, "handleKeys", onLifecycleEvent);
              })
      .build();
}

// After each lifecycle event the fight is paused again five times, 34 to 74 ticks later.
constexpr int kRepauseIdle = 5;
constexpr int kRepauseCount = 6;
constexpr std::array<int, 4> kRepauseFrames{40, 50, 60, 70};
constexpr int kRepauseLast = 80;

engine::ClipClass repauseClass() {
  ClassBuilder repause(kRepauseClass);
  repause.frames(kRepauseLast)
      .script(kRepauseIdle, clipkit::rest)
      .script(kRepauseCount, clipkit::playOn)
      .script(kRepauseLast, [](ClipRef self) {
        self.stop();
        silenceAndPause(self);
      });
  for (const int frame : kRepauseFrames) {
    repause.script(frame, [](ClipRef self) {
      self.play();
      silenceAndPause(self);
    });
    repause.script(frame + 1, clipkit::playOn);
  }
  return repause.build();
}

}  // namespace

void registerPause(engine::Registry& registry) {
  registerPauseClip(registry);
  registry.add(repauseClass());
  registry.add(guardClass());
  registry.add(ClassBuilder(kGuardHolderClass).child("endgame1", kGuardClass, 1, 1).build());
}

}  // namespace versus::pause
