#pragma once
// The five armoured fighters, drawn from a few shapes: a posable skeleton dressed in plates,
// coloured and helmeted per fighter (one table row each).
#include <optional>
#include <string_view>

#include "art/Scene.h"

namespace art {

// In the order of the versus ladder and the character select's segments.
enum class Fighter { Brax, Zuzizi, Dovevov, Vod, Ruvave };
inline constexpr int kFighterCount = 5;

// The kinds of state a fighter clip shows.
enum class Pose { Stance, Strike, Block, Jump, Hit, Down, Special, Win, Lose };
enum class Facing { Right, Left };

enum class Helmet { Crest, Horns, Ears, Tufts, Plume };

struct FighterStyle {
  std::string_view name;
  std::string_view title;  // a few words for the character select
  Color armour;            // main plates
  Color trim;              // belt, gauntlets, crest
  Color joint;             // the under-suit at elbows, knees and waist
  Color visor;
  Color energy;  // the glow of the special attack
  Helmet helmet;
  double bulk;  // 1 is the standard build; limbs and plates scale with it
};

const FighterStyle& fighterStyle(Fighter fighter);
// The fighter at an index of the ladder order (0 to 4), or none outside it.
std::optional<Fighter> fighterAt(int index);

// The whole figure, feet on `feet`; `height` is its standing height in logical pixels.
void drawFighter(const Pen& pen, Fighter fighter, Pose pose, Point feet, double height,
                 Facing facing = Facing::Right);

// Head and shoulders around `centre`, `size` pixels tall, for portraits on buttons.
void drawFighterBust(const Pen& pen, Fighter fighter, Point centre, double size,
                     Facing facing = Facing::Right);

}  // namespace art
