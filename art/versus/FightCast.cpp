#include "art/versus/FightCast.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace art::fight {

namespace {

struct StageRow {
  std::string_view className;
  Fighter player;
};

// The five ladder stages in the order of the ladder's player fighters, and the tutorial, whose
// player fights as Dodara.
constexpr std::array<StageRow, 6> kStages{{
    {"_1Vezaza_47", Fighter::Brax},
    {"_2Vector_499", Fighter::Zuzizi},
    {"_3Panther_527", Fighter::Dovevov},
    {"_4Owl_555", Fighter::Vod},
    {"_5Dodara_583", Fighter::Ruvave},
    {"_0HowtoPlay_612", Fighter::Ruvave},
}};
constexpr std::string_view kTutorialStage = "_0HowtoPlay_612";

// Controller classes whose name does not lead with their fighter.
constexpr std::array<StageRow, 1> kNamedControllers{{
    {"TrainingBraxController_613", Fighter::Ruvave},
}};

// Both the fighters' names and their suits' names appear in class names.
struct NameRow {
  std::string_view name;
  Fighter fighter;
};
constexpr std::array<NameRow, 10> kNames{{
    {"Vezaza", Fighter::Brax},
    {"Brax", Fighter::Brax},
    {"Vector", Fighter::Zuzizi},
    {"Zuzizi", Fighter::Zuzizi},
    {"Panther", Fighter::Dovevov},
    {"Dovevov", Fighter::Dovevov},
    {"Owl", Fighter::Vod},
    {"Vod", Fighter::Vod},
    {"Dodara", Fighter::Ruvave},
    {"Ruvave", Fighter::Ruvave},
}};

constexpr const char* kPlayerController = "Player1Controller";
constexpr const char* kOpponentController = "aiController";

std::optional<Fighter> fighterNamedAt(std::string_view text) {
  for (const NameRow& row : kNames) {
    if (text.starts_with(row.name)) return row.fighter;
  }
  return std::nullopt;
}

bool isStageClass(std::string_view name) {
  return std::any_of(kStages.begin(), kStages.end(),
                     [name](const StageRow& row) { return row.className == name; });
}

// The controller class the stage class places under `instance` on `frame`.
std::optional<std::string_view> placedClass(const engine::ClipClass& stage,
                                            std::string_view instance, int frame) {
  for (const engine::Placement& placement : stage.placements) {
    if (placement.instance == instance && placement.firstFrame <= frame &&
        frame <= placement.lastFrame) {
      return placement.className;
    }
  }
  return std::nullopt;
}

constexpr int kTutorialFightFrame = 4;

int fightFrame(int fight) {
  return 4 * fight + 2;
}

}  // namespace

std::optional<Fighter> stageFighter(std::string_view stageClass) {
  for (const StageRow& row : kStages) {
    if (row.className == stageClass) return row.player;
  }
  return std::nullopt;
}

std::optional<Fighter> controllerFighter(std::string_view controllerClass) {
  for (const StageRow& row : kNamedControllers) {
    if (row.className == controllerClass) return row.player;
  }
  // "_1<Name>..." on the player's side, "_2<Name>..." on the opponent's.
  if (controllerClass.size() > 2 && controllerClass[0] == '_' &&
      std::isdigit(static_cast<unsigned char>(controllerClass[1])) != 0) {
    return fighterNamedAt(controllerClass.substr(2));
  }
  return std::nullopt;
}

engine::ClipRef stageAbove(const engine::ClipRef& clip) {
  for (engine::ClipRef at = clip; at; at = at.parent()) {
    const engine::ClipClass* clipClass = at.clipClass();
    if (clipClass != nullptr && isStageClass(clipClass->name)) return at;
  }
  return {};
}

bool isTutorial(const engine::ClipRef& stage) {
  return stage && stage.clipClass() != nullptr && stage.clipClass()->name == kTutorialStage;
}

int fightOfFrame(int stageFrame) {
  if (stageFrame < 5 || stageFrame > 4 * kFights + 4) return 0;
  return (stageFrame - 1) / 4;
}

Fighter playerOf(const engine::ClipRef& stage) {
  if (const engine::ClipClass* clipClass = stage.clipClass()) {
    if (const std::optional<Fighter> fighter = stageFighter(clipClass->name)) return *fighter;
  }
  if (const engine::ClipClass* controller = stage.child(kPlayerController).clipClass()) {
    if (const std::optional<Fighter> fighter = controllerFighter(controller->name)) {
      return *fighter;
    }
  }
  return Fighter::Ruvave;
}

Fighter opponentOf(const engine::ClipRef& stage, int fight) {
  const engine::ClipClass* stageClass = stage.clipClass();
  if (stageClass == nullptr) return Fighter::Ruvave;
  const int frame = fight == 0 ? kTutorialFightFrame : fightFrame(fight);
  if (const std::optional<std::string_view> controller =
          placedClass(*stageClass, kOpponentController, frame)) {
    return controllerFighter(*controller).value_or(Fighter::Ruvave);
  }
  return Fighter::Ruvave;
}

Fighter opponentOf(const engine::ClipRef& stage) {
  if (const engine::ClipClass* controller = stage.child(kOpponentController).clipClass()) {
    if (const std::optional<Fighter> fighter = controllerFighter(controller->name)) {
      return *fighter;
    }
  }
  return opponentOf(stage, isTutorial(stage) ? 0 : std::max(1, fightOfFrame(stage.frame())));
}

std::string upperName(Fighter fighter) {
  std::string name(fighterStyle(fighter).name);
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
  return name;
}

Pen screenPen(const Pen& pen) {
  return pen.moved(-pen.originX(), -pen.originY());
}

std::optional<Rect> childBox(const LookContext& c, std::string_view instance) {
  const engine::ClipRef child = c.clip.child(instance);
  if (!child || child.clipClass() == nullptr || !child.clipClass()->box) return std::nullopt;
  const engine::Box& box = *child.clipClass()->box;
  return Rect{child.rootX() - c.clip.rootX() + box.x, child.rootY() - c.clip.rootY() + box.y,
              box.width, box.height};
}

double ramp(double value, double from, double to) {
  if (to <= from) return value >= to ? 1 : 0;
  return std::clamp((value - from) / (to - from), 0.0, 1.0);
}

double ease(double t) {
  const double x = std::clamp(t, 0.0, 1.0);
  return x * x * (3 - 2 * x);
}

}  // namespace art::fight
