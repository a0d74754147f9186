#pragma once
// The clip runtime: a display tree of timeline clips driven by ticks, go-tos and touches.
//
// Order of work within one tick (the one rule, in one place: Runtime::tick):
//   1. Per-tick handlers run, in the order they were registered. A handler registered during
//      this phase first runs on the next tick.
//   2. Every playing clip moves one frame on (the last frame wraps to 1), walking the tree
//      parent before children. A parent that changes frame updates its spans at once: children
//      outside the new frame are removed, children whose span it entered are created at their
//      frame 1, playing (they do not move this tick).
//   3. The scripts of the frames reached run, children first: for each clip, the scripts of its
//      children's subtrees (in drawing order), then its own script, then the frame-1 scripts
//      of the children it created in step 2 (parent before child within a new subtree).
//      A queued script runs only if its clip is still in the tree and still on the frame it was
//      queued for: a clip sent elsewhere first (a new child sent to frame 6 by its parent's
//      script) never runs the skipped frame's script.
// Between ticks, touches, lifecycle events and platform reports run their handlers.
//
// Go-to (Clip::enterFrame, the one function every go-to and step goes through):
//   - onto another frame: the play state is set as the go-to says, spans update, the target
//     frame's script runs at once (a rest or play in it decides over the go-to's), then the
//     frame-1 scripts of the children it created run, all before the sender goes on;
//   - onto the frame already shown: no script runs and nothing is created, but the play state
//     is still set as the go-to says;
//   - frame numbers below 1 select frame 1, above the last select the last; an unknown label
//     is reported through the warning sink and ignored.
//   Stepping on or back is a go-to with a rest; at the last frame (on) or frame 1 (back) it does
//   nothing at all.
//
// Removal: a removed clip (and its subtree) takes no further effect: every operation on it, and
// every operation sent by one of its scripts or handlers, is a no-op from then on. Its memory
// stays valid until the outermost tick, touch or handler returns. Its handlers lapse and its
// release callbacks (platform objects it holds) run at removal.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ClipClass.h"
#include "engine/Text.h"
#include "platform/Services.h"

namespace engine {

class Clip;
class Runtime;
struct GuardedServices;

using Handler = std::function<void(ClipRef self)>;

enum class PointerEvent { Press, Release, Tap };
enum class Lifecycle { Activate, Deactivate, Back };

// A rectangle in root coordinates; empty bounds overlap nothing.
struct Bounds {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool empty = true;
  void join(const Bounds& other);
  bool overlaps(const Bounds& other) const;
  bool contains(double x, double y) const;
};

// A nullable handle on a clip. Every operation on an absent or removed clip is a no-op, so a
// script may send to a child that is not shown and go on. A ClipRef is valid for the script or
// handler it was obtained in; keep a ClipHandle to remember a clip across ticks.
class ClipRef {
 public:
  ClipRef() = default;
  explicit ClipRef(Clip* clip) : clip_(clip) {}

  // True while the clip is in the tree.
  bool exists() const;
  explicit operator bool() const { return exists(); }
  Clip* get() const { return clip_; }
  bool operator==(const ClipRef& other) const { return clip_ == other.clip_; }

  // Addressing.
  ClipRef child(std::string_view instance) const;
  // A dotted path of instance names below this clip ("myGameSound.allAttacks").
  ClipRef at(std::string_view path) const;
  ClipRef parent() const;
  // The ancestor `levels` up (1 is the parent), at most four.
  ClipRef up(int levels) const;
  ClipRef root() const;
  std::size_t childCount() const;
  ClipRef childAt(std::size_t index) const;

  // Timeline.
  void gotoAndPlay(const FrameRef& frame) const;
  void gotoAndStop(const FrameRef& frame) const;
  void play() const;
  void stop() const;
  void nextFrame() const;
  void prevFrame() const;
  int frame() const;
  int frameCount() const;
  bool playing() const;
  std::string_view label() const;

  // Position (in the parent's coordinates), visibility and bounds.
  double x() const;
  double y() const;
  void setX(double x) const;
  void setY(double y) const;
  double rootX() const;
  double rootY() const;
  bool visible() const;
  void setVisible(bool visible) const;
  // Shown: the clip and every ancestor are visible.
  bool shown() const;
  Bounds bounds() const;
  bool overlaps(const ClipRef& other) const;

  // Text values.
  Text text(std::string_view name) const;
  void setText(std::string_view name, Text value) const;
  void setNumber(std::string_view name, double value) const;
  void countUp(std::string_view name) const;

