/*
 * Works out which two fighters meet on a versus stage by matching class names against the stage
 * and controller tables. A look climbs from its clip to the stage with stageAbove, then asks
 * playerOf and opponentOf. The player is read from the stage's class first and its controller
 * second. For the opponent the controller comes first, and the stage's frame and ladder decide
 * only when it gives no fighter. Dodara is the answer when neither source has one.
 */
#include "art/versus/FightCast.h"

#include <algorithm>
#include <cctype>

#include "versus/engine/Controller.h"
#include "versus/engine/Controllers.h"

namespace art::fight {

namespace {

namespace stages = versus::stages;
namespace controllers = versus::controllers;

const stages::StageRow* stageRowOf(std::string_view stageClass) {
  const auto row = std::ranges::find(stages::kStages, stageClass, [](const stages::StageRow& r) {
    return std::string_view(r.className);
  });
  // The pointer leads into the stage table itself, so callers read the row without owning it.
  return row == stages::kStages.end() ? nullptr : &*row;
}

bool isStageClass(std::string_view name) {
  return stageRowOf(name) != nullptr || name == stages::kTutorialStageClass;
}

}  // namespace

std::optional<Fighter> stageFighter(std::string_view stageClass) {
  if (const stages::StageRow* row = stageRowOf(stageClass)) return row->fighter;
  if (stageClass == stages::kTutorialStageClass) return controllers::kTutorialPlayer;
  return std::nullopt;
}

std::optional<Fighter> controllerFighter(std::string_view controllerClass) {
  for (const versus::controller::PlayerControllerRow& row :
       versus::controller::playerControllers()) {
    if (controllerClass == row.className) return row.fighter;
  }
  for (const versus::controller::OpponentControllerRow& row :
       versus::controller::opponentControllers()) {
    if (controllerClass == row.className) return row.opponent;
  }
  if (controllerClass == controllers::kTutorialOpponentControllerClass) {
    return controllers::kTutorialOpponent;
  }
  return std::nullopt;
}

engine::ClipRef stageAbove(const engine::ClipRef& clip) {
  for (engine::ClipRef at = clip; at; at = at.parent()) {
    // Clips without a class are passed over and the climb goes on to the parent.
    const engine::ClipClass* clipClass = at.clipClass();
    if (clipClass != nullptr && isStageClass(clipClass->name)) return at;
  }
  return {};
}

bool isTutorial(const engine::ClipRef& stage) {
  return stage && stage.clipClass() != nullptr &&
         stage.clipClass()->name == stages::kTutorialStageClass;
}

int fightOfFrame(int stageFrame) {
  for (int fight = 1; fight <= kFights; ++fight) {
    if (stages::preFightFrame(fight) <= stageFrame && stageFrame <= stages::lostFrame(fight)) {
      return fight;
    }
  }
  return 0;
}

Fighter playerOf(const engine::ClipRef& stage) {
  if (const engine::ClipClass* clipClass = stage.clipClass()) {
    if (const std::optional<Fighter> fighter = stageFighter(clipClass->name)) return *fighter;
  }
  if (const engine::ClipClass* controller =
          stage.child(controllers::kPlayerControllerInstance).clipClass()) {
    if (const std::optional<Fighter> fighter = controllerFighter(controller->name)) {
      return *fighter;
    }
  }
  return Fighter::Dodara;
}

Fighter opponentOf(const engine::ClipRef& stage, int fight) {
  const engine::ClipClass* stageClass = stage.clipClass();
  if (stageClass == nullptr) return Fighter::Dodara;
  if (fight == 0 && stageClass->name == stages::kTutorialStageClass) {
    return controllers::kTutorialOpponent;
  }
  const stages::StageRow* row = stageRowOf(stageClass->name);
  // Fights count from 1 and the ladder from 0, so fight 3 reads entry 2. A fight outside 1 to
  // kFights, such as 0 on a ladder stage, returns here before it becomes an index.
  if (row == nullptr || fight < 1 || fight > kFights) return Fighter::Dodara;
  return row->ladder.at(static_cast<std::size_t>(fight - 1));
}

Fighter opponentOf(const engine::ClipRef& stage) {
  if (const engine::ClipClass* controller =
          stage.child(controllers::kOpponentControllerInstance).clipClass()) {
    if (const std::optional<Fighter> fighter = controllerFighter(controller->name)) {
      return *fighter;
    }
  }
  // fightOfFrame gives 0 for a frame outside the fights' screens, and max turns that into 1, so
  // such a frame leads to the first opponent.
  return opponentOf(stage, isTutorial(stage) ? 0 : std::max(1, fightOfFrame(stage.frame())));
}

std::string upperName(Fighter fighter) {
  std::string name(fighterStyle(fighter).name);
  // The parameter is an unsigned char because toupper is undefined for most negative values, which
  // a plain char can hold.
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
  return name;
}

}  // namespace art::fight
