// The decision layer: the walk/stance/turn movie of each facing with its run starter and action
// chooser, the three actions of each facing, and the direction deciders of each opponent.
#include "brawler/opponents/Common.h"
#include "brawler/opponents/Parts.h"
#include "clipkit/Ancestors.h"
#include "clipkit/Chooser.h"
#include "clipkit/StateBlock.h"
#include "clipkit/StateTable.h"

namespace brawler::opponents {

namespace {

using engine::ClassBuilder;

// Where each clip of the layer finds the opponent clip: the movie is its child, the run starter
// and the chooser stand on the movie, the actions on the chooser.
constexpr clipkit::Ancestor kOpponentOfMovie{1};
constexpr clipkit::Ancestor kOpponentOfStarter{2};
constexpr clipkit::Ancestor kOpponentOfAction{3};

// Halts the step-back of each movie row, so one started under the other facing stops too.
void haltStepBacks(ClipRef opponent) {
  for (const MovieRow& movie : kMovies) clipkit::halt(opponent.child(movie.stepBack));
}

// --- movies ---

engine::ClipClass movieClass(const MovieRow& movie) {
  // One value goes to both controllers and works in opposite ways: 1 lets the starter begin the
  // run and keeps stepBack from starting, while 0 blocks the run starter and allows the step-back.
  const auto flags = [&movie](ClipRef self, double value) {
    const ClipRef opponent = kOpponentOfMovie.of(self);
    opponent.child(movie.runControl).setNumber(kRunFlag, value);
    opponent.child(movie.stepBack).setNumber(kRunFlag, value);
  };
  // The flag only bars new step-backs; one already under way has to be halted separately, or it
  // would go on moving the opponent during the walk.
  const auto walk = [flags](ClipRef self) {
    flags(self, 1);
    haltStepBacks(kOpponentOfMovie.of(self));
  };
  const auto stance = [flags](ClipRef self) { flags(self, 0); };
  const auto stanceRest = [&movie](ClipRef self) {
    self.stop();
    if (movie.clearsRunFlagAtRest) {
      kOpponentOfMovie.of(self).child(movie.runControl).setNumber(kRunFlag, 0);
    }
  };
  // The step-back controllers are children of the opponent, not of this movie, so they are halted
  // before the opponent clip itself is sent to the turn label.
  const auto turn = [&movie](ClipRef self) {
    const ClipRef opponent = kOpponentOfMovie.of(self);
    haltStepBacks(opponent);
    opponent.gotoAndPlay(movie.turnTo);
  };
  clipkit::StateTable table(movie.className, kMovieFrames);
  table.row({.first = {movie.walkLabel, kMovieWalk}, .setUp = walk})
      .row({.first = {movie.stanceLabel, kMovieStance, movie.chooser},
            .instance = kChooser,
            .setUp = stance,
            .last = stanceRest})
      .row({.first = {movie.turnLabel != nullptr ? movie.turnLabel : "", kMovieTurn},
            .setUp = turn});
  ClassBuilder builder(movie.className);
  table.addTo(builder);
  // The starter spans the walk block alone. Both ends of the range are inclusive, hence the minus
  // 1: a block of length n beginning on frame f ends on f + n - 1.
  builder.child("", movie.starter, kMovieWalk, kMovieWalk + clipkit::kStateBlockLength - 1);
  return builder.build();
}

// The run starter starts its facing's run when the walk has allowed it.
engine::ClipClass starterClass(const MovieRow& movie) {
  return ClassBuilder(movie.starter)
      .frames(clipkit::kStateBlockLength)
      .script(1,
              [&movie](ClipRef self) {
                const ClipRef run = kOpponentOfStarter.of(self).child(movie.runControl);
                // The flag is read on frame 1, so the walk's set-up must have written 1 by then;
                // with 0 the starter goes on to its idle frame without starting the run.
                if (run.text(kRunFlag).equals(1)) clipkit::start(run);
              })
      .script(clipkit::kIdleFrame, clipkit::rest)
      .build();
}

// The chooser rests on the frame drawn for it; each frame shows one action.
engine::ClipClass chooserClass(const MovieRow& movie, Facing facing) {
  ClassBuilder builder(movie.chooser);
  // Resting on frame 1 makes the first entry of kChooserFrames the opening action; later ones come
  // from the draw at the end of each action.
  builder.frames(static_cast<int>(kChooserFrames.size())).script(1, clipkit::rest);
  for (std::size_t i = 0; i < kChooserFrames.size(); ++i) {
    // Index i becomes frame i + 1, as frames count from 1. An action listed twice in
    // kChooserFrames gets two frames.
    const ActionRow& action = actionRow(kChooserFrames[i]);
    const int frame = static_cast<int>(i) + 1;
    builder.child("", facing == Facing::Left ? action.left : action.right, frame, frame);
  }
  return builder.build();
}

// --- actions ---

const char* deciderOf(Facing facing) {
  // Relies on the table order, left row first and right row second; stepBackOf and
  // registerDecisionLayer expect the same of kMovies.
  return facing == Facing::Left ? kDeciders[0].instance : kDeciders[1].instance;
}
const char* stepBackOf(Facing facing) {
  return facing == Facing::Left ? kMovies[0].stepBack : kMovies[1].stepBack;
}

// The attack zone is set on the facing's side first, so it is in place when the hit master plays
// its punch label.
void bite(ClipRef self, Facing facing) {
  const ClipRef opponent = kOpponentOfAction.of(self);
  opponent.child(kAttackZone).setX(facing == Facing::Left ? kBiteBoxXLeft : kBiteBoxXRight);
  opponent.child(kHitMaster).gotoAndPlay("aiPunch");
}

// Starts only while the flag is 0, as the stance leaves it. After a walk has set it to 1, the
// action plays on and shoots without stepping back.
void stepBack(ClipRef self, Facing facing) {
  const ClipRef controller = kOpponentOfAction.of(self).child(stepBackOf(facing));
  if (controller.text(kRunFlag).equals(0)) clipkit::start(controller);
}

void stopStepBack(ClipRef self, Facing facing) {
  clipkit::halt(kOpponentOfAction.of(self).child(stepBackOf(facing)));
}

void fire(ClipRef self, Facing facing) {
  kOpponentOfAction.of(self).child(kBullet).gotoAndPlay(facing == Facing::Left ? "leftBullet"
                                                                               : "rightBullet");
}

void askShotTest(ClipRef self) {
  kOpponentOfAction.of(self).child(kHitMaster).gotoAndPlay("aiShot");
}

engine::ClipClass actionClass(const ActionRow& action, Facing facing) {
  const bool left = facing == Facing::Left;
  const int last = left ? action.leftFrames : action.rightFrames;
  ClassBuilder builder(left ? action.left : action.right);
  builder.frames(last).script(1, clipkit::playOn);
  // Binds the facing to a two-argument script, giving the one-argument form the builder takes;
  // askShotTest needs no facing and is passed as it is.
  const auto faced = [facing](void (*script)(ClipRef, Facing)) {
    return [facing, script](ClipRef self) { script(self, facing); };
  };
  switch (action.action) {
    case Action::Stand:
      break;
    case Action::Bite:
      builder.script(kBiteFrame, faced(bite));
      break;
    case Action::StepBackShoot:
      builder.script(kStepBackStart, faced(stepBack))
          .script(kStepBackEnd, faced(stopStepBack))
          .script(kFireFrame, faced(fire))
          .script(kShotTestFrame, askShotTest);
      break;
  }
  // The end of every action: start the decider, then draw the next action. The draw removes
  // this action unless it draws the frame already shown, which then plays the action again.
  builder.script(last, [facing, action](ClipRef self) {
    clipkit::start(kOpponentOfAction.of(self).child(deciderOf(facing)));
    // The controller belongs to the opponent and can outlast this action, so it is halted before
    // the draw. The draw stays last because it may remove the clip that self refers to.
    if (action.action == Action::StepBackShoot) stopStepBack(self, facing);
    clipkit::drawFrame(self.parent(), kDrawSpan);
  });
  return builder.build();
}

// --- deciders ---

void decide(ClipRef self, const DeciderRow& decider, const char* slotName) {
  const ClipRef opponent = slot(self, slotName);
  // Positive when the opponent's x is larger than the player's: 400 against 250 gives 150, and the
  // reverse gives -150.
  const double d = opponent.x() - player(self).x();
  for (const DeciderRule& rule : decider.rules) {
    // Both bounds are exclusive and the first matching rule wins. A rule from 100 to 200 takes 150
    // but neither 100 nor 200; a distance that no rule takes sends nothing, and the movie goes on
    // as it was.
    if (!(rule.above < d && d < rule.below)) continue;
    // A turn decision moves the opponent clip itself to the label; the others move just its movie
    // child.
    if (rule.decision == Decision::TurnClip) {
      opponent.gotoAndPlay(rule.label);
    } else {
      opponent.child(decider.movie).gotoAndPlay(rule.label);
    }
    return;
  }
}

// Rests on the idle frame until an action's last frame starts it, then makes one decision on
// kDecideFrame and halts itself to wait for another start.
engine::ClipClass deciderClass(const char* className, const DeciderRow& decider,
                               const char* slotName) {
  return ClassBuilder(className)
      .frames(kDeciderFrames)
      .script(1, clipkit::playOn)
      .script(clipkit::kIdleFrame, clipkit::rest)
      .script(clipkit::kStartFrame, clipkit::playOn)
      .script(kDecideFrame,
              [&decider, slotName](ClipRef self) {
                self.stop();
                decide(self, decider, slotName);
                clipkit::halt(self);
              })
      .build();
}

}  // namespace

void registerDecisionLayer(engine::Registry& registry) {
  for (std::size_t i = 0; i < kMovies.size(); ++i) {
    // The scripts keep a reference to this row, so it must stay a reference into the table; a copy
    // local to the loop would dangle once the clips run.
    const MovieRow& movie = kMovies[i];
    const Facing facing = i == 0 ? Facing::Left : Facing::Right;
    registry.add(movieClass(movie));
    registry.add(starterClass(movie));
    registry.add(chooserClass(movie, facing));
  }
  for (const ActionRow& action : kActions) {
    registry.add(actionClass(action, Facing::Left));
    registry.add(actionClass(action, Facing::Right));
  }
  // Deciders are registered per opponent because each has its slot name built in. The movies and
  // actions above find their opponent through their ancestors, so one set serves all opponents.
  for (const OpponentClassRow& opponent : kOpponentClasses) {
    for (const DeciderRow& decider : kDeciders) {
      registry.add(deciderClass(supportClass(opponent, decider.instance), decider, opponent.slot));
    }
  }
}

}  // namespace brawler::opponents
