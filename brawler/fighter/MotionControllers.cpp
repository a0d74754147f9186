#include "brawler/fighter/MotionControllers.h"

#include <numeric>
#include <optional>
#include <vector>

#include "clipkit/Ancestors.h"
#include "clipkit/StateBlock.h"
#include "clipkit/Walls.h"

namespace brawler::fighter {

namespace {

using engine::ClassBuilder;

using clipkit::kStartFrame;
constexpr int kIntroFrame = 1;
// A controller is a child of the fighter, which its wrapper carries.
constexpr clipkit::Ancestor kFighterOfController{1};
constexpr clipkit::Ancestor kWrapperOfController{2};

// One step frame: sideways in the direction of the controller's motion, and height (negative
// upwards). A height-only controller (the jump arcs) has no direction.
struct Step {
  int sideways = 0;
  int height = 0;
};

// What a controller tests against the wall ahead, on each of its step frames.
enum class WallTest {
  None,        // the arcs: no wall stops them
  FighterBox,  // the whole fighter but its bullet, before each step (run, dash)
  HurtZone,    // `hitArea1`, before each step (walk)
};

enum class Kind {
  Looping,         // the last step frame goes back to frame 6 and plays (run, walk)
  OneShot,         // the frame after the last step rests on frame 5
  EndsOnLastStep,  // the last step frame also rests on frame 5 (the jump arc)
};

struct Programme {
  Kind kind;
  WallTest wall;
  bool takesBackHop;        // a wall stop also takes back the height this run of it has risen
  std::vector<Step> steps;  // from frame 6 on
};

std::vector<Step> repeated(Step step, int count) {
  return std::vector<Step>(static_cast<std::size_t>(count), step);
}

std::vector<Step> joined(std::vector<Step> first, const std::vector<Step>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

// Looping controllers take four steps in every three ticks: frame 9's go-to runs frame 6 at once.
const Programme kRun{Kind::Looping, WallTest::FighterBox, false, repeated({5, 0}, 4)};
const Programme kWalk{Kind::Looping, WallTest::HurtZone, false, {{3, 0}, {2, 0}, {3, 0}, {2, 0}}};
// 197 px with a 12 px hop over frames 20 to 28; rests on frame 29.
const Programme kDash{
    Kind::OneShot, WallTest::FighterBox, true,
    joined(repeated({9, 0}, 14),
           {{10, -2}, {10, -2}, {9, -2}, {9, -2}, {8, -2}, {7, -2}, {7, 4}, {7, 4}, {4, 4}})};
// The dash's first fourteen frames; rests on frame 20.
const Programme kShortDash{Kind::OneShot, WallTest::FighterBox, false, repeated({9, 0}, 14)};
// 28 px forward, 10 px up and back; rests on frame 20.
const Programme kFlyKickArc{Kind::OneShot, WallTest::None, false,
                            joined(repeated({2, -1}, 10), {{2, 1}, {2, 2}, {2, 3}, {2, 4}})};
// 60 px up and back; frame 20 takes the last step and rests.
const Programme kJumpArc{
    Kind::EndsOnLastStep, WallTest::None, false,
    joined(joined(repeated({0, -8}, 6), {{0, -6}, {0, -6}, {0, 4}, {0, 6}}), repeated({0, 10}, 5))};
// 80 px up and back; rests on frame 17.
const Programme kJumpAttackArc{Kind::OneShot,
                               WallTest::None,
                               false,
                               {{0, -30},
                                {0, -20},
                                {0, -10},
                                {0, -10},
                                {0, -10},
                                {0, 20},
                                {0, 20},
                                {0, 20},
                                {0, 10},
                                {0, 5},
                                {0, 5}}};

struct ControllerRow {
  const char* className;
  std::optional<Facing> direction;  // none: height only
  const Programme* programme;
};

const ControllerRow kControllers[] = {
    {"RUNControl_Left_737", Facing::Left, &kRun},
    {"RUNControl_Right_738", Facing::Right, &kRun},
    {"walkControl_LeftStealth_740", Facing::Left, &kWalk},
    {"walkControl_RightStealth_739", Facing::Right, &kWalk},
    {"DashControlLeft_744", Facing::Left, &kDash},
    {"DashControlRight_743", Facing::Right, &kDash},
    {"DashControlLeftStealth_746", Facing::Left, &kShortDash},
    {"DashControlRightStealth_745", Facing::Right, &kShortDash},
    {"FlyKickControlLeft_748", Facing::Left, &kFlyKickArc},
    {"FlyKickControlRight_747", Facing::Right, &kFlyKickArc},
    {"JUMPControl_750", std::nullopt, &kJumpArc},
    {"JUMPControl2_749", std::nullopt, &kJumpAttackArc},
};

// The step controllers: one 5 px step per nudge, undone if the hurt zone then touches the wall.
struct StepControllerRow {
  const char* className;
  Facing direction;
};
constexpr StepControllerRow kStepControllers[] = {
    {"AttackMove5Left_751", Facing::Left},
    {"AttackMove5Right_752", Facing::Right},
};
constexpr int kNudgeStep = 5;

ClipRef fighterOf(ClipRef controller) {
  return kFighterOfController.of(controller);
}
ClipRef wrapperOf(ClipRef controller) {
  return kWrapperOfController.of(controller);
}

double signedStep(std::optional<Facing> direction, int step) {
  if (!direction) return 0;
  return *direction == Facing::Right ? step : -step;
}

bool touchesWall(ClipRef controller, WallTest test, Facing ahead) {
  const ClipRef fighter = fighterOf(controller);
  const ClipRef wallAhead = wall(controller, ahead);
  // The fighter's box leaves its bullet box out, so a bullet in flight does not stop a run.
  if (test == WallTest::FighterBox)
    return clipkit::touchesWall(fighter, "bulletControl", wallAhead);
  return fighter.child("hitArea1").overlaps(wallAhead);
}

// The height that steps 0 to `index` of the programme have applied.
int heightUpTo(const Programme& programme, std::size_t index) {
  const auto end = programme.steps.begin() + static_cast<std::ptrdiff_t>(index) + 1;
  return std::accumulate(programme.steps.begin(), end, 0,
                         [](int sum, const Step& step) { return sum + step.height; });
}

// `WallStop` and the step of one frame.
void stepFrame(ClipRef self, const ControllerRow& row, std::size_t index) {
  const Programme& programme = *row.programme;
  // A run or walk started under the knock-out (a run button pressed once the shield is gone)
  // rests again at once: nothing runs a knocked-out fighter.
  if (programme.kind == Kind::Looping && knockedOut(fighterOf(self))) {
    clipkit::halt(self);
    return;
  }
  const Step& step = programme.steps[index];
  const ClipRef moved = wrapperOf(self);
  const double sideways = signedStep(row.direction, step.sideways);
  const bool stopped = clipkit::stopAtWall(
      self, moved, sideways,
      programme.wall != WallTest::None && touchesWall(self, programme.wall, *row.direction));
  moved.setX(moved.x() + sideways);
  moved.setY(moved.y() + step.height);
  if (stopped && programme.takesBackHop) moved.setY(moved.y() - heightUpTo(programme, index));
  const bool last = index + 1 == programme.steps.size();
  if (last && programme.kind == Kind::Looping) self.gotoAndPlay(kStartFrame);
  if (last && programme.kind == Kind::EndsOnLastStep) clipkit::halt(self);
}

ClassBuilder idleClip(const char* className) {
  ClassBuilder clip(className);
  clip.script(kIntroFrame, clipkit::playOn).script(clipkit::kIdleFrame, clipkit::rest);
  return clip;
}

engine::ClipClass controllerClass(const ControllerRow& row) {
  ClassBuilder clip = idleClip(row.className);
  const std::size_t stepCount = row.programme->steps.size();
  const int lastStepFrame = kStartFrame + static_cast<int>(stepCount) - 1;
  for (std::size_t index = 0; index < stepCount; ++index) {
    clip.script(kStartFrame + static_cast<int>(index),
                [&row, index](ClipRef self) { stepFrame(self, row, index); });
  }
  int frames = lastStepFrame;
  if (row.programme->kind == Kind::OneShot) {
    frames = lastStepFrame + 1;
    clip.script(frames, clipkit::halt);
  }
  return clip.frames(frames).build();
}

engine::ClipClass stepControllerClass(const StepControllerRow& row) {
  return idleClip(row.className)
      .frames(kStartFrame)
      .script(kStartFrame,
              [direction = row.direction](ClipRef self) {
                clipkit::nudgeShyOfWall(
                    self, wrapperOf(self), signedStep(direction, kNudgeStep),
                    [self, direction] { return touchesWall(self, WallTest::HurtZone, direction); });
              })
      .build();
}

}  // namespace

void startController(ClipRef controller) {
  controller.play();
}

void nudge(ClipRef stepController) {
  stepController.nextFrame();
}

void registerMotionControllers(engine::Registry& registry) {
  for (const ControllerRow& row : kControllers) registry.add(controllerClass(row));
  for (const StepControllerRow& row : kStepControllers) registry.add(stepControllerClass(row));
}

}  // namespace brawler::fighter
