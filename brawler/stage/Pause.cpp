// The brawler pause `pausedBtn`: a pause button that pauses and hides every fighter on the stage
// and opens a menu (main menu, resume, combo list); the combo list is six pages with a row of tabs
// and a back button.
#include <array>
#include <optional>
#include <string>

#include "brawler/Names.h"
#include "brawler/stage/ButtonTables.h"
#include "brawler/stage/Common.h"
#include "brawler/stage/Layout.h"
#include "brawler/stage/Parts.h"
#include "brawler/stage/PauseTable.h"
#include "clipkit/Ancestors.h"
#include "shell/Controls.h"

namespace brawler::stage {

namespace {

using engine::ClassBuilder;
using engine::PointerEvent;

constexpr const char* kPauseTargetClass = "BrawlerPauseTarget";
constexpr const char* kMenuTargetClass = "BrawlerPauseMenuTarget";
constexpr const char* kTabTargetClass = "BrawlerComboTabTarget";
constexpr const char* kBackTargetClass = "BrawlerComboBackTarget";

constexpr int kTabsFrames = 5;

constexpr std::array<const char*, 2> kOpponentSlots{kOpponentSlot1, kOpponentSlot4};

// The side the fighter is paused from. The walking shot's words count as their side: paused
// there, the fighter goes to its pause state like any other fighter, and the resume brings back
// the stance of the side it walked to.
std::optional<Facing> pausedFrom(const engine::Text& facingValue) {
  if (const auto side = walkingShotSide(facingValue)) return side;
  return facingOf(facingValue);
}

void pauseFighters(ClipRef pauseClip) {
  shield(pauseClip).setVisible(true);
  // A hold timer still counting would start a run behind the menu.
  for (const char* button : {kDirectionTwins.instance.left, kDirectionTwins.instance.right}) {
    panel(pauseClip).child(button).child(kHoldTimer).gotoAndStop(kIdleFrame);
  }
  const ClipRef gameStage = stage(pauseClip);
  if (const auto side = pausedFrom(holder(pauseClip).text(kFacing))) {
    // The pause state writes the crossed facing at once.
    fighter(pauseClip).gotoAndPlay(pick(*side, "pauseLeft", "pauseRight"));
    gameStage.child(kPlayer).setVisible(false);
  }
  for (const char* slot : kOpponentSlots) {
    const ClipRef opponent = opponentSlot(pauseClip, slot);
    const auto side = heldFacing(pauseClip);
    if (!opponent || !side) continue;
    opponent.gotoAndPlay(pick(*side, "pauseRight", "pauseLeft"));
    opponent.setVisible(false);
  }
}

void resumeFighters(ClipRef pauseClip) {
  const ClipRef gameStage = stage(pauseClip);
  if (const auto side = heldFacing(pauseClip)) {
    fighter(pauseClip).gotoAndPlay(pick(*side, "LeftStance1", "RightStance1"));
    gameStage.child(kPlayer).setVisible(true);
  }
  for (const char* slot : kOpponentSlots) {
    const ClipRef opponent = opponentSlot(pauseClip, slot);
    const auto side = heldFacing(pauseClip);
    if (!opponent || !side) continue;
    opponent.gotoAndPlay(pick(*side, "AIStanceLeft", "AIStanceRight"));
    opponent.setVisible(true);
  }
}

// The combo pages' tabs and back button are children of the pause clip.
constexpr clipkit::Ancestor kPauseOfComboPart{1};

engine::Handler goesTo(int frame) {
  return [frame](ClipRef pauseClip) { pauseClip.gotoAndPlay(frame); };
}

void addPauseFrames(ClassBuilder& pauseClass) {
  pauseClass.script(1, clipkit::playOn)
      .script(kPauseIdle,
              [](ClipRef self) {
                self.stop();
                shield(self).setVisible(false);
                armTarget(self, kPauseButtonTarget, PointerEvent::Tap, goesTo(kPausePausing));
              })
      .script(kPausePausing, pauseFighters)
      .script(kPauseMenu,
              [](ClipRef self) {
                self.stop();
                armTarget(self, kMainMenuTarget, PointerEvent::Tap,
                          [](ClipRef pauseClip) { pauseClip.root().gotoAndPlay("MainMenu"); });
                armTarget(self, kResumeTarget, PointerEvent::Tap, goesTo(kPauseResuming));
                armTarget(self, kCombosTarget, PointerEvent::Tap, goesTo(kFirstComboPage));
              })
      .script(kPauseResuming, [](ClipRef self) {
        resumeFighters(self);
        self.gotoAndStop(kPauseIdle);
      });
  for (std::size_t page = 0; page < kComboPages.size(); ++page) {
    const int first = kFirstComboPage + static_cast<int>(page) * kComboPageLength;
    pauseClass.label(kComboPages[page].label, first);
    pauseClass.script(first + kComboPageLength - 1, clipkit::rest);
  }
  pauseClass.script(kFirstComboPage, [](ClipRef self) { stage(self).setVisible(false); });
}

void registerComboList(engine::Registry& registry) {
  using namespace layout;
  registry.add(shell::buttonClass(kTabTargetClass, kComboTab));
  registry.add(shell::buttonClass(kBackTargetClass, kComboBack));
  ClassBuilder tabs(kTabsClass);
  tabs.frames(kTabsFrames);
  for (std::size_t i = 0; i < kComboPages.size(); ++i) {
    tabs.child(kComboPages[i].tab, kTabTargetClass, kTabsFrames, kTabsFrames,
               static_cast<double>(i) * kComboTabPitch, 0);
  }
  tabs.script(1, clipkit::playOn);
  tabs.script(kTabsFrames, [](ClipRef self) {
    self.stop();
    for (const ComboPage& page : kComboPages) {
      armTarget(self, page.tab, PointerEvent::Tap, [label = page.label](ClipRef tabsClip) {
        kPauseOfComboPart.of(tabsClip).gotoAndPlay(label);
      });
    }
  });
  registry.add(tabs.build());
  registry.add(ClassBuilder(kBackClass)
                   .child(kComboBackTarget, kBackTargetClass, 1, 1)
                   .script(1,
                           [](ClipRef self) {
                             self.stop();
                             armTarget(self, kComboBackTarget, PointerEvent::Tap, [](ClipRef back) {
                               stage(back).setVisible(true);
                               kPauseOfComboPart.of(back).gotoAndStop(kPauseMenu);
                             });
                           })
                   .build());
}

}  // namespace

void registerPause(engine::Registry& registry) {
  using namespace layout;
  registerComboList(registry);
  registry.add(shell::buttonClass(kPauseTargetClass, kPauseButton));
  registry.add(shell::buttonClass(kMenuTargetClass, kMenuMainButton));
  // Each target is shown only on the frame that arms it; the tabs and the back button live on
  // every combo page, so switching pages keeps them.
  ClassBuilder pauseClass(kPauseClass);
  pauseClass.frames(kPauseFrames)
      .child(kPauseButtonTarget, kPauseTargetClass, kPauseIdle, kPauseIdle, kPauseButton.x,
             kPauseButton.y)
      .child(kMainMenuTarget, kMenuTargetClass, kPauseMenu, kPauseMenu, kMenuMainButton.x,
             kMenuMainButton.y)
      .child(kResumeTarget, kMenuTargetClass, kPauseMenu, kPauseMenu, kMenuResumeButton.x,
             kMenuResumeButton.y)
      .child(kCombosTarget, kMenuTargetClass, kPauseMenu, kPauseMenu, kMenuCombosButton.x,
             kMenuCombosButton.y)
      .child(kTabsInstance, kTabsClass, kFirstComboPage, kPauseFrames, kComboTabs.x, kComboTabs.y)
      .child(kBackInstance, kBackClass, kFirstComboPage, kPauseFrames, kComboBack.x, kComboBack.y);
  addPauseFrames(pauseClass);
  registry.add(pauseClass.build());
}

}  // namespace brawler::stage
