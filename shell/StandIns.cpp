#include "shell/StandIns.h"

#include <array>
#include <utility>

#include "shell/Layout.h"

namespace shell {

namespace {

using engine::ClassBuilder;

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

// The brawler's stage and panel, empty, for games built without the brawler.
void registerBrawlerScreen(engine::Registry& registry) {
  addIfMissing(registry, emptyStage("Game_Level2_671"));
  addIfMissing(registry, ClassBuilder("_1MainGameButtons_631").build());
}

}  // namespace

void registerStandIns(engine::Registry& registry) {
  for (const char* stage : kStages) addIfMissing(registry, emptyStage(stage));
  registerBrawlerScreen(registry);
}

}  // namespace shell
