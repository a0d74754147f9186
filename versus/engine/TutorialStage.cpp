#include "clipkit/StateBlock.h"
#include "engine/Runtime.h"
#include "shell/Layout.h"
#include "shell/Sounds.h"
#include "versus/engine/Controllers.h"
#include "versus/engine/Ladder.h"
#include "versus/engine/Panel.h"
#include "versus/engine/Stages.h"

namespace versus::stages {

namespace {

using engine::ClassBuilder;
using engine::ClipRef;

using clipkit::playOn;

// A short opening, the one fight on frame 4, and three frames that lead either result to frame
// 8, which restarts the whole game from the root's first frame. The tutorial sends its panel no
// label: the panel of its player fighter already shows that fighter's buttons.
engine::ClipClass tutorialStageClass() {
  const FightCast cast{controllers::kTutorialPlayer, controllers::kTutorialOpponent,
                       controllers::playerControllerClass(controllers::kTutorialPlayer),
                       controllers::kTutorialOpponentControllerClass,
                       panel::panelClass(controllers::kTutorialPlayer)};
  const shell::layout::Spot& screen = shell::layout::kFullScreen;
  ClassBuilder stage(kTutorialStageClass);
  stage.frames(kTutorialFrames)
      .box(screen.x, screen.y, screen.width, screen.height)
      .child("openingScreen", ladder::kOpeningScreenClass, 1, kTutorialFightFrame - 1)
      .child("leavingScreen", ladder::kEndingScreenClass, kTutorialFightFrame + 1, kTutorialFrames)
      .script(1, playOn)
      .script(kTutorialFightFrame,
              [](ClipRef self) {
                self.stop();
                self.child("EndofGame").gotoAndPlay("NoRounds");
                shell::stopAllSound(self);
              })
      .script(kTutorialFrames, [](ClipRef self) {
        self.stop();
        self.root().gotoAndPlay(1);
      });
  for (int frame = kTutorialFightFrame + 1; frame < kTutorialFrames; ++frame) {
    stage.script(frame, playOn);
  }
  addFightScene(stage, kTutorialFightFrame, cast);
  return stage.build();
}

}  // namespace

void registerTutorialStage(engine::Registry& registry) {
  registry.add(tutorialStageClass());
}

}  // namespace versus::stages
