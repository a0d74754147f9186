#include "versus/engine/Stages.h"

#include <string>

#include "clipkit/StateBlock.h"
#include "engine/Runtime.h"
#include "shell/Sounds.h"
#include "versus/engine/Announcer.h"
#include "versus/engine/Controllers.h"
#include "versus/engine/Ladder.h"
#include "versus/engine/Panel.h"
#include "versus/engine/Pause.h"
#include "versus/engine/StageLayout.h"
#include "versus/moves/MoveSets.h"

namespace versus::stages {

namespace {

using engine::ClassBuilder;
using engine::ClipRef;

// --- the fight scene ---

void addChild(ClassBuilder& stage, int frame, const char* instance, std::string_view className,
              double x = 0, double y = 0) {
  stage.child(instance, std::string(className), frame, frame, x, y);
}

void addZones(ClassBuilder& stage, int frame, const FightCast& cast) {
  for (const scene::SceneZone& zone : scene::kSceneZones) {
    const std::string_view className =
        zone.instance == std::string_view(pause::kGuardHolderInstance)
            ? pause::kGuardHolderClass
            : scene::zoneClass(zone.instance, cast.player, cast.opponent);
    addChild(stage, frame, zone.instance, className, zone.x, scene::kZoneY);
  }
}

}  // namespace

// Drawing order, bottom first: background, the two fighters, the zones and markers (invisible),
// the result relay, banner and announcer, and the button panel on top, where touches find it.
//
// The order also settles the order of scripts within a tick: scripts run children-first in
// drawing order, so the move clips on both controllers run before any zone tests. Hence:
//   - an interaction clip started again in the tick in which it reaches a test frame skips that
//     test (the start takes it back to frame 6 first); a probe started on five frames running
//     tests once, on the tick after the last start;
//   - a roundhouse probe testing on the tick of a low sweep's cue frame finds the roundhouse
//     hurt zone already closed, and on the tick of the sweep's reset frame already open again.
void addFightScene(ClassBuilder& stage, int frame, const FightCast& cast) {
  addChild(stage, frame, "BGStage", moves::kBackgroundClass);
  addChild(stage, frame, controllers::kPlayerControllerInstance, cast.playerController,
           layout::kPlayerFighter.x, layout::kPlayerFighter.y);
  addChild(stage, frame, controllers::kOpponentControllerInstance, cast.opponentController,
           layout::kOpponentFighter.x, layout::kOpponentFighter.y);
  addZones(stage, frame, cast);
  addChild(stage, frame, "EndofGame", ladder::kRelayClass);
  addChild(stage, frame, "YouWinLose", announcer::kBannerClass, layout::kResultBanner.x,
           layout::kResultBanner.y);
  addChild(stage, frame, "playRound", announcer::kAnnouncerClass, layout::kRoundAnnouncer.x,
           layout::kRoundAnnouncer.y);
  addChild(stage, frame, panel::kPanelInstance, cast.panel, panel::kPanelX, panel::kPanelY);
}

namespace {

// --- the ladder stages ---

constexpr const layout::Spot& kMainButton = layout::kLadderMainButton;
constexpr const layout::Spot& kMenuButton = layout::kLadderMenuButton;

using clipkit::rest;

ClipRef relay(ClipRef stage) {
  return stage.child("EndofGame");
}

// Every fight frame: the stage rests there for the whole fight, the relay starts idle and the
// panel shows the fighter's special buttons. The first fight also silences the Start click and
// begins with one special charge; the arming goes first and survives the panel's label.
engine::Script fightSetUp(int fight, const char* panelLabel) {
  return [fight, label = std::string(panelLabel)](ClipRef self) {
    self.stop();
    relay(self).gotoAndPlay("NoRounds");
    if (fight == 1) {
      shell::stopAllSound(self);
      self.at("gamrButtons.BTNSpeical1").gotoAndPlay(6);
    }
    self.child(panel::kPanelInstance).gotoAndPlay(label);
  };
}

FightCast castOf(const StageRow& row, int fight) {
  const Fighter opponent = row.ladder.at(static_cast<std::size_t>(fight - 1));
  return FightCast{row.fighter, opponent, controllers::playerControllerClass(row.fighter),
                   controllers::opponentControllerClass(opponent), panel::panelClass(row.fighter)};
}

void addFight(ClassBuilder& stage, const StageRow& row, int fight) {
  const int pre = preFightFrame(fight);
  stage.child("preFightScreen", ladder::kPreFightScreenClass, pre, pre)
      .child("startFightBtn", ladder::kStartButtonClass, pre, pre, kMainButton.x, kMainButton.y)
      .script(pre, rest);

  addFightScene(stage, fightFrame(fight), castOf(row, fight));
  stage.script(fightFrame(fight), fightSetUp(fight, row.panelLabel));

  const int won = wonFrame(fight);
  const char* next =
      fight < kFights ? ladder::continueButtonClass(fight + 1) : ladder::kToEndingButtonClass;
  stage.child("wonScreen", ladder::kWonScreenClass, won, won)
      .child("continueBtn", next, won, won, kMainButton.x, kMainButton.y)
      .script(won, rest);

  const int lost = lostFrame(fight);
  stage.child("lostScreen", ladder::kLostScreenClass, lost, lost)
      .child("continueBtn", ladder::continueButtonClass(fight), lost, lost, kMainButton.x,
             kMainButton.y)
      .child("menuBtn", ladder::kLostMenuButtonClass, lost, lost, kMenuButton.x, kMenuButton.y)
      .script(lost, rest);
}

// The text page leads from the first page to the second; on the Dodara stage the step-on
// button leads on from either of the first two; the last page offers the menu button.
void addEnding(ClassBuilder& stage, const StageRow& row) {
  const int last = row.frameCount;
  stage.child("endingScreen", ladder::kEndingScreenClass, kFirstEndingPage, last)
      .child("endingText", ladder::kEndingTextClass, kFirstEndingPage, kFirstEndingPage,
             layout::kEndingText.x, layout::kEndingText.y)
      .child("endingMenuBtn", ladder::kEndingMenuButtonClass, last, last, kMenuButton.x,
             kMenuButton.y)
      .script(kFirstEndingPage, [](ClipRef self) {
        self.stop();
        shell::cue(self, "msxEndingMusic");
      });
  if (last > kFirstEndingPage + 1) {
    stage.child("stepOnBtn", ladder::kEndingStepButtonClass, kFirstEndingPage, last - 1,
                kMainButton.x, kMainButton.y);
  }
  for (int page = kFirstEndingPage + 1; page <= last; ++page) stage.script(page, rest);
}

engine::ClipClass stageClass(const StageRow& row) {
  ClassBuilder stage(row.className);
  const shell::layout::Spot& screen = shell::layout::kFullScreen;
  stage.frames(row.frameCount)
      .box(screen.x, screen.y, screen.width, screen.height)
      .child("openingScreen", ladder::kOpeningScreenClass, 1, kOpeningFrames)
      .script(1, clipkit::playOn);
  for (int fight = 1; fight <= kFights; ++fight) addFight(stage, row, fight);
  addEnding(stage, row);
  return stage.build();
}

}  // namespace

void registerStages(engine::Registry& registry) {
  for (const StageRow& row : kStages) registry.add(stageClass(row));
}

}  // namespace versus::stages
