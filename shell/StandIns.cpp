#include "shell/StandIns.h"

#include <array>
#include <utility>

#include "engine/Runtime.h"
#include "shell/Controls.h"
#include "shell/Layout.h"

namespace shell {

namespace {

using engine::ClassBuilder;
using engine::ClipRef;

void addIfMissing(engine::Registry& registry, engine::ClipClass clipClass) {
  if (registry.find(clipClass.name) == nullptr) registry.add(std::move(clipClass));
}

// An empty stage: the run's section shows it and saves on coming to rest, nothing more.
constexpr std::array<const char*, 6> kStages{
    "_1Vezaza_47", "_2Vector_499", "_3Panther_527", "_4Owl_555", "_5Dodara_583", "_0HowtoPlay_612",
};

engine::ClipClass emptyStage(const char* name) {
  const layout::Spot& screen = layout::kFullScreen;
  return ClassBuilder(name).box(screen.x, screen.y, screen.width, screen.height).build();
}

// The least of the brawler that lets a player in and out again: its stage, and a panel with
// just the pause, whose menu button returns to the main menu.
void registerBrawler(engine::Registry& registry) {
  addIfMissing(registry, emptyStage("Game_Level2_671"));
  addIfMissing(registry, buttonClass("BrawlerPauseButton", layout::kBrawlerPause));
  addIfMissing(registry, buttonClass("BrawlerMenuButton", layout::kBrawlerMenuButton));
  addIfMissing(registry, buttonClass("BrawlerResumeButton", layout::kBrawlerPause));
  addIfMissing(registry, ClassBuilder("GamePauseMovie_664")
                             .frames(10)
                             .child("PauseBtn", "BrawlerPauseButton", 1, 5)
                             .child("selectBtn", "BrawlerMenuButton", 6, 10,
                                    layout::kBrawlerMenuButton.x, layout::kBrawlerMenuButton.y)
                             .child("play2Btn", "BrawlerResumeButton", 6, 10)
                             .script(1, [](ClipRef self) { self.play(); })
                             .script(5,
                                     [](ClipRef self) {
                                       self.stop();
                                       arm(self, "PauseBtn", "pauseOpen",
                                           [](ClipRef pause) { pause.gotoAndPlay(6); });
                                     })
                             .script(10,
                                     [](ClipRef self) {
                                       self.stop();
                                       arm(self, "selectBtn", "pauseMainMenu", [](ClipRef pause) {
                                         pause.root().gotoAndPlay("MainMenu");
                                       });
                                       arm(self, "play2Btn", "pauseResume",
                                           [](ClipRef pause) { pause.gotoAndStop(5); });
                                     })
                             .build());
  addIfMissing(registry, ClassBuilder("_1MainGameButtons_631")
                             .child("pausedBtn", "GamePauseMovie_664", 1, 1,
                                    layout::kBrawlerPause.x, layout::kBrawlerPause.y)
                             .build());
}

}  // namespace

void registerStandIns(engine::Registry& registry) {
  for (const char* stage : kStages) addIfMissing(registry, emptyStage(stage));
  registerBrawler(registry);
}

}  // namespace shell
