#pragma once
// The brawler screen as every brawler folder reaches it: the holder, the stage with the player's
// fighter and the opponent slots, the panel and its input shield, the held facing and the open
// pause. Everything is
// found from the root by instance name, so a clip finds the same clips wherever it stands.
#include <optional>
#include <string_view>

#include "brawler/Names.h"
#include "clipkit/Facing.h"
#include "clipkit/Sender.h"
#include "engine/Runtime.h"
#include "shell/Controls.h"

namespace brawler::screen {

using engine::ClipRef;

inline ClipRef holder(ClipRef from) {
  return shell::holder(from);
}
inline ClipRef stage(ClipRef from) {
  return from.root().child(kStage);
}
inline ClipRef panel(ClipRef from) {
  return from.root().child(kPanel);
}
// The player's wrapper `Player1` on the stage, and its fighter clip.
inline ClipRef player(ClipRef from) {
  return stage(from).child(kPlayer);
}
inline ClipRef fighter(ClipRef from) {
  return player(from).child(kFighter);
}
// The input shield over the panel's buttons.
inline ClipRef shield(ClipRef from) {
  return panel(from).at("hideButtons.hideFrame");
}
// An opponent slot: absent while the current fight frame holds no opponent there, and on a stage
// that holds no opponent at all.
inline ClipRef opponentSlot(ClipRef from, std::string_view slot) {
  return stage(from).optionalChild(slot);
}

// The held facing value `RightLeft`, read as every twin choice reads it (clipkit::facingOf): a
// walking-shot word faces neither side.
inline std::optional<clipkit::Facing> heldFacing(ClipRef from) {
  return clipkit::facingOf(holder(from).text(kFacing));
}

// The brawler pause `ButtonControl.pausedBtn` is open on frames 6 to 45 (pausing, menu, resuming
// or combo list): the fighters stand paused behind it and take only the labels it sends itself.
inline constexpr const char* kPause = "pausedBtn";
inline constexpr int kPauseOpenFirst = 6;
inline constexpr int kPauseOpenLast = 45;

inline bool pauseOpen(ClipRef from) {
  const ClipRef pause = panel(from).child(kPause);
  return pause && pause.frame() >= kPauseOpenFirst && pause.frame() <= kPauseOpenLast;
}
// The running script or handler is the pause clip's: its pause and its resume.
inline bool sentByPause(ClipRef from) {
  return clipkit::sentBy(from, panel(from).child(kPause));
}

}  // namespace brawler::screen
