#pragma once
// Interaction clips: the zones that test themselves. Each member rests on frame 5, is started by
// a go-to to frame 6 with play, and on each of its test frames (7, or 7 to its last test frame)
// tests its own zone against its targets on the stage and makes its sends.
#include <array>
#include <span>

#include "engine/ClipClass.h"

namespace versus::interaction {

// Who a send goes to. Controllers and the cycle are reached through the stage.
enum class To {
  Nobody,
  HaltCycle,            // `aiController.AIRandomAttack` to frame 1 with a rest
  OpponentController,   // `aiController` to the label, play
  PlayerController,     // `Player1Controller` to the label, play
  PlayerSpecialMove,    // `Player1Controller.SpecialMove` to the label, play
  OpponentSpecialMove,  // `aiController.SpecialMove` to the label, play
  BlockSound,           // the cue "sfxBlock"
  Marker,               // the miss marker named by the label to frame 6, play
};

struct Send {
  To to = To::Nobody;
  const char* label = nullptr;
};

struct Member {
  const char* className;
  const char* serves;  // the stage child it stands as, which is also the zone it tests with
  int lastTestFrame;   // tests on frames 7 to this one
  std::array<const char*, 5> targets;  // tested in this order; unused slots are null
  std::array<Send, 2> onContact;       // per touching target, in order
  Send onNoContact;                    // when no target touches
};

inline constexpr int kFirstTestFrame = 7;

// Every member of the family, the counter zones included.
std::span<const Member> members();

// The template: the member's class.
engine::ClipClass makeMember(const Member& member);

}  // namespace versus::interaction
