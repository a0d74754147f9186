#pragma once
// The clip runtime: a display tree of timeline clips driven by ticks, go-tos and touches. This
// comment is the rule book; each rule has one home in the code, named here.
//
// Order of work within one tick (Runtime::tick, one named step per phase):
//   1. runTickHandlers: per-tick handlers run, in the order they were registered. A handler
//      registered during this phase first runs on the next tick.
//   2. advancePlayingClips: every playing clip moves one frame on (the last frame wraps to 1),
//      walking the tree parent before children. A parent that changes frame updates its spans
//      at once; the children it creates do not move this tick.
//   3. runReachedScripts: the scripts of the frames reached run, children first: for each clip,
//      the scripts of its children's subtrees (in drawing order), then its own script, then the
//      frame-1 scripts of the children it created in step 2 (parent before child within a new
//      subtree). A queued script runs only if its clip is still in the tree and still on the
//      frame it was queued for: a clip sent elsewhere first (a new child sent to frame 6 by its
//      parent's script) never runs the skipped frame's script.
// Between ticks, touches, lifecycle events and platform reports run their handlers.
//
// Go-to (Clip::enterFrame, the one function every go-to and step goes through):
//   - onto another frame: the play state is set as the go-to says, spans update, the target
//     frame's script runs at once (a rest or play in it decides over the go-to's), then the
//     frame-1 scripts of the children it created run, all before the sender goes on. This holds
//     for a clip's own scripts too: a frame-9 script sending its clip to 6 runs 6's script in
//     the same tick;
//   - onto the frame already shown: no script runs and nothing is created, but the play state
//     is still set as the go-to says (so a script sending its clip to its own frame ends there);
//   - frame numbers below 1 select frame 1, above the last select the last; an unknown label
//     is reported through the warning sink and ignored;
//   - a class's admission (ClipClass::admits) sees every go-to and step before it acts; one it
//     refuses changes nothing at all.
//   Stepping on or back is a go-to with a rest; at the last frame (on) or frame 1 (back) it does
//   nothing at all.
//
// Spans (Clip::updateSpans): a child placed on a span of its parent's frames is created at its
// frame 1, playing, when the parent enters the span from outside; it keeps its state while the
// parent moves within the span and is removed at once when the parent leaves it, even in the
// middle of its own script. A child created inside a go-to, touch or lifecycle handler runs its
// frame-1 script inside that handler, right after the script of the frame that created it.
//
// Removal (Runtime::markRemoved): a removed clip (and its subtree) takes no further effect:
// every operation on it, and every operation sent by one of its scripts or handlers, is a no-op
// from then on; all of them pass one gate, Runtime::takesEffect, the platform services and the
// random source included (a removed clip's draw returns 0 and consumes no number). Its handlers
// lapse and its release callbacks (platform objects it holds) run at removal. While any script
// or handler runs, a removed clip's memory stays valid until the outermost one returns; a clip
// removed while none runs (by play, by a go-to from the front end) no one can hold, and it is
// freed at once.
//
// Input and bounds: a touch goes to the topmost shown clip under the point that takes input; a
// hidden clip, or one with a hidden ancestor, takes none. Bounds join a clip's box with its
// children's bounds, hidden children included, so a hidden zone still counts in overlap tests.
//
// Frame rate: a slow-down is held by a clip, taken once and given back exactly once (by the clip,
// or at its removal, whatever removes it); taking it again while held, or giving back one not
// held, does nothing. While one or more slow-downs are held the rate is the base less 16, else the
// base: overlapping slow-downs never stack and the rate never drifts. The frame-rate listener
// hears only real changes.
//
// Names: a misspelt name is reported through the warning sink and the run goes on: a child name
// that no placement of the parent's class holds (ClipRef::child, ClipRef::at), a label the class
// lacks, an ancestor beyond the root (ClipRef::up) and a class registered twice
// (Registry::validate); a warning repeats the child name or label as platform::quotedWord quotes
// it, since a script or a saved value may have made it. A child that is placed but not on the
// current frame is absent without a word, and so is every name given to ClipRef::optionalChild,
// ClipRef::optionalAt and Runtime::find.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Bounds.h"
#include "engine/ClipClass.h"
#include "engine/ClipRef.h"
#include "engine/Text.h"
#include "platform/Services.h"

namespace engine {

class Clip;
struct GuardedServices;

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
  // in the shown tree (drawing order) starts the path. A search for the front end and the
  // script driver: a name that leads nowhere gives an absent clip without a warning.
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

  // How much a slow-down takes off the base rate, however many are held.
  static constexpr int kSlowdownStep = 16;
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
  // The one gate of removal, passed by every operation with an effect: it takes effect only while
  // its target clip (if any) is in the tree and the clip whose script or handler sends it is too.
  bool takesEffect(const Clip* target = nullptr) const;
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
  struct PointerState;
  // A frame script due in this tick: it runs only if its clip is still on the frame it reached.
  struct QueuedScript {
    Clip* clip;
    std::uint64_t frameEntries;
  };
  // What the advance phase of a tick gathers.
  struct TickLists {
    std::vector<QueuedScript> reached;  // the scripts of the frames reached, in running order
    std::vector<Clip*> created;         // new clips waiting for their place in `reached`
  };

  // The phases of a tick, in order.
  void runTickHandlers();
  void advancePlayingClips(Clip& clip, TickLists& lists);
  void runReachedScripts(const std::vector<QueuedScript>& reached);

  // The frame-1 scripts of clips created by a frame change, after the script of that frame.
  void runCreated(const std::vector<Clip*>& created);
  void markRemoved(Clip& clip);

  // Registrations on behalf of `owner`, the clip whose handlers they are.
  void addTickHandler(Clip& owner, std::string name, Handler handler);
  void removeTickHandler(const Clip& owner, std::string_view name);
  void addLifecycleHandler(Clip& owner, Lifecycle event, std::string name, Handler handler);
  void removeLifecycleHandler(const Clip& owner, Lifecycle event, std::string_view name);
  void takeSlowdown(Clip& holder);
  void giveBackSlowdown(Clip& holder);
  void slowdownsChanged(int before);

  const Registry& registry_;
  platform::Services& services_;
  std::string rootClass_;
  int baseFrameRate_;
  int slowdowns_ = 0;  // clips holding a slow-down
  std::uint64_t ticks_ = 0;
  std::shared_ptr<Clip> root_;
  std::vector<Clip*> actors_;  // clips whose scripts or handlers are running, innermost last
  int scopeDepth_ = 0;
  std::vector<std::shared_ptr<Clip>> graveyard_;
  TickLists spareLists_;  // the last tick's lists, whose storage the next tick reuses
  std::vector<TickHandler> tickHandlers_;
  std::vector<LifecycleHandler> lifecycleHandlers_;
  std::vector<PointerState> pointers_;
  std::function<void(int)> frameRateListener_;
  std::function<void(const std::string&)> warningSink_;
  std::unique_ptr<GuardedServices> guarded_;
};

}  // namespace engine
