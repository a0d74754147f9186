/*
 * Maps each fighter to its name, title and figure build, and draws it by passing that build to the
 * figure code. The drawing functions and fighterPaint go through fighterBuild, which reads the
 * table by way of fighterStyle; Dodara, for example, leads to Build::Ruvave.
 */
#include "art/Fighters.h"

#include <array>

namespace art {

namespace {

// One row per fighter, in the order of the game's fighters.
constexpr std::array<FighterStyle, kFighterCount> kFighters{{
    {Fighter::Brax, "Brax", "Heavy forge armour", Build::Brax},
    {Fighter::Zuzizi, "Zuzizi", "Arc-storm striker", Build::Zuzizi},
    {Fighter::Dovevov, "Dovevov", "Shadow prowler", Build::Dovevov},
    {Fighter::Vod, "Vod", "Night-watch sentinel", Build::Vod},
    {Fighter::Dodara, "Ruvave", "The swift blade", Build::Ruvave},
}};
constexpr bool rowsInFighterOrder() {
  for (std::size_t i = 0; i < kFighters.size(); ++i) {
    if (static_cast<std::size_t>(kFighters.at(i).fighter) != i) return false;
  }
  return true;
}
// fighterStyle uses the enum value as the row index, so a swapped row would give the wrong look. A
// missing last row would be zero-filled and fail this check too.
static_assert(rowsInFighterOrder(), "one style row per fighter, in the order of Fighter");

}  // namespace

const FighterStyle& fighterStyle(Fighter fighter) {
  return kFighters.at(static_cast<std::size_t>(fighter));
}

const FigureBuild& fighterBuild(Fighter fighter) {
  return figureBuild(fighterStyle(fighter).build);
}

const Paint& fighterPaint(Fighter fighter) {
  return fighterBuild(fighter).paint;
}

// The index counts stages, not rows of kFighters. Negative values are turned away before the cast
// to an unsigned type.
std::optional<Fighter> fighterAt(int index) {
  if (index < 0 || index >= kFighterCount) return std::nullopt;
  return versus::stages::kStages.at(static_cast<std::size_t>(index)).fighter;
}

void drawFighter(const Pen& pen, Fighter fighter, Pose pose, Point feet, double height,
                 Facing facing) {
  // Mixing a pose with itself gives that pose unchanged.
  drawFighter(pen, fighter, PoseMix{pose, pose, 0}, feet, height, facing);
}

void drawFighter(const Pen& pen, Fighter fighter, const PoseMix& pose, Point feet, double height,
                 Facing facing, Colourway colourway) {
  drawFigure(pen, fighterBuild(fighter), pose, feet, height, facing, colourway);
}

void drawFighterBust(const Pen& pen, Fighter fighter, Point centre, double size, Facing facing) {
  drawFigureBust(pen, fighterBuild(fighter), centre, size, facing);
}

}  // namespace art
