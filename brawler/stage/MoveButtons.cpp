// The direction buttons (the run buttons), twins that differ only in their side. A short tap turns
// the fighter, holding for three ticks runs, three quick presses dash; in the air a press steers,
// during a shot it fires again, in a combo it only picks the side of the next step. Each button
// holds its hold timer `runPlay`, its dash tap counter `flyKickBtn1` and its reset window
// `flyKickPlay`.
#include <algorithm>

#include "brawler/Names.h"
#include "brawler/stage/ButtonTables.h"
#include "brawler/stage/Common.h"
#include "brawler/stage/Layout.h"
#include "brawler/stage/Parts.h"
#include "clipkit/Ancestors.h"
#include "shell/Controls.h"

namespace brawler::stage {

namespace {

using engine::ClassBuilder;
using engine::PointerEvent;
using engine::Text;

using clipkit::Facing;

// The twin table, read one item at a time for the side of the button at hand.
constexpr const DirectionTwins& twin = kDirectionTwins;

constexpr int kTimerFrames = 14;
constexpr int kTimerCounting = 6;
constexpr int kTimerRun = 9;
constexpr int kTimerStealthWalk = 10;
constexpr int kTimerStealthPlaysOn = 11;

constexpr int kCounterFrames = 8;
constexpr int kCounterDash = 8;

constexpr int kWindowFrames = 15;
constexpr int kWindowOpen = 6;
constexpr int kWindowFirstReset = 10;
constexpr int kWindowPlaysOn = 11;
constexpr int kWindowLastReset = 15;

// The hold timer, the tap counter and the reset window are children of their button.
constexpr clipkit::Ancestor kButtonOfTimer{1};

bool shooting(ClipRef from) {
  const Text gun = holder(from).text(kGunShot);
  return std::ranges::any_of(kFiringWords, [&gun](const char* word) { return gun.is(word); });
}

// After a release the hold timer plays back to its idle frame and the reset window opens.
void afterRelease(ClipRef button) {
  button.child(kHoldTimer).gotoAndPlay(1);
  button.child(kResetWindow).gotoAndPlay(kWindowOpen);
}

void pressNormal(Facing side, ClipRef button) {
  const ClipRef values = holder(button);
  values.setText(kComboRightLeft, twin.sideWord.of(side));
  const Text jumpOnOff = values.text(kJumpOnOff);
  if (shooting(button)) {
    fighter(button).gotoAndPlay(twin.repeatShot.of(side));
  } else if (jumpOnOff.equals(0)) {
    button.child(kHoldTimer).gotoAndPlay(kTimerCounting);
    button.child(kTapCounter).nextFrame();
  } else if (jumpOnOff.equals(1)) {
    fighter(button).child(twin.runController.of(side)).play();
  }
}

void releaseNormal(Facing side, ClipRef button) {
  const ClipRef values = holder(button);
  const Text jumpOnOff = values.text(kJumpOnOff);
  const ClipRef player = fighter(button);
  if (shooting(button)) {
    player.gotoAndPlay(twin.repeatShot.of(side));
  } else if (jumpOnOff.equals(0)) {
    halt(player.child(twin.runController.of(side)));
    values.setNumber(kRightLeftJump, 0);
    player.gotoAndPlay(twin.stance.of(side));
    afterRelease(button);
  } else if (jumpOnOff.equals(1)) {
    values.setNumber(kRightLeftJump, 3);
    halt(player.child(twin.runController.of(side)));
    afterRelease(button);
  } else if (jumpOnOff.is(twin.walkShotWord.of(side))) {
    player.gotoAndPlay(twin.walkShotEnd.of(side));
    afterRelease(button);
  }
}

engine::ClipClass buttonClass(Facing side) {
  return ClassBuilder(twin.button.of(side))
      .frames(kDirectionButtonFrames)
      .child(kHoldTimer, twin.holdTimer.of(side), 1, kDirectionButtonFrames)
      .child(kTapCounter, twin.tapCounter.of(side), 1, kDirectionButtonFrames)
      .child(kResetWindow, kResetWindowClass, 1, kDirectionButtonFrames)
      .child(twin.normalTarget.of(side), twin.targetClass.of(side), kDirectionNormalState,
             kDirectionNormalState)
      .child(twin.comboTarget.of(side), twin.targetClass.of(side), kDirectionComboState,
             kDirectionComboState)
      .child(twin.stealthTarget.of(side), twin.targetClass.of(side), kDirectionStealthState,
             kDirectionStealthState)
      .script(1, clipkit::playOn)
      .script(kDirectionNormalState,
              [side](ClipRef self) {
                self.stop();
                armTarget(self, twin.normalTarget.of(side), PointerEvent::Press,
                          [side](ClipRef button) { pressNormal(side, button); });
                armTarget(self, twin.normalTarget.of(side), PointerEvent::Release,
                          [side](ClipRef button) { releaseNormal(side, button); });
              })
      // Only ever sent here to rest, so the frame itself does not stop.
      .script(kDirectionComboState,
              [side](ClipRef self) {
                armTarget(self, twin.comboTarget.of(side), PointerEvent::Press,
                          [side](ClipRef button) {
                            holder(button).setText(kComboRightLeft, twin.sideWord.of(side));
                          });
              })
      .script(kDirectionStealthState,
              [side](ClipRef self) {
                self.stop();
                armTarget(self, twin.stealthTarget.of(side), PointerEvent::Tap,
                          [side](ClipRef button) {
                            fighter(button).gotoAndPlay(twin.stealthStep.of(side));
                          });
              })
      .build();
}

// Frame 9, reached on the third tick of a held press: the run starts.
void startRun(Facing side, ClipRef timer) {
  const ClipRef player = fighter(timer);
  halt(player.child(twin.slowWalk.right));
  halt(player.child(twin.slowWalk.left));
  holder(timer).setNumber(kRightLeftJump, twin.runJumpWord.of(side));
  player.gotoAndPlay(twin.runLabel.of(side));
  halt(player.child(twin.runController.other(side)));
  player.child(twin.runController.of(side)).play();
  panel(timer).child(kKickButtonDefinition.instance).gotoAndStop("fly5Kick");
}

// The slow walk of the stealth layout, which no part of the game opens.
void startStealthWalk(Facing side, ClipRef timer) {
  const ClipRef player = fighter(timer);
  holder(timer).setNumber(kRightLeftJump, twin.runJumpWord.of(side));
  player.gotoAndPlay(twin.stealthWalk.of(side));
  for (const char* controller :
       {twin.runController.left, twin.runController.right, twin.walkController.left,
        twin.walkController.right, twin.slowWalk.other(side)}) {
    halt(player.child(controller));
  }
  player.child(twin.slowWalk.of(side)).play();
}

engine::ClipClass holdTimerClass(Facing side) {
  ClassBuilder timer(twin.holdTimer.of(side));
  timer.frames(kTimerFrames)
      .script(kIdleFrame, clipkit::rest)
      .script(kTimerCounting, clipkit::playOn)
      .script(kTimerRun,
              [side](ClipRef self) {
                self.stop();
                startRun(side, self);
              })
      .script(twin.stealthWalkFrame.of(side), [side](ClipRef self) {
        self.stop();
        startStealthWalk(side, self);
      });
  if (twin.stealthRestsOnTen.of(side)) {
    timer.script(kTimerStealthWalk, clipkit::rest).script(kTimerStealthPlaysOn, clipkit::playOn);
  } else {
    timer.script(kTimerStealthWalk, clipkit::playOn);
  }
  return timer.build();
}

// Frames 5 to 7 count the presses; the third press enters frame 8, which dashes.
engine::ClipClass tapCounterClass(Facing side) {
  ClassBuilder counter(twin.tapCounter.of(side));
  counter.frames(kCounterFrames);
  for (int frame = kIdleFrame; frame < kCounterDash; ++frame) {
    counter.script(frame, clipkit::rest);
  }
  counter.script(kCounterDash, [side](ClipRef self) {
    self.stop();
    fighter(self).gotoAndPlay(twin.dashLabel.of(side));
    halt(kButtonOfTimer.of(self).child(kHoldTimer));
    self.gotoAndStop(kIdleFrame);
  });
  return counter.build();
}

// Opened by each release: clears the count four ticks later and again five ticks after that.
engine::ClipClass resetWindowClass() {
  const auto clearCount = [](ClipRef self) {
    kButtonOfTimer.of(self).child(kTapCounter).gotoAndStop(kIdleFrame);
  };
  return ClassBuilder(kResetWindowClass)
      .frames(kWindowFrames)
      .script(kIdleFrame, clipkit::rest)
      .script(kWindowOpen, clipkit::playOn)
      .script(kWindowFirstReset,
              [clearCount](ClipRef self) {
                clearCount(self);
                self.play();
              })
      .script(kWindowPlaysOn, clipkit::playOn)
      .script(kWindowLastReset,
              [clearCount](ClipRef self) {
                self.stop();
                clearCount(self);
                self.gotoAndStop(kIdleFrame);
              })
      .build();
}

}  // namespace

void registerMoveButtons(engine::Registry& registry) {
  registry.add(shell::buttonClass(kRunLeftTarget, layout::kRunLeftButton));
  registry.add(shell::buttonClass(kRunRightTarget, layout::kRunRightButton));
  for (const Facing side : {Facing::Left, Facing::Right}) {
    registry.add(buttonClass(side));
    registry.add(holdTimerClass(side));
    registry.add(tapCounterClass(side));
  }
  registry.add(resetWindowClass());
}

}  // namespace brawler::stage
