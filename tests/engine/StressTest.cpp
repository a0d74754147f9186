// A seeded storm of go-tos, steps, sends, self-removals, touches and tick handlers over a nested
// tree of spans. After every operation the tree must be consistent: frames on the timeline,
// children exactly the placements whose span holds the parent's frame, in placement order, and
// no removed clip reachable or remembered as alive.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/ClipClass.h"
#include "engine/Runtime.h"
#include "tests/engine/TestServices.h"

namespace engine {
namespace {

// The engine's raw output for a seed is fixed by the C++ standard, but the distributions drawn
// from it are not, so the same seed can give a different storm under another standard library.
constexpr std::uint64_t kSeed = 20240611;
// The minimum counts at the end of the test are tied to this number. Ticks take 3 of 12 choices,
// about 25000 here against a floor of 20000, so lowering it means lowering those floors too.
constexpr int kOperations = 100000;
// How deeply scripts set off by scripts still act; bounds the work one operation can cause.
constexpr int kMaxDepth = 3;

// Returns the index of the first placement with that instance name, or -1. Names must be unique
// within a class: a repeated one would resolve to its first placement, and checkTree would then
// report wrong order. removeSelf indexes with the result directly, so it relies on a child's name
// being found in its parent's class.
int placementOf(const ClipClass& parent, const std::string& instance) {
  for (std::size_t i = 0; i < parent.placements.size(); ++i) {
    if (parent.placements[i].instance == instance) return static_cast<int>(i);
  }
  return -1;
}

// The random source of the storm and what scripts and handlers do with it.
class Storm {
 public:
  explicit Storm(std::uint64_t seed) : rng_(seed) {}

  // Uniform over 0 to n - 1, both included. n must be at least 1, because the distribution needs a
  // range that isn't inverted; callers add one to a size or rule out an empty list first.
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool chance(int percent) { return below(100) < percent; }
  double between(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(rng_);
  }

  // A frame number, sometimes off the timeline on either side.
  int frameFor(ClipRef clip) { return below(clip.frameCount() + 4) - 1; }

  // Draws one slot more than there are labels, and that last slot gives an unknown name. With
  // Root's three labels, a pick of 3 out of 0 to 3 yields "nowhere"; a class without labels, such
  // as Leaf, yields it every time.
  std::string labelFor(ClipRef clip) {
    const auto& labels = clip.clipClass()->labels;
    const int pick = below(static_cast<int>(labels.size()) + 1);
    return pick < static_cast<int>(labels.size()) ? labels[pick].first : "nowhere";
  }

  // Uses the same extra slot for a miss. The choice is made among placements, not children now on
  // stage, so a real name may also belong to a child whose span doesn't hold the current frame.
  std::string childNameFor(ClipRef clip) {
    const auto& placements = clip.clipClass()->placements;
    const int pick = below(static_cast<int>(placements.size()) + 1);
    return pick < static_cast<int>(placements.size()) ? placements[pick].instance : "ghost";
  }

  // What a frame script or handler does: a few operations, none once nested too deep.
  void act(ClipRef self) {
    // The depth is shared by the whole storm rather than kept per clip, since one operation can
    // set off scripts on other clips. With a limit of 3, a fourth nested call returns without
    // doing anything.
    if (depth_ >= kMaxDepth) return;
    ++depth_;
    // Two times in ten nothing happens; otherwise one or two operations follow. The first may
    // remove `self`, which is why operate checks the reference again each time.
    const int count = below(10) < 2 ? 0 : below(2) + 1;
    for (int i = 0; i < count; ++i) operate(self);
    --depth_;
  }

  // One random operation on `self` or its neighbours, as a script of `self` would do it.
  void operate(ClipRef self);

  // Sends the parent out of the clip's span; the clip must be gone at once, and what its script
  // asks for afterwards must be dropped.
  void removeSelf(ClipRef self);

  // One counter per callback registered through onRemove. Callbacks keep an index rather than a
  // reference, because growing the vector may move its elements.
  std::vector<int> releaseRuns;
  // Counts only removals made from inside a script and confirmed by exists(); those made from the
  // test loop return before reaching it.
  int selfRemovals = 0;
  int scriptRuns = 0;
  int failures = 0;
  std::string firstFailure;

 private:
  // Runs deep inside callbacks, so it only records. The test loop asserts on the count before its
  // next operation and prints the first message, the one closest to the cause.
  void fail(const std::string& what) {
    if (failures++ == 0) firstFailure = what;
  }

