/*
 * Builds the root timeline, on which each screen is a section of five frames reached by label.
 * Entering a section plays it to its last frame, where the root stops and, depending on the
 * section, has the save clip load or save the records. Children are placed by frame range, so a
 * jump to another section takes the old screen away and brings in the new one. The holder spans
 * every frame, which keeps the game's values and the sound player alive across those jumps.
 */
#include "shell/ScreenFlow.h"

#include <array>

#include "engine/Runtime.h"
#include "shell/Controls.h"
#include "shell/Layout.h"
#include "shell/Sounds.h"

namespace shell {

namespace {

using engine::ClassBuilder;
using engine::ClipRef;

constexpr int kSectionLength = 5;
// The frame right after the ten sections, 10 * 5 + 1, so one step from the brawler's rest on 50
// lands on it. An added section would have to move it.
constexpr int kExitFrame = 51;

// What a section's resting frame does besides stopping the root.
enum class AtRest { Stop, LoadRecords, SaveRecords };

struct SectionRow {
  const char* label;
  // Sections follow each other without gaps. The child ranges written as numbers in
  // `registerScreenFlow` repeat these frames and must move with them.
  int firstFrame;
  AtRest atRest;
  const char* stageClass;  // the section's `VsGame`, or nullptr
};

constexpr std::array<SectionRow, 10> kSections{{
    {"MainMenu", 1, AtRest::LoadRecords, nullptr},
    {"gameArcade", 6, AtRest::Stop, nullptr},
    {"playBrax", 11, AtRest::SaveRecords, "_1Vezaza_47"},
    {"playVector", 16, AtRest::SaveRecords, "_2Vector_499"},
    {"playPanther", 21, AtRest::SaveRecords, "_3Panther_527"},
    {"playOwl", 26, AtRest::SaveRecords, "_4Owl_555"},
    {"playRuvave", 31, AtRest::SaveRecords, "_5Dodara_583"},
    {"playTraining", 36, AtRest::SaveRecords, "_0HowtoPlay_612"},
    {"QVK2", 41, AtRest::Stop, nullptr},
    {"QVK2Game", 46, AtRest::Stop, nullptr},
}};

// The last frame of the `MainMenu` section, 1 + 5 - 1.
constexpr int kMenuRest = 5;

ClipRef saveClip(ClipRef root) {
  return holder(root).child("mySavedData");
}

// The records are loaded only if a save ran since the last load: the save clip already resting
// on "loadData" runs no script.
void loadRecords(ClipRef root) {
  saveClip(root).gotoAndStop("loadData");
}
// Enters the save clip on frame 16, whose script goes back to 11; the save runs there and the clip
// plays on to rest on 15. Having left frame 6, it can run the next load.
void saveRecords(ClipRef root) {
  saveClip(root).gotoAndPlay("reSaveData");
}

engine::Script restScript(AtRest atRest) {
  return [atRest](ClipRef self) {
    // Without the stop the root would play on into the next section, from `playBrax` on frame 15
    // into `playVector` on 16.
    self.stop();
    if (atRest == AtRest::LoadRecords) loadRecords(self);
    if (atRest == AtRest::SaveRecords) saveRecords(self);
  };
}

void addSections(ClassBuilder& root) {
  for (const SectionRow& section : kSections) {
    root.label(section.label, section.firstFrame);
    // Only the menu silences everything on entry. That covers the brawler's exit too, which goes
    // to frame 1.
    if (section.firstFrame == 1) {
      root.script(1, [](ClipRef self) {
        stopAllSound(self);
        self.play();
      });
    } else {
      root.script(section.firstFrame, [](ClipRef self) { self.play(); });
    }
    root.script(section.firstFrame + kSectionLength - 1, restScript(section.atRest));
    if (section.stageClass != nullptr) {
      // The six stages share one instance name; their ranges do not overlap, so one `VsGame`
      // stands at a time, on frames 11 to 15 for `playBrax`.
      root.child("VsGame", section.stageClass, section.firstFrame,
                 section.firstFrame + kSectionLength - 1);
    }
  }
  // The brawler's way out: its knock-out steps the root here from the brawler's rest.
  root.script(kExitFrame, [](ClipRef self) {
    self.stop();
    self.gotoAndPlay(1);
  });
}

// The menu's controls appear on its resting frame, so every one that reads the holder does so
// after that frame's load.
void addMainMenu(ClassBuilder& root) {
  using namespace layout;
  // The background is there from the section's first frame and is added first, so it lies beneath
  // the controls that join it on frame 5.
  root.child("Backgrounds", "MainMenuBackground", 1, kMenuRest)
      .child("myAds", "AllAdvertsEasy_26", kMenuRest, kMenuRest)
      .child("titleGraphic", "TitleGraphic_6", kMenuRest, kMenuRest, kTitle.x, kTitle.y)
      .child("upgradeBtn", "UpgradeBtnMovie_15", kMenuRest, kMenuRest, kUpgradeButton.x,
             kUpgradeButton.y)
      .child("helpBtn", "HelpBtnMovie_22", kMenuRest, kMenuRest, kHelpButton.x, kHelpButton.y)
      .child("soundBtn", "SoundBtnMovie_17", kMenuRest, kMenuRest, kSoundSwitch.x, kSoundSwitch.y)
      .child("faceBookBtn", "FaceBookMovie_20", kMenuRest, kMenuRest, kSocialButton.x,
             kSocialButton.y)
      .child("quitBtn", "QuiteBtnMovie_24", kMenuRest, kMenuRest, kExitButton.x, kExitButton.y);
}

}  // namespace

void registerScreenFlow(engine::Registry& registry) {
  registry.add(ClassBuilder("MainMenuBackground")
                   .box(layout::kFullScreen.x, layout::kFullScreen.y, layout::kFullScreen.width,
                        layout::kFullScreen.height)
                   .build());
  ClassBuilder root("ScreenFlow");
  root.frames(kExitFrame);
  addMainMenu(root);
  root.child("CharacterSelectScreen", "CharacterSelectScreen", 6, 10)
      .child("SecondModePage", "SecondModePage", 41, 45)
      .child("gameOn", "Game_Level2_671", 46, 50)
      .child("ButtonControl", "_1MainGameButtons_631", 46, 50);
  addSections(root);
  // Last, so it is drawn above every screen; it is hidden, and outlives every section.
  root.child("PlayerInfoHolder", "Player1Infoholder_1", 1, kExitFrame);
  registry.add(root.build());
}

void registerSecondModePage(engine::Registry& registry) {
  registry.add(buttonClass("PlayBrawlerButton", layout::kPlayBrawlerButton));
  registry.add(ClassBuilder("PlayGame_625")
                   .child("CombosShowBtn", "PlayBrawlerButton", 1, 1)
                   .script(1,
                           [](ClipRef self) {
                             self.stop();
                             // Leads to frame 46. Both second-mode sections just stop at rest, so
                             // this way in saves no records.
                             arm(self, "CombosShowBtn", "Combos_GBTN2",
                                 [](ClipRef control) { control.root().gotoAndPlay("QVK2Game"); });
                           })
                   .build());
  registry.add(ClassBuilder("SecondModePage")
                   .box(layout::kFullScreen.x, layout::kFullScreen.y, layout::kFullScreen.width,
                        layout::kFullScreen.height)
                   .child("playBtn", "PlayGame_625", 1, 1, layout::kPlayBrawlerButton.x,
                          layout::kPlayBrawlerButton.y)
                   .child("backBtn", "MainMenuBackLocal_33", 1, 1, layout::kPageBackControl.x,
                          layout::kPageBackControl.y)
                   .build());
}

}  // namespace shell
