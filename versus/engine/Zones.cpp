#include "versus/engine/Zones.h"

#include <span>

#include "clipkit/StateBlock.h"
#include "clipkit/Zones.h"
#include "versus/engine/ControllerParts.h"

namespace versus::zones {

namespace {

constexpr std::size_t kOpponentAttackProbeCount = 4;

void placeAll(engine::ClipRef stage, std::span<const char* const> names, double x) {
  clipkit::placeZonesX(stage, names, x);
}

}  // namespace

void applyPlayerNeutralLayout(engine::ClipRef stage) {
  placeAll(stage, kPlayerHurtZones, kPlayerHurtLine);
  clipkit::placeZoneX(stage, "CounterHitAttack", kPlayerCounterParked);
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
  placeAll(stage, std::span(kOpponentProbes).first(kOpponentAttackProbeCount), kOpponentClosed);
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
      .script(clipkit::kIdleFrame, clipkit::rest)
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