  std::mt19937_64 rng_;
  int depth_ = 0;
};

void Storm::removeSelf(ClipRef self) {
  const ClipRef parent = self.parent();
  if (!parent) return;
  const Placement& span =
      parent.clipClass()->placements[placementOf(*parent.clipClass(), self.name())];
  // The parent's frames on which this clip has no place. For Root's "p1", with span 2 to 6 of 12,
  // these are 1 and 7 to 12.
  std::vector<int> outside;
  for (int f = 1; f <= parent.frameCount(); ++f) {
    if (f < span.firstFrame || f > span.lastFrame) outside.push_back(f);
  }
  // A clip that spans its parent's whole timeline, such as "p0" or "l0", can't be removed by
  // moving the parent.
  if (outside.empty()) return;
  const int target = outside[below(static_cast<int>(outside.size()))];
  if (depth_ == 0) {
    // From outside any script nothing keeps the removed clip's memory: touch it no more.
    parent.gotoAndStop(target);
    return;
  }
  // Taken before the jump, while the clip is still in the tree, so that a failure can name it.
  const std::string path = self.path();
  parent.gotoAndStop(target);
  if (self.exists()) {
    fail(path + " outlived its parent leaving its span");
    return;
  }
  ++selfRemovals;
  // The parent is still alive, so only the removal of the calling script's clip can cause the next
  // go-to to be dropped. Its target always differs from the current frame (2 from frame 1,
  // otherwise 1), so a request that got through would show in the comparison below.
  const int parentFrame = parent.frame();
  parent.gotoAndStop(parentFrame == 1 ? 2 : 1);
  self.gotoAndPlay(1);
  self.setText("after", "removal");
  if (parent.frame() != parentFrame) fail("a removed clip's script moved " + parent.path());
}

void Storm::operate(ClipRef self) {
  if (!self) return;
  // Sixteen equal choices: removeSelf has two of them, and the default case stands only for 15.
  switch (below(16)) {
    case 0:
      self.gotoAndPlay(frameFor(self));
      break;
    case 1:
      self.gotoAndStop(frameFor(self));
      break;
    case 2:
      if (chance(50)) {
        self.gotoAndPlay(labelFor(self));
      } else {
        self.gotoAndStop(labelFor(self));
      }
      break;
    case 3:
      if (chance(50)) {
        self.play();
      } else {
        self.stop();
      }
      break;
    case 4:
      if (chance(50)) {
        self.nextFrame();
      } else {
        self.prevFrame();
      }
      break;
    case 5: {
      // The result may be an empty reference, for "ghost" or for a child outside its span. The
      // go-to is sent to it all the same, to exercise calls on a missing clip.
      const ClipRef child = self.child(childNameFor(self));
      child.gotoAndPlay(child.frameCount() > 0 ? frameFor(child) : 1);
      break;
    }
    case 6:
    case 7:
      removeSelf(self);
      break;
    case 8:
      if (const ClipRef parent = self.parent()) parent.gotoAndPlay(frameFor(parent));
      break;
    case 9:
      // Three names shared with offTick, so that registrations and removals often meet. Acting on
      // only about one tick in five keeps the cost of a tick down.
      self.onTick("t" + std::to_string(below(3)), [this](ClipRef owner) {
        if (chance(20)) act(owner);
      });
      break;
    case 10:
      self.offTick("t" + std::to_string(below(3)));
      break;
    case 11:
      self.onLifecycle(Lifecycle::Back, "back", [this](ClipRef owner) { act(owner); });
      break;
    case 12: {
      // Read before push_back, so it is the position of the new counter.
      const auto index = releaseRuns.size();
      releaseRuns.push_back(0);
      self.onRemove([this, index] {
        if (++releaseRuns[index] > 1) fail("a release ran twice");
      });
      break;
    }
    case 13:
      self.countUp("count");
      break;
    case 14:
      self.setVisible(!self.visible());
      break;
    default:
      self.setX(between(-50, 350));
      break;
  }
}

Script stormScript(Storm& storm) {
  // Holds the storm by reference, so the storm must outlive the registry and any runtime that runs
  // the script. The run is counted before act, and so counts even when the depth limit makes act
  // do nothing.
  return [&storm](ClipRef self) {
    ++storm.scriptRuns;
    storm.act(self);
  };
}

// Root (12 frames) > Mid (8) > Deep (6) > Leaf (5) and Btn (3), with overlapping, single-frame
// and full spans at every level.
Registry stormClasses(Storm& storm) {
  Registry registry;
  // Placement order deliberately differs from the order of first frames. Moving from frame 6 to 7
  // brings in "p3", which belongs before "btnA" although "btnA" has been there since frame 1, so
  // appending new children would break the order checkTree demands.
  registry.add(ClassBuilder("Root")
                   .frames(12)
                   .label("intro", 1)
                   .label("mid", 6)
                   .label("end", 11)
                   .script(1, stormScript(storm))
                   .script(5, stormScript(storm))
                   .script(9, stormScript(storm))
                   .child("p0", "Mid", 1, 12, 10, 10)
                   .child("p1", "Mid", 2, 6, 150, 40)
                   .child("p2", "Leaf", 4, 4, 60, 200)
                   .child("p3", "Deep", 7, 12, 200, 150)
                   .child("btnA", "Btn", 1, 12, 20, 250)
                   .child("p4", "Leaf", 10, 11, 250, 20)
                   .child("btnB", "Btn", 3, 9, 120, 120)
                   .build());
  // "l1" and "l2" overlap only on frame 3, which also has a script, and "l4" exists only on the
  // last frame.
  registry.add(ClassBuilder("Mid")
                   .frames(8)
                   .label("a", 1)
                   .label("b", 5)
                   .script(1, stormScript(storm))
                   .script(3, stormScript(storm))
                   .script(6, stormScript(storm))
                   .child("l0", "Leaf", 1, 8)
                   .child("l1", "Leaf", 2, 3, 30, 0)
                   .child("l2", "Btn", 3, 6, 40, 20)
                   .child("l3", "Deep", 5, 8, 0, 50)
                   .child("l4", "Leaf", 8, 8, 70, 70)
                   .box(0, 0, 100, 100)
                   .build());
  registry.add(ClassBuilder("Deep")
                   .frames(6)
                   .label("x", 2)
                   .script(2, stormScript(storm))
                   .script(4, stormScript(storm))
                   .child("d0", "Leaf", 1, 3)
                   .child("d1", "Btn", 2, 6, 60, 30)
                   .child("d2", "Leaf", 6, 6, 10, 10)
                   .build());
  registry.add(ClassBuilder("Leaf")
                   .frames(5)
                   .script(1, stormScript(storm))
                   .script(3, stormScript(storm))
                   .box(0, 0, 20, 20)
                   .build());
  registry.add(ClassBuilder("Btn")
                   .frames(3)
                   .label("armed", 2)
                   .script(1,
                           [&storm](ClipRef self) {
                             ++storm.scriptRuns;
                             // Frame 1 does not act itself but registers handlers that do, which
                             // lets the test's pointer operations reach Storm::act.
                             for (PointerEvent event :
                                  {PointerEvent::Press, PointerEvent::Release, PointerEvent::Tap}) {
                               self.on(event, "storm",
                                       [&storm](ClipRef owner) { storm.act(owner); });
                             }
                           })
                   .script(2, stormScript(storm))
                   .box(0, 0, 30, 30)
                   .button()
                   .build());
  return registry;
}

std::string nameOf(ClipRef clip) {
  return clip.parent() ? clip.path() : "root";
}

// The first inconsistency under `clip`, or "". Collects every clip reached into `reached`.
std::string checkTree(ClipRef clip, std::vector<ClipRef>& reached) {
  // Added before any check and before its children, so the list is complete only when no problem
  // is returned.
  reached.push_back(clip);
  const int frame = clip.frame();
  if (frame < 1 || frame > clip.frameCount()) {
    return nameOf(clip) + " is on frame " + std::to_string(frame);
  }
  const ClipClass& parentClass = *clip.clipClass();
  // An equal count alone proves little. Together with the checks below, that each child is inside
  // its span and that indexes strictly rise, it means the children are exactly the placements due
  // on this frame.
  std::size_t inSpan = 0;
  for (const Placement& p : parentClass.placements) {
    if (frame >= p.firstFrame && frame <= p.lastFrame) ++inSpan;
  }
  if (clip.childCount() != inSpan) {
    return nameOf(clip) + " shows " + std::to_string(clip.childCount()) + " children on frame " +
           std::to_string(frame) + ", its spans hold " + std::to_string(inSpan);
  }
  int previous = -1;
  for (std::size_t i = 0; i < clip.childCount(); ++i) {
    const ClipRef child = clip.childAt(i);
    if (!child.exists()) return "a removed child is still in the tree under " + nameOf(clip);
    if (!(child.parent() == clip)) return child.path() + " has another parent";
    const int index = placementOf(parentClass, child.name());
    if (index < 0) return child.path() + " has no placement";
    // Equality counts as a failure too, which catches the same placement appearing twice.
    if (index <= previous) return "children of " + nameOf(clip) + " are out of placement order";
    previous = index;
    const Placement& span = parentClass.placements[index];
    if (frame < span.firstFrame || frame > span.lastFrame) {
      return child.path() + " is outside its span";
    }
    std::string problem = checkTree(child, reached);
    if (!problem.empty()) return problem;
  }
  return {};
}

TEST(EngineStress, RandomOperationsKeepTheTreeConsistent) {
  // Declared before the registry and the runtime, and so destroyed after them, because their
  // scripts and callbacks refer to it.
  Storm storm(kSeed);
  enginetest::TestServices platform;
  const Registry registry = stormClasses(storm);
  ASSERT_EQ(registry.validate(), std::vector<std::string>{});
  int warnings = 0;
  int ticks = 0;
  std::vector<ClipHandle> remembered;
  std::vector<ClipHandle> slowdownHolders;
  // The rate the listener last heard, and whether it ever heard the rate it already had.
  int heardRate = 30;
  bool heardNoChange = false;
  {
    // The inner scope destroys the runtime before the release counters are read, while the storm
    // those callbacks write to still exists.
    Runtime runtime(registry, platform.services, "Root");
    runtime.setWarningSink([&warnings](const std::string& /*message*/) { ++warnings; });
    runtime.setFrameRateListener([&](int rate) {
      // Compares before storing; the other way round, every call would look like a repeat.
      heardNoChange = heardNoChange || rate == heardRate;
      heardRate = rate;
    });
    runtime.start();
    std::vector<ClipRef> clips;

    for (int op = 0; op < kOperations; ++op) {
      // Rebuilt for each operation, since the previous one may have removed clips from the list.
      clips.clear();
      const std::string problem = checkTree(runtime.root(), clips);
      ASSERT_EQ(problem, "") << "before operation " << op;
      for (const ClipHandle& handle : remembered) {
        const ClipRef alive = handle.get();
        ASSERT_TRUE(!alive || std::find(clips.begin(), clips.end(), alive) != clips.end())
            << "a remembered clip reads alive but is not in the tree, before operation " << op;
      }
      // A removed clip must no longer slow the runtime, so dead holders are dropped before
      // counting. One live holder is enough for a rate of 14; with none it must be 30.
      std::erase_if(slowdownHolders, [](const ClipHandle& h) { return !h.get(); });
      const int held = static_cast<int>(slowdownHolders.size());
      ASSERT_EQ(runtime.frameRate(), held > 0 ? 14 : 30) << "before operation " << op;
      ASSERT_EQ(heardRate, runtime.frameRate()) << "before operation " << op;
      ASSERT_FALSE(heardNoChange) << "before operation " << op;
      ASSERT_EQ(storm.failures, 0) << storm.firstFailure << ", before operation " << op;

      // The list is never empty, because checkTree always adds the root.
      const ClipRef target = clips[storm.below(static_cast<int>(clips.size()))];
      switch (storm.below(12)) {
        case 0:
        case 1:
        case 2:
          runtime.tick();
          ++ticks;
          break;
        case 3:
          runtime.pointerDown(storm.below(3), storm.between(0, 320), storm.between(0, 300));
          break;
        case 4:
          runtime.pointerUp(storm.below(3), storm.between(0, 320), storm.between(0, 300));
          break;
        case 5:
          // Once 32 handles are held, a random one is overwritten, so handles of very different
          // ages stay under test.
          if (remembered.size() < 32) {
            remembered.emplace_back(target);
          } else {
            remembered[storm.below(32)] = ClipHandle(target);
          }
          break;
        case 6:
          if (storm.chance(50)) {
            // The list holds a clip once however often it takes the slowdown, so repeated takes
            // must not add up: after two takes and one give-back by the only holder, the expected
            // rate is 30 again.
            if (std::none_of(slowdownHolders.begin(), slowdownHolders.end(),
                             [&](const ClipHandle& h) { return h.get() == target; })) {
              slowdownHolders.emplace_back(target);
            }
            target.takeSlowdown();
          } else {
            std::erase_if(slowdownHolders, [&](const ClipHandle& h) { return h.get() == target; });
            target.giveBackSlowdown();
          }
          break;
        case 7:
          if (storm.chance(10)) {
            // Reaches the handlers that operate registered for Back.
            runtime.lifecycle(Lifecycle::Back);
          } else if (!remembered.empty()) {
            // The handle may belong to a clip that is long gone, so this also covers running a
            // handler for a removed owner.
            runtime.runHandler(remembered[storm.below(static_cast<int>(remembered.size()))],
                               [&storm](ClipRef owner) { storm.act(owner); });
          }
          break;
        default:
          // An operation from outside any script, like the front end's.
          storm.operate(target);
          break;
      }
    }
  }
  // Destroying the runtime removes what was left, so every release has run exactly once.
  for (int runs : storm.releaseRuns) EXPECT_EQ(runs, 1);
  // The storm really stormed.
  EXPECT_GT(ticks, 20000);
  // These floors keep the test from passing emptily, for instance if scripts stopped running or
  // clips were hardly ever removed.
  EXPECT_GT(storm.scriptRuns, 50000);
  EXPECT_GT(storm.selfRemovals, 4000);
  EXPECT_GT(warnings, 1000);
  EXPECT_GT(storm.releaseRuns.size(), 5000U);
}

}  // namespace
}  // namespace engine
