// The direction buttons (the run buttons), twins that differ only in their side. A short tap turns
// the fighter, holding for three ticks runs, three quick presses dash; in the air a press steers,
// during a shot it fires again, in a combo it only picks the side of the next step. Each button
// holds its hold timer `runPlay`, its dash tap counter `flyKickBtn1` and its reset window
// `flyKickPlay`.
#include <array>

#include "brawler/Names.h"
#include "brawler/stage/ButtonStates.h"
#include "brawler/stage/Common.h"
#include "brawler/stage/Layout.h"
#include "brawler/stage/Parts.h"
#include "clipkit/Ancestors.h"

namespace brawler::stage {

namespace {

using engine::ClassBuilder;
using engine::PointerEvent;
using engine::Text;

struct DirectionTwin {
  const char* buttonClass;
  const char* timerClass;
  const char* counterClass;
  const char* targetClass;
  const char* normalTarget;   // state 5: press and release
  const char* comboTarget;    // state 6: press only
  const char* stealthTarget;  // state 9: tap
  const char* sideWord;       // written to ComboRightLeft
  const char* repeatShot;
  const char* stance;
  const char* walkShotWord;  // tested in JumpOnOff
  const char* walkShotEnd;
  const char* ownRun;
  const char* otherRun;
  double runJumpWord;  // RightLeftJump at the run start
  const char* runLabel;
  const char* dashLabel;
  const char* stealthStep;
  // The stealth walk: the timer's frame 10 rests (left) or plays on (right); the walk starts on
  // frame 14 (left, which frame 11 would play on to) or 13 (right).
  bool stealthRestsOnTen;
  int stealthWalkFrame;
  const char* stealthWalkLabel;
  const char* ownSlowWalk;
  const char* otherSlowWalk;
};

// The twin table: the left button, then the right one.
constexpr std::array<DirectionTwin, 2> kDirectionTwins{{
    {.buttonClass = "LeftBtnMove1_638",
     .timerClass = "RunBtnControlRunLeft_641",
     .counterClass = "FlykickBtnControlLeft_639",
     .targetClass = kRunLeftTarget,
     .normalTarget = "RunLeft",
     .comboTarget = "RunLeft2",
     .stealthTarget = "RunLeft3",
     .sideWord = "Left",
     .repeatShot = "LeftShot2",
     .stance = "LeftStance1",
     .walkShotWord = "walkshotLeft",
     .walkShotEnd = "LeftShot7",
     .ownRun = "RunLeftControl",
     .otherRun = "RunRightControl",
     .runJumpWord = 2,
     .runLabel = "RunLeft1",
     .dashLabel = "LeftDash2",
     .stealthStep = "StealthMoveLeft",
     .stealthRestsOnTen = true,
     .stealthWalkFrame = 14,
     .stealthWalkLabel = "RunLeft2",
     .ownSlowWalk = "WalkLeftControl2",
     .otherSlowWalk = "WalkRightControl2"},
    {.buttonClass = "RightBtnMove1_650",
     .timerClass = "RunBtnControlRunRight_652",
     .counterClass = "FlykickBtnControlRight_651",
     .targetClass = kRunRightTarget,
     .normalTarget = "RunRight",
     .comboTarget = "RunRight2",
     .stealthTarget = "RunRight3",
     .sideWord = "Right",
     .repeatShot = "RightShot2",
     .stance = "RightStance1",
     .walkShotWord = "walkshotRight",
     .walkShotEnd = "RightShot7",
     .ownRun = "RunRightControl",
     .otherRun = "RunLeftControl",
     .runJumpWord = 1,
     .runLabel = "RunRight1",
     .dashLabel = "RightDash2",
     .stealthStep = "StealthMoveRight",
     .stealthRestsOnTen = false,
     .stealthWalkFrame = 13,
     .stealthWalkLabel = "RunRight2",
     .ownSlowWalk = "WalkRightControl2",
     .otherSlowWalk = "WalkLeftControl2"},
}};

constexpr const char* kResetWindowClass = "FlykickBtnControl_640";
constexpr const char* kHoldTimer = "runPlay";
constexpr const char* kTapCounter = "flyKickBtn1";
constexpr const char* kResetWindow = "flyKickPlay";

constexpr int kButtonFrames = 9;
constexpr int kNormalState = 5;
constexpr int kComboState = 6;
constexpr int kStealthState = 9;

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
  return gun.is("shot1") || gun.is("shot2");
}

// After a release the hold timer plays back to its idle frame and the reset window opens.
void afterRelease(ClipRef button) {
  button.child(kHoldTimer).gotoAndPlay(1);
  button.child(kResetWindow).gotoAndPlay(kWindowOpen);
}

void pressNormal(const DirectionTwin& twin, ClipRef button) {
  const ClipRef values = holder(button);
  values.setText(kComboRightLeft, twin.sideWord);
  const Text jumpOnOff = values.text(kJumpOnOff);
  if (shooting(button)) {
    fighter(button).gotoAndPlay(twin.repeatShot);
  } else if (jumpOnOff.equals(0)) {
    button.child(kHoldTimer).gotoAndPlay(kTimerCounting);
    button.child(kTapCounter).nextFrame();
  } else if (jumpOnOff.equals(1)) {
    fighter(button).child(twin.ownRun).play();
  }
}

void releaseNormal(const DirectionTwin& twin, ClipRef button) {
  const ClipRef values = holder(button);
  const Text jumpOnOff = values.text(kJumpOnOff);
  const ClipRef player = fighter(button);
  if (shooting(button)) {
    player.gotoAndPlay(twin.repeatShot);
  } else if (jumpOnOff.equals(0)) {
    halt(player.child(twin.ownRun));
    values.setNumber(kRightLeftJump, 0);
    player.gotoAndPlay(twin.stance);
    afterRelease(button);
  } else if (jumpOnOff.equals(1)) {
    values.setNumber(kRightLeftJump, 3);
    halt(player.child(twin.ownRun));
    afterRelease(button);
  } else if (jumpOnOff.is(twin.walkShotWord)) {
    player.gotoAndPlay(twin.walkShotEnd);
    afterRelease(button);
  }
}

engine::ClipClass buttonClass(const DirectionTwin& twin) {
  const DirectionTwin* side = &twin;
  return ClassBuilder(twin.buttonClass)
      .frames(kButtonFrames)
      .child(kHoldTimer, twin.timerClass, 1, kButtonFrames)
      .child(kTapCounter, twin.counterClass, 1, kButtonFrames)
      .child(kResetWindow, kResetWindowClass, 1, kButtonFrames)
      .child(twin.normalTarget, twin.targetClass, kNormalState, kNormalState)
      .child(twin.comboTarget, twin.targetClass, kComboState, kComboState)
      .child(twin.stealthTarget, twin.targetClass, kStealthState, kStealthState)
      .script(1, clipkit::playOn)
      .script(kNormalState,
              [side](ClipRef self) {
                self.stop();
                armTarget(self, side->normalTarget, PointerEvent::Press,
                          [side](ClipRef button) { pressNormal(*side, button); });
                armTarget(self, side->normalTarget, PointerEvent::Release,
                          [side](ClipRef button) { releaseNormal(*side, button); });
              })
      // Only ever sent here to rest, so the frame itself does not stop.
      .script(kComboState,
              [side](ClipRef self) {
                armTarget(self, side->comboTarget, PointerEvent::Press, [side](ClipRef button) {
                  holder(button).setText(kComboRightLeft, side->sideWord);
                });
              })
      .script(kStealthState,
              [side](ClipRef self) {
                self.stop();
                armTarget(self, side->stealthTarget, PointerEvent::Tap, [side](ClipRef button) {
                  fighter(button).gotoAndPlay(side->stealthStep);
                });
              })
      .build();
}

// Frame 9, reached on the third tick of a held press: the run starts.
void startRun(const DirectionTwin& twin, ClipRef timer) {
  const ClipRef player = fighter(timer);
  halt(player.child("WalkRightControl2"));
  halt(player.child("WalkLeftControl2"));
  holder(timer).setNumber(kRightLeftJump, twin.runJumpWord);
  player.gotoAndPlay(twin.runLabel);
  halt(player.child(twin.otherRun));
  player.child(twin.ownRun).play();
  panel(timer).child("BtnCircle").gotoAndStop("fly5Kick");
}

// The slow walk of the stealth layout, which no part of the game opens.
void startStealthWalk(const DirectionTwin& twin, ClipRef timer) {
  const ClipRef player = fighter(timer);
  holder(timer).setNumber(kRightLeftJump, twin.runJumpWord);
  player.gotoAndPlay(twin.stealthWalkLabel);
  for (const char* controller : {"RunLeftControl", "RunRightControl", "WalkLeftControl",
                                 "WalkRightControl", twin.otherSlowWalk}) {
    halt(player.child(controller));
  }
  player.child(twin.ownSlowWalk).play();
}

engine::ClipClass holdTimerClass(const DirectionTwin& twin) {
  const DirectionTwin* side = &twin;
  ClassBuilder timer(twin.timerClass);
  timer.frames(kTimerFrames)
      .script(kIdleFrame, clipkit::rest)
      .script(kTimerCounting, clipkit::playOn)
      .script(kTimerRun,
              [side](ClipRef self) {
                self.stop();
                startRun(*side, self);
              })
      .script(side->stealthWalkFrame, [side](ClipRef self) {
        self.stop();
        startStealthWalk(*side, self);
      });
  if (twin.stealthRestsOnTen) {
    timer.script(kTimerStealthWalk, clipkit::rest).script(kTimerStealthPlaysOn, clipkit::playOn);
  } else {
    timer.script(kTimerStealthWalk, clipkit::playOn);
  }
  return timer.build();
}

// Frames 5 to 7 count the presses; the third press enters frame 8, which dashes.
engine::ClipClass tapCounterClass(const DirectionTwin& twin) {
  const DirectionTwin* side = &twin;
  ClassBuilder counter(twin.counterClass);
  counter.frames(kCounterFrames);
  for (int frame = kIdleFrame; frame < kCounterDash; ++frame) {
    counter.script(frame, clipkit::rest);
  }
  counter.script(kCounterDash, [side](ClipRef self) {
    self.stop();
    fighter(self).gotoAndPlay(side->dashLabel);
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
  registry.add(
      targetClass(kRunLeftTarget, layout::kRunLeftButton.width, layout::kRunLeftButton.height));
  registry.add(
      targetClass(kRunRightTarget, layout::kRunRightButton.width, layout::kRunRightButton.height));
  for (const DirectionTwin& twin : kDirectionTwins) {
    registry.add(buttonClass(twin));
    registry.add(holdTimerClass(twin));
    registry.add(tapCounterClass(twin));
  }
  registry.add(resetWindowClass());
}

}  // namespace brawler::stage
