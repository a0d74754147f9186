#include "versus/engine/Announcer.h"

#include <array>

#include "engine/Runtime.h"
#include "versus/engine/Panel.h"
#include "versus/engine/StageLayout.h"

namespace versus::announcer {

namespace {

using engine::ClassBuilder;
using engine::ClipRef;

// The announcer is a child of the stage and reaches the rest of the scene as its siblings.
ClipRef pauseClip(ClipRef self) {
  return self.parent().at("gamrButtons.healthBarFull.gamePause");
}

// While an intro plays no command can start and the fight cannot be paused.
void lockTheFight(ClipRef self) {
  panel::setCover(self.parent(), true);
  pauseClip(self).setVisible(false);
}

// The end of an intro hands the round to both sides and unlocks the buttons.
void startTheRound(ClipRef self) {
  self.stop();
  const ClipRef stage = self.parent();
  stage.child("Player1Controller").gotoAndPlay("Stance1");
  stage.at("aiController.AIRandomAttack").gotoAndPlay(1);
  stage.child("aiController").gotoAndPlay("Stance1");
  pauseClip(self).setVisible(true);
  panel::setCover(stage, false);
}

// The start of the second and third intros: fresh bars, both sides back to their pre-round
// blocks (which ends the round-end clips), the banner back to idle.
void resetForTheNextRound(ClipRef self) {
  self.play();
  const ClipRef stage = self.parent();
  panel::panelBar(stage, "Player1Health").gotoAndStop(1);
  panel::panelBar(stage, "AIHealth").gotoAndStop(1);
  stage.child("Player1Controller").gotoAndPlay(1);
  stage.child("aiController").gotoAndPlay(1);
  stage.child("YouWinLose").gotoAndPlay(1);
  lockTheFight(self);
}

engine::ClipClass announcerClass() {
  ClassBuilder announcer(kAnnouncerClass);
  announcer.frames(kRoundThreeIntroEnd)
      .box(0, 0, layout::kRoundAnnouncer.width, layout::kRoundAnnouncer.height)
      .script(1,
              [](ClipRef self) {
                self.play();
                lockTheFight(self);
              })
      .script(kRoundOneIntroEnd + 1, resetForTheNextRound)
      .script(kRoundTwoIntroEnd + 1, resetForTheNextRound);
  for (const int introEnd : {kRoundOneIntroEnd, kRoundTwoIntroEnd, kRoundThreeIntroEnd}) {
    announcer.script(introEnd, startTheRound);
  }
  return announcer.build();
}

// Three five-frame sections (idle, round won, round lost): each hides the banner while it
// runs in and shows it when it comes to rest.
constexpr std::array<int, 3> kBannerSections{1, 6, 11};
constexpr int kSectionLength = 5;

engine::ClipClass bannerClass() {
  ClassBuilder banner(kBannerClass);
  banner.frames(kBannerSections.back() + kSectionLength - 1)
      .box(0, 0, layout::kResultBanner.width, layout::kResultBanner.height);
  for (const int first : kBannerSections) {
    banner.script(first, [](ClipRef self) { self.setVisible(false); });
    banner.script(first + kSectionLength - 1, [](ClipRef self) {
      self.stop();
      self.setVisible(true);
    });
  }
  return banner.build();
}

}  // namespace

void registerAnnouncer(engine::Registry& registry) {
  registry.add(announcerClass());
  registry.add(bannerClass());
}

}  // namespace versus::announcer
