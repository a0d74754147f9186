/*
 * Runs a tree of clips made from registered classes: it creates the root, moves playing clips on
 * at each tick, and delivers touches and lifecycle events to handlers. A tick runs the tick
 * handlers, then moves the clips while queuing the scripts of the frames they reach, and runs that
 * queue only when all have moved. Each handler runs with its owner on actors_, which is how
 * ClipRef knows who installs a new one. Calls that run scripts or handlers open a Scope first.
 */
#include "engine/Runtime.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/Clip.h"
#include "engine/GuardedServices.h"
#include "engine/Scope.h"

namespace engine {

// Removal only clears `active`, because entries must keep their index while runTickHandlers()
// walks the list; it sweeps them out at its end.
struct Runtime::TickHandler {
  std::weak_ptr<Clip> owner;
  std::string name;
  std::shared_ptr<const Handler> handler;
  bool active = true;
};

struct Runtime::LifecycleHandler {
  Lifecycle event;
  std::weak_ptr<Clip> owner;
  std::string name;
  std::shared_ptr<const Handler> handler;
};

// Where a pointer went down, so that pointerUp() can tell a tap from a release elsewhere. A clip
// freed in between locks to null and matches nothing.
struct Runtime::PointerState {
  int pointer;
  std::weak_ptr<Clip> pressed;
};

Runtime::Runtime(const Registry& registry, platform::Services& services, std::string_view rootClass,
                 RuntimeOptions options)
    : registry_(registry),
      services_(services),
      rootClass_(rootClass),
      baseFrameRate_(options.baseFrameRate),
      guarded_(std::make_unique<GuardedServices>(*this, services)) {
  // start() dereferences the result of find() for this name, so an unknown class must be refused
  // here.
  if (!registry_.find(rootClass_)) {
    throw std::invalid_argument("unknown root class " + rootClass_);
  }
  // Equal is refused as well, since frameRate() would then be 0 during a slowdown.
  if (baseFrameRate_ <= kSlowdownStep) {
    throw std::invalid_argument("the base frame rate must exceed " + std::to_string(kSlowdownStep));
  }
}

Runtime::~Runtime() {
  // Done in the destructor's body, while the members that releases and slowdowns may reach still
  // exist.
  if (root_) markRemoved(*root_);
}

void Runtime::start() {
  if (root_) return;
  Scope scope(*this);
  root_ = std::make_shared<Clip>(*this, *registry_.find(rootClass_), "", nullptr, -1, 0, 0);
  std::vector<Clip*> created;
  // Children are placed before the root's script runs, so that the script can address them; their
  // own frame-1 scripts follow it.
  root_->updateSpans(0, created);
  root_->runFrameScript();
  runCreated(created);
}

void Runtime::runCreated(const std::vector<Clip*>& created) {
  // Each new clip still on the frame it was created at (frame 1, never entered since) runs its
  // frame-1 script; a clip sent elsewhere meanwhile already ran the script of where it went.
  for (Clip* clip : created) {
    // Tested just before each call, since a script run earlier in this loop may have removed a
    // later clip or sent it to another frame.
    if (!clip->removed && clip->frameEntries == 0) clip->runFrameScript();
  }
}

void Runtime::markRemoved(Clip& clip) {
  if (clip.removed) return;
  // Set before anything else, so that ClipRef finds the clip absent while its releases run and a
  // second call returns at once.
  clip.removed = true;
  giveBackSlowdown(clip);
  std::vector<std::function<void()>> releases;
  // Moved into a local so that the loop walks a list nothing else can change.
  releases.swap(clip.releases);
  for (auto& release : releases) release();
  clip.pointerHandlers.clear();
  for (const auto& child : clip.children) markRemoved(*child);
}

void Runtime::warn(const std::string& message) {
  if (warningSink_) warningSink_(message);
}

void Runtime::setWarningSink(std::function<void(const std::string&)> sink) {
  warningSink_ = std::move(sink);
}

platform::Services& Runtime::services() const {
  return guarded_->services;
}

// ---------------------------------------------------------------------------------------------
// The tick

void Runtime::tick() {
  if (!root_) start();
  ++ticks_;
  Scope scope(*this);
  runTickHandlers();
  // Taken from spareLists_ and put back below, so the memory is reused from tick to tick. Only
  // `reached` needs clearing, as advancePlayingClips() cuts `created` back to the size it found.
  TickLists lists = std::move(spareLists_);
  lists.reached.clear();
  advancePlayingClips(*root_, lists);
  runReachedScripts(lists.reached);
  spareLists_ = std::move(lists);
}

void Runtime::runTickHandlers() {
  const std::size_t count = tickHandlers_.size();  // later registrations wait for the next tick
  // Goes by index because a handler may register another, and the growing vector could move its
  // entries. The reads are made afresh each time, so a handler removed earlier in this pass is
  // skipped.
  for (std::size_t i = 0; i < count; ++i) {
    if (!tickHandlers_[i].active) continue;
    std::shared_ptr<Clip> owner = liveClip(tickHandlers_[i].owner);
    if (!owner) continue;
    // The local shared pointers keep the function and its owner alive through the call, even if
    // the entry moves or the clip is removed.
    std::shared_ptr<const Handler> handler = tickHandlers_[i].handler;
    ActorGuard actor(actors_, owner.get());
    (*handler)(ClipRef(owner.get()));
  }
  std::erase_if(tickHandlers_,
                [](const TickHandler& h) { return !h.active || !liveClip(h.owner); });
}

// Moves `clip` and its subtree on by play and queues the scripts of the frames reached:
// the children's subtrees first, then the clip's own, then its new children's frame-1 scripts.
// The clips a frame change creates wait on `lists.created` above those of the clips further up,
// and leave it once queued.
void Runtime::advancePlayingClips(Clip& clip, TickLists& lists) {
  const std::size_t firstCreated = lists.created.size();
  bool moved = false;
  if (clip.playing && clip.clipClass->frameCount > 1 && clip.bornTick != ticks_) {
    // Play wraps from the last frame to the first: in a clip of 16 frames, 15 goes to 16 and 16
    // goes to 1.
    clip.changeFrame(clip.frame == clip.clipClass->frameCount ? 1 : clip.frame + 1, lists.created);
    moved = true;
  }
  for (std::size_t i = 0; i < clip.children.size(); ++i) {
    Clip& child = *clip.children[i];
    // New children wait for the next tick; a resting clip without children has nothing to do.
    const bool idle = !child.playing && child.children.empty();
    if (child.bornTick != ticks_ && !idle) advancePlayingClips(child, lists);
  }
  if (moved && clip.clipClass->scriptAt(clip.frame)) {
    // The entry count goes into the queue with the clip, so that runReachedScripts() can tell
    // whether the clip has entered a frame again since.
    lists.reached.push_back(QueuedScript{&clip, clip.frameEntries});
  }
  for (std::size_t i = firstCreated; i < lists.created.size(); ++i) {
    Clip* child = lists.created[i];
    if (child->clipClass->scriptAt(1)) {
      lists.reached.push_back(QueuedScript{child, child->frameEntries});
    }
  }
  // Leaves what the callers further up had waiting: with two on the list at the start and three
  // added here, the three are now queued and the two remain.
  lists.created.resize(firstCreated);
}

void Runtime::runReachedScripts(const std::vector<QueuedScript>& reached) {
  for (const QueuedScript& entry : reached) {
    // Scripts run earlier in the queue can move or remove later clips. If a clip was queued at
    // count 7 and now stands at 8, its entry is out of date and is skipped.
    if (!entry.clip->removed && entry.clip->frameEntries == entry.frameEntries) {
      entry.clip->runFrameScript();
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Addressing

ClipRef Runtime::root() const {
  return ClipRef(root_.get());
}

namespace {
// Searches depth first: a child's whole subtree comes before its next sibling, so the match is the
// first in tree order and not the nearest. A hidden clip shuts off everything below it.
Clip* findShown(Clip& clip, std::string_view name) {
  if (!clip.visible) return nullptr;
  for (const auto& child : clip.children) {
    if (child->instance == name && child->visible) return child.get();
    if (Clip* found = findShown(*child, name)) return found;
  }
  return nullptr;
}
}  // namespace

ClipRef Runtime::find(std::string_view path) const {
  if (!root_) return {};
  const auto dot = path.find('.');
  const std::string_view first = path.substr(0, dot);
  Clip* start = root_->childNamed(first);
  // Only the first name may lie at any depth: for "shop.buy", shop can be deep in the tree, but
  // buy must be a child of it.
  if (!start) start = findShown(*root_, first);
  ClipRef ref(start);
  if (dot == std::string_view::npos || !ref) return ref;
  return ref.optionalAt(path.substr(dot + 1));
}

// ---------------------------------------------------------------------------------------------
// Input and lifecycle

namespace {
Clip* hitAt(Clip& clip, double px, double py) {
  if (!clip.visible) return nullptr;
  // Children are tried before the clip itself and from last to first, so a later child takes the
  // touch ahead of an earlier one and of its parent.
  for (auto it = clip.children.rbegin(); it != clip.children.rend(); ++it) {
    if (Clip* hit = hitAt(**it, px, py)) return hit;
  }
  if (clip.takesInput() && clip.ownBounds().contains(px, py)) return &clip;
  return nullptr;
}

// Lists parents before children and makes no hit test, so a clip covered by another is listed too.
void collectTargets(Clip& clip, std::vector<ClipRef>& out) {
  if (!clip.visible) return;
  if (clip.takesInput() && clip.clipClass->box) out.emplace_back(&clip);
  for (const auto& child : clip.children) collectTargets(*child, out);
}

void dispatch(std::vector<Clip*>& actors, Clip& target, PointerEvent event) {
  // Copied because a handler may change the target's list while it runs. One installed meanwhile
  // waits for the next event.
  std::vector<Clip::PointerHandler> handlers;
  for (const auto& h : target.pointerHandlers) {
    if (h.event == event) handlers.push_back(h);
  }
  for (const auto& h : handlers) {
    // Tested before each handler, as the one before may have removed the target.
    if (target.removed) return;
    std::shared_ptr<Clip> owner = liveClip(h.owner);
    if (!owner) continue;
    ActorGuard actor(actors, owner.get());
    (*h.handler)(ClipRef(owner.get()));
  }
}
}  // namespace

ClipRef Runtime::hitTest(double x, double y) const {
  return root_ ? ClipRef(hitAt(*root_, x, y)) : ClipRef();
}

std::vector<ClipRef> Runtime::inputTargets() const {
  std::vector<ClipRef> out;
  if (root_) collectTargets(*root_, out);
  return out;
}

void Runtime::pointerDown(int pointer, double x, double y) {
  Scope scope(*this);
  Clip* target = root_ ? hitAt(*root_, x, y) : nullptr;
  std::erase_if(pointers_, [pointer](const PointerState& p) { return p.pointer == pointer; });
  // A press on nothing is stored too, with an empty clip. The entry of an earlier press has just
  // been erased, so each pointer has one at most.
  pointers_.push_back(
      PointerState{pointer, target ? target->weak_from_this() : std::weak_ptr<Clip>()});
  if (target) dispatch(actors_, *target, PointerEvent::Press);
}

void Runtime::pointerUp(int pointer, double x, double y) {
  Scope scope(*this);
  std::shared_ptr<Clip> pressed;
  for (const auto& p : pointers_) {
    if (p.pointer == pointer) pressed = p.pressed.lock();
  }
  // Erased ahead of the return below, so that a release over nothing also ends the press.
  std::erase_if(pointers_, [pointer](const PointerState& p) { return p.pointer == pointer; });
  Clip* target = root_ ? hitAt(*root_, x, y) : nullptr;
  if (!target) return;
  dispatch(actors_, *target, PointerEvent::Release);
  // Release goes to whatever clip lies under the pointer, but Tap only if the press began on the
  // same one. A Release handler may have removed the target, hence the second test.
  if (pressed.get() == target && !target->removed) dispatch(actors_, *target, PointerEvent::Tap);
}

void Runtime::lifecycle(Lifecycle event) {
  Scope scope(*this);
  // Walks a copy, so that handlers may add and remove others while they run.
  std::vector<LifecycleHandler> handlers;
  for (const auto& h : lifecycleHandlers_) {
    if (h.event == event) handlers.push_back(h);
  }
  for (const auto& h : handlers) {
    std::shared_ptr<Clip> owner = liveClip(h.owner);
    if (!owner) continue;
    ActorGuard actor(actors_, owner.get());
    (*h.handler)(ClipRef(owner.get()));
  }
  std::erase_if(lifecycleHandlers_, [](const LifecycleHandler& h) { return !liveClip(h.owner); });
}

void Runtime::runHandler(const ClipHandle& owner, const std::function<void(ClipRef)>& handler) {
  Scope scope(*this);
  ClipRef ref = owner.get();
  if (!ref) return;
  // With the owner on the actor list, whatever the handler installs belongs to that clip.
  ActorGuard actor(actors_, ref.get());
  handler(ref);
}

// ---------------------------------------------------------------------------------------------
// Handler registrations

void Runtime::addTickHandler(Clip& owner, std::string name, Handler handler) {
  for (const auto& h : tickHandlers_) {
    // An inactive entry does not count, so a handler can be removed and added again within one
    // tick; the new entry goes to the end of the list.
    if (h.active && h.name == name && h.owner.lock().get() == &owner) return;
  }
  tickHandlers_.push_back(TickHandler{owner.weak_from_this(), std::move(name),
                                      std::make_shared<const Handler>(std::move(handler))});
}

void Runtime::removeTickHandler(const Clip& owner, std::string_view name) {
  for (auto& h : tickHandlers_) {
    if (h.name == name && h.owner.lock().get() == &owner) h.active = false;
  }
}

void Runtime::addLifecycleHandler(Clip& owner, Lifecycle event, std::string name, Handler handler) {
  for (const auto& h : lifecycleHandlers_) {
    if (h.event == event && h.name == name && h.owner.lock().get() == &owner) return;
  }
  lifecycleHandlers_.push_back(
      LifecycleHandler{event, owner.weak_from_this(), std::move(name),
                       std::make_shared<const Handler>(std::move(handler))});
}

void Runtime::removeLifecycleHandler(const Clip& owner, Lifecycle event, std::string_view name) {
  // Erases at once, unlike removeTickHandler(), because lifecycle() walks a copy.
  std::erase_if(lifecycleHandlers_, [&](const LifecycleHandler& h) {
    return h.event == event && h.name == name && h.owner.lock().get() == &owner;
  });
}

// ---------------------------------------------------------------------------------------------
// Frame rate

int Runtime::frameRate() const {
  // One step comes off however many clips hold a slowdown: three holders slow the game no more
  // than one.
  return slowdowns_ > 0 ? baseFrameRate_ - kSlowdownStep : baseFrameRate_;
}

void Runtime::takeSlowdown(Clip& holder) {
  if (holder.holdsSlowdown) return;
  const int before = frameRate();
  holder.holdsSlowdown = true;
  ++slowdowns_;
  slowdownsChanged(before);
}

void Runtime::giveBackSlowdown(Clip& holder) {
  // markRemoved() calls this for every clip, so the flag keeps the count from falling for clips
  // that hold nothing.
  if (!holder.holdsSlowdown) return;
  const int before = frameRate();
  holder.holdsSlowdown = false;
  --slowdowns_;
  slowdownsChanged(before);
}

void Runtime::slowdownsChanged(int before) {
  // Told only of real changes: a second holder raises the count from 1 to 2 but leaves the rate as
  // it was, so the listener is not called.
  if (frameRateListener_ && frameRate() != before) frameRateListener_(frameRate());
}

void Runtime::setFrameRateListener(std::function<void(int)> listener) {
  frameRateListener_ = std::move(listener);
}

}  // namespace engine
