#include "versus/engine/Zones.h"

#include <span>

#include "clipkit/StateBlock.h"
#include "clipkit/Zones.h"
#include "versus/engine/ControllerParts.h"

namespace versus::zones {

namespace {

constexpr std::size_t kOpponentAttackProbeCount = 4;

}  // namespace

void applyPlayerNeutralLayout(engine::ClipRef stage) {
  clipkit::placeZonesX(stage, kPlayerHurtZones, kPlayerHurtLine);
  clipkit::placeZoneX(stage, "CounterHitAttack", kPlayerCounterParked);
  clipkit::placeZonesX(stage, kPlayerProbes, kPlayerProbeReady);
  clipkit::placeZonesX(stage, kPlayerBlockZones, kPlayerBlockParked);
}

void applyOpponentNeutralLayout(engine::ClipRef stage) {
  applyOpponentLayoutWithoutBlocks(stage);
  clipkit::placeZonesX(stage, kOpponentBlockZones, kOpponentBlockParked);
}

void applyOpponentLayoutWithoutBlocks(engine::ClipRef stage) {
  clipkit::placeZonesX(stage, kOpponentHurtZones, kOpponentHurtLine);
  clipkit::placeZonesX(stage, kOpponentProbes, kOpponentProbeReady);
}

void applyOpponentClosing(engine::ClipRef stage) {
  clipkit::placeZonesX(stage, kOpponentHurtZones, kOpponentClosed);
  clipkit::placeZonesX(stage, std::span(kOpponentProbes).first(kOpponentAttackProbeCount),
                       kOpponentClosed);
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
