#pragma once
// The brawler's computer-controlled opponents: the clips of AiPlayer4 and AiPlayer1 and all
// their parts. The tables they are built from are in brawler/opponents/Tables.h.
#include <optional>

#include "brawler/opponents/Tables.h"
#include "clipkit/StateTable.h"
#include "engine/ClipClass.h"
#include "engine/Runtime.h"

namespace brawler::opponents {

void registerClasses(engine::Registry& registry);

// The classes of an opponent's parts that a person sees: its life bar and its bullet's tracer.
inline constexpr const char* kLifeBarClass = "SpecialBarAI_687";
inline constexpr const char* kTracerClass = "BrawlerOpponentTracer";

// What an opponent clip shows now and which way it faces, for the looks: its section, and in a
// stance the walk, stance or turn of its movie with the action drawn; a hop in the air wins.
struct OpponentPose {
  Pose pose;
  clipkit::Facing facing;
};
std::optional<OpponentPose> poseOf(engine::ClipRef opponent);

// Where the opponent clip of a class puts its states: the opening stand, the facing sections
// with their twins and the pause sections.
const clipkit::StateLayout& sectionLayout(const OpponentClassRow& opponentClass);
// The facing section, left or right, whose frames hold the frame; none outside them.
const SectionRow* sectionAt(const OpponentClassRow& opponentClass, int frame);

}  // namespace brawler::opponents
