#include "art/Figures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <optional>
#include <vector>

namespace art {

namespace {

// --- the builds ---

// Proportions: stature, torso, head, upper arm, forearm, thigh, shin, chest, waist, limb, boot.
// Poses: lean, tilt, head tilt, lift, back arm, front arm, back leg, front leg, glow, stars.
constexpr auto kBuilds = std::to_array<FigureBuild>({
    // Brax: a barrel of forge plate on short legs, domed shoulders, great gauntlets and the
    // forge's two smokestacks on its back; stands wide and low, fists at its chest. Its special
    // slams both fists down.
    {"Brax",
     {1.04, 33, 7.5, 15, 14, 20, 20, 1.45, 1.3, 1.4, 1.3},
     {10, 0, 6, 0, {35, 135}, {55, 140}, {-32, -12}, {30, 10}, false, false},
     {34, 0, 16, 0, {70, 40}, {84, 50}, {-42, -30}, {40, 14}, true, false},
     Helmet::Crest,
     Shoulders::Domes,
     Hands::Gauntlets,
     Gear::Stacks,
     SpecialLook::Flames,
     {{178, 38, 44}, {236, 186, 60}, {58, 30, 34}, {110, 235, 255}, {255, 120, 40}}},
    // Zuzizi: tall and lean, long swept horns, finned shoulders and two arc-lances rising from
    // its back; an upright boxer on its toes, fists at the chin. Its special thrusts both hands.
    {"Zuzizi",
     {1.0, 29, 8, 17, 16, 27, 27, 0.95, 0.85, 0.9, 1.0},
     {2, 0, -2, 3, {22, 168}, {42, 172}, {-14, -4}, {16, 2}, false, false},
     {8, 0, 0, 0, {84, 92}, {96, 94}, {-40, -34}, {40, 14}, true, false},
     Helmet::Horns,
     Shoulders::Fins,
     Hands::Fists,
     Gear::Lances,
     SpecialLook::Lightning,
     {{40, 110, 210}, {205, 215, 228}, {26, 36, 66}, {255, 236, 90}, {120, 220, 255}}},
    // Dovevov: slim and long-limbed, pointed ears, clawed hands and a long tail; prowls low,
    // leaning in with its claws reaching. Its special is a pounce through the air.
    {"Dovevov",
     {0.98, 28, 7.5, 18, 17, 26, 26, 0.85, 0.75, 0.82, 0.9},
     {30, 0, -22, 0, {45, 85}, {72, 62}, {-36, -62}, {58, -2}, false, false},
     {48, 0, -30, 22, {100, 92}, {112, 100}, {-64, -100}, {40, -36}, true, false},
     Helmet::Ears,
     Shoulders::Caps,
     Hands::Claws,
     Gear::Tail,
     SpecialLook::Claws,
     {{70, 52, 98}, {222, 60, 160}, {30, 24, 40}, {120, 255, 160}, {220, 80, 255}}},
    // Vod: a big round owl's head with tufts, a feathered mantle and a cloak that hangs like
    // folded wings; stands upright and compact, arms close. Its special spreads the wings.
    {"Vod",
     {0.97, 30, 10, 14, 14, 22, 21, 1.1, 1.05, 1.1, 1.05},
     {0, 0, 0, 0, {18, 150}, {28, 158}, {-10, -3}, {10, 3}, false, false},
     {-4, 0, -8, 16, {-118, -140}, {128, 146}, {-10, -16}, {14, -10}, true, false},
     Helmet::Tufts,
     Shoulders::Mantle,
     Hands::Fists,
     Gear::Cloak,
     SpecialLook::Crescent,
     {{150, 112, 62}, {225, 200, 140}, {60, 46, 30}, {255, 170, 40}, {255, 220, 120}}},
    // Ruvave: slim, a long plume and scarf streaming back, a blade along the front forearm; a
    // fencer's long stance, blade out front and the back hand raised high. Its special lunges.
    {"Ruvave",
     {1.0, 29, 8, 16.5, 16, 26, 26, 0.85, 0.8, 0.84, 0.95},
     {4, 0, 2, 0, {-130, 170}, {48, 148}, {-36, -26}, {40, 12}, false, false},
     {20, 0, 6, 0, {-60, -92}, {96, 96}, {-52, -40}, {52, 20}, true, false},
     Helmet::Plume,
     Shoulders::Guards,
     Hands::Blade,
     Gear::Scarf,
     SpecialLook::SwordWave,
     {{30, 150, 120}, {238, 242, 236}, {20, 56, 52}, {255, 110, 150}, {140, 255, 210}}},
    // Brute: a hulking street brawler in scrap plate, hunched over long clawed arms, a fanged
    // jaw mask with glowing eyes, spiked shoulders and a fuel tank on its back.
    {"Brute",
     {1.06, 34, 9, 17, 16, 21, 21, 1.5, 1.35, 1.45, 1.3},
     {24, 0, -16, 0, {40, 80}, {60, 70}, {-30, -14}, {32, 6}, false, false},
     {40, 0, -20, 0, {84, 60}, {96, 70}, {-40, -30}, {40, 14}, true, false},
     Helmet::Maw,
     Shoulders::Spikes,
     Hands::Claws,
     Gear::Tank,
     SpecialLook::Claws,
     {{104, 112, 70}, {216, 204, 168}, {44, 42, 32}, {255, 80, 40}, {210, 255, 100}}},
    // Stalker: lean and hooded, round amber goggles, small caps on the shoulders and a long
    // coat behind; stands sidelong, its gun hand ready.
    {"Stalker",
     {0.98, 29, 8, 16.5, 16, 26, 26, 0.9, 0.85, 0.86, 1.0},
     {2, 0, 0, 0, {30, 120}, {60, 150}, {-18, -6}, {20, 4}, false, false},
     {10, 0, 0, 0, {80, 96}, {92, 92}, {-30, -16}, {30, 8}, true, false},
     Helmet::Hood,
     Shoulders::Caps,
     Hands::Fists,
     Gear::Cloak,
     SpecialLook::Lightning,
     {{88, 74, 116}, {255, 168, 60}, {30, 26, 42}, {255, 206, 90}, {255, 180, 80}}},
});
static_assert(kBuilds.size() == kBuildCount, "one build row per name of Build");

// --- the poses every build shares, one row per pose in the order of the enum; the stance and
// the special come from the build ---

constexpr auto kPoses = std::to_array<PoseShape>({
    // stance: the build's own
    {6, 0, 0, 0, {22, 150}, {48, 160}, {-20, -8}, {22, 6}, false, false},
    // strike: lunge with a straight punch
    {16, 0, 4, 0, {8, 150}, {92, 90}, {-38, -30}, {38, 12}, false, false},
    // block: forearms raised before the face
    {-6, 0, -6, 0, {62, 172}, {70, 178}, {-16, -6}, {18, 4}, false, false},
    // jump: knees tucked, arms up
    {4, 0, 0, 36, {120, 160}, {110, 150}, {55, -30}, {75, -20}, false, false},
    // hit: thrown back
    {-22, 0, -20, 0, {-40, -20}, {-10, 40}, {-8, -2}, {28, 10}, false, true},
    // down: flat on the back
    {0, -86, 0, 0, {20, 40}, {-10, 10}, {-6, -4}, {8, 2}, false, false},
    // special: the build's own
    {10, 0, 0, 0, {84, 92}, {96, 94}, {-40, -34}, {40, 14}, true, false},
    // win: a fist raised high
    {-2, 0, -10, 0, {30, 110}, {168, 176}, {-10, -4}, {12, 2}, false, false},
    // lose: on one knee, head low
    {30, 0, 28, 0, {6, 2}, {12, 6}, {4, -86}, {76, 4}, false, false},
    // uppercut: rising from the back leg, the front fist driven straight up
    {-8, 0, -12, 4, {-30, 60}, {150, 178}, {-34, -20}, {30, 4}, false, false},
    // kick: leaning back on the standing leg, the front shin swung at head height
    {-22, 0, 6, 0, {-50, -20}, {40, 150}, {-6, -2}, {135, 105}, false, false},
    // sweep: squatting on the back leg, the front leg swept along the floor
    {28, 0, 0, 0, {-20, 150}, {60, 90}, {75, -55}, {68, 78}, false, false},
    // crouch: knees bent, forearms held low across the shins
    {14, 0, 8, 0, {20, 80}, {30, 100}, {60, -40}, {80, -10}, false, false},
    // taunt: upright, the front hand beckoning
    {-4, 0, -6, 0, {-25, 20}, {75, 120}, {-14, -6}, {16, 4}, false, false},
    // smash: a long lunge, the back fist drawn high behind, the front one driven low ahead
    {26, 0, 10, 0, {-70, -130}, {78, 76}, {-48, -36}, {46, 14}, false, false},
    // run: the front knee driven up, the back foot kicked up behind, arms pumping
    {18, 0, -4, 2, {50, 140}, {-45, 40}, {-40, -75}, {65, 5}, false, false},
    // stride: the run's other half, the legs and arms changed over
    {18, 0, -4, 2, {-45, 40}, {50, 140}, {65, 5}, {-40, -75}, false, false},
    // walk: a step forward with both hands on the gun, aimed ahead
    {6, 0, 0, 0, {70, 105}, {88, 92}, {-24, -14}, {26, 8}, false, false},
    // step: the walk's other half
    {6, 0, 0, 0, {70, 105}, {88, 92}, {26, 8}, {-24, -14}, false, false},
    // dash: a low lunge, the back leg stretched far behind, arms swept back
    {42, 0, -24, 4, {-70, -55}, {-40, -20}, {-70, -55}, {75, -15}, false, false},
    // aim: upright, both hands on the gun, the front arm straight ahead
    {2, 0, 0, 0, {72, 108}, {90, 90}, {-22, -10}, {26, 8}, false, false},
    // kneel: down on the back knee, aiming ahead
    {6, 0, 2, 0, {72, 108}, {90, 90}, {4, -86}, {76, 4}, false, false},
    // fly kick: in the air leaning back, the front leg driven straight out, the back one tucked
    {-34, 0, 10, 26, {-60, -20}, {30, 140}, {20, -70}, {100, 100}, false, false},
    // jump kick: high in the air, the front foot kicked up ahead, the arms thrown up
    {-10, 0, 0, 34, {140, 170}, {100, 150}, {60, -40}, {120, 115}, false, false},
    // side kick: leaning away, the front leg straight out at the hip's height
    {-30, 0, 14, 0, {-40, -10}, {40, 150}, {-8, -3}, {96, 92}, false, false},
    // knee: the front knee driven up, the hands pulling down ahead of it
    {10, 0, 4, 0, {80, 140}, {96, 120}, {-14, -6}, {105, -10}, false, false},
    // guard: the counter stance, low and wide, both open hands reaching out to catch
    {14, 0, 6, 0, {80, 110}, {96, 100}, {-40, -22}, {44, 10}, false, false},
    // power-up: standing tall, arms spread down and out, energy all about
    {-6, 0, -14, 0, {-40, -60}, {40, 60}, {-18, -6}, {20, 6}, true, false},
    // hide: crouched low, the arms folded over the head
    {45, 0, 20, 0, {150, 70}, {160, 80}, {75, -60}, {85, -40}, false, false},
    // cross: the back fist thrown straight ahead, the front one kept at the chin
    {22, 0, 4, 0, {92, 90}, {30, 150}, {-42, -32}, {38, 12}, false, false},
    // hook: leaning in, the front fist driven low into the body
    {28, 0, 10, 0, {30, 150}, {75, 70}, {-40, -30}, {40, 14}, false, false},
    // bite: a lunge with the head thrust forward, both hands clawing ahead
    {44, 0, 34, 0, {75, 45}, {88, 60}, {-44, -30}, {46, 10}, false, false},
});
static_assert(kPoses.size() == kPoseCount, "one pose row per name of Pose");

// A bust stands upright whatever the build's guard.
constexpr PoseShape kBustPose{4, 0, 0, 0, {22, 150}, {48, 160}, {-20, -8}, {22, 6}, false, false};

const PoseShape& poseOf(const FigureBuild& build, Pose pose) {
  if (pose == Pose::Stance) return build.stance;
  if (pose == Pose::Special) return build.special;
  return kPoses.at(static_cast<std::size_t>(pose));
}

double mixed(double a, double b, double amount) {
  return a + (b - a) * amount;
}
Limb mixed(const Limb& a, const Limb& b, double amount) {
  return {mixed(a.upper, b.upper, amount), mixed(a.lower, b.lower, amount)};
}

// The shape part-way between two poses; the effects switch over halfway.
PoseShape mixed(const PoseShape& a, const PoseShape& b, double amount) {
  const double t = std::clamp(amount, 0.0, 1.0);
  const PoseShape& nearer = t < 0.5 ? a : b;
  return {mixed(a.lean, b.lean, t),
          mixed(a.tilt, b.tilt, t),
          mixed(a.headTilt, b.headTilt, t),
          mixed(a.lift, b.lift, t),
          mixed(a.backArm, b.backArm, t),
          mixed(a.frontArm, b.frontArm, t),
          mixed(a.backLeg, b.backLeg, t),
          mixed(a.frontLeg, b.frontLeg, t),
          nearer.glow,
          nearer.stars};
}

PoseShape shapeOf(const FigureBuild& build, const PoseMix& pose) {
  return mixed(poseOf(build, pose.from), poseOf(build, pose.to), pose.amount);
}

// --- the skeleton ---

constexpr double kNeck = 2;
constexpr double kStandardTorso = 30;
constexpr double kStandardHead = 8.5;
constexpr double kBlade = 22;  // how far a forearm blade reaches past the fist
constexpr double kSole = 4;    // boot soles sit this far below the foot point

Point direction(double degrees) {
  const double r = degrees * std::numbers::pi / 180;
  return {std::sin(r), std::cos(r)};
}
Point add(Point a, Point b) {
  return {a.x + b.x, a.y + b.y};
}
Point sub(Point a, Point b) {
  return {a.x - b.x, a.y - b.y};
}
Point scaled(Point a, double k) {
  return {a.x * k, a.y * k};
}
Point lerp(Point a, Point b, double t) {
  return add(a, scaled(sub(b, a), t));
}
Point unit(Point a) {
  const double length = std::hypot(a.x, a.y);
  return length > 0 ? scaled(a, 1 / length) : Point{0, 1};
}
Point rotated(Point p, double degrees) {
  const double r = degrees * std::numbers::pi / 180;
  return {p.x * std::cos(r) - p.y * std::sin(r), p.x * std::sin(r) + p.y * std::cos(r)};
}

// Joints in body units: the hip at the origin, facing right, y down.
struct Joints {
  Point spine, across;  // unit vectors up the torso and across it, towards the facing
  Point neck, head, shoulder, backShoulder, frontShoulder, backHip, frontHip;
  Point backElbow, backHand, frontElbow, frontHand;
  Point backKnee, backFoot, frontKnee, frontFoot;
  double torso = kStandardTorso;
  // A point of the torso frame: `up` along the spine (scaled to the build's torso), `out`
  // across it.
  Point onTorso(double up, double out) const {
    return add(scaled(spine, up * torso / kStandardTorso), scaled(across, out));
  }
};

Joints skeleton(const PoseShape& pose, const Proportions& body) {
  Joints j;
  j.torso = body.torso;
  j.spine = direction(180 - pose.lean);
  j.across = direction(90 - pose.lean);
  j.neck = scaled(j.spine, body.torso);
  j.head = add(j.neck, scaled(direction(180 - pose.lean - pose.headTilt), kNeck + body.head));
  j.shoulder = add(j.neck, scaled(j.spine, -3));
  // Seen three-quarters on: the far shoulder and hip sit behind, the near ones in front.
  j.backShoulder = add(j.shoulder, scaled(j.across, -6 * body.chest));
  j.frontShoulder = add(j.shoulder, scaled(j.across, 4 * body.chest));
  j.backHip = scaled(j.across, -3 * body.waist);
  j.frontHip = scaled(j.across, 3 * body.waist);
  auto limb = [](const Limb& angles, Point from, double upper, double lower, Point& middle,
                 Point& end) {
    middle = add(from, scaled(direction(angles.upper), upper));
    end = add(middle, scaled(direction(angles.lower), lower));
  };
  limb(pose.backArm, j.backShoulder, body.upperArm, body.forearm, j.backElbow, j.backHand);
  limb(pose.frontArm, j.frontShoulder, body.upperArm, body.forearm, j.frontElbow, j.frontHand);
  limb(pose.backLeg, j.backHip, body.thigh, body.shin, j.backKnee, j.backFoot);
  limb(pose.frontLeg, j.frontHip, body.thigh, body.shin, j.frontKnee, j.frontFoot);
  return j;
}

Point bladeTip(const Joints& j) {
  return add(j.frontHand, scaled(unit(sub(j.frontHand, j.frontElbow)), kBlade));
}

// Places body points (hip at the origin, facing right, y down) on the screen.
class Frame {
 public:
  Frame(const PoseShape& pose, const Joints& joints, const Proportions& body, Point feet,
        double height, Facing facing)
      : tilt_(pose.tilt),
        feet_(feet),
        scale_(height / 100 * body.stature),
        mirror_(facing == Facing::Left ? -1 : 1) {
    double lowest = -1e9;
    for (Point p : {joints.backKnee, joints.backFoot, joints.frontKnee, joints.frontFoot,
                    joints.head, joints.backHand, joints.frontHand, Point{}}) {
      lowest = std::max(lowest, rotated(p, tilt_).y);
    }
    // Rests on the lowest joint (boot soles sit a little below the foot point).
    shiftY_ = -(lowest + kSole * body.boot) - pose.lift;
  }
  Point place(Point body) const {
    const Point r = rotated(body, tilt_);
    return {feet_.x + mirror_ * r.x * scale_, feet_.y + (r.y + shiftY_) * scale_};
  }
  double size(double units) const { return units * scale_; }

