// Health bars and round markers. A bar's frame is the damage taken; its knock-out frame ends the
// round by itself. A marker's resting section is the number of rounds its side has won.
#include <array>

#include "clipkit/StateBlock.h"
#include "engine/ClipClass.h"
#include "engine/Runtime.h"
#include "versus/engine/PanelParts.h"

namespace versus::panel {

namespace {

using engine::ClassBuilder;
using engine::ClipRef;

constexpr int kHealthFrames = 27;
constexpr int kKnockOutFrame = 25;
constexpr int kPastKnockOutFrame = 26;

constexpr int kMarkerFrames = 70;
constexpr int kFightWonFrame = 69;

using clipkit::playOn;
using clipkit::rest;

struct HealthBarRow {
  const char* className;
  const char* winnersMarker;    // the other side's marker, played once per knock-out
  const char* cycleLabel;       // to the opponent's decision cycle
  const char* controllerLabel;  // to the player's controller
};

constexpr std::array<HealthBarRow, 2> kHealthBars{{
    {"Life_InterfaceAI_182", "P1WinRound", "AILoss", "roundWinner"},
    {"Life_InterfaceP1_180", "AIWinRound", "AIWin", "roundLoser"},
}};

// The knock-out signals after the marker, in their order. The controller comes last: its go-to
// may remove the reaction that stepped this bar, and the cover must already be on by then.
void sendKnockOutSignals(ClipRef bar, const HealthBarRow& row) {
  const ClipRef stage = kHudClipToStage.of(bar);
  stage.at("aiController.AIRandomAttack").gotoAndPlay(row.cycleLabel);
  stage.at("gamrButtons.hideButtons").gotoAndPlay(6);
  stage.child("Player1Controller").gotoAndPlay(row.controllerLabel);
}

engine::ClipClass healthBarClass(const HealthBarRow& row) {
  const shell::layout::Spot& spot = hudRowOf(row.className).spot;
  ClassBuilder bar(row.className);
  bar.frames(kHealthFrames).box(0, 0, spot.width, spot.height);
  for (int frame = 1; frame < kKnockOutFrame; ++frame) bar.script(frame, rest);
  // Only frame 25 counts the round: later steps land on 26 (and 27 steps back to it), which
  // repeat the signals without the marker, so a knock-out is counted exactly once.
  bar.script(kKnockOutFrame, [row](ClipRef self) {
    self.stop();
    self.parent().child(row.winnersMarker).play();
    sendKnockOutSignals(self, row);
  });
  bar.script(kPastKnockOutFrame, [row](ClipRef self) {
    self.stop();
    sendKnockOutSignals(self, row);
  });
  bar.script(kHealthFrames, clipkit::guard);
  return bar.build();
}

struct RoundMarkerRow {
  const char* className;
  const char* resultLabel;  // sent to the result relay at the second round win
};

constexpr std::array<RoundMarkerRow, 2> kRoundMarkers{{
    {"RoundWinP1_181", "P1FightWins"},
    {"RoundWinAI_183", "AIFightWins"},
}};

// The second win stops the round-end clip before it can start another round intro, then hands
// the result on. The relay may move the stage off the fight frame, which removes this marker.
void relayFightResult(ClipRef marker, const char* resultLabel) {
  marker.stop();
  const ClipRef stage = kHudClipToStage.of(marker);
  stage.at("Player1Controller.RoundControl").stop();
  stage.child("EndofGame").gotoAndStop(resultLabel);
}

engine::ClipClass roundMarkerClass(const RoundMarkerRow& row) {
  const shell::layout::Spot& spot = hudRowOf(row.className).spot;
  return ClassBuilder(row.className)
      .frames(kMarkerFrames)
      .box(0, 0, spot.width, spot.height)
      .script(1, playOn)  // no win: runs to 5
      .script(5, rest)
      .script(6, playOn)  // first win: runs to 10
      .script(10, rest)
      .script(11, playOn)  // second win: runs to 69
      .script(kFightWonFrame,
              [label = row.resultLabel](ClipRef self) { relayFightResult(self, label); })
      .script(kMarkerFrames, clipkit::guard)
      .build();
}

}  // namespace

void registerHealthAndRounds(engine::Registry& registry) {
  for (const HealthBarRow& row : kHealthBars) registry.add(healthBarClass(row));
  for (const RoundMarkerRow& row : kRoundMarkers) registry.add(roundMarkerClass(row));
}

}  // namespace versus::panel
