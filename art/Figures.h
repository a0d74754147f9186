#pragma once
// The armoured figures, one template and a table of builds. Every figure is the same posable
// skeleton dressed in plates; a build (one row of the table) gives it its proportions, its
// guard and its special's pose, the shapes of its helmet, shoulders, hands and back gear, and
// its paint, so that figures read apart by outline as well as by colour.
//
// Adding a figure: add a name to `Build` and its row to the table in Figures.cpp. Adding a
// pose: add a name to `Pose` (before the count) and its row to the pose table.
#include <optional>
#include <string_view>

#include "art/Scene.h"

namespace art {

// The kinds of state a figure shows. The fight's own moves follow the first nine: a rising
// uppercut, a high roundhouse kick, a low sweep, a crouched low block, the beckoning taunt of
// the counter stance and the lunging smash of a power hit. The brawler's follow: the run's two
// strides, the walk's two steps, the dash, aiming a gun standing and kneeling, the flying and
// the jumping kick, the side kick, a knee strike, the counter guard, the power-up, hiding, the
// cross and the hook of the punch chain, and a lunging bite.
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
  Smash,
  Run,
  Stride,
  Walk,
  Step,
  Dash,
  Aim,
  Kneel,
  FlyKick,
  JumpKick,
  SideKick,
  Knee,
  Guard,
  PowerUp,
  Hide,
  Cross,
  Hook,
  Bite
};
inline constexpr int kPoseCount = 32;

// A pose on its way to another: `amount` 0 is `from`, 1 is `to`. Moves animate by sliding the
// amount over their frames.
struct PoseMix {
  Pose from = Pose::Stance;
  Pose to = Pose::Stance;
  double amount = 0;
};
enum class Facing { Right, Left };

// The colours a figure wears: its own, or the darker rival's of a fighter that meets itself.
enum class Colourway { Own, Rival };

// Limb angles in degrees from straight down; positive turns towards the facing.
struct Limb {
  double upper = 0;
  double lower = 0;
};

// A pose as the skeleton takes it, in the body units of the standard build (100 tall).
struct PoseShape {
  double lean = 0;      // torso, forward positive
  double tilt = 0;      // whole body about the hip (the fall of "down")
  double headTilt = 0;  // forward positive
  double lift = 0;      // feet above the ground (jump)
  Limb backArm, frontArm, backLeg, frontLeg;
  bool glow = false;   // energy at the hands
  bool stars = false;  // an impact flash at the head
};

// Lengths in the body units of the standard build; widths and thicknesses against it (1).
struct Proportions {
  double stature = 1;  // the whole figure against the standard height
  double torso = 30, head = 8.5;
  double upperArm = 16, forearm = 15, thigh = 24, shin = 24;
  double chest = 1;  // breadth of the breastplate
  double waist = 1;  // breadth at the belt
  double limb = 1;   // thickness of arms and legs
  double boot = 1;   // length and height of the boots
};

// Maw: a fanged jaw mask with glowing eyes; Hood: a hood over round goggles.
enum class Helmet { Crest, Horns, Ears, Tufts, Plume, Dome, Maw, Hood };
enum class Shoulders { Domes, Fins, Caps, Mantle, Guards, Spikes };
enum class Hands { Fists, Gauntlets, Claws, Blade };
// What the figure carries on its back, which sets its outline apart.
enum class Gear { None, Stacks, Lances, Tail, Cloak, Scarf, Tank };

// What the figure holds in its front hand.
enum class Prop { None, Gun };

// The effect a figure's special throws: a flame wave along the floor, a lightning bolt, a leap
// of shadow claws, a crescent diving from above, a sword wave.
enum class SpecialLook { Flames, Lightning, Claws, Crescent, SwordWave };

struct Paint {
  Color armour;  // main plates
  Color trim;    // belt, gauntlets, crest
  Color joint;   // the under-suit at elbows, knees and waist
  Color visor;
  Color energy;  // the glow of the special
};

struct FigureBuild {
  std::string_view name;
  Proportions body;
  PoseShape stance;   // its own guard
  PoseShape special;  // how it throws its special
  Helmet helmet;
  Shoulders shoulders;
  Hands hands;
  Gear gear;
  SpecialLook specialLook;
  Paint paint;
};

// One row per figure: the five versus fighters, then the brawler's two opponents, a hulking
// brute and a hooded stalker.
enum class Build { Brax, Zuzizi, Dovevov, Vod, Ruvave, Brute, Stalker };
inline constexpr int kBuildCount = 7;

const FigureBuild& figureBuild(Build build);

// How far a posed figure reaches, in figure heights from its feet, forwards positive: the tip
// of whatever it stretches out furthest, the front of the body a blow lands on, and its back.
struct FigureReach {
  double front = 0;
  double body = 0;
  double back = 0;
};
FigureReach figureReach(const FigureBuild& build, const PoseMix& pose);

// A figure whose clip leaves the ground by its own motion (the brawler's arcs move its clips):
// the pose's own lift is left out, so that the figure stays on its clip's zones, and its shadow
// lies on the street at `streetY`, smaller the higher the feet are above it.
struct OnStreet {
  double streetY;
};

// The whole figure, feet on `feet`; `height` is the standard build's standing height in
// logical pixels (a build's stature scales it).
void drawFigure(const Pen& pen, const FigureBuild& build, const PoseMix& pose, Point feet,
                double height, Facing facing = Facing::Right, Colourway colourway = Colourway::Own,
                Prop prop = Prop::None, const std::optional<OnStreet>& street = std::nullopt);

// Where the posed figure's front hand is, and the muzzle of a gun held in it, on the screen.
struct FigureHand {
  Point hand;
  Point muzzle;
};
FigureHand figureFrontHand(const FigureBuild& build, const PoseMix& pose, Point feet, double height,
                           Facing facing = Facing::Right,
                           const std::optional<OnStreet>& street = std::nullopt);

// Head and shoulders around `centre`, `size` pixels tall, for portraits on buttons.
void drawFigureBust(const Pen& pen, const FigureBuild& build, Point centre, double size,
                    Facing facing = Facing::Right);

}  // namespace art
