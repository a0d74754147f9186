// The brawler's two opponents, each a build of its own: the brute in slot AiPlayer4 and the
// stalker in AiPlayer1, posed by the section, movie, action or reaction that their tables say
// they show, facing as their sections do; their bullets' tracers and their life bars by
// strength level.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <set>
#include <string>

#include "art/TextFit.h"
#include "art/brawler/BrawlerParts.h"
#include "brawler/Names.h"
#include "brawler/opponents/Opponents.h"
#include "brawler/opponents/Tables.h"

namespace art::brawl {

namespace {

using engine::ClipRef;
namespace opp = ::brawler::opponents;
using OpPose = opp::Pose;

// Which build each opponent class wears, by its slot.
struct OpponentBuild {
  std::string_view slot;
  Build build;
};
// A slot missing from this table gets no error: buildOfClass falls through to the brute. A new
// opponent therefore needs a row here as well as one in the class table.
constexpr std::array<OpponentBuild, 2> kBuilds{{
    {::brawler::kOpponentSlot4, Build::Brute},
    {::brawler::kOpponentSlot1, Build::Stalker},
}};

// Goes from class name to slot in the opponents' table, then from slot to build in kBuilds. Class
// names can thus change in the tables without touching the drawing.
Build buildOfClass(std::string_view className) {
  for (const opp::OpponentClassRow& row : opp::kOpponentClasses) {
    if (className != row.className) continue;
    for (const OpponentBuild& build : kBuilds) {
      if (build.slot == row.slot) return build.build;
    }
  }
  return Build::Brute;
}

Facing turned(Facing facing) {
  return facing == Facing::Right ? Facing::Left : Facing::Right;
}

// The clip doing the opponent's work now: its action (on its movie's chooser) or its reaction,
// from the tables' classes.
const std::set<std::string_view>& workClasses() {
  // Filled on the first call and kept. The set holds views, not copies, so the tables' text has to
  // outlive it; lookups compare the text, not the pointers.
  static const std::set<std::string_view> classes = [] {
    std::set<std::string_view> all;
    for (const opp::ActionRow& row : opp::kActions) {
      all.insert(row.left);
      all.insert(row.right);
    }
    for (const opp::ReactionRow& row : opp::kReactions) {
      all.insert(row.left);
      all.insert(row.right);
    }
    return all;
  }();
  return classes;
}

// Depth-first search in child order, testing a child before what lies inside it. A depth of 1
// looks at direct children only; the callers here pass 3, so great-grandchildren are the furthest
// reached. The first match wins.
ClipRef workClip(const ClipRef& clip, int depth) {
  const std::size_t count = clip.childCount();
  for (std::size_t i = 0; i < count; ++i) {
    const ClipRef child = clip.childAt(i);
    const engine::ClipClass* childClass = child.clipClass();
    // A child without a class is passed over together with everything inside it.
    if (childClass == nullptr) continue;
    if (workClasses().contains(childClass->name)) return child;
    if (depth > 1) {
      if (const ClipRef found = workClip(child, depth - 1)) return found;
    }
  }
  // An empty clip tests false, which callers rely on: frameOf and shapeOf then fall back to frame
  // 1 of 1.
  return {};
}

// The hop, which lifts the opponent off the street when a fall knocks it up.
const opp::ControllerRow& hopController() {
  const auto hop =
      std::ranges::find(opp::kControllers, opp::Motion::Hop, &opp::ControllerRow::motion);
  // The fallback to the front row assumes that the controller table is not empty.
  return hop != opp::kControllers.end() ? *hop : opp::kControllers.front();
}

// What shapeOf hands to opponentLook for one frame. The defaults stand for a figure with no prop
// and no effects, so each pose sets only what it needs.
struct Shape {
  PoseMix pose;
  Facing facing = Facing::Left;
  Prop prop = Prop::None;
  double muzzle = 0;   // the flash of a shot, 0 to 1
  double bite = 0;     // the snap of a bite, 0 to 1
  double stars = -1;   // dizzy stars (an angle); below 0 none
  double flash = 0;    // a landed hit's burst, 0 to 1
  double headHit = 0;  // the burst at the head rather than the body
  // Progress through the knock-out, 0 to 1; below 0 when not knocked out. Zero already counts as
  // knocked out.
  double knockOut = -1;
};

constexpr double kWalkStride = 60;

// The stride comes from the ground covered, not from time, so the legs stop when the opponent
// does. The mix swings around 0.5 and backing away mirrors it: a phase of 0.4 gives 0.7 forwards
// and 0.3 backwards. Facing is left at its default for shapeOf to fill in.
Shape walking(const ClipRef& opponent, Facing facing, bool backwards) {
  Shape shape;
  const double phase = stridePhase(groundOf(opponent.rootX(), facing), kWalkStride);
  shape.pose = {Pose::Run, Pose::Stride, 0.5 + (backwards ? -0.5 : 0.5) * phase};
  return shape;
}

// The frame of the action or reaction clip.
double frameOf(const ClipRef& work) {
  return work ? work.frame() : 1;
}

// Poses are timed in one of two ways: by t, the share of the work clip played, or by frame where
// the tables name an exact one, as for the bite and the shot. The turn and the hop read clips of
// their own instead.
Shape shapeOf(const opp::OpponentPose& now, const ClipRef& opponent) {
  const ClipRef work = workClip(opponent, 3);
  const double t = progressOf(work);
  const double frame = frameOf(work);
  const double last = work ? work.frameCount() : 1;
  Shape shape;
  switch (now.pose) {
    case OpPose::Walk:
      shape = walking(opponent, facingOf(now.facing), false);
      break;
    case OpPose::Stance:
    case OpPose::Pause:
      break;
    case OpPose::Turn: {
      const ClipRef movie = opponent.optionalChild(
          opp::kMovies[now.facing == clipkit::Facing::Left ? 0 : 1].instance);
      // Without the movie clip the turn reads as just begun, so the opponent stands in its stance,
      // not yet turned.
      const double turn =
          ramp(movie ? movie.frame() : opp::kMovieTurn, opp::kMovieTurn, opp::kMovieFrames);
      // The sine lifts the blend from 0 to a half at mid-turn and back to 0, so the turn starts
      // and ends in the plain stance.
      shape.pose = {Pose::Stance, Pose::Block, std::sin(std::numbers::pi * turn) * 0.5};
      shape.facing = turn > 0.5 ? turned(facingOf(now.facing)) : facingOf(now.facing);
      // Leaves early because the assignment after the switch would overwrite the facing just
      // swapped at the halfway point.
      return shape;
    }
    case OpPose::Stand:
    case OpPose::OpeningStand:
      shape.pose = {Pose::Stance, Pose::Taunt, envelope(t, 0.2, 0.75)};
      break;
    case OpPose::Bite: {
      // Out on the bite's test frame, snapping its jaws over the frames after it.
      constexpr double kBite = opp::kBiteFrame;
      // The way back starts two frames after the test frame, so the jaws stay out for a moment
      // before they withdraw.
      const double out =
          frame <= kBite ? ease(ramp(frame, 1, kBite)) : 1 - ease(ramp(frame, kBite + 2, last));
      shape.pose = {Pose::Stance, Pose::Bite, out};
      if (frame >= kBite) shape.bite = 1 - ramp(frame, kBite, kBite + 4);
      break;
    }
    case OpPose::StepBackShoot: {
      // Backing away, then the gun raised to fire on its fire frame and lowered.
      constexpr double kFire = opp::kFireFrame;
      if (frame >= opp::kStepBackStart && frame <= opp::kStepBackEnd) {
        shape = walking(opponent, facingOf(now.facing), true);
      } else if (frame > opp::kStepBackEnd) {
        // The gun is level four frames before it fires and starts down three frames after, once
        // the muzzle flash has run out. Moving either margin would let the flash show on a gun
        // still rising or already dropping.
        const double aim = frame <= kFire ? ease(ramp(frame, opp::kStepBackEnd, kFire - 4))
                                          : 1 - ease(ramp(frame, kFire + 3, last));
        shape.pose = {Pose::Stance, Pose::Aim, aim};
        shape.prop = Prop::Gun;
        if (frame >= kFire) shape.muzzle = 1 - ramp(frame, kFire, kFire + 3);
      }
      break;
    }
    case OpPose::Block:
      shape.pose = {Pose::Stance, Pose::Block, envelope(t, 0.1, 0.7)};
      shape.flash = 1 - ramp(t, 0, 0.3);
      break;
    case OpPose::CounterStance:
      shape.pose = {Pose::Stance, Pose::Guard, envelope(t, 0.15, 0.8)};
      break;
    case OpPose::ShotHit:
      shape.pose = {Pose::Stance, Pose::Hit, envelope(t, 0.1, 0.6)};
      shape.flash = 1 - ramp(t, 0, 0.35);
      break;
    case OpPose::FaceHit:
      shape.pose = {Pose::Stance, Pose::Hit, envelope(t, 0.1, 0.6)};
      shape.flash = 1 - ramp(t, 0, 0.35);
      shape.headHit = 1;
      break;
    case OpPose::Fall:
    case OpPose::SweepFall: {
      // The share of the clip at which the body reaches the ground. At t = 0.2 a plain fall is 0.1
      // / 0.15, two thirds of the way, and a swept one 0.1 / 0.2, half way, before easing.
      const double fall = now.pose == OpPose::SweepFall ? 0.3 : 0.25;
      if (t < 0.1) {
        shape.pose = {Pose::Stance, Pose::Hit, ease(ramp(t, 0, 0.1))};
      } else if (t < 0.72) {
        // Each stage starts from the pose the stage before ended in, so the figure doesn't jump at
        // 0.1 or 0.72. Between landing and 0.72 it lies still.
        shape.pose = {Pose::Hit, Pose::Down, ease(ramp(t, 0.1, fall))};
      } else {
        shape.pose = {Pose::Down, Pose::Stance, ease(ramp(t, 0.72, 1))};
      }
      shape.flash = 1 - ramp(t, 0, 0.2);
      break;
    }
    case OpPose::Countered:
      shape.pose = {Pose::Stance, Pose::Hit, envelope(t, 0.08, 0.8) * 0.8};
      // Past 0.85 the angle keeps its default of -1, which removes the stars before the clip ends.
      if (t < 0.85) shape.stars = t * 12 + frame * 0.3;
      shape.flash = 1 - ramp(t, 0, 0.2);
      shape.headHit = 1;
      break;
    case OpPose::Hop: {
      const ClipRef hop = opponent.optionalChild(hopController().instance);
      // Timed by the hop controller's clip, not the work clip. Half way through, the sine is 1 and
      // the pose is fully the jump; with no such clip it stays at the hit.
      const double h = hop ? ramp(hop.frame(), clipkit::kStartFrame, hopController().lastFrame) : 0;
      shape.pose = {Pose::Hit, Pose::Jump, std::sin(std::numbers::pi * h)};
      break;
    }
    case OpPose::KnockOut:
      // Goes down as a fall does but has no rising stage: from 0.35 on the body stays down.
      shape.pose = t < 0.1 ? PoseMix{Pose::Stance, Pose::Hit, ease(ramp(t, 0, 0.1))}
                           : PoseMix{Pose::Hit, Pose::Down, ease(ramp(t, 0.1, 0.35))};
      shape.knockOut = t;
      shape.flash = 1 - ramp(t, 0, 0.2);
      break;
  }
  // Set last, since walking returns a whole new Shape whose facing is only the default.
  shape.facing = facingOf(now.facing);
  return shape;
}

// A landed hit's burst, turned a little from the player's.
constexpr double kBurstRadius = 26;
// The lengths all scale from the one radius: 5.2, 15.6, 26 and 6.5.
constexpr HitBurst kHitBurst{0.2, kBurstRadius * 0.2, kBurstRadius * 0.6, kBurstRadius,
                             kBurstRadius * 0.25};
constexpr KnockOutBanner kKnockOutBanner{0.05, 0.2, 0.3, 44, 12, 0.95, Color{255, 214, 64}};

// Everything is drawn with the root pen around the feet's root position, and the later calls paint
// over the earlier: facing mark, figure, fade, then the effects.
void opponentLook(const LookContext& c, Build build) {
  const std::optional<opp::OpponentPose> now = opp::poseOf(c.clip);
  if (!now) return;
  const FigureBuild& figure = figureBuild(build);
  const Shape shape = shapeOf(*now, c.clip);
  const Point feet{c.clip.rootX(), c.clip.rootY() + opp::layout::kFigure.y + kOpponentHeight};
  const Pen screen = rootPen(c.pen);
  const double f = forwardOf(shape.facing);
  // Stays 0 until 70% of the knock-out; at 85% it is a half, giving the dark ellipse an alpha of
  // 90.
  const double dead = shape.knockOut >= 0 ? ramp(shape.knockOut, 0.7, 1) : 0;
  if (shape.knockOut < 0) drawFacingMark(screen, feet, shape.facing, 40, figure.paint.trim);
  drawFigure(screen, figure, shape.pose, feet, kOpponentHeight, shape.facing, Colourway::Own,
             shape.prop, OnStreet{kGroundY});
  if (dead > 0) {
    // Fading into the street once it is down for good.
    screen.fillEllipse({feet.x, feet.y - 14}, 80, 22,
                       Color{20, 18, 30, static_cast<std::uint8_t>(180 * dead)});
  }
  if (shape.muzzle > 0) {
    // These arguments must match those given to drawFigure above, or the flash would leave the
    // hand that is drawn.
    const FigureHand hand = figureFrontHand(figure, shape.pose, feet, kOpponentHeight, shape.facing,
                                            OnStreet{kGroundY});
    screen.fillCircle(hand.muzzle, 12 * shape.muzzle + 4, Color{255, 210, 110, 190});
    screen.fillCircle(hand.muzzle, 5, Color{255, 255, 235});
  }
  if (shape.bite > 0) {
    const Point jaws{feet.x + f * 46, feet.y - kOpponentHeight * 0.78};
    const auto alpha = static_cast<std::uint8_t>(255 * shape.bite);
    // One line for each jaw, 24 apart at the back and closing to 8 at the front; f mirrors them to
    // the side faced.
    for (const double side : {-1.0, 1.0}) {
      screen.line({jaws.x - f * 16, jaws.y + side * 12}, {jaws.x + f * 10, jaws.y + side * 4}, 4,
                  Color{255, 250, 240, alpha});
    }
  }
  if (shape.flash > 0) {
    const double height = shape.headHit > 0 ? 0.86 : 0.58;
    drawHitBurst(screen, {feet.x + f * 14, feet.y - kOpponentHeight * height}, kHitBurst,
                 Color{255, 230, 120, static_cast<std::uint8_t>(230 * shape.flash)});
  }
  if (shape.stars >= 0) {
    drawDizzyStars(screen, {feet.x, feet.y - kOpponentHeight * 1.03}, shape.stars, {24, 8, false});
  }
}

// A tracer: a streak in the tracer's box, brightest at its head on the side it flies to.
void tracerLook(const LookContext& c) {
  const Rect box = c.boxOr({opp::layout::kTracer.x, opp::layout::kTracer.y,
                            opp::layout::kTracer.width, opp::layout::kTracer.height});
  const ClipRef bullet = c.clip.parent();
  // A label other than "rightBullet", or no parent at all, counts as flying left.
  const bool right = bullet && bullet.label() == "rightBullet";
  // The tracer sits in a bullet and the bullet in an opponent, so the colour is looked up two
  // levels above.
  const ClipRef opponent = bullet ? bullet.parent() : ClipRef();
  const engine::ClipClass* opponentClass = opponent ? opponent.clipClass() : nullptr;
  const Color energy =
      figureBuild(buildOfClass(opponentClass != nullptr ? opponentClass->name : "")).paint.energy;
  const double y = box.y + box.height / 2;
  const double head = right ? box.right() : box.x;
  const double tail = right ? box.x : box.right();
  c.pen.line({tail, y}, {head, y}, 5, energy.withAlpha(90));
  // Covers only the half next to the head, over the wide faint line, which is what makes the
  // streak brighten forwards.
  c.pen.line({(tail + head) / 2, y}, {head, y}, 3, energy.mix(Color{255, 255, 255}, 0.5));
  c.pen.fillEllipse({head, y}, 7, 3, Color{255, 255, 235});
}

// The life bar: the steps left of its strength level's section, its level written on it.
Color levelColor(int level) {
  constexpr Color kWeak{110, 210, 90};
  constexpr Color kStrong{220, 60, 200};
  // Level 1 is wholly the weak colour and level 10 wholly the strong; level 4 mixes in 3 / 9, a
  // third. The divisor must stay floating point, as whole-number division would give 0 for every
  // level below 10.
  return kWeak.mix(kStrong, (std::clamp(level, 1, 10) - 1) / 9.0);
}

void lifeBarLook(const LookContext& c) {
  const Rect box = c.boxOr({0, 0, opp::layout::kLifeBar.width, opp::layout::kLifeBar.height});
  const int frame = c.clip.frame();
  // Shown when the frame lies in no section; the table must have at least one row.
  const opp::LifeLevelRow* section = &opp::kLifeLevels.front();
  for (const opp::LifeLevelRow& row : opp::kLifeLevels) {
    // A section runs on for kLifeGuards frames past its knock-out frame, so those still show its
    // level.
    if (frame >= row.labelFrame && frame <= row.knockOut + opp::kLifeGuards) section = &row;
  }
  double left = 0;
  // Up to the full frame the bar is filling; from there it drains towards the knock-out frame.
  // With full at 20 and knock-out at 30, frame 25 shows half.
  if (frame < section->full) {
    left = ramp(frame, section->labelFrame, section->full);
  } else {
    left = 1 - ramp(frame, section->full, section->knockOut);
  }
  const int steps = opp::lifeSteps(section->level);
  const Color color = levelColor(section->level);
  const Pen& pen = c.pen;
  pen.fillRoundRect({box.x - 2, box.y - 2, box.width + 4, box.height + 4}, 5,
                    palette::kInk.withAlpha(220));
  const Rect tag{box.x, box.y, 34, box.height};
  // Starts 36 in from the box's left, past the tag and a gap of 2, and is 38 narrower, leaving 2
  // at the right.
  const Rect bar{box.x + tag.width + 2, box.y + 2, box.width - tag.width - 4, box.height - 4};
  pen.fillRect(bar, Color{60, 16, 24});
  drawBarFill(pen, {bar.x, bar.y, bar.width * left, bar.height}, color);
  // Draws only the inner dividers: four steps give three lines, and a single step none.
  for (int step = 1; step < steps; ++step) {
    const double x = bar.x + bar.width * step / steps;
    pen.line({x, bar.y}, {x, bar.bottom()}, 1, Color{0, 0, 0, 60});
  }
  const std::string level = "LV " + std::to_string(section->level);
  pen.text(tag, level, fittingSize({level}, tag.width - 2, 11, Weight::Bold), color, Align::Center,
           Weight::Bold);
}

}  // namespace

// Draws the knock-out banner alone, for a caller that supplies the street's pen. The feet and the
// progress are worked out just as opponentLook does, so the words keep time with the falling body.
void drawOpponentWords(const Pen& street, const ClipRef& opponent) {
  const std::optional<opp::OpponentPose> now = opp::poseOf(opponent);
  if (!now || now->pose != OpPose::KnockOut) return;
  const Point feet{opponent.rootX(), opponent.rootY() + opp::layout::kFigure.y + kOpponentHeight};
  drawKnockOutBanner(street, feet, kOpponentHeight, progressOf(workClip(opponent, 3)),
                     kKnockOutBanner);
}

void addOpponentLooks(Looks& looks) {
  for (const opp::OpponentClassRow& row : opp::kOpponentClasses) {
    const Build build = buildOfClass(row.className);
    // The build is captured by value, as the loop's variable is gone by the time the look is
    // drawn.
    looks.add(row.className, [build](const LookContext& c) { opponentLook(c, build); });
  }
  // One look serves both opponents' tracers, so tracerLook has to find the build while drawing
  // instead of being given it here.
  looks.add(opp::kTracerClass, tracerLook);
  looks.add(opp::kLifeBarClass, lifeBarLook);
}

}  // namespace art::brawl
