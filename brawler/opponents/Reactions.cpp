// The opponents' hit reactions and knock-out. Each reaction addresses the opponent clip that
// shows it, takes its damage on its steps frame and ends in its facing's stance.
#include "brawler/Names.h"
#include "brawler/opponents/Common.h"
#include "brawler/opponents/Parts.h"
#include "clipkit/Ancestors.h"
#include "clipkit/FrameBar.h"
#include "clipkit/Moves.h"
#include "clipkit/StateBlock.h"
#include "shell/Sounds.h"

namespace brawler::opponents {

namespace {

using engine::ClassBuilder;

// A reaction in a section's holder finds its opponent two levels up, one placed straight on
// the opponent clip one level up.
constexpr clipkit::Ancestor kOpponentOfHeldReaction{2};
constexpr clipkit::Ancestor kOpponentOfPlacedReaction{1};

const SectionRow& sectionShowing(const ReactionRow& reaction) {
  for (const SectionRow& section : kFacingSections) {
    if (section.pose == reaction.section) return section;
  }
  return kFacingSections[0];
}

clipkit::Ancestor opponentOf(const ReactionRow& reaction) {
  return sectionShowing(reaction).inHolder ? kOpponentOfHeldReaction : kOpponentOfPlacedReaction;
}

const char* stanceOf(Facing facing) {
  return facing == Facing::Left ? kFacingSections[0].left : kFacingSections[0].right;
}

ClipRef staminaBar(ClipRef from) {
  return panel(from).child(kPlayerLifeBar).child("staminaBar");
}

// Stamina first, then life; a life step that knocks the opponent out removes this reaction, and
// its remaining steps are not made.
void takeDamage(ClipRef self, ClipRef opponent, const ReactionRow& reaction) {
  if (reaction.countsCounter) holder(self).countUp(kTotalCounter);
  if (reaction.stamina > 0) clipkit::stepBar(staminaBar(self), reaction.stamina);
  if (reaction.stamina < 0) clipkit::stepBarBack(staminaBar(self), -reaction.stamina);
  clipkit::stepBar(opponent.child(kLifeBar), reaction.life);
}

engine::ClipClass ordinaryReaction(const ReactionRow& reaction, Facing facing) {
  const clipkit::Ancestor opponentOfSelf = opponentOf(reaction);
  ClassBuilder builder(facing == Facing::Left ? reaction.left : reaction.right);
  builder.frames(reaction.last)
      .script(1,
              [&reaction, opponentOfSelf](ClipRef self) {
                if (reaction.hop) clipkit::start(opponentOfSelf.of(self).child("AiDropFall"));
                if (reaction.cue != nullptr) shell::cue(self, reaction.cue);
              })
      .script(reaction.stepsFrame,
              [&reaction, opponentOfSelf](ClipRef self) {
                takeDamage(self, opponentOfSelf.of(self), reaction);
              })
      .script(reaction.last, [opponentOfSelf, facing](ClipRef self) {
        clipkit::endMove(self, opponentOfSelf.of(self), stanceOf(facing));
      });
  return builder.build();
}

// The counter stance, beside the block: from its frame 2 the opponent cannot be hurt and its
// counter zone is live for the hit master's counter test.
engine::ClipClass counterStance(const ReactionRow& reaction, Facing facing) {
  const clipkit::Ancestor opponentOfSelf = opponentOf(reaction);
  return ClassBuilder(facing == Facing::Left ? reaction.left : reaction.right)
      .frames(reaction.last)
      .script(reaction.stepsFrame,
              [opponentOfSelf](ClipRef self) {
                const ClipRef opponent = opponentOfSelf.of(self);
                opponent.child(kHurtZone).setY(kZoneOff);
                opponent.child(kCounterZone).setY(kHurtLive);
                opponent.child(kHitMaster).gotoAndPlay("aiCounter");
              })
      .script(reaction.last,
              [opponentOfSelf, facing](ClipRef self) {
                clipkit::endMove(self, opponentOfSelf.of(self), stanceOf(facing));
              })
      .build();
}

// The knock-out, on both knock-out sections: it steps its opponent onto the section's last
// frame, then the stage on to the next fight.
engine::ClipClass knockOut(const ReactionRow& reaction) {
  const clipkit::Ancestor opponentOfSelf = opponentOf(reaction);
  return ClassBuilder(reaction.left)
      .frames(reaction.last)
      .script(1,
              [opponentOfSelf](ClipRef self) {
                const ClipRef opponent = opponentOfSelf.of(self);
                opponent.child(kHurtZone).setY(kOutOfReach);
                opponent.child(kLifeBar).setVisible(false);
                self.play();
              })
      .script(kKnockOutClipStep,
              [opponentOfSelf](ClipRef self) { opponentOfSelf.of(self).nextFrame(); })
      .script(reaction.last,
              [](ClipRef self) {
                self.stop();
                stage(self).nextFrame();
              })
      .build();
}

}  // namespace

void registerReactions(engine::Registry& registry) {
  for (const ReactionRow& reaction : kReactions) {
    switch (reaction.kind) {
      case ReactionKind::Ordinary:
        registry.add(ordinaryReaction(reaction, Facing::Left));
        registry.add(ordinaryReaction(reaction, Facing::Right));
        break;
      case ReactionKind::CounterStance:
        registry.add(counterStance(reaction, Facing::Left));
        registry.add(counterStance(reaction, Facing::Right));
        break;
      case ReactionKind::KnockOut:
        registry.add(knockOut(reaction));
        break;
    }
  }
}

}  // namespace brawler::opponents
