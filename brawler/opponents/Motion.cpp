// The opponents' motion controllers: runs towards the player, step-backs away from it, the hop
// of the fall and the knock-back nudges. Each class moves only the opponent of its slot.
#include "brawler/opponents/Common.h"
#include "brawler/opponents/Parts.h"
#include "clipkit/StateBlock.h"
#include "clipkit/Walls.h"

namespace brawler::opponents {

namespace {

using engine::ClassBuilder;

const MovieRow& movieRun(const ControllerRow& controller) {
  return controller.direction < 0 ? kMovies[0] : kMovies[1];
}

bool arrived(const ControllerRow& controller, double d) {
  return controller.direction < 0 ? d <= controller.arrival : d >= controller.arrival;
}

// The controller's wall test: the whole clip's box, the hurt zone alone, or none.
bool touchesWall(ClipRef opponent, const ControllerRow& controller) {
  switch (controller.zone) {
    case WallZone::WholeClip:
      return clipTouchesWall(opponent, controller.wall);
    case WallZone::HurtZone:
      return hurtZoneTouchesWall(opponent, controller.wall);
    case WallZone::None:
      break;
  }
  return false;
}

// One step of a run or step-back loop. At the wall the opponent is moved back first, so the
// step leaves it where it was, and the controller winds down to rest.
void loopStep(ClipRef self, const ControllerRow& controller, const char* slotName, int frame) {
  const ClipRef opponent = slot(self, slotName);
  const double step = controller.direction * controller.step;
  clipkit::stopAtWall(self, opponent, step, touchesWall(opponent, controller));
  const double d = opponent.x() - player(self).x();
  moveX(opponent, step);
  if (controller.motion == Motion::Run && arrived(controller, d)) {
    const MovieRow& movie = movieRun(controller);
    opponent.child(movie.instance).gotoAndPlay(movie.stanceLabel);
    clipkit::halt(self);
  }
  if (frame == kLoopLastFrame) self.gotoAndPlay(clipkit::kStartFrame);
}

// A hop starts from the ground line the hit master stood the opponent on, so a hop that cuts
// another short still ends on the ground.
void hopStep(ClipRef self, const ControllerRow& controller, const char* slotName, int frame) {
  const ClipRef opponent = slot(self, slotName);
  if (frame == clipkit::kStartFrame) {
    const auto ground = opponent.child(kHitMaster).text(kGroundLine).number();
    if (ground) opponent.setY(*ground);
  }
  moveY(opponent, frame <= kHopTopFrame ? -controller.step : controller.step);
  if (frame == controller.lastFrame) clipkit::halt(self);
}

// A nudge from the idle frame pushes the opponent, unless its hurt zone then meets the wall.
void knockBack(ClipRef self, const ControllerRow& controller, const char* slotName) {
  self.stop();
  const ClipRef opponent = slot(self, slotName);
  clipkit::nudgeShyOfWall(self, opponent, controller.direction * controller.step,
                          [&] { return touchesWall(opponent, controller); });
}

engine::ClipClass controllerClass(const OpponentClassRow& opponent,
                                  const ControllerRow& controller) {
  ClassBuilder builder(supportClass(opponent, controller.instance));
  builder.frames(controller.lastFrame)
      .script(1, clipkit::playOn)
      .script(clipkit::kIdleFrame, clipkit::rest);
  const char* slotName = opponent.slot;
  for (int frame = clipkit::kStartFrame; frame <= controller.lastFrame; ++frame) {
    switch (controller.motion) {
      case Motion::Run:
      case Motion::StepBack:
        builder.script(frame, [&controller, slotName, frame](ClipRef self) {
          loopStep(self, controller, slotName, frame);
        });
        break;
      case Motion::Hop:
        builder.script(frame, [&controller, slotName, frame](ClipRef self) {
          hopStep(self, controller, slotName, frame);
        });
        break;
      case Motion::KnockBack:
        builder.script(frame, [&controller, slotName](ClipRef self) {
          knockBack(self, controller, slotName);
        });
        break;
    }
  }
  if (controller.motion == Motion::Run || controller.motion == Motion::StepBack) {
    builder.text(kRunFlag, "0");
  }
  return builder.build();
}

}  // namespace

void registerMotionControllers(engine::Registry& registry) {
  for (const OpponentClassRow& opponent : kOpponentClasses) {
    for (const ControllerRow& controller : kControllers) {
      registry.add(controllerClass(opponent, controller));
    }
  }
}

}  // namespace brawler::opponents
