// Runtime::tick on a tree of 501 clips, 300 of them moving each tick, whose spans change every
// tick: each of 50 playing groups holds two lanes of two-frame children a frame out of step, so
// every tick one child per group leaves and a new one enters (and runs its frame-1 script).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "engine/ClipClass.h"
#include "engine/Runtime.h"
#include "tests/engine/TestServices.h"

namespace {

constexpr int kGroups = 50;
constexpr int kGroupFrames = 10;

engine::Registry benchClasses() {
  using engine::ClassBuilder;
  using engine::ClipRef;
  engine::Registry registry;

  ClassBuilder root("Root");
  for (int g = 0; g < kGroups; ++g) {
    const int row = g / 10;
    const int column = g % 10;
    root.child("group" + std::to_string(g), "Group", 1, 1, column * 80.0, row * 90.0);
  }
  // Starts the groups out of step, so their children come and go on different ticks.
  root.script(1, [](ClipRef self) {
    for (std::size_t i = 0; i < self.childCount(); ++i) {
      self.childAt(i).gotoAndPlay(static_cast<int>(i % kGroupFrames) + 1);
    }
  });
  registry.add(root.build());

  // A group: itself, two flash children, four movers and three resting zones: ten clips, six
  // of them moving (the group, the movers and the flash child that entered a tick ago).
  ClassBuilder group("Group");
  group.frames(kGroupFrames);
  for (int f = 1; f <= kGroupFrames; f += 2) {
    group.child("flashA" + std::to_string(f), "Flash", f, f + 1, f * 4.0, 0);
  }
  group.child("flashB1", "Flash", 1, 1, 0, 10);
  for (int f = 2; f <= kGroupFrames; f += 2) {
    group.child("flashB" + std::to_string(f), "Flash", f, std::min(f + 1, kGroupFrames), f * 4.0,
                10);
  }
  for (int i = 0; i < 4; ++i) {
    group.child("mover" + std::to_string(i), "Mover", 1, kGroupFrames, i * 15.0, 20);
  }
  for (int i = 0; i < 3; ++i) {
    group.child("zone" + std::to_string(i), "Zone", 1, kGroupFrames, i * 15.0, 50);
  }
  group.script(kGroupFrames, [](ClipRef self) { self.countUp("laps"); });
  registry.add(group.build());

  registry.add(ClassBuilder("Flash")
                   .frames(4)
                   .box(0, 0, 4, 4)
                   .script(1, [](ClipRef self) { self.setNumber("shown", 1); })
                   .build());
  registry.add(ClassBuilder("Mover")
                   .frames(12)
                   .box(0, 0, 10, 10)
                   .script(4, [](ClipRef self) { self.setX(self.x() + 1); })
                   .script(12, [](ClipRef self) { self.setX(self.x() - 1); })
                   .build());
  registry.add(ClassBuilder("Zone")
                   .frames(8)
                   .box(0, 0, 10, 10)
                   .script(1, [](ClipRef self) { self.stop(); })
                   .build());
  return registry;
}

int countClips(engine::ClipRef clip) {
  int count = 1;
  for (std::size_t i = 0; i < clip.childCount(); ++i) count += countClips(clip.childAt(i));
  return count;
}

void BM_TickWithSpanChanges(benchmark::State& state) {
  enginetest::TestServices platform;
  const engine::Registry registry = benchClasses();
  engine::Runtime runtime(registry, platform.services, "Root");
  runtime.start();
  for (int i = 0; i < 100; ++i) runtime.tick();  // past start-up, into the steady cycle

  for (auto _ : state) runtime.tick();

  state.counters["clips"] = countClips(runtime.root());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TickWithSpanChanges)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
