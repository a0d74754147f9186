/*
 * Registers the clip classes through which a player picks a fighter and starts a run. A fighter
 * button sends the preview to a segment, which plays three frames on and rests; Ready steps the
 * preview one frame further, and that frame's script sends the root to the segment's run. The
 * choice is held only in the preview's current frame. Classes, children and labels are found by
 * name, so a renamed one must change wherever it is used.
 */
#include "shell/CharacterSelect.h"

#include <array>
#include <string>

#include "engine/Runtime.h"
#include "shell/Controls.h"
#include "shell/Layout.h"
#include "shell/Sounds.h"

namespace shell {

namespace {

using engine::ClassBuilder;
using engine::ClipRef;

// The preview's five segments, in the order of the root's run sections. Each segment's button
// leads to the run of the fighter it is named after: `BtnOwl` sends "SelectRuvave", so that
// label heads Vod's segment, and `BtnRuvave` sends "SelectOwl".
struct SegmentRow {
  const char* label;
  // A section label of the root timeline, so it must match a row of `kSections` in ScreenFlow.cpp.
  const char* runLabel;
};

constexpr std::array<SegmentRow, 5> kSegments{{
    {"SelectBrax", "playBrax"},
    {"SelectVector", "playVector"},
    {"SelectPanther", "playPanther"},
    {"SelectRuvave", "playOwl"},
    {"SelectOwl", "playRuvave"},
}};

// The scripts rely on this length: offset 3 rests and offset 4 confirms, so the second segment
// starts on frame 6, rests on 9 and confirms on 10.
constexpr int kSegmentLength = 5;

struct FighterButtonRow {
  const char* button;
  const char* buttonClass;
  const char* handler;
  // Has to be a label in `kSegments`, since a tap sends the preview there.
  const char* label;
};

constexpr std::array<FighterButtonRow, 5> kFighterButtons{{
    {"BtnBrax", "FighterButtonBrax", "BtnBrax_1", "SelectBrax"},
    {"BtnVector", "FighterButtonVector", "BtnVector_2", "SelectVector"},
    {"BtnPanther", "FighterButtonPanther", "BtnPanther_3", "SelectPanther"},
    {"BtnOwl", "FighterButtonOwl", "BtnOwl_4", "SelectRuvave"},
    {"BtnRuvave", "FighterButtonRuvave", "BtnRuvave_5", "SelectOwl"},
}};

void registerPreview(engine::Registry& registry) {
  ClassBuilder preview("CharacterSelectMovBtn_35");
  // The button row spans all 25 frames, so a jump between segments keeps it and its handlers.
  preview.frames(kSegmentLength * static_cast<int>(kSegments.size()))
      .box(0, 0, layout::kPreview.width, layout::kPreview.height)
      .child("fighterButtons", "CharacterSelectBtnsel_37", 1,
             kSegmentLength * static_cast<int>(kSegments.size()), layout::kFighterButtonRow.x,
             layout::kFighterButtonRow.y);
  int first = 1;
  // First frames come out as 1, 6, 11, 16 and 21. Ready without a pick confirms the first segment
  // and leads to `playBrax`.
  for (const SegmentRow& segment : kSegments) {
    preview.label(segment.label, first)
        .script(first, [](ClipRef self) { self.play(); })
        .script(first + 3, [](ClipRef self) { self.stop(); })
        // Confirmed: the run's section plays on by its first frame and leaves this screen.
        .script(first + 4, [run = segment.runLabel](ClipRef self) {
          self.stop();
          self.root().gotoAndStop(run);
        });
    first += kSegmentLength;
  }
  registry.add(preview.build());
}

void registerFighterButtons(engine::Registry& registry) {
  ClassBuilder row("CharacterSelectBtnsel_37");
  row.frames(5);
  double x = 0;
  for (const FighterButtonRow& button : kFighterButtons) {
    registry.add(buttonClass(button.buttonClass,
                             {0, 0, layout::kFighterButtonWidth, layout::kFighterButtonHeight}));
    row.child(button.button, button.buttonClass, 1, 5, x, 0);
    // Left edges run from 0 to 480 in steps of 120; the last button ends at 590, inside the row's
    // 600.
    x += layout::kFighterButtonPitch;
  }
  // The row plays to frame 5 and stops there, so the handlers are installed once.
  row.script(5, [](ClipRef self) {
    self.stop();
    for (const FighterButtonRow& button : kFighterButtons) {
      arm(self, button.button, button.handler, [label = button.label](ClipRef control) {
        cue(control, "sfClick");
        // The control is the row itself, so its parent is the preview.
        control.parent().gotoAndPlay(label);
      });
    }
  });
  registry.add(row.build());
}

void registerReady(engine::Registry& registry) {
  registry.add(buttonClass("ReadyButton", layout::kReadyButton));
  registry.add(ClassBuilder("ReadyBtnMov_31")
                   .child("myReady", "ReadyButton", 1, 1)
                   .script(1,
                           [](ClipRef self) {
                             arm(self, "myReady", "CharacterSelc_1", [](ClipRef control) {
                               // From the resting frame this enters the confirming one, 4 to 5 in
                               // the first segment.
                               control.parent().child("characterSeletion").nextFrame();
                             });
                           })
                   .build());
}

}  // namespace

void registerBackControl(engine::Registry& registry) {
  const layout::Spot& box = layout::kBackButtonBox;
  // Built without `buttonClass`, which draws at the origin and would lose the box's offset of 80.
  // With the control at y 204 on the select screen, the button spans 284 to 334, above the fighter
  // buttons at 360.
  registry.add(
      ClassBuilder("BackButton").box(box.x, box.y, box.width, box.height).button().build());
  registry.add(ClassBuilder("MainMenuBackLocal_33")
                   .child("myBack", "BackButton", 1, 1)
                   .script(1,
                           [](ClipRef self) {
                             self.stop();
                             arm(self, "myBack", "GameMainMenu_BTN1", [](ClipRef control) {
                               cue(control, "sfClick");
                               control.root().gotoAndPlay("MainMenu");
                             });
                           })
                   .build());
}

// The back control's class is placed here but not registered; `registerBackControl` has to be
// called as well.
void registerCharacterSelect(engine::Registry& registry) {
  registerPreview(registry);
  registerFighterButtons(registry);
  registerReady(registry);
  registry.add(
      ClassBuilder("CharacterSelectScreen")
          .box(layout::kFullScreen.x, layout::kFullScreen.y, layout::kFullScreen.width,
               layout::kFullScreen.height)
          .child("characterSeletion", "CharacterSelectMovBtn_35", 1, 1, layout::kPreview.x,
                 layout::kPreview.y)
          .child("readyBtn", "ReadyBtnMov_31", 1, 1, layout::kReadyButton.x, layout::kReadyButton.y)
          .child("backBtn", "MainMenuBackLocal_33", 1, 1, layout::kSelectBackControl.x,
                 layout::kSelectBackControl.y)
          .build());
}

}  // namespace shell