 private:
  double tilt_;
  Point feet_;
  double scale_;
  double mirror_;
  double shiftY_ = 0;
};

// --- drawing ---

struct Dressing {
  const FigureBuild& build;
  Paint paint;
  Color shade(Color c, double amount) const { return c.mix(Color{0, 0, 0}, amount); }
  Color lit(Color c, double amount) const { return c.mix(Color{255, 255, 255}, amount); }
};

// The limbs on the far side are drawn darker.
constexpr double kFarShade = 0.32;

void capsule(const Pen& pen, const Frame& frame, Point a, Point b, double width, Color color) {
  const Point pa = frame.place(a);
  const Point pb = frame.place(b);
  const double w = frame.size(width);
  pen.line(pa, pb, w, color);
  pen.fillCircle(pa, w / 2, color);
  pen.fillCircle(pb, w / 2, color);
}

// A capsule whose ends another shape covers (a joint, a hand, a boot): only its band.
void bar(const Pen& pen, const Frame& frame, Point a, Point b, double width, Color color) {
  pen.line(frame.place(a), frame.place(b), frame.size(width), color);
}

void dot(const Pen& pen, const Frame& frame, Point at, double radius, Color color) {
  pen.fillCircle(frame.place(at), frame.size(radius), color);
}

void oval(const Pen& pen, const Frame& frame, Point at, double radiusX, double radiusY,
          Color color) {
  pen.fillEllipse(frame.place(at), frame.size(radiusX), frame.size(radiusY), color);
}

void polygon(const Pen& pen, const Frame& frame, std::initializer_list<Point> points, Color color) {
  std::vector<Point> placed;
  placed.reserve(points.size());
  for (Point p : points) placed.push_back(frame.place(p));
  pen.fillPolygon(std::move(placed), color);
}

// A quad around a segment of the body: widths measured across it, backwards and forwards.
void plate(const Pen& pen, const Frame& frame, Point from, Point to, double backFrom,
           double frontFrom, double backTo, double frontTo, Color color) {
  const double dx = to.x - from.x, dy = to.y - from.y;
  const double length = std::hypot(dx, dy);
  if (length <= 0) return;
  const Point forward{-dy / length, dx / length};  // perpendicular, on the facing side
  const Point across = forward.x >= 0 ? forward : scaled(forward, -1);
  polygon(pen, frame,
          {add(from, scaled(across, -backFrom)), add(to, scaled(across, -backTo)),
           add(to, scaled(across, frontTo)), add(from, scaled(across, frontFrom))},
          color);
}

// A tapering chain of capsules through `points`, for tails, scarves and plumes.
void chain(const Pen& pen, const Frame& frame, std::initializer_list<Point> points,
           double widthFrom, double widthTo, Color color) {
  const std::size_t count = points.size();
  const Point* p = points.begin();
  for (std::size_t i = 0; i + 1 < count; ++i) {
    const double t = count > 2 ? static_cast<double>(i) / static_cast<double>(count - 2) : 0;
    capsule(pen, frame, p[i], p[i + 1], mixed(widthFrom, widthTo, t), color);
  }
}

void drawHand(const Pen& pen, const Frame& frame, const Dressing& d, Point elbow, Point hand,
              bool back) {
  const double dim = back ? kFarShade : 0;
  const double k = d.build.body.limb;
  const Color trim = d.shade(d.paint.trim, dim);
  const Point along = unit(sub(hand, elbow));
  switch (d.build.hands) {
    case Hands::Gauntlets:
      dot(pen, frame, hand, 6.8 * k, trim);
      dot(pen, frame, add(hand, scaled(along, 2)), 4.2 * k, d.shade(d.paint.trim, dim + 0.25));
      return;
    case Hands::Claws:
      for (const double spread : {-28.0, 0.0, 28.0}) {
        const Point tip = add(hand, scaled(rotated(along, spread), 9.5));
        capsule(pen, frame, hand, tip, 1.9, d.lit(trim, 0.35));
      }
      dot(pen, frame, hand, 4.4 * k, trim);
      return;
    case Hands::Blade:
      if (!back) {
        const Point side{-along.y, along.x};
        const Point tip = add(hand, scaled(along, kBlade));
        polygon(pen, frame, {add(hand, scaled(side, 2.2)), tip, add(hand, scaled(side, -2.2))},
                Color{214, 228, 234});
        capsule(pen, frame, add(hand, scaled(side, 1)), add(tip, scaled(side, 0.3)), 0.9,
                d.paint.energy);
        capsule(pen, frame, add(hand, scaled(side, -5)), add(hand, scaled(side, 5)), 2.6, trim);
      }
      dot(pen, frame, hand, 5.2 * k, trim);
      return;
    case Hands::Fists:
      dot(pen, frame, hand, 5.4 * k, trim);
      return;
  }
}

void drawArm(const Pen& pen, const Frame& frame, const Dressing& d, Point shoulder, Point elbow,
             Point hand, bool back) {
  const double dim = back ? kFarShade : 0;
  const double k = d.build.body.limb;
  // The pauldron covers the shoulder's end, the elbow's knob and the hand the others.
  bar(pen, frame, shoulder, elbow, 8 * k, d.shade(d.paint.joint, dim));
  capsule(pen, frame, lerp(shoulder, elbow, 0.15), lerp(shoulder, elbow, 0.8), 9.5 * k,
          d.shade(d.paint.armour, dim + 0.06));
  // Vambrace: a broad plate over the forearm, widest at the wrist.
  bar(pen, frame, elbow, hand, 8 * k, d.shade(d.paint.joint, dim));
  plate(pen, frame, lerp(elbow, hand, 0.12), lerp(elbow, hand, 0.78), 4 * k, 4 * k, 5.5 * k,
        5.5 * k, d.shade(d.paint.armour, dim));
  dot(pen, frame, elbow, 4.2 * k, d.shade(d.paint.armour, dim + 0.35));
  drawHand(pen, frame, d, elbow, hand, back);
}

void drawLeg(const Pen& pen, const Frame& frame, const Dressing& d, Point hip, Point knee,
             Point foot, bool back) {
  const double dim = back ? kFarShade : 0;
  const double k = d.build.body.limb;
  const double b = d.build.body.boot;
  // The hip's end of the thigh rounds off; the knee's knob and the boot cover the rest.
  capsule(pen, frame, hip, knee, 11.5 * k, d.shade(d.paint.armour, dim + 0.1));
  bar(pen, frame, knee, foot, 9 * k, d.shade(d.paint.joint, dim));
  // Greave: the shin plate, flaring towards the knee.
  plate(pen, frame, lerp(knee, foot, 0.1), lerp(knee, foot, 0.85), 6 * k, 6 * k, 4.6 * k, 4.6 * k,
        d.shade(d.paint.armour, dim));
  dot(pen, frame, knee, 5.8 * k, d.shade(d.paint.trim, dim + 0.1));
  // Boot: heel behind the foot, toe in front.
  polygon(pen, frame,
          {add(foot, {-5 * b, -4 * b}), add(foot, {5 * b, -4 * b}), add(foot, {11 * b, kSole * b}),
           add(foot, {-5.5 * b, kSole * b})},
          d.shade(d.paint.joint, dim));
}

void drawTorso(const Pen& pen, const Frame& frame, const Dressing& d, const Joints& j) {
  const double c = d.build.body.chest;
  const double w = d.build.body.waist;
  const auto at = [&](double up) { return j.onTorso(up, 0); };
  plate(pen, frame, at(0), at(16), 8 * w, 8 * w, 8.5 * w, 8.5 * w, d.paint.joint);
  // Abdomen plates.
  const Color belly = d.shade(d.paint.armour, 0.18);
  plate(pen, frame, at(5), at(9), 7 * w, 7.5 * w, 7.5 * w, 8 * w, belly);
  plate(pen, frame, at(10), at(14), 7.5 * w, 8 * w, 8 * mixed(w, c, 0.4), 8.5 * mixed(w, c, 0.4),
        belly);
  // Breastplate: broad at the shoulders, with a lit upper face.
  plate(pen, frame, at(14), j.neck, 9 * mixed(w, c, 0.5), 10 * mixed(w, c, 0.5), 12 * c, 12 * c,
        d.paint.armour);
  plate(pen, frame, at(19), at(28), 2 * c, 9 * c, 3 * c, 10.5 * c, d.lit(d.paint.armour, 0.2));
  plate(pen, frame, at(15), at(17), 8.6 * mixed(w, c, 0.5), 9.6 * mixed(w, c, 0.5),
        8.8 * mixed(w, c, 0.5), 9.8 * mixed(w, c, 0.5), d.paint.trim);
  // Belt and buckle.
  plate(pen, frame, at(-1.5), at(4), 9 * w, 9 * w, 8.5 * w, 8.5 * w, d.paint.trim);
  dot(pen, frame, j.onTorso(1.2, 3 * w), 2.8 * w, d.paint.visor);
}

void drawHead(const Pen& pen, const Frame& frame, const Dressing& d, Point head, double turn) {
  const double k = d.build.body.head / kStandardHead;
  auto p = [&](double x, double y) { return add(head, rotated({x * k, y * k}, turn)); };
  const Paint& s = d.paint;
  switch (d.build.helmet) {
    case Helmet::Crest:  // a tall fin from brow to nape
      polygon(pen, frame, {p(-9, -4), p(-5, -19), p(5, -17), p(4, -6)}, s.trim);
      break;
    case Helmet::Horns:  // two long horns swept back
      polygon(pen, frame, {p(-5, -6), p(-19, -20), p(-1, -9)}, s.trim);
      polygon(pen, frame, {p(1, -8), p(-6, -25), p(6, -6)}, s.trim);
      break;
    case Helmet::Ears:  // tall pointed ears
      polygon(pen, frame, {p(-8, -3), p(-9, -20), p(-1, -8)}, s.armour);
      polygon(pen, frame, {p(-1, -8), p(4, -21), p(6, -5)}, s.armour);
      polygon(pen, frame, {p(1, -8), p(4, -17), p(5, -6)}, s.trim);
      break;
    case Helmet::Tufts:  // wide owl's tufts
      polygon(pen, frame, {p(-6, -5), p(-15, -14), p(-2, -8)}, s.trim);
      polygon(pen, frame, {p(2, -8), p(12, -14), p(7, -4)}, s.trim);
      break;
    case Helmet::Plume:  // a long plume streaming back
      chain(pen, frame, {p(-4, -7), p(-12, -9), p(-20, -5), p(-26, 3)}, 5.5 * k, 3 * k, s.trim);
      break;
    case Helmet::Hood:  // a hood drawn up over the head, its point hanging behind
      polygon(pen, frame, {p(-4, -12), p(6, -11), p(11, 2), p(4, 12), p(-10, 10), p(-15, 2)},
              d.shade(s.armour, 0.25));
      polygon(pen, frame, {p(-10, -6), p(-20, 4), p(-9, 6)}, d.shade(s.armour, 0.3));
      break;
    case Helmet::Maw:  // a ridge of short spines over the brow
      for (const double x : {-7.0, -3.0, 1.0}) {
        polygon(pen, frame, {p(x - 2, -7), p(x - 1, -13), p(x + 2, -7.5)}, s.trim);
      }
      break;
    case Helmet::Dome:
      break;
  }
  if (d.build.helmet == Helmet::Hood) {
    // The face is the hood's shadowed opening with two round goggles in it.
    oval(pen, frame, p(4, 1), 5.5 * k, 6.5 * k, d.shade(s.joint, 0.4));
    dot(pen, frame, p(3.5, -1), 2.6 * k, d.shade(s.trim, 0.3));
    dot(pen, frame, p(7.4, -1), 2.2 * k, d.shade(s.trim, 0.3));
    dot(pen, frame, p(3.5, -1), 1.8 * k, s.visor);
    dot(pen, frame, p(7.4, -1), 1.5 * k, s.visor);
    return;
  }
  dot(pen, frame, p(0, 0), d.build.body.head, s.armour);
  dot(pen, frame, p(-1.5, -2), d.build.body.head * 0.72, d.lit(s.armour, 0.12));
  if (d.build.helmet == Helmet::Maw) {
    // A heavy jaw thrust forward, its fangs bared, and two glowing eye slits above it.
    polygon(pen, frame, {p(-2, 2), p(10, 1), p(11, 7), p(1, 10)}, d.shade(s.trim, 0.15));
    polygon(pen, frame, {p(0, 5.5), p(10.5, 4.5), p(10.5, 6), p(0.5, 7)}, d.shade(s.joint, 0.5));
    for (const double x : {3.0, 6.0, 9.0}) {
      polygon(pen, frame, {p(x - 1, 4.6), p(x + 1, 4.4), p(x, 7)}, Color{240, 236, 220});
    }
    polygon(pen, frame, {p(1.5, -2.5), p(5.5, -2), p(5, -0.5), p(1.5, -1)}, s.visor);
    polygon(pen, frame, {p(6.5, -2), p(9.5, -1.5), p(9, 0), p(6.5, -0.5)}, s.visor);
    return;
  }
  if (d.build.helmet == Helmet::Tufts) {
    // A pale facial disc with two round eyes.
    oval(pen, frame, p(3.5, 0.5), 6 * k, 6.5 * k, s.trim);
    dot(pen, frame, p(2, -1), 2.4 * k, s.visor);
    dot(pen, frame, p(6.8, -1), 2.4 * k, s.visor);
    polygon(pen, frame, {p(3.4, 1.5), p(5.6, 1.5), p(4.5, 4.8)}, d.shade(s.trim, 0.5));
    return;
  }
  // Jaw guard and visor on the facing side.
  polygon(pen, frame, {p(-1, 3), p(8.5, 1.5), p(7, 7), p(0, 8.5)}, s.trim);
  if (d.build.helmet == Helmet::Plume) {
    polygon(pen, frame, {p(2, -3), p(9, -2.5), p(8.5, 0), p(2, 0)}, s.visor);
  } else if (d.build.helmet == Helmet::Ears) {
    polygon(pen, frame, {p(1, -3.5), p(9.5, -1.5), p(3, 0.5)}, s.visor);
  } else {
    polygon(pen, frame, {p(1, -3.5), p(9, -3), p(9, 0.8), p(2, 1.5)}, s.visor);
  }
}

void drawPauldron(const Pen& pen, const Frame& frame, const Dressing& d, Point shoulder,
                  const Joints& j, bool back) {
  const double dim = back ? kFarShade : 0;
  const double c = d.build.body.chest;
  const Color armour = d.shade(d.paint.armour, dim);
  const Color trim = d.shade(d.paint.trim, dim);
  const Color shine = d.shade(d.lit(d.paint.armour, 0.25), dim);
  const Point at = add(shoulder, {0, 0.5});
  const auto torso = [&](double up, double out) { return add(at, j.onTorso(up, out)); };
  switch (d.build.shoulders) {
    case Shoulders::Domes:  // great domes with a rim and a stud
      oval(pen, frame, add(at, {0, 2}), 10.5 * c, 8 * c, trim);
      oval(pen, frame, at, 10 * c, 7.4 * c, armour);
      oval(pen, frame, add(at, {-1.8, -2.2}), 5.5 * c, 3.2 * c, shine);
      dot(pen, frame, add(at, {2.5 * c, 1.5}), 1.8 * c, trim);
      return;
    case Shoulders::Fins:  // a cap and a fin swept up and back
      polygon(pen, frame, {torso(-1, -7), torso(2, 5), torso(14, -9)}, trim);
      oval(pen, frame, at, 7.5 * c, 5.6 * c, armour);
      oval(pen, frame, add(at, {-1.2, -1.5}), 4 * c, 2.4 * c, shine);
      return;
    case Shoulders::Caps:  // small, close caps
      oval(pen, frame, at, 6.2 * c, 4.8 * c, armour);
      oval(pen, frame, add(at, {-1, -1.2}), 3.4 * c, 2 * c, shine);
      return;
    case Shoulders::Mantle:  // a feathered collar over the shoulders
      oval(pen, frame, add(at, {0, 1.5}), 10 * c, 7 * c, trim);
      oval(pen, frame, add(at, {0, 3.5}), 7.5 * c, 5.5 * c, d.shade(d.paint.trim, dim + 0.18));
      oval(pen, frame, add(at, {0, -0.5}), 7.5 * c, 5 * c, armour);
      return;
    case Shoulders::Guards:  // two layered plates, pointed down the arm
      oval(pen, frame, add(at, {0, 3.5}), 6.5 * c, 4.2 * c, trim);
      oval(pen, frame, at, 7.8 * c, 5 * c, armour);
      oval(pen, frame, add(at, {-1, -1.4}), 4.2 * c, 2.2 * c, shine);
      return;
    case Shoulders::Spikes:  // a rough plate studded with three spikes
      for (const double out : {-5.0, 0.0, 5.0}) {
        polygon(pen, frame,
                {torso(1, out - 2), torso(9 + (out == 0 ? 3 : 0), out), torso(1, out + 2)}, trim);
      }
      oval(pen, frame, at, 8.5 * c, 6 * c, armour);
      oval(pen, frame, add(at, {-1.5, -1.6}), 4.5 * c, 2.6 * c, shine);
      return;
  }
}

// Back gear, drawn behind everything else.
void drawGear(const Pen& pen, const Frame& frame, const Dressing& d, const Joints& j) {
  const Paint& s = d.paint;
  const double c = d.build.body.chest;
  switch (d.build.gear) {
    case Gear::None:
      return;
    case Gear::Stacks:  // two short smokestacks behind the shoulders, smoking
      for (const double out : {-9.0, -3.5}) {
        const Point base = j.onTorso(20, out * c);
        const Point top = j.onTorso(42, (out - 6) * c);
        capsule(pen, frame, base, top, 5, d.shade(s.joint, 0.2));
        capsule(pen, frame, lerp(base, top, 0.86), top, 7, s.trim);
        dot(pen, frame, top, 2.2, d.shade(s.joint, 0.6));
        dot(pen, frame, add(top, j.onTorso(6, -3)), 3.2, Color{170, 160, 160, 90});
      }
      return;
    case Gear::Lances:  // two arc-lances rising from the back, their tips alight
      for (const auto& [up, out] : {std::pair{44.0, -15.0}, std::pair{37.0, -24.0}}) {
        const Point base = j.onTorso(18, -5);
        const Point tip = j.onTorso(up, out);
        capsule(pen, frame, base, tip, 2.4, s.trim);
        dot(pen, frame, tip, 3.4, s.energy.withAlpha(170));
        dot(pen, frame, tip, 1.6, Color{255, 255, 255});
      }
      return;
    case Gear::Tail: {  // a long tail curling up behind the hips
      const Point root = j.onTorso(2, -6 * d.build.body.waist);
      chain(pen, frame,
            {root, add(root, {-10, 3}), add(root, {-20, 2}), add(root, {-28, -4}),
             add(root, {-32, -13}), add(root, {-30, -22})},
            6, 2.4, d.shade(s.armour, 0.15));
      dot(pen, frame, add(root, {-30, -22}), 2.2, s.trim);
      return;
    }
    case Gear::Cloak: {  // a cloak hanging from the shoulders like folded wings
      const Point top = j.onTorso(27, -4);
      const Point hem = add(j.onTorso(0, -8), {-4, 36});
      plate(pen, frame, top, hem, 9 * c, 4, 21 * c, 2, d.shade(s.armour, 0.35));
      plate(pen, frame, lerp(top, hem, 0.82), hem, 17 * c, 2.5, 21 * c, 2, d.shade(s.trim, 0.3));
      return;
    }
    case Gear::Tank: {  // a fuel tank strapped across the back, a hose to the shoulder
      const Point low = j.onTorso(6, -11 * c);
      const Point high = j.onTorso(26, -12 * c);
      capsule(pen, frame, low, high, 11, d.shade(s.trim, 0.45));
      capsule(pen, frame, lerp(low, high, 0.15), lerp(low, high, 0.3), 11.6, d.shade(s.joint, 0.2));
      capsule(pen, frame, lerp(low, high, 0.7), lerp(low, high, 0.85), 11.6, d.shade(s.joint, 0.2));
      chain(pen, frame, {high, add(high, j.onTorso(5, 4)), j.onTorso(27, 2)}, 2.2, 2.2,
            d.shade(s.joint, 0.3));
      return;
    }
    case Gear::Scarf: {  // a scarf streaming from the neck
      const Point root = j.onTorso(27, -3);
      chain(pen, frame, {root, add(root, {-10, 4}), add(root, {-19, 3}), add(root, {-28, 8})}, 4.5,
            2.8, s.visor);
      return;
    }
  }
}

void drawEffects(const Pen& pen, const Frame& frame, const PoseShape& pose, const Paint& paint,
                 const Joints& j) {
  if (pose.glow) {
    const Point hands = frame.place(lerp(j.frontHand, j.backHand, 0.5));
    pen.fillCircle(hands, frame.size(16), paint.energy.withAlpha(70));
    pen.fillCircle(hands, frame.size(10), paint.energy.withAlpha(150));
    pen.fillCircle(hands, frame.size(5), Color{255, 255, 240});
  }
  if (pose.stars) {
    const Point c = frame.place(add(j.head, {6, -8}));
    for (int i = 0; i < 6; ++i) {
      const Point ray = direction(i * 60.0 + 15);
      pen.line({c.x + ray.x * frame.size(3), c.y + ray.y * frame.size(3)},
               {c.x + ray.x * frame.size(9), c.y + ray.y * frame.size(9)}, frame.size(2),
               Color{255, 240, 120});
    }
  }
}

// A pistol in the front hand, its barrel along the forearm and its grip below.
constexpr double kGunLength = 14;

Point gunAlong(const Joints& j) {
  return unit(sub(j.frontHand, j.frontElbow));
}

void drawGun(const Pen& pen, const Frame& frame, const Joints& j) {
  const Point along = gunAlong(j);
  Point below{-along.y, along.x};
  if (below.y < 0) below = scaled(below, -1);
  const Point hand = j.frontHand;
  constexpr Color kMetal{46, 50, 60};
  capsule(pen, frame, add(hand, scaled(below, 1)), add(hand, scaled(below, 6)), 3.4, kMetal);
  capsule(pen, frame, add(hand, scaled(along, -2)), add(hand, scaled(along, kGunLength)), 4,
          kMetal);
  bar(pen, frame, add(hand, scaled(along, 1)), add(hand, scaled(along, kGunLength - 1)), 1.2,
      Color{150, 160, 176});
}

// The rival wears the same suit in gunmetal with ember trim and a red visor.
Paint rivalPaint(const Paint& own) {
  Paint rival = own;
  rival.armour = own.armour.mix(Color{44, 40, 52}, 0.62);
  rival.trim = Color{236, 122, 58};
  rival.joint = own.joint.mix(Color{12, 10, 16}, 0.5);
  rival.visor = Color{255, 72, 72};
  return rival;
}

// A figure on a street keeps its feet where its clip stands: its clip's own motion lifts it.
PoseShape shapeOn(const FigureBuild& build, const PoseMix& pose,
                  const std::optional<OnStreet>& street) {
  PoseShape shape = shapeOf(build, pose);
  if (street) shape.lift = 0;
  return shape;
}

// The shadow shrinks as the figure leaves the ground; at a full jump's height it is gone.
void drawShadow(const Pen& pen, const FigureBuild& build, const PoseShape& shape, Point feet,
                double height, const std::optional<OnStreet>& street) {
  constexpr double kFullJump = 36;
  const double units = height / 100;
  const double above = street ? (street->streetY - feet.y) / units : shape.lift;
  const double onGround = std::clamp(1 - above / kFullJump, 0.0, 1.0);
  if (onGround <= 0) return;
  const Point ground{feet.x, street ? street->streetY : feet.y};
  pen.fillEllipse(ground, height * 0.26 * build.body.chest * (0.5 + onGround / 2), height * 0.045,
                  Color{0, 0, 0, static_cast<std::uint8_t>(90 * onGround)});
}

}  // namespace

const FigureBuild& figureBuild(Build build) {
  return kBuilds.at(static_cast<std::size_t>(build));
}

FigureReach figureReach(const FigureBuild& build, const PoseMix& pose) {
  const PoseShape shape = shapeOf(build, pose);
  const Joints j = skeleton(shape, build.body);
  const Proportions& b = build.body;
  const auto x = [&](Point p) { return rotated(p, shape.tilt).x; };
  // The body a blow lands on: the chest, the belly, the head and the thighs.
  const double body =
      std::max({x(j.onTorso(26, 12 * b.chest)), x(j.onTorso(8, 8 * b.waist)), x(j.head) + b.head,
                x(j.frontKnee) + 6 * b.limb, x(j.backKnee) + 6 * b.limb});
  double front = body;
  double back = std::min({x(j.onTorso(26, -12 * b.chest)), x(j.head) - b.head});
  for (Point p : {j.backHand, j.frontHand, j.backElbow, j.frontElbow, j.backKnee, j.frontKnee}) {
    front = std::max(front, x(p) + 5 * b.limb);
    back = std::min(back, x(p) - 5 * b.limb);
  }
  for (Point foot : {j.backFoot, j.frontFoot}) {
    front = std::max(front, x(add(foot, {11 * b.boot, 0})));
    back = std::min(back, x(add(foot, {-5.5 * b.boot, 0})));
  }
  if (build.hands == Hands::Blade) front = std::max(front, x(bladeTip(j)));
  const double units = b.stature / 100;
  return {front * units, body * units, back * units};
}

void drawFigure(const Pen& pen, const FigureBuild& build, const PoseMix& pose, Point feet,
                double height, Facing facing, Colourway colourway, Prop prop,
                const std::optional<OnStreet>& street) {
  const PoseShape shape = shapeOn(build, pose, street);
  const Joints j = skeleton(shape, build.body);
  const Frame frame(shape, j, build.body, feet, height, facing);
  const Dressing d{build, colourway == Colourway::Own ? build.paint : rivalPaint(build.paint)};
  drawShadow(pen, build, shape, feet, height, street);
  drawGear(pen, frame, d, j);
  drawArm(pen, frame, d, j.backShoulder, j.backElbow, j.backHand, true);
  drawPauldron(pen, frame, d, j.backShoulder, j, true);
  drawLeg(pen, frame, d, j.backHip, j.backKnee, j.backFoot, true);
  drawLeg(pen, frame, d, j.frontHip, j.frontKnee, j.frontFoot, false);
  drawTorso(pen, frame, d, j);
  drawHead(pen, frame, d, j.head, shape.headTilt - shape.lean * 0.3);
  drawArm(pen, frame, d, j.frontShoulder, j.frontElbow, j.frontHand, false);
  if (prop == Prop::Gun) drawGun(pen, frame, j);
  drawPauldron(pen, frame, d, j.frontShoulder, j, false);
  drawEffects(pen, frame, shape, d.paint, j);
}

FigureHand figureFrontHand(const FigureBuild& build, const PoseMix& pose, Point feet, double height,
                           Facing facing, const std::optional<OnStreet>& street) {
  const PoseShape shape = shapeOn(build, pose, street);
  const Joints j = skeleton(shape, build.body);
  const Frame frame(shape, j, build.body, feet, height, facing);
  return {frame.place(j.frontHand),
          frame.place(add(j.frontHand, scaled(gunAlong(j), kGunLength + 1)))};
}

void drawFigureBust(const Pen& pen, const FigureBuild& build, Point centre, double size,
                    Facing facing) {
  // The upright chest, shoulders and head, scaled so they fill `size`: the helmet's top sits
  // at the top of the square and the chest runs to its foot.
  const PoseShape& shape = kBustPose;
  const Joints j = skeleton(shape, build.body);
  const double height = size * 100 / 44 / build.body.stature;
  const Frame probe(shape, j, build.body, {0, 0}, height, facing);
  const double topOfHead = probe.place(add(j.head, {0, -build.body.head - 6})).y;
  const double chest = probe.place(scaled(j.neck, 0.55)).y;
  const double shiftY = centre.y - size / 2 - topOfHead - (size - (chest - topOfHead)) / 2;
  const double shiftX = centre.x - probe.place(j.neck).x;
  const Frame frame(shape, j, build.body, {shiftX, shiftY}, height, facing);
  const Dressing d{build, build.paint};
  const double c = build.body.chest;
  drawPauldron(pen, frame, d, j.backShoulder, j, true);
  plate(pen, frame, j.onTorso(16, 0), j.neck, 9 * c, 10 * c, 12 * c, 12 * c, d.paint.armour);
  plate(pen, frame, j.onTorso(19, 0), j.onTorso(28, 0), 2 * c, 9 * c, 3 * c, 10.5 * c,
        d.lit(d.paint.armour, 0.2));
  drawHead(pen, frame, d, j.head, 0);
  drawPauldron(pen, frame, d, j.frontShoulder, j, false);
}

}  // namespace art
