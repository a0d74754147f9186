#pragma once
// The move clips the fighter shows on its states: strikes, shots, manoeuvres (dash, jump,
// fly kick, counter, hides, armour) and reactions (damage, counter miss, knock-out). Each lives
// only while the fighter stays in its state, and ends it by sending the fighter a follow-up.
#include <string_view>

#include "brawler/fighter/Reach.h"
#include "engine/ClipClass.h"

namespace brawler::fighter {

// What every move clip does to its fighter (its parent).
ClipRef fighterOfMove(ClipRef move);
// Rests the move, then sends the fighter the label: the fighter leaves the move's state, which
// removes the move, so nothing may follow.
void endMove(ClipRef move, std::string_view followUp);
// The stance of a side.
const char* stanceLabel(Facing facing);
// The fighter's hit tester goes to the hit label and plays; its test runs at once.
void sendHit(ClipRef move, std::string_view hitLabel);

// The knock-out clip, and the instance name every move clip has on its state.
inline constexpr const char* kKnockOutClip = "RuvaveKOLeft_827";
inline constexpr const char* kMoveInstance = "move";

void registerStrikeClips(engine::Registry& registry);
void registerShotClips(engine::Registry& registry);
void registerManoeuvreClips(engine::Registry& registry);
void registerReactionClips(engine::Registry& registry);

}  // namespace brawler::fighter
