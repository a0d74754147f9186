// Special meters and the special buttons. A meter's frame is the hits its side has landed; its
// three stock frames arm the player's special buttons or send the opponent into its special.
#include <array>
#include <string>

#include "clipkit/StateBlock.h"
#include "engine/ClipClass.h"
#include "engine/Runtime.h"
#include "shell/Controls.h"
#include "versus/engine/Panel.h"
#include "versus/engine/PanelParts.h"

namespace versus::panel {

namespace {

using engine::ClassBuilder;
using engine::ClipRef;

constexpr int kMeterFrames = 18;
constexpr std::array<int, 3> kStockFrames{6, 11, 16};

constexpr int kSpecialButtonFrames = 16;
constexpr int kArmedFrame = 10;
constexpr int kFiringFrame = 12;

constexpr const char* kSpecialSelectClass = "VersusSpecialButton";

using clipkit::rest;

// --- meters ---

// The player's stock k arms special button k on the panel.
void armSpecialButton(ClipRef meter, std::size_t stock) {
  kHudClipToPanel.of(meter).child(kSpecialButtonInstances.at(stock)).play();
}

// Every stock of the opponent's meter sends its decision cycle into the special section.
void startOpponentSpecial(ClipRef meter, std::size_t /*stock*/) {
  kHudClipToStage.of(meter).at("aiController.AIRandomAttack").gotoAndPlay("AISpecials");
}

struct MeterRow {
  const char* className;
  void (*onStock)(ClipRef meter, std::size_t stock);
};

constexpr std::array<MeterRow, 2> kMeters{{
    {"SpecialBarP1_179", armSpecialButton},
    {"SpecialBarAI_184", startOpponentSpecial},
}};

engine::ClipClass meterClass(const MeterRow& row) {
  const shell::layout::Spot& spot = hudRowOf(row.className).spot;
  ClassBuilder meter(row.className);
  meter.frames(kMeterFrames).box(0, 0, spot.width, spot.height);
  std::size_t stock = 0;
  for (int frame = 1; frame < kMeterFrames; ++frame) {
    if (stock < kStockFrames.size() && frame == kStockFrames.at(stock)) {
      meter.script(frame, [onStock = row.onStock, stock](ClipRef self) {
        self.stop();
        onStock(self, stock);
      });
      ++stock;
    } else {
      meter.script(frame, rest);
    }
  }
  // Full: a further step lands back on the last plain frame, so no stock is passed again.
  meter.script(kMeterFrames, clipkit::guard);
  return meter.build();
}

// --- special buttons ---

// A tap fires the special: the label to the controller (on the stage, two levels up), the
// player's meter emptied, and this button into its firing run.
engine::Handler fireSpecial(const char* tapLabel) {
  return [tapLabel](ClipRef button) {
    const ClipRef stage = kButtonToStage.of(button);
    stage.child("Player1Controller").gotoAndPlay(tapLabel);
    panel::panelBar(stage, "SpecialBarP1Ctr").gotoAndStop(1);
    button.gotoAndPlay(kFiringFrame);
  };
}

void showSelectButton(ClipRef button, bool shown) {
  button.child("selectBtn").setVisible(shown);
}

// The handler goes on at the first arming and stays: from then on the button answers whenever
// its `selectBtn` is shown, the reveal of a later arming and the firing run included.
engine::ClipClass specialButtonClass(const char* className, const char* tapLabel) {
  return ClassBuilder(className)
      .frames(kSpecialButtonFrames)
      .child("selectBtn", kSpecialSelectClass, 1, kSpecialButtonFrames)
      .script(1,
              [](ClipRef self) {
                showSelectButton(self, false);
                self.play();
              })
      .script(5, rest)  // idle
      .script(6,
              [](ClipRef self) {
                showSelectButton(self, true);
                self.play();
              })
      .script(kArmedFrame,
              [tapLabel](ClipRef self) {
                self.stop();
                shell::arm(self, "selectBtn", "specialTap", fireSpecial(tapLabel));
              })
      // A play while armed lands here and goes back: an armed button stays armed.
      .script(kArmedFrame + 1, [](ClipRef self) { self.prevFrame(); })
      .script(kSpecialButtonFrames,
              [](ClipRef self) {
                self.stop();
                self.gotoAndPlay(1);
              })
      .build();
}

}  // namespace

void registerSpecials(engine::Registry& registry) {
  for (const MeterRow& row : kMeters) registry.add(meterClass(row));
  registry.add(shell::buttonClass(kSpecialSelectClass, kSpecialButtonSize));
  for (const SpecialSetRow& set : kSpecialSets) {
    for (const char* className : set.buttonClasses) {
      registry.add(specialButtonClass(className, set.tapLabel));
    }
  }
}

}  // namespace versus::panel
