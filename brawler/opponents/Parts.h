#pragma once
// What the opponents' files share: the registration of each part and the names of the opponent
// clip's children.
#include <string>
#include <string_view>

#include "brawler/opponents/Opponents.h"
#include "brawler/opponents/Tables.h"
#include "clipkit/StateTable.h"
#include "engine/ClipClass.h"

namespace brawler::opponents {

// Children of the opponent clip, on all its frames.
inline constexpr const char* kHitMaster = kSupportClips.back();
inline constexpr const char* kLifeBar = "lifeBar";
inline constexpr const char* kBullet = "bulletControl";
inline constexpr const char* kHurtZone = "hitArea1";
inline constexpr const char* kAttackZone = "hitBox";
inline constexpr const char* kCounterZone = "hitArea2Counter";
inline constexpr const char* kChooser = "ActionChooser";
// The nameless clip that holds the knock-out's slow-down while its section shows.
inline constexpr const char* kSlowMotion = "slowMotion";
// The ground line the hit master stood the opponent on, kept in the hit master.
inline constexpr const char* kGroundLine = "groundLine";

// The four controllers that every hit, knock-out and pause entry halts: the run and the
// step-back of each facing.
inline constexpr std::array<const char*, 4> kHaltedControllers{
    kMovies[0].runControl, kMovies[1].runControl, kMovies[0].stepBack, kMovies[1].stepBack};

// The player's fighter names its hurt zone and attack box as the opponent does.
inline constexpr const char* kPlayerHurtZone = kHurtZone;
inline constexpr const char* kPlayerAttackBox = kAttackZone;

// The opponent clip's state table of a class and its layout, built once: the opening stand
// (where the class has one), the eight facing sections with their twins, the pause sections.
struct OpponentTable {
  clipkit::StateTable table;
  clipkit::StateLayout layout;
};
const OpponentTable& opponentTable(const OpponentClassRow& opponentClass);
// The facing section a placed state of the class shows; none for the opening stand and the pause.
const SectionRow* sectionOf(const OpponentClassRow& opponentClass,
                            const clipkit::PlacedState& state);

// The class of the support clip with this instance name in an opponent class; throws
// std::invalid_argument for a name that is no support clip.
const char* supportClass(const OpponentClassRow& opponentClass, std::string_view instance);

// The nameless holder of a section's reactions.
std::string holderClass(const char* sectionLabel);

void registerOpponentClips(engine::Registry& registry);
void registerDecisionLayer(engine::Registry& registry);
void registerHitMasters(engine::Registry& registry);
void registerReactions(engine::Registry& registry);
void registerMotionControllers(engine::Registry& registry);
void registerLifeBar(engine::Registry& registry);

}  // namespace brawler::opponents