  // Handlers. Each is keyed by its name: installing a name again keeps one handler. The handler
  // runs with the installing clip as `self` and lapses when that clip is removed.
  void on(PointerEvent event, std::string name, Handler handler) const;
  void off(PointerEvent event, std::string_view name) const;
  bool hasHandler(PointerEvent event, std::string_view name) const;
  void onTick(std::string name, Handler handler) const;
  void offTick(std::string_view name) const;
  void onLifecycle(Lifecycle event, std::string name, Handler handler) const;
  void offLifecycle(Lifecycle event, std::string_view name) const;
  // Runs when the clip leaves the tree: releases what the clip holds of the platform.
  void onRemove(std::function<void()> release) const;

  // Frame-rate slow-down held by this clip; taking it twice holds one, removal gives it back.
  void takeSlowdown() const;
  void giveBackSlowdown() const;

  const std::string& name() const;
  const ClipClass* clipClass() const;
  std::string path() const;
  Runtime* runtime() const;
  platform::Services* services() const;
  double random() const;

 private:
  Clip* clip_ = nullptr;
};

// Remembers a clip across ticks; resolves to an absent ClipRef once the clip is gone.
class ClipHandle {
 public:
  ClipHandle() = default;
  explicit ClipHandle(const ClipRef& ref);
  ClipRef get() const;

 private:
  std::weak_ptr<Clip> clip_;
};

struct RuntimeOptions {
  int baseFrameRate = 30;
};

class Runtime {
 public:
  // Fails (throws std::invalid_argument) only on a programming error: an unknown root class or
  // a base frame rate of 16 or less.
  Runtime(const Registry& registry, platform::Services& services, std::string_view rootClass,
          RuntimeOptions options = {});
  // Removes the whole tree: release callbacks and the frame-rate listener still run, so what they
  // capture must outlive the runtime.
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // Creates the root at frame 1, playing, and runs its frame-1 scripts.
  void start();
  void tick();
  std::uint64_t ticks() const { return ticks_; }

  ClipRef root() const;
  // From the root: "a.b.c". If the first name is not a root child, the first clip of that name
  // in the shown tree (drawing order) starts the path.
  ClipRef find(std::string_view path) const;

  // Input, between ticks. Several pointers may be down at once.
  void pointerDown(int pointer, double x, double y);
  void pointerUp(int pointer, double x, double y);
  // The clip that a touch at the point goes to: topmost shown clip that takes input.
  ClipRef hitTest(double x, double y) const;
  // Every shown clip that takes input, in drawing order.
  std::vector<ClipRef> inputTargets() const;

  void lifecycle(Lifecycle event);
  // Runs a platform report as a handler of `owner`: dropped if the owner has gone.
  void runHandler(const ClipHandle& owner, const std::function<void(ClipRef)>& handler);

  int baseFrameRate() const { return baseFrameRate_; }
  int frameRate() const;
  void setFrameRateListener(std::function<void(int)> listener);
  void setWarningSink(std::function<void(const std::string&)> sink);

  // The services as scripts see them: a removed clip's calls do nothing.
  platform::Services& services() const;
  // The services themselves, for the front end.
  platform::Services& unguardedServices() const { return services_; }
  // True while the innermost running script or handler belongs to a removed clip: whatever it
  // still asks for is ignored.
  bool actorRemoved() const;
  void warn(const std::string& message);
  // The clips whose scripts or handlers are running, innermost last.
  const std::vector<Clip*>& actors() const { return actors_; }

  const Registry& registry() const { return registry_; }

 private:
  friend class Clip;
  friend class ClipRef;
  friend class Scope;
  struct TickHandler;
  struct LifecycleHandler;
  struct QueuedScript;

  void advance(Clip& clip, std::vector<QueuedScript>& queue);
  void runQueued(const std::vector<QueuedScript>& queue);
  void runCreated(const std::vector<Clip*>& created);
  void markRemoved(Clip& clip);
  void runTickHandlers();
  void slowdownsChanged(int before);
  void enterScope();
  void leaveScope();

  const Registry& registry_;
  platform::Services& services_;
  std::string rootClass_;
  int baseFrameRate_;
  int slowdowns_ = 0;
  std::uint64_t ticks_ = 0;
  std::shared_ptr<Clip> root_;
  std::vector<Clip*> actors_;  // clips whose scripts or handlers are running, innermost last
  int scopeDepth_ = 0;
  std::vector<std::shared_ptr<Clip>> graveyard_;
  std::vector<TickHandler> tickHandlers_;
  std::vector<LifecycleHandler> lifecycleHandlers_;
  struct PointerState;
  std::vector<PointerState> pointers_;
  std::function<void(int)> frameRateListener_;
  std::function<void(const std::string&)> warningSink_;
  std::unique_ptr<GuardedServices> guarded_;
};

}  // namespace engine
