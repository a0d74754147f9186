/*
 * Builds the main menu's controls: the title with its start button, two buttons that lead to other
 * screens, the sound switch, the social link and exit. Each control gets a button class and a clip
 * whose script arms the button, in the longer clips on the frame where they come to rest. The
 * controls share state through the holder: the play counter picks the start button's route, and
 * the effect volume picks the sound switch's look. Taps that change screen do so by moving the
 * root to a label.
 */
#include "shell/MainMenu.h"

#include <array>

#include "engine/Runtime.h"
#include "shell/Controls.h"
#include "shell/Holder.h"
#include "shell/Layout.h"
#include "shell/Sounds.h"

namespace shell {

namespace {

using engine::ClassBuilder;
using engine::ClipRef;

void playOn(ClipRef self) {
  self.play();
}

// --- title and start button ---

// A start press: click, count the press and leave for the route's screen.
engine::Handler startPress(const char* rootLabel) {
  // The label is kept as a pointer, so it has to be a string that outlives the handler, such as a
  // literal.
  return [rootLabel](ClipRef self) {
    cue(self, "sfClick");
    holder(self).countUp(kTotalGamePlays);
    self.root().gotoAndPlay(rootLabel);
  };
}

// Runs in the same tick as the title's count, before it (a child's script runs before its
// parent's), so the route follows the counter as loaded.
void chooseRoute(ClipRef self) {
  self.stop();
  const engine::Text counter = holder(self).text(kTotalGamePlays);
  // Zero passes both tests and the later jump wins, so a counter of 0 goes to frame 11 and the
  // playTraining press, while 1 or more goes to frame 6 and the gameArcade press. A negative
  // counter passes neither: the clip stays on frame 5 with its button unarmed.
  if (counter.atLeast(0)) self.gotoAndPlay(6);
  if (counter.equals(0)) self.gotoAndPlay(11);
}

void registerTitle(engine::Registry& registry) {
  registry.add(buttonClass("StartButton", layout::kStartButton));
  registry.add(ClassBuilder("Chapter1BtnMovie_10")
                   .frames(15)
                   .child("Chapter1", "StartButton", 1, 15)
                   .script(1, playOn)
                   .script(5, chooseRoute)
                   .script(6, playOn)
                   .script(10,
                           [](ClipRef self) {
                             // Without this stop the clip would run on to frame 15 and add a
                             // second handler under another name to the same button, so one tap
                             // would count twice.
                             self.stop();
                             arm(self, "Chapter1", "NewGame_BTN1", startPress("gameArcade"));
                           })
                   .script(11, playOn)
                   .script(15,
                           [](ClipRef self) {
                             self.stop();
                             arm(self, "Chapter1", "NewGame_BTN2", startPress("playTraining"));
                           })
                   .build());
  // The title and the start button's clip must both act on frame 5: if the title counted earlier,
  // a first launch would read 1 and take the arcade route.
  registry.add(ClassBuilder("TitleGraphic_6")
                   .frames(5)
                   .box(0, 0, layout::kTitle.width, layout::kTitle.height)
                   .child("startArcade", "Chapter1BtnMovie_10", 1, 5, layout::kStartButton.x,
                          layout::kStartButton.y)
                   .script(1, playOn)
                   .script(5,
                           [](ClipRef self) {
                             self.stop();
                             const ClipRef values = holder(self);
                             const engine::Text counter = values.text(kTotalGamePlays);
                             // At a first launch the route is chosen on 0, this count makes it 1
                             // and a start press makes it 2, so the next visit takes the arcade
                             // route. A negative counter is left alone.
                             if (counter.equals(0) || counter.atLeast(1)) {
                               values.countUp(kTotalGamePlays);
                             }
                           })
                   .build());
}

// --- upgrade and help ---

// Two buttons that click and send the root to a screen: the upgrade button rests it on the
// second-mode page (whose first frame plays it on), the help button plays the tutorial.
struct MenuButtonRow {
  const char* className;
  const char* buttonClass;
  const layout::Spot* spot;
  const char* rootLabel;
  bool playRoot;
};

constexpr std::array<MenuButtonRow, 2> kMenuButtons{{
    {"UpgradeBtnMovie_15", "UpgradeButton", &layout::kUpgradeButton, "QVK2", false},
    {"HelpBtnMovie_22", "HelpButton", &layout::kHelpButton, "playTraining", true},
}};

engine::ClipClass menuButtonClass(const MenuButtonRow& row) {
  // The handlers copy the row; its pointers lead to literals and constants that last as long as
  // the program.
  return ClassBuilder(row.className)
      .child("selectBtn", row.buttonClass, 1, 1)
      .script(1,
              [row](ClipRef self) {
                arm(self, "selectBtn", "MenuGameExtras_1", [row](ClipRef control) {
                  cue(control, "sfClick");
                  if (row.playRoot) {
                    control.root().gotoAndPlay(row.rootLabel);
                  } else {
                    control.root().gotoAndStop(row.rootLabel);
                  }
                });
              })
      .build();
}

void registerMenuButtons(engine::Registry& registry) {
  for (const MenuButtonRow& row : kMenuButtons) {
    registry.add(buttonClass(row.buttonClass, *row.spot));
    registry.add(menuButtonClass(row));
  }
}

// --- sound switch ---

void turnSoundOff(ClipRef self) {
  const ClipRef values = holder(self);
  // The levels in use until now are not kept; turnSoundOn writes its fixed 0.6 and 0.4.
  values.setNumber(kSaveSoundFX, 0);
  values.setNumber(kSaveMusicFX, 0);
  stopAllSound(self);
  self.gotoAndPlay(6);
}

void turnSoundOn(ClipRef self) {
  const ClipRef values = holder(self);
  // Written before the click and the jump: the effect volume is already 0.6 when the click is
  // cued, and frame 1 would send a volume still at 0 straight back to frame 6.
  values.setNumber(kSaveSoundFX, kEffectVolumeOn);
  values.setNumber(kSaveMusicFX, kMusicVolumeOn);
  cue(self, "sfClick");
  self.gotoAndPlay(1);
}

void registerSoundSwitch(engine::Registry& registry) {
  registry.add(buttonClass("SoundOnButton", layout::kSoundSwitch));
  registry.add(buttonClass("SoundOffButton", layout::kSoundSwitch));
  // Frames 1 to 5 carry one button and 6 to 10 the other, so each switch brings up the other
  // button, which is armed afresh at frame 5 or 10.
  registry.add(ClassBuilder("SoundBtnMovie_17")
                   .frames(10)
                   .child("select1Btn", "SoundOnButton", 1, 5)
                   .child("select2Btn", "SoundOffButton", 6, 10)
                   // The look follows the effect volume alone.
                   .script(1,
                           [](ClipRef self) {
                             self.play();
                             // The jump overrides the play above: a volume of 0 skips to the
                             // second half, while any other runs on to frame 5.
                             if (holder(self).text(kSaveSoundFX).equals(0)) self.gotoAndPlay(6);
                           })
                   .script(5,
                           [](ClipRef self) {
                             self.stop();
                             arm(self, "select1Btn", "MenuGameSound_1", turnSoundOff);
                           })
                   .script(6, playOn)
                   .script(10,
                           [](ClipRef self) {
                             self.stop();
                             arm(self, "select2Btn", "MenuGameSound_2", turnSoundOn);
                           })
                   .build());
}

// --- social link ---

void registerSocialLink(engine::Registry& registry, const Settings& settings) {
  registry.add(buttonClass("SocialButton", layout::kSocialButton));
  registry.add(ClassBuilder("FaceBookMovie_20")
                   .child("select1Btn", "SocialButton", 1, 1)
                   .script(1,
                           [url = settings.socialUrl](ClipRef self) {
                             self.stop();
                             arm(self, "select1Btn", "Facebook1", [url](ClipRef control) {
                               // Looked up at the tap; without services the tap does nothing.
                               if (platform::Services* services = control.services()) {
                                 services->web.openInBrowser(url);
                               }
                             });
                           })
                   .build());
}

// --- exit and the menu's lifecycle ---

void keepAwake(ClipRef self) {
  if (platform::Services* services = self.services()) services->app.setKeepAwake(true);
}

// Shared by the Deactivate and Back handlers. Activate runs keepAwake alone, so coming back
// restarts no sound from here.
void silenceAndKeepAwake(ClipRef self) {
  stopAllSound(self);
  keepAwake(self);
}

void exitGame(ClipRef self) {
  // Sound stops first, and also when there are no services to ask for the exit.
  stopAllSound(self);
  if (platform::Services* services = self.services()) services->app.exit();
}

void registerExit(engine::Registry& registry) {
  registry.add(buttonClass("ExitButton", layout::kExitButton));
  registry.add(ClassBuilder("QuiteBtnMovie_24")
                   .child("selectBtn", "ExitButton", 1, 1)
                   .script(1,
                           [](ClipRef self) {
                             self.stop();
                             platform::Services* services = self.services();
                             // The handlers belong to this control and lapse with it. The Back
                             // key's own platform action is left alone.
                             if (services != nullptr && services->app.cpuFamily() == "ARM") {
                               self.onLifecycle(engine::Lifecycle::Activate, "handleActivate01",
                                                keepAwake);
                               self.onLifecycle(engine::Lifecycle::Deactivate, "handleDeactivate01",
                                                silenceAndKeepAwake);
                               self.onLifecycle(engine::Lifecycle::Back, "handleKeys01",
                                                silenceAndKeepAwake);
                             }
                             // Outside the check above, so the exit button is armed whatever the
                             // CPU family.
                             arm(self, "selectBtn", "ExiitGameBtn_1", exitGame);
                           })
                   .build());
}

}  // namespace

void registerMainMenu(engine::Registry& registry, const Settings& settings) {
  registerTitle(registry);
  registerMenuButtons(registry);
  registerSoundSwitch(registry);
  registerSocialLink(registry, settings);
  registerExit(registry);
}

}  // namespace shell
