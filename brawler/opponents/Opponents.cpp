/*
 * Works out which pose an opponent clip shows and which way it faces, and registers the opponents'
 * clip classes. The lookup matches the clip's class to its table row, finds the placed state
 * holding its frame and, in a stance section, goes down into the movie and its action chooser. A
 * clip of another class, or a frame in no placed state, gives no pose.
 */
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
  // Only movie frames 6 to 10 get here; chooser frame 4, for example, reads entry 3, a stand.
  const int chosen = movie.child(kChooser).frame();
  if (chosen < 1 || chosen > static_cast<int>(kChooserFrames.size())) return Pose::Stance;
  return actionRow(kChooserFrames[static_cast<std::size_t>(chosen) - 1]).pose;
}

std::optional<OpponentPose> sectionPose(ClipRef opponent, const OpponentClassRow& row) {
  const clipkit::PlacedState* state = sectionLayout(row).stateAt(opponent.frame());
  if (state == nullptr) return std::nullopt;
  if (const SectionRow* section = sectionOf(row, *state)) {
    if (section->pose == Pose::Stance) {
      return OpponentPose{stancePose(opponent, state->facing), state->facing};
    }
    // The block and the counter stance share this section; the counter stance moves the zone to
    // exactly this height, which tells them apart.
    if (section->pose == Pose::Block && opponent.child(kCounterZone).y() == kHurtLive) {
      return OpponentPose{Pose::CounterStance, state->facing};
    }
    return OpponentPose{section->pose, state->facing};
  }
  // The opening stand faces left, towards the player; the pause sections face each way.
  if (row.openingStand != nullptr && state->row == 0) {
    return OpponentPose{Pose::OpeningStand, Facing::Left};
  }
  return OpponentPose{Pose::Pause, state->facing};
}

}  // namespace

std::optional<OpponentPose> poseOf(ClipRef opponent) {
  const OpponentClassRow* row = classRowOf(opponent);
  if (row == nullptr) return std::nullopt;
  std::optional<OpponentPose> pose = sectionPose(opponent, *row);
  const int hop = opponent.child("AiDropFall").frame();
  // The hop runs in its own clip while the section still shows the fall, so it is tested last and
  // replaces the pose but keeps the facing.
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
