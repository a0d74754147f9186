#pragma once
// The whole game on the brawler screen, for the brawler's screenshot tests and its frame
// benchmark. The stage places its opponents in their slots (`AiPlayer4` on fight frames 7 and 10,
// `AiPlayer1` on 9); a stage class that does not place them yet is registered again with them,
// ahead of the game's own, whose second registration is then the one warning the game gives.
#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "brawler/Brawler.h"
#include "brawler/Names.h"
#include "brawler/stage/Layout.h"
#include "shell/Game.h"
#include "tests/support/RecordedGame.h"
#include "versus/Versus.h"

namespace brawlertest {

inline constexpr const char* kStageClass = "Game_Level2_671";
inline constexpr double kOpponentStartX = 600;

// The stage as the game registers it, with the opponent slots filled where it leaves them empty.
inline bool placesOpponents(const engine::ClipClass& stage) {
  return std::any_of(
      stage.placements.begin(), stage.placements.end(), [](const engine::Placement& p) {
        return p.instance == brawler::kOpponentSlot4 || p.instance == brawler::kOpponentSlot1;
      });
}

inline void registerStageWithOpponents(engine::Registry& registry) {
  engine::Registry scratch;
  brawler::registerClasses(scratch);
  const engine::ClipClass* stage = scratch.find(kStageClass);
  if (stage == nullptr || placesOpponents(*stage)) return;
  engine::ClipClass filled = *stage;
  for (const auto& [slot, className, frame] :
       std::vector<std::tuple<const char*, const char*, int>>{
           {brawler::kOpponentSlot4, "AiP4_672", 7},
           {brawler::kOpponentSlot1, "AiP1_828", 9},
           {brawler::kOpponentSlot4, "AiP4_672", 10}}) {
    engine::Placement placement;
    placement.instance = slot;
    placement.className = className;
    placement.firstFrame = frame;
    placement.lastFrame = frame;
    placement.x = kOpponentStartX;
    filled.placements.push_back(std::move(placement));
  }
  registry.add(std::move(filled));
}

class Game : public testsupport::RecordedGame {
 public:
  Game()
      : RecordedGame(testsupport::gameOf(
            [](engine::Registry& registry) {
              registerStageWithOpponents(registry);
              versus::registerClasses(registry);
              brawler::registerClasses(registry);
              shell::registerClasses(registry, shell::builtInSettings());
            },
            shell::kRootClass)) {
    std::erase_if(warnings, [](const std::string& warning) {
      return warning.starts_with(std::string(kStageClass) + ": registered twice");
    });
  }

  // From the resting main menu onto the brawler screen, the first fight on.
  void enter() {
    tick(12);
    root().gotoAndPlay("QVK2Game");
    tick(10);
  }
  engine::ClipRef stage() const { return find(brawler::kStage); }
  engine::ClipRef panel() const { return find(brawler::kPanel); }
  engine::ClipRef fighter() const { return find(brawler::kFighterPath); }
  engine::ClipRef opponent(const char* slot) const { return stage().optionalChild(slot); }
  engine::ClipRef holder() const { return find("PlayerInfoHolder"); }
  bool tapPanel(const std::string& path) { return tap(panel().at(path)); }
};

}  // namespace brawlertest
