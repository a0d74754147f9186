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

// The kinds of state a fighter clip shows. The fight's own moves follow the first nine: a rising
// uppercut, a high roundhouse kick, a low sweep, a crouched low block, the beckoning taunt of
// the counter stance and the lunging smash of a power hit.
enum class Pose {
  Stance,
  Strike,
  Block,
  Jump,
  Hit,
  Down,
  Special,
  Win,
  Lose,
  Uppercut,
  Kick,
  Sweep,
  Crouch,
  Taunt,
  Smash
};
inline constexpr int kPoseCount = 15;

// A pose on its way to another: `amount` 0 is `from`, 1 is `to`. Moves animate by sliding the
// amount over their frames.
struct PoseMix {
  Pose from = Pose::Stance;
  Pose to = Pose::Stance;
  double amount = 0;
};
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

// The colours a fighter wears: its own, or the darker rival's of a fighter that meets itself.
enum class Colourway { Own, Rival };

// The same, part-way between two poses.
void drawFighter(const Pen& pen, Fighter fighter, const PoseMix& pose, Point feet, double height,
                 Facing facing = Facing::Right, Colourway colourway = Colourway::Own);

// Head and shoulders around `centre`, `size` pixels tall, for portraits on buttons.
void drawFighterBust(const Pen& pen, Fighter fighter, Point centre, double size,
                     Facing facing = Facing::Right);

}  // namespace art
