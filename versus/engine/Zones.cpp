#include "versus/engine/Zones.h"

#include <array>
#include <string_view>

#include "versus/engine/ControllerParts.h"
#include "versus/engine/Interaction.h"

namespace versus::zones {

namespace {

// The player's seven hurt zones, then the opponent's ten, in the order the layouts set them.
constexpr std::array<std::string_view, 7> kPlayerHurtZones{
    "HighHitAttack", "MidHitAttack",  "LowHitAttack", "PowerHitAttack",
    "P1Specialhit1", "P1Specialhit2", "P1Specialhit3"};
constexpr std::array<std::string_view, 10> kPlayerProbes{
    "RHinteraction",       "Swipeinteraction",    "Punchinteraction",    "Bodyinteraction",
    "Powerinteraction",    "Special1interaction", "Special2interaction", "Special3interaction",
    "Special4interaction", "Special5interaction"};
constexpr std::array<std::string_view, 5> kPlayerBlockZones{
    "BlockHighHitAttack", "BlockMidHitAttack", "BlockLowHitAttack", "BlockPowerHitAttack",
    "BlockSpecialHitAttack"};

constexpr std::array<std::string_view, 10> kOpponentHurtZones{
    "rounhHousehit", "Swipehit",    "Punchhit",    "Bodyhit",     "Powerhit",
    "Special1hit",   "Special2hit", "Special3hit", "Special4hit", "Special5hit"};
// The four attack probes first: the closing moves only these, the special probes stay.
constexpr std::array<std::string_view, 7> kOpponentProbes{
    "AIHinteraction",        "AIMinteraction",        "AILinteraction",       "AIPinteraction",
    "AISpecialinteraction1", "AISpecialinteraction2", "AISpecialinteraction3"};
constexpr std::size_t kOpponentAttackProbeCount = 4;
constexpr std::array<std::string_view, 4> kOpponentBlockZones{"BlockrounhHousehit", "BlockSwipehit",
                                                              "BlockPunchhit", "BlockBodyhit"};

template <std::size_t N>
void placeAll(engine::ClipRef stage, const std::array<std::string_view, N>& names, double x,
              std::size_t count = N) {
  for (std::size_t i = 0; i < count; ++i) place(stage, names[i], x);
}

}  // namespace

void applyPlayerNeutralLayout(engine::ClipRef stage) {
  placeAll(stage, kPlayerHurtZones, kPlayerHurtLine);
  place(stage, "CounterHitAttack", kPlayerCounterParked);
  placeAll(stage, kPlayerProbes, kPlayerProbeReady);
  placeAll(stage, kPlayerBlockZones, kPlayerBlockParked);
}

void applyOpponentNeutralLayout(engine::ClipRef stage) {
  applyOpponentLayoutWithoutBlocks(stage);
  placeAll(stage, kOpponentBlockZones, kOpponentBlockParked);
}

void applyOpponentLayoutWithoutBlocks(engine::ClipRef stage) {
  placeAll(stage, kOpponentHurtZones, kOpponentHurtLine);
  placeAll(stage, kOpponentProbes, kOpponentProbeReady);
}

void applyOpponentClosing(engine::ClipRef stage) {
  placeAll(stage, kOpponentHurtZones, kOpponentClosed);
  placeAll(stage, kOpponentProbes, kOpponentClosed, kOpponentAttackProbeCount);
}

}  // namespace versus::zones

namespace versus::parts {

namespace {

// A miss marker shows the block feedback from frame 6 to its last frame. It rests on frame 5
// like the interaction clips do: a marker that played round its timeline would flash the
// feedback every pass, block or none.
constexpr int kMarkerFrames = 20;

engine::ClipClass hurtZone(const char* name) {
  engine::ClassBuilder builder(name);
  zoneBox(builder);
  return builder.build();
}

engine::ClipClass missMarker(const char* name) {
  return engine::ClassBuilder(name)
      .frames(kMarkerFrames)
      .script(interaction::kRestFrame, [](engine::ClipRef self) { self.stop(); })
      .build();
}

}  // namespace

void registerZoneClasses(engine::Registry& registry) {
  registry.add(hurtZone("PlayerHurtZone"));
  registry.add(hurtZone("OpponentHurtZone"));
  registry.add(missMarker("PL1MissedMarker"));
  registry.add(missMarker("AIMissedMarker"));
  registry.add(engine::ClassBuilder("BlockSFXAIHitIdle").build());
}

}  // namespace versus::parts
