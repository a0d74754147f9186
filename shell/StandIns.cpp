#include "shell/StandIns.h"

#include <array>
#include <utility>

#include "engine/Runtime.h"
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

// The player's fighter on the brawler's stage, until the brawler's own fighter is registered: a
// wrapper holding a fighter that rests on every state label the brawler's controls send and holds
// the motion controllers they start and halt, none of which does anything.
constexpr std::array<const char*, 44> kFighterLabels{
    "RightStance1", "LeftStance1",      "RightPunch1",     "LeftPunch1",        "RightKick1",
    "LeftKick1",    "RightShot1",       "LeftShot1",       "RightShot2",        "LeftShot2",
    "RightShot6",   "LeftShot6",        "RightShot7",      "LeftShot7",         "FlyKickRight",
    "FlyKickLeft",  "jumpRightAttack1", "jumpLeftAttack1", "stlealthShotRight", "stlealthShotLeft",
    "RightCounter", "LeftCounter",      "RightHide1",      "LeftHide1",         "RightHide2",
    "LeftHide2",    "jumpRight",        "jumpLeft",        "RightDash",         "LeftDash",
    "RightDash2",   "LeftDash2",        "RunRight1",       "RunLeft1",          "RunRight2",
    "RunLeft2",     "StealthMoveRight", "StealthMoveLeft", "pauseRight",        "pauseLeft",
    "RightKO",      "LeftKO",           "RightArmour",     "LeftArmour",
};
constexpr std::array<const char*, 16> kFighterControllers{
    "RunLeftControl",    "RunRightControl",           "WalkLeftControl",
    "WalkRightControl",  "WalkLeftControl2",          "WalkRightControl2",
    "DashRightControl",  "DashLefttControl",          "DashRightControl2",
    "DashLefttControl2", "FlyKickAttackControlRight", "FlyKickAttackControlLeft",
    "JUMPControl",       "JUMPKickControl",           "AttackMove5Right",
    "AttackMove5Left",
};

void registerBrawlerFighter(engine::Registry& registry) {
  if (registry.find("Player1FullMovie_734") != nullptr) return;
  const int frames = static_cast<int>(kFighterLabels.size()) + 1;
  ClassBuilder fighter("BrawlerFighterStandIn");
  fighter.frames(frames).script(1, [](engine::ClipRef self) { self.stop(); });
  for (int i = 0; i < static_cast<int>(kFighterLabels.size()); ++i) {
    fighter.label(kFighterLabels[i], i + 2).script(i + 2, [](engine::ClipRef self) {
      self.stop();
    });
  }
  for (const char* controller : kFighterControllers) {
    fighter.child(controller, "BrawlerControllerStandIn", 1, frames);
  }
  registry.add(ClassBuilder("BrawlerControllerStandIn").build());
  registry.add(fighter.build());
  registry.add(ClassBuilder("Player1FullMovie_734")
                   .child("P1Character", "BrawlerFighterStandIn", 1, 1)
                   .build());
}

}  // namespace

void registerStandIns(engine::Registry& registry) {
  for (const char* stage : kStages) addIfMissing(registry, emptyStage(stage));
  registerBrawlerScreen(registry);
  registerBrawlerFighter(registry);
}

}  // namespace shell
