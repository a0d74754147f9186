#include "art/Fighters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace art {

namespace {

constexpr std::array<FighterStyle, kFighterCount> kStyles{{
    {"Brax",
     "Vezaza heavy suit",
     {178, 38, 44},
     {236, 186, 60},
     {58, 30, 34},
     {110, 235, 255},
     {255, 120, 40},
     Helmet::Crest,
     1.18},
    {"Zuzizi",
     "Arc-storm striker",
     {40, 110, 210},
     {205, 215, 228},
     {26, 36, 66},
     {255, 236, 90},
     {120, 220, 255},
     Helmet::Horns,
     1.0},
    {"Dovevov",
     "Shadow prowler",
     {70, 52, 98},
     {222, 60, 160},
     {30, 24, 40},
     {120, 255, 160},
     {220, 80, 255},
     Helmet::Ears,
     0.95},
    {"Vod",
     "Night-watch sentinel",
     {150, 112, 62},
     {225, 200, 140},
     {60, 46, 30},
     {255, 170, 40},
     {255, 220, 120},
     Helmet::Tufts,
     1.08},
    {"Ruvave",
     "Dodara, the swift blade",
     {30, 150, 120},
     {238, 242, 236},
     {20, 56, 52},
     {255, 110, 150},
     {140, 255, 210},
     Helmet::Plume,
     0.9},
}};

// Limb angles in degrees from straight down; positive turns towards the facing.
struct Limb {
  double upper = 0;
  double lower = 0;
};

struct PoseShape {
  double lean = 0;      // torso, forward positive
  double tilt = 0;      // whole body about the hip (the fall of "down")
  double headTilt = 0;  // forward positive
  double lift = 0;      // feet above the ground (jump)
  Limb backArm, frontArm, backLeg, frontLeg;
  bool glow = false;   // energy at the fists
  bool stars = false;  // an impact flash at the head
};

// One row per pose, in the order of the enum.
constexpr std::array<PoseShape, kPoseCount> kPoses{{
    // stance: guard up, knees soft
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
    // special: both fists pushed out, wide stance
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
}};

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

constexpr double kTorso = 30, kNeck = 2, kHead = 8.5;
constexpr double kUpperArm = 16, kForearm = 15, kThigh = 24, kShin = 24;

Point direction(double degrees) {
  const double r = degrees * std::numbers::pi / 180;
  return {std::sin(r), std::cos(r)};
}
Point add(Point a, Point b) {
  return {a.x + b.x, a.y + b.y};
}
Point scaled(Point a, double k) {
  return {a.x * k, a.y * k};
}
Point rotated(Point p, double degrees) {
  const double r = degrees * std::numbers::pi / 180;
  return {p.x * std::cos(r) - p.y * std::sin(r), p.x * std::sin(r) + p.y * std::cos(r)};
}

struct Joints {
  Point hip, neck, head, shoulder, backShoulder, frontShoulder, backHip, frontHip;
  Point backElbow, backHand, frontElbow, frontHand;
  Point backKnee, backFoot, frontKnee, frontFoot;
};

Joints skeleton(const PoseShape& pose) {
  Joints j;
  const Point spine = direction(180 - pose.lean);
  j.neck = scaled(spine, kTorso);
  j.head = add(j.neck, scaled(direction(180 - pose.lean - pose.headTilt), kNeck + kHead));
  j.shoulder = add(j.neck, scaled(spine, -3));
  // Seen three-quarters on: the far shoulder and hip sit behind, the near ones in front.
  const Point across = direction(90 - pose.lean);
  j.backShoulder = add(j.shoulder, scaled(across, -6));
  j.frontShoulder = add(j.shoulder, scaled(across, 4));
  j.backHip = scaled(across, -3);
  j.frontHip = scaled(across, 3);
  auto arm = [&](const Limb& limb, Point from, Point& elbow, Point& hand) {
    elbow = add(from, scaled(direction(limb.upper), kUpperArm));
    hand = add(elbow, scaled(direction(limb.lower), kForearm));
  };
  arm(pose.backArm, j.backShoulder, j.backElbow, j.backHand);
  arm(pose.frontArm, j.frontShoulder, j.frontElbow, j.frontHand);
  auto leg = [&](const Limb& limb, Point from, Point& knee, Point& foot) {
    knee = add(from, scaled(direction(limb.upper), kThigh));
    foot = add(knee, scaled(direction(limb.lower), kShin));
  };
  leg(pose.backLeg, j.backHip, j.backKnee, j.backFoot);
  leg(pose.frontLeg, j.frontHip, j.frontKnee, j.frontFoot);
  return j;
}

// Places body points (hip at the origin, facing right, y down) on the screen.
class Frame {
 public:
  Frame(const PoseShape& pose, const Joints& joints, Point feet, double height, Facing facing)
      : tilt_(pose.tilt),
        feet_(feet),
        scale_(height / 100),
        mirror_(facing == Facing::Left ? -1 : 1) {
    double lowest = -1e9;
    for (Point p : {joints.backKnee, joints.backFoot, joints.frontKnee, joints.frontFoot,
                    joints.head, joints.backHand, joints.frontHand, joints.hip}) {
      lowest = std::max(lowest, rotated(p, tilt_).y);
    }
    // Rests on the lowest joint (boot soles sit a little below the foot point).
    shiftY_ = -(lowest + 4) - pose.lift;
  }
  Point place(Point body) const {
    const Point r = rotated(body, tilt_);
    return {feet_.x + mirror_ * r.x * scale_, feet_.y + (r.y + shiftY_) * scale_};
  }
  double size(double units) const { return units * scale_; }
  // A body-frame offset turned like the body, for details that follow the torso or head.
  double mirror() const { return mirror_; }

