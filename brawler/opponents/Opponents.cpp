#include "brawler/opponents/Opponents.h"

#include <string_view>

#include "brawler/opponents/Parts.h"
#include "clipkit/StateBlock.h"

namespace brawler::opponents {

namespace {

using clipkit::Facing;
using engine::ClipRef;

const OpponentClassRow* classRowOf(ClipRef opponent) {
  for (const OpponentClassRow& row : kOpponentClasses) {
    if (opponent.clipClass() != nullptr && opponent.clipClass()->name == row.className) {
      return &row;
    }
  }
  return nullptr;
}

Pose stancePose(ClipRef opponent, Facing facing) {
  const ClipRef movie = opponent.child(kMovies[facing == Facing::Left ? 0 : 1].instance);
  if (movie.frame() >= kMovieTurn) return Pose::Turn;
  if (movie.frame() < kMovieStance) return Pose::Walk;
  const int chosen = movie.child(kChooser).frame();
  if (chosen < 1 || chosen > static_cast<int>(kChooserFrames.size())) return Pose::Stance;
  const Action action = kChooserFrames[static_cast<std::size_t>(chosen) - 1];
  for (const ActionRow& row : kActions) {
    if (row.action == action) return row.pose;
  }
  return Pose::Stance;
}

std::optional<OpponentPose> sectionPose(ClipRef opponent, const OpponentClassRow& row) {
  const int frame = opponent.frame() - row.shift;
  if (row.openingStand != nullptr && opponent.frame() <= clipkit::kStateBlockLength) {
    return OpponentPose{Pose::OpeningStand, Facing::Left};
  }
  for (const SectionRow& section : kFacingSections) {
    for (const Facing facing : {Facing::Left, Facing::Right}) {
      const bool left = facing == Facing::Left;
      const int first = section.frame + (left ? 0 : kTwinOffset);
      const int last = first + (left ? section.run : section.rightRun) - 1;
      if (frame < first || frame > last) continue;
      if (section.pose == Pose::Stance) return OpponentPose{stancePose(opponent, facing), facing};
      if (section.pose == Pose::Block && opponent.child(kCounterZone).y() == kHurtLive) {
        return OpponentPose{Pose::CounterStance, facing};
      }
      return OpponentPose{section.pose, facing};
    }
  }
  for (std::size_t i = 0; i < kPauseSections.size(); ++i) {
    const PauseRow& pause = kPauseSections[i];
    if (frame >= pause.frame && frame < pause.frame + pause.run) {
      return OpponentPose{Pose::Pause, i == 0 ? Facing::Left : Facing::Right};
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<OpponentPose> poseOf(ClipRef opponent) {
  const OpponentClassRow* row = classRowOf(opponent);
  if (row == nullptr) return std::nullopt;
  std::optional<OpponentPose> pose = sectionPose(opponent, *row);
  const int hop = opponent.child("AiDropFall").frame();
  if (pose && hop >= clipkit::kStartFrame) pose->pose = Pose::Hop;
  return pose;
}

void registerClasses(engine::Registry& registry) {
  registerOpponentClips(registry);
  registerDecisionLayer(registry);
  registerHitMasters(registry);
  registerReactions(registry);
  registerMotionControllers(registry);
  registerLifeBar(registry);
}

}  // namespace brawler::opponents
