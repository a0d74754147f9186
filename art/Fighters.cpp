#include "art/Fighters.h"

#include <array>

namespace art {

namespace {

constexpr std::array<FighterStyle, kFighterCount> kFighters{{
    {"Brax", "Heavy forge armour", Build::Brax},
    {"Zuzizi", "Arc-storm striker", Build::Zuzizi},
    {"Dovevov", "Shadow prowler", Build::Dovevov},
    {"Vod", "Night-watch sentinel", Build::Vod},
    {"Ruvave", "The swift blade", Build::Ruvave},
}};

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

std::optional<Fighter> fighterAt(int index) {
  if (index < 0 || index >= kFighterCount) return std::nullopt;
  return static_cast<Fighter>(index);
}

void drawFighter(const Pen& pen, Fighter fighter, Pose pose, Point feet, double height,
                 Facing facing) {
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
