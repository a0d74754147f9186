#pragma once
// The five fighters of the versus ladder, the game's own (versus::Fighter): their names as
// players read them, a few words for the character select, and the figure build each one wears
// (art/Figures.h). Dodara wears the Ruvave suit and goes by its name.
#include <optional>
#include <string_view>

#include "art/Figures.h"
#include "art/Scene.h"
#include "versus/engine/Fight.h"
#include "versus/engine/Stages.h"

namespace art {

using versus::Fighter;
// One stage per fighter, in the order of the versus ladder and the character select's segments.
inline constexpr int kFighterCount = static_cast<int>(versus::stages::kStages.size());

struct FighterStyle {
  Fighter fighter;
  std::string_view name;
  std::string_view title;  // a few words for the character select
  Build build;
};

const FighterStyle& fighterStyle(Fighter fighter);
const FigureBuild& fighterBuild(Fighter fighter);
// The colours a fighter wears.
const Paint& fighterPaint(Fighter fighter);
// The fighter of the ladder's stage at `index` (0 to 4), or none outside it.
std::optional<Fighter> fighterAt(int index);

// The whole figure, feet on `feet`; `height` is the standard standing height in logical pixels.
void drawFighter(const Pen& pen, Fighter fighter, Pose pose, Point feet, double height,
                 Facing facing = Facing::Right);
// The same, part-way between two poses.
void drawFighter(const Pen& pen, Fighter fighter, const PoseMix& pose, Point feet, double height,
                 Facing facing = Facing::Right, Colourway colourway = Colourway::Own);

// Head and shoulders around `centre`, `size` pixels tall, for portraits on buttons.
void drawFighterBust(const Pen& pen, Fighter fighter, Point centre, double size,
                     Facing facing = Facing::Right);

}  // namespace art