 private:
  double tilt_;
  Point feet_;
  double scale_;
  double mirror_;
  double shiftY_ = 0;
};

void capsule(const Pen& pen, const Frame& frame, Point a, Point b, double width, Color color) {
  const Point pa = frame.place(a);
  const Point pb = frame.place(b);
  const double w = frame.size(width);
  pen.line(pa, pb, w, color);
  pen.fillCircle(pa, w / 2, color);
  pen.fillCircle(pb, w / 2, color);
}

// A quad around a segment of the body: widths measured across it, backwards and forwards.
void plate(const Pen& pen, const Frame& frame, Point from, Point to, double backFrom,
           double frontFrom, double backTo, double frontTo, Color color) {
  const double dx = to.x - from.x, dy = to.y - from.y;
  const double length = std::hypot(dx, dy);
  if (length <= 0) return;
  const Point forward{-dy / length, dx / length};  // perpendicular, on the facing side
  const Point across = forward.x >= 0 ? forward : scaled(forward, -1);
  pen.fillPolygon(
      {frame.place(add(from, scaled(across, -backFrom))),
       frame.place(add(to, scaled(across, -backTo))), frame.place(add(to, scaled(across, frontTo))),
       frame.place(add(from, scaled(across, frontFrom)))},
      color);
}

// The rival wears the same suit in gunmetal with ember trim and a red visor.
FighterStyle rivalStyle(const FighterStyle& own) {
  FighterStyle rival = own;
  rival.armour = own.armour.mix(Color{44, 40, 52}, 0.62);
  rival.trim = Color{236, 122, 58};
  rival.joint = own.joint.mix(Color{12, 10, 16}, 0.5);
  rival.visor = Color{255, 72, 72};
  return rival;
}

struct Dressing {
  FighterStyle style;
  double bulk;
  Color shade(Color c, double amount) const { return c.mix(Color{0, 0, 0}, amount); }
};

void drawArm(const Pen& pen, const Frame& frame, const Dressing& d, Point shoulder, Point elbow,
             Point hand, bool back) {
  const double dim = back ? 0.32 : 0;
  capsule(pen, frame, shoulder, elbow, 8 * d.bulk, d.shade(d.style.joint, dim));
  capsule(pen, frame, add(shoulder, scaled(add(elbow, scaled(shoulder, -1)), 0.15)),
          add(shoulder, scaled(add(elbow, scaled(shoulder, -1)), 0.8)), 9.5 * d.bulk,
          d.shade(d.style.armour, dim + 0.06));
  // Vambrace: a broad plate over the forearm, widest at the wrist.
  const Point wrist = add(elbow, scaled(add(hand, scaled(elbow, -1)), 0.78));
  capsule(pen, frame, elbow, hand, 8 * d.bulk, d.shade(d.style.joint, dim));
  plate(pen, frame, add(elbow, scaled(add(hand, scaled(elbow, -1)), 0.12)), wrist, 4 * d.bulk,
        4 * d.bulk, 5.5 * d.bulk, 5.5 * d.bulk, d.shade(d.style.armour, dim));
  pen.fillCircle(frame.place(elbow), frame.size(4.2 * d.bulk),
                 d.shade(d.style.armour.mix(Color{0, 0, 0}, 0.35), dim));
  pen.fillCircle(frame.place(hand), frame.size(5.4 * d.bulk), d.shade(d.style.trim, dim));
}

void drawLeg(const Pen& pen, const Frame& frame, const Dressing& d, Point hip, Point knee,
             Point foot, bool back) {
  const double dim = back ? 0.32 : 0;
  capsule(pen, frame, hip, knee, 11.5 * d.bulk, d.shade(d.style.armour, dim + 0.1));
  capsule(pen, frame, knee, foot, 9 * d.bulk, d.shade(d.style.joint, dim));
  // Greave: the shin plate, flaring towards the knee.
  plate(pen, frame, add(knee, scaled(add(foot, scaled(knee, -1)), 0.1)),
        add(knee, scaled(add(foot, scaled(knee, -1)), 0.85)), 6 * d.bulk, 6 * d.bulk, 4.6 * d.bulk,
        4.6 * d.bulk, d.shade(d.style.armour, dim));
  pen.fillCircle(frame.place(knee), frame.size(5.8 * d.bulk), d.shade(d.style.trim, dim + 0.1));
  // Boot: heel behind the foot, toe in front.
  pen.fillPolygon({frame.place(add(foot, {-5, -4})), frame.place(add(foot, {5, -4})),
                   frame.place(add(foot, {11, 4})), frame.place(add(foot, {-5.5, 4}))},
                  d.shade(d.style.joint, dim));
}

void drawTorso(const Pen& pen, const Frame& frame, const Dressing& d, const Joints& j) {
  const Point spine{j.neck.x / kTorso, j.neck.y / kTorso};
  auto along = [&](double units) { return scaled(spine, units); };
  const double b = d.bulk;
  plate(pen, frame, along(0), along(16), 8 * b, 8 * b, 8.5 * b, 8.5 * b, d.style.joint);
  // Abdomen plates.
  const Color belly = d.style.armour.mix(Color{0, 0, 0}, 0.18);
  plate(pen, frame, along(5), along(9), 7 * b, 7.5 * b, 7.5 * b, 8 * b, belly);
  plate(pen, frame, along(10), along(14), 7.5 * b, 8 * b, 8 * b, 8.5 * b, belly);
  // Breastplate: broad at the shoulders, with a lit upper face.
  plate(pen, frame, along(14), j.neck, 9 * b, 10 * b, 12 * b, 12 * b, d.style.armour);
  plate(pen, frame, along(19), along(28), 2 * b, 9 * b, 3 * b, 10.5 * b,
        d.style.armour.mix(Color{255, 255, 255}, 0.2));
  plate(pen, frame, along(15), along(17), 8.6 * b, 9.6 * b, 8.8 * b, 9.8 * b, d.style.trim);
  // Belt and buckle.
  plate(pen, frame, along(-1.5), along(4), 9 * b, 9 * b, 8.5 * b, 8.5 * b, d.style.trim);
  pen.fillCircle(frame.place(add(along(1.2), scaled(direction(90), 3 * b))), frame.size(2.8 * b),
                 d.style.visor);
}

void drawHead(const Pen& pen, const Frame& frame, const Dressing& d, Point head, double turn) {
  auto at = [&](double x, double y) { return frame.place(add(head, rotated({x, y}, turn))); };
  const FighterStyle& s = d.style;
  switch (s.helmet) {
    case Helmet::Crest:
      pen.fillPolygon({at(-7, -5), at(-3, -15), at(5, -14), at(3, -6)}, s.trim);
      break;
    case Helmet::Horns:
      pen.fillPolygon({at(-5, -6), at(-11, -15), at(-1, -8)}, s.trim);
      pen.fillPolygon({at(2, -8), at(8, -17), at(6, -5)}, s.trim);
      break;
    case Helmet::Ears:
      pen.fillPolygon({at(-7, -4), at(-7, -15), at(-1, -8)}, s.armour);
      pen.fillPolygon({at(0, -8), at(4, -16), at(6, -5)}, s.armour);
      pen.fillPolygon({at(1.5, -8), at(4, -13), at(5, -6)}, s.trim);
      break;
    case Helmet::Tufts:
      pen.fillPolygon({at(-6, -6), at(-12, -13), at(-2, -8)}, s.trim);
      pen.fillPolygon({at(2, -8), at(9, -14), at(6, -5)}, s.trim);
      break;
    case Helmet::Plume:
      capsule(pen, frame, add(head, rotated({-6, -5}, turn)), add(head, rotated({-15, 7}, turn)),
              4.5, s.trim);
      break;
  }
  pen.fillCircle(at(0, 0), frame.size(kHead), s.armour);
  pen.fillCircle(at(-1.5, -2), frame.size(kHead * 0.72), s.armour.mix(Color{255, 255, 255}, 0.12));
  // Jaw guard and visor on the facing side.
  pen.fillPolygon({at(-1, 3), at(8.5, 1.5), at(7, 7), at(0, 8.5)}, s.trim);
  if (s.helmet == Helmet::Tufts) {
    pen.fillPolygon({at(1, -3.5), at(9.5, -2), at(6, 5)}, s.visor);
  } else if (s.helmet == Helmet::Plume) {
    pen.fillPolygon({at(2, -3), at(9, -2.5), at(8.5, 0), at(2, 0)}, s.visor);
  } else {
    pen.fillPolygon({at(1, -3.5), at(9, -3), at(9, 0.8), at(2, 1.5)}, s.visor);
  }
}

void drawPauldron(const Pen& pen, const Frame& frame, const Dressing& d, Point shoulder,
                  bool back) {
  const double dim = back ? 0.32 : 0;
  const Point c = frame.place(add(shoulder, {0, 0.5}));
  pen.fillEllipse({c.x, c.y + frame.size(1.6)}, frame.size(8.6 * d.bulk), frame.size(6.4 * d.bulk),
                  d.shade(d.style.trim, dim));
  pen.fillEllipse(c, frame.size(8.2 * d.bulk), frame.size(6 * d.bulk),
                  d.shade(d.style.armour, dim));
  pen.fillEllipse({c.x - frame.size(1.5), c.y - frame.size(1.8)}, frame.size(4.5 * d.bulk),
                  frame.size(2.6 * d.bulk),
                  d.shade(d.style.armour.mix(Color{255, 255, 255}, 0.25), dim));
}

void drawEffects(const Pen& pen, const Frame& frame, const PoseShape& pose,
                 const FighterStyle& style, const Joints& j) {
  if (pose.glow) {
    const Point hands = frame.place(scaled(add(j.frontHand, j.backHand), 0.5));
    pen.fillCircle(hands, frame.size(16), style.energy.withAlpha(70));
    pen.fillCircle(hands, frame.size(10), style.energy.withAlpha(150));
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

}  // namespace

const FighterStyle& fighterStyle(Fighter fighter) {
  return kStyles.at(static_cast<std::size_t>(fighter));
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
  const PoseShape shape = mixed(kPoses.at(static_cast<std::size_t>(pose.from)),
                                kPoses.at(static_cast<std::size_t>(pose.to)), pose.amount);
  const Joints j = skeleton(shape);
  const Frame frame(shape, j, feet, height, facing);
  const FighterStyle& own = fighterStyle(fighter);
  const Dressing d{colourway == Colourway::Own ? own : rivalStyle(own), own.bulk};

  // The shadow shrinks as the fighter leaves the ground; at a full jump's height it is gone.
  constexpr double kFullJump = 36;
  const double onGround = std::clamp(1 - shape.lift / kFullJump, 0.0, 1.0);
  if (onGround > 0) {
    pen.fillEllipse(feet, height * 0.26 * (0.5 + onGround / 2), height * 0.045,
                    Color{0, 0, 0, static_cast<std::uint8_t>(90 * onGround)});
  }
  drawArm(pen, frame, d, j.backShoulder, j.backElbow, j.backHand, true);
  drawPauldron(pen, frame, d, j.backShoulder, true);
  drawLeg(pen, frame, d, j.backHip, j.backKnee, j.backFoot, true);
  drawLeg(pen, frame, d, j.frontHip, j.frontKnee, j.frontFoot, false);
  drawTorso(pen, frame, d, j);
  drawHead(pen, frame, d, j.head, shape.headTilt - shape.lean * 0.3);
  drawArm(pen, frame, d, j.frontShoulder, j.frontElbow, j.frontHand, false);
  drawPauldron(pen, frame, d, j.frontShoulder, false);
  drawEffects(pen, frame, shape, d.style, j);
}

void drawFighterBust(const Pen& pen, Fighter fighter, Point centre, double size, Facing facing) {
  // The stance's chest, shoulders and head, scaled so they fill `size`: the head's top sits at
  // the top of the square and the chest runs to its foot.
  const PoseShape& shape = kPoses[0];
  const Joints j = skeleton(shape);
  const double height = size * 100 / 42;
  const Frame probe(shape, j, {0, 0}, height, facing);
  const double topOfHead = probe.place(add(j.head, {0, -kHead - 6})).y;
  const double chest = probe.place(scaled(j.neck, 0.55)).y;
  const double shiftY = centre.y - size / 2 - topOfHead - (size - (chest - topOfHead)) / 2;
  const double shiftX = centre.x - probe.place(j.neck).x;
  const Frame frame(shape, j, {shiftX, shiftY}, height, facing);
  const Dressing d{fighterStyle(fighter), fighterStyle(fighter).bulk};
  const double b = d.bulk;
  const Point spine{j.neck.x / kTorso, j.neck.y / kTorso};
  drawPauldron(pen, frame, d, j.backShoulder, true);
  plate(pen, frame, scaled(spine, 16), j.neck, 9 * b, 10 * b, 12 * b, 12 * b, d.style.armour);
  plate(pen, frame, scaled(spine, 19), scaled(spine, 28), 2 * b, 9 * b, 3 * b, 10.5 * b,
        d.style.armour.mix(Color{255, 255, 255}, 0.2));
  drawHead(pen, frame, d, j.head, 0);
  drawPauldron(pen, frame, d, j.frontShoulder, false);
}

}  // namespace art
