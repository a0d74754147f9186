#include "versus/engine/Ladder.h"

#include <array>
#include <string>

#include "clipkit/StateBlock.h"
#include "engine/Runtime.h"
#include "shell/Controls.h"
#include "shell/Sounds.h"
#include "versus/engine/Fight.h"
#include "versus/engine/StageLayout.h"
#include "versus/engine/Stages.h"

namespace versus::ladder {

namespace {

using engine::ClassBuilder;
using engine::ClipRef;

// --- result relay ---

constexpr int kIdleBlock = 1;
constexpr int kPlayerWinsBlock = 6;
constexpr int kOpponentWinsBlock = 11;

void restAtBlockEnd(ClassBuilder& relay, int firstFrame) {
  relay.script(clipkit::blockLastFrame(firstFrame), clipkit::rest);
}

engine::ClipClass relayClass() {
  ClassBuilder relay(kRelayClass);
  relay.frames(clipkit::blockLastFrame(kOpponentWinsBlock))
      .label("NoRounds", kIdleBlock)
      .label("P1FightWins", kPlayerWinsBlock)
      .label("AIFightWins", kOpponentWinsBlock)
      .script(kPlayerWinsBlock, [](ClipRef self) { self.parent().nextFrame(); })
      // Two steps, taken as one go-to: a first step on its own would leave the fight frame and
      // remove this relay before it could take the second. The won screen in between is passed
      // over and never shown.
      .script(kOpponentWinsBlock, [](ClipRef self) {
        const ClipRef stage = self.parent();
        stage.gotoAndStop(stage.frame() + 2);
      });
  for (const int block : {kIdleBlock, kPlayerWinsBlock, kOpponentWinsBlock}) {
    restAtBlockEnd(relay, block);
  }
  return relay.build();
}

// --- ladder buttons ---

enum class Action { StartFight, RestStageOn, StepStage, LeaveToMenu, SilenceAndLeaveToMenu };

struct LadderButtonRow {
  const char* className;
  const char* buttonClass;
  int liveFrame;
  Action action;
  int stageFrame;  // RestStageOn only
  const layout::Spot* spot;
};

constexpr int kStartLiveFrame = 5;

// By the fight whose pre-fight screen they rest the stage on.
constexpr std::array<const char*, 5> kContinueButtons{
    "ContinueMovieBtn1_210", "ContinueMovieBtn2_283", "ContinueMovieBtn3_355",
    "ContinueMovieBtn4_427", "ContinueMovieBtn5_494"};

constexpr std::array<LadderButtonRow, 10> kLadderButtons{{
    {kStartButtonClass, "VersusStartButton", kStartLiveFrame, Action::StartFight, 0,
     &layout::kLadderMainButton},
    {kContinueButtons[0], "VersusContinueButton", 1, Action::RestStageOn, stages::preFightFrame(1),
     &layout::kLadderMainButton},
    {kContinueButtons[1], "VersusContinueButton", 1, Action::RestStageOn, stages::preFightFrame(2),
     &layout::kLadderMainButton},
    {kContinueButtons[2], "VersusContinueButton", 1, Action::RestStageOn, stages::preFightFrame(3),
     &layout::kLadderMainButton},
    {kContinueButtons[3], "VersusContinueButton", 1, Action::RestStageOn, stages::preFightFrame(4),
     &layout::kLadderMainButton},
    {kContinueButtons[4], "VersusContinueButton", 1, Action::RestStageOn, stages::preFightFrame(5),
     &layout::kLadderMainButton},
    {kToEndingButtonClass, "VersusContinueButton", 1, Action::RestStageOn, stages::kFirstEndingPage,
     &layout::kLadderMainButton},
    {kLostMenuButtonClass, "VersusMenuButton", 1, Action::LeaveToMenu, 0,
     &layout::kLadderMenuButton},
    {kEndingStepButtonClass, "VersusContinueButton", 1, Action::StepStage, 0,
     &layout::kLadderMainButton},
    {kEndingMenuButtonClass, "VersusMenuButton", 1, Action::SilenceAndLeaveToMenu, 0,
     &layout::kLadderMenuButton},
}};

engine::Handler actionOf(const LadderButtonRow& row) {
  switch (row.action) {
    case Action::StartFight:
      // The Start button reaches the stage from the root, so it works only on the `VsGame`.
      return [](ClipRef control) {
        shell::cue(control, "sfClick");
        rootStage(control).nextFrame();
      };
    case Action::RestStageOn:
      return [frame = row.stageFrame](ClipRef control) { control.parent().gotoAndStop(frame); };
    case Action::StepStage:
      return [](ClipRef control) { control.parent().nextFrame(); };
    case Action::LeaveToMenu:
      return [](ClipRef control) { control.root().gotoAndPlay("MainMenu"); };
    case Action::SilenceAndLeaveToMenu:
      return [](ClipRef control) {
        shell::stopAllSound(control);
        control.root().gotoAndPlay("MainMenu");
      };
  }
  return {};
}

// Frames before the live frame play by themselves, so a click before it finds no handler.
engine::ClipClass ladderButtonClass(const LadderButtonRow& row) {
  return ClassBuilder(row.className)
      .frames(row.liveFrame)
      .child("selectBtn", row.buttonClass, 1, row.liveFrame)
      .script(row.liveFrame,
              [handler = actionOf(row), name = std::string(row.className)](ClipRef self) {
                self.stop();
                shell::arm(self, "selectBtn", name, handler);
              })
      .build();
}

void registerLadderButtons(engine::Registry& registry) {
  for (const LadderButtonRow& row : kLadderButtons) {
    if (registry.find(row.buttonClass) == nullptr) {
      registry.add(shell::buttonClass(row.buttonClass, *row.spot));
    }
    registry.add(ladderButtonClass(row));
  }
}

// --- ending text page and backdrops ---

// Runs a while past its step, which only matters while it stays shown: it steps again each
// time it passes the step frame.
constexpr int kEndingTextFrames = 240;

engine::ClipClass endingTextClass() {
  return ClassBuilder(kEndingTextClass)
      .frames(kEndingTextFrames)
      .box(0, 0, layout::kEndingText.width, layout::kEndingText.height)
      .script(kEndingTextStepFrame, [](ClipRef self) { self.parent().nextFrame(); })
      .build();
}

void registerBackdrops(engine::Registry& registry) {
  const layout::Spot& screen = shell::layout::kFullScreen;
  for (const char* name : {kOpeningScreenClass, kPreFightScreenClass, kWonScreenClass,
                           kLostScreenClass, kEndingScreenClass}) {
    registry.add(ClassBuilder(name).box(screen.x, screen.y, screen.width, screen.height).build());
  }
}

}  // namespace

const char* continueButtonClass(int fight) {
  return kContinueButtons.at(static_cast<std::size_t>(fight - 1));
}

void registerLadder(engine::Registry& registry) {
  registry.add(relayClass());
  registerLadderButtons(registry);
  registry.add(endingTextClass());
  registerBackdrops(registry);
}

}  // namespace versus::ladder
