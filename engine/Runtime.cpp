#include "engine/Runtime.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/Clip.h"

namespace engine {

// ---------------------------------------------------------------------------------------------
// Scopes and actors

// Keeps removed clips' memory alive until the outermost tick, touch or handler returns.
class Scope {
 public:
  explicit Scope(Runtime& runtime) : runtime_(runtime) { runtime_.enterScope(); }
  ~Scope() { runtime_.leaveScope(); }
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

 private:
  Runtime& runtime_;
};

namespace {

// Marks `clip` as the clip whose script or handler runs, so that its operations lapse once it
// is removed.
class ActorGuard {
 public:
  ActorGuard(std::vector<Clip*>& actors, Clip* clip) : actors_(actors) { actors_.push_back(clip); }
  ~ActorGuard() { actors_.pop_back(); }
  ActorGuard(const ActorGuard&) = delete;
  ActorGuard& operator=(const ActorGuard&) = delete;

 private:
  std::vector<Clip*>& actors_;
};

int clampFrame(int frame, int frameCount) {
  return std::clamp(frame, 1, frameCount);
}

}  // namespace

void Runtime::enterScope() {
  ++scopeDepth_;
}

void Runtime::leaveScope() {
  if (--scopeDepth_ == 0) {
    // Destroying clips can run nothing of the game, so the graveyard empties in one go.
    std::vector<std::shared_ptr<Clip>> dead;
    dead.swap(graveyard_);
  }
}

bool Runtime::actorRemoved() const {
  return !actors_.empty() && actors_.back()->removed;
}

void Runtime::warn(const std::string& message) {
  if (warningSink_) warningSink_(message);
}

// ---------------------------------------------------------------------------------------------
// Bounds

void Bounds::join(const Bounds& other) {
  if (other.empty) return;
  if (empty) {
    *this = other;
    return;
  }
  left = std::min(left, other.left);
  top = std::min(top, other.top);
  right = std::max(right, other.right);
  bottom = std::max(bottom, other.bottom);
}

bool Bounds::overlaps(const Bounds& other) const {
  if (empty || other.empty) return false;
  return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
}

bool Bounds::contains(double px, double py) const {
  return !empty && px >= left && px < right && py >= top && py < bottom;
}

// ---------------------------------------------------------------------------------------------
// Clip

Clip::Clip(Runtime& runtime, const ClipClass& clipClass, std::string instance, Clip* parent,
           int placementIndex, double x, double y)
    : runtime(runtime),
      clipClass(&clipClass),
      instance(std::move(instance)),
      parent(parent),
      placementIndex(placementIndex),
      x(x),
      y(y),
      visible(!clipClass.startsHidden),
      bornTick(runtime.ticks()),
      texts(clipClass.texts) {}

void Clip::enterFrame(int target, bool play) {
  if (removed || runtime.actorRemoved()) return;
  Scope scope(runtime);
  target = clampFrame(target, clipClass->frameCount);
  playing = play;
  if (target == frame) return;
  frame = target;
  ++frameEntries;
  std::vector<Clip*> created;
  updateSpans(created);
  runFrameScript();
  runtime.runCreated(created);
}

void Clip::runFrameScript() {
  const Script* script = clipClass->scriptAt(frame);
  if (!script || removed) return;
  ActorGuard actor(runtime.actors_, this);
  (*script)(ClipRef(this));
}

void Clip::updateSpans(std::vector<Clip*>& created) {
  const auto& placements = clipClass->placements;
  std::size_t childIndex = 0;
  for (int p = 0; p < static_cast<int>(placements.size()); ++p) {
    // Children of placements come first, in placement order.
    while (childIndex < children.size() && children[childIndex]->placementIndex < p) ++childIndex;
    const bool exists = childIndex < children.size() && children[childIndex]->placementIndex == p;
    const bool inSpan = frame >= placements[p].firstFrame && frame <= placements[p].lastFrame;
    if (inSpan && !exists) {
      createChild(p, created);
    } else if (!inSpan && exists) {
      removeChildAt(childIndex);
    }
  }
}

void Clip::createChild(int index, std::vector<Clip*>& created) {
  const Placement& placement = clipClass->placements[index];
  if (!placement.resolvedClass)
    placement.resolvedClass = runtime.registry().find(placement.className);
  const ClipClass* childClass = placement.resolvedClass;
  if (!childClass) {
    runtime.warn("unknown class " + placement.className + " for " + instance + "." +
                 placement.instance);
    return;
  }
  auto child = std::make_shared<Clip>(runtime, *childClass, placement.instance, this, index,
                                      placement.x, placement.y);
  auto position = std::lower_bound(
      children.begin(), children.end(), index,
      [](const std::shared_ptr<Clip>& c, int value) { return c->placementIndex < value; });
  Clip* raw = child.get();
  children.insert(position, std::move(child));
  created.push_back(raw);
  raw->updateSpans(created);
}

void Clip::removeChildAt(std::size_t index) {
  std::shared_ptr<Clip> child = std::move(children[index]);
  children.erase(children.begin() + static_cast<std::ptrdiff_t>(index));
  runtime.markRemoved(*child);
  runtime.graveyard_.push_back(std::move(child));
}

bool Clip::takesInput() const {
  if (clipClass->input != InputKind::None) return true;
  return std::any_of(pointerHandlers.begin(), pointerHandlers.end(),
                     [](const PointerHandler& h) { return h.live(); });
}

bool Clip::PointerHandler::live() const {
  auto installer = owner.lock();
  return installer && !installer->removed;
}

double Clip::rootX() const {
  return parent ? parent->rootX() + x : x;
}
double Clip::rootY() const {
  return parent ? parent->rootY() + y : y;
}

namespace {
Bounds boundsAt(const Clip& clip, double originX, double originY) {
  Bounds result;
  const double ox = originX + clip.x;
  const double oy = originY + clip.y;
  if (clip.clipClass->box) {
    const Box& box = *clip.clipClass->box;
    result = Bounds{ox + box.x, oy + box.y, ox + box.x + box.width, oy + box.y + box.height, false};
  }
  for (const auto& child : clip.children) result.join(boundsAt(*child, ox, oy));
  return result;
}
}  // namespace

Bounds Clip::bounds() const {
  return boundsAt(*this, parent ? parent->rootX() : 0, parent ? parent->rootY() : 0);
}

Clip* Clip::childNamed(std::string_view name) const {
  for (const auto& child : children) {
    if (child->instance == name) return child.get();
  }
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Guarded services: what scripts reach of the world. Every call first asks whether the running
// script's clip has been removed; a removed clip's calls do nothing, even through a pointer it
// fetched before its removal.

namespace {
struct InertMonitor : platform::ReachabilityMonitor {};
struct InertWebView : platform::WebView {
  void setRect(const platform::Rect&) override {}
  void load(const std::string&) override {}
  void attach() override {}
  void detach() override {}
  bool attached() const override { return false; }
  const std::string& url() const override { return url_; }
  const platform::Rect& rect() const override { return rect_; }
  std::string url_;
  platform::Rect rect_;
};

struct GuardedSound : platform::Sound {
  GuardedSound(const Runtime& runtime, platform::Sound& real) : runtime(runtime), real(real) {}
  bool start(std::string_view name, double volume) override {
    return !runtime.actorRemoved() && real.start(name, volume);
  }
  void stopAll() override {
    if (!runtime.actorRemoved()) real.stopAll();
  }
  const Runtime& runtime;
  platform::Sound& real;
};

struct GuardedStorage : platform::Storage {
  GuardedStorage(const Runtime& runtime, platform::Storage& real) : runtime(runtime), real(real) {}
  std::optional<std::string> read(std::string_view record, std::string_view property) override {
    if (runtime.actorRemoved()) return std::nullopt;
    return real.read(record, property);
  }
  bool save(std::span<const platform::PropertyWrite> writes) override {
    return !runtime.actorRemoved() && real.save(writes);
  }
  const Runtime& runtime;
  platform::Storage& real;
};

struct GuardedWeb : platform::Web {
  GuardedWeb(const Runtime& runtime, platform::Web& real) : runtime(runtime), real(real) {}
  std::unique_ptr<platform::ReachabilityMonitor> monitor(const std::string& url,
                                                         ReachabilityReport report) override {
    if (runtime.actorRemoved()) return std::make_unique<InertMonitor>();
    return real.monitor(url, std::move(report));
  }
  std::unique_ptr<platform::WebView> createWebView(LocationReport onLocationChange) override {
    if (runtime.actorRemoved()) return std::make_unique<InertWebView>();
    return real.createWebView(std::move(onLocationChange));
  }
  bool openInBrowser(const std::string& url) override {
    return !runtime.actorRemoved() && real.openInBrowser(url);
  }
  void deliverPending() override { real.deliverPending(); }
  const Runtime& runtime;
  platform::Web& real;
};

struct GuardedApp : platform::App {
  GuardedApp(const Runtime& runtime, platform::App& real) : runtime(runtime), real(real) {}
  void setKeepAwake(bool keepAwake) override {
    if (!runtime.actorRemoved()) real.setKeepAwake(keepAwake);
  }
  void exit() override {
    if (!runtime.actorRemoved()) real.exit();
  }
  bool exitRequested() const override { return real.exitRequested(); }
  std::string cpuFamily() const override { return real.cpuFamily(); }
  void debug(std::string_view text) override {
    if (!runtime.actorRemoved()) real.debug(text);
  }
  const Runtime& runtime;
  platform::App& real;
};
}  // namespace

struct GuardedServices {
  GuardedServices(const Runtime& runtime, platform::Services& real)
      : sound(runtime, real.sound),
        storage(runtime, real.storage),
        web(runtime, real.web),
        app(runtime, real.app),
        services{sound, storage, web, app, real.random} {}
  GuardedSound sound;
  GuardedStorage storage;
  GuardedWeb web;
  GuardedApp app;
  platform::Services services;
};

// ---------------------------------------------------------------------------------------------
// Runtime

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

struct Runtime::QueuedScript {
  Clip* clip;
  std::uint64_t frameEntries;
};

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
  if (!registry_.find(rootClass_)) {
    throw std::invalid_argument("unknown root class " + rootClass_);
  }
  if (baseFrameRate_ <= 16) {
    throw std::invalid_argument("the base frame rate must exceed 16");
  }
}

Runtime::~Runtime() {
  if (root_) markRemoved(*root_);
}

void Runtime::start() {
  if (root_) return;
  Scope scope(*this);
  root_ = std::make_shared<Clip>(*this, *registry_.find(rootClass_), "", nullptr, -1, 0, 0);
  std::vector<Clip*> created;
  root_->updateSpans(created);
  root_->runFrameScript();
  runCreated(created);
}

void Runtime::runCreated(const std::vector<Clip*>& created) {
  // Each new clip still on the frame it was created at (frame 1, never entered since) runs its
  // frame-1 script; a clip sent elsewhere meanwhile already ran the script of where it went.
  for (Clip* clip : created) {
    if (!clip->removed && clip->frameEntries == 0) clip->runFrameScript();
  }
}

void Runtime::tick() {
  if (!root_) start();
  ++ticks_;
  Scope scope(*this);
  runTickHandlers();
  std::vector<QueuedScript> queue;
  advance(*root_, queue);
  runQueued(queue);
}

void Runtime::runTickHandlers() {
  const std::size_t count = tickHandlers_.size();  // later registrations wait for the next tick
  for (std::size_t i = 0; i < count; ++i) {
    if (!tickHandlers_[i].active) continue;
    std::shared_ptr<Clip> owner = tickHandlers_[i].owner.lock();
    if (!owner || owner->removed) continue;
    std::shared_ptr<const Handler> handler = tickHandlers_[i].handler;
    ActorGuard actor(actors_, owner.get());
    (*handler)(ClipRef(owner.get()));
  }
  std::erase_if(tickHandlers_, [](const TickHandler& h) {
    auto owner = h.owner.lock();
    return !h.active || !owner || owner->removed;
  });
}

void Runtime::advance(Clip& clip, std::vector<QueuedScript>& queue) {
  std::vector<Clip*> created;
  bool moved = false;
  if (clip.playing && clip.clipClass->frameCount > 1 && clip.bornTick != ticks_) {
    clip.frame = clip.frame == clip.clipClass->frameCount ? 1 : clip.frame + 1;
    ++clip.frameEntries;
    moved = true;
    clip.updateSpans(created);
  }
  for (std::size_t i = 0; i < clip.children.size(); ++i) {
    Clip& child = *clip.children[i];
    if (child.bornTick != ticks_) advance(child, queue);
  }
  if (moved && clip.clipClass->scriptAt(clip.frame)) {
    queue.push_back(QueuedScript{&clip, clip.frameEntries});
  }
  for (Clip* child : created) {
    if (child->clipClass->scriptAt(1)) queue.push_back(QueuedScript{child, child->frameEntries});
  }
}

void Runtime::runQueued(const std::vector<QueuedScript>& queue) {
  for (const QueuedScript& entry : queue) {
    if (!entry.clip->removed && entry.clip->frameEntries == entry.frameEntries) {
      entry.clip->runFrameScript();
    }
  }
}

void Runtime::markRemoved(Clip& clip) {
  if (clip.removed) return;
  clip.removed = true;
  if (clip.holdsSlowdown) {
    clip.holdsSlowdown = false;
    const int before = frameRate();
    --slowdowns_;
    slowdownsChanged(before);
  }
  std::vector<std::function<void()>> releases;
  releases.swap(clip.releases);
  for (auto& release : releases) release();
  clip.pointerHandlers.clear();
  for (const auto& child : clip.children) markRemoved(*child);
}

ClipRef Runtime::root() const {
  return ClipRef(root_.get());
}

namespace {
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
  if (!start) start = findShown(*root_, first);
  ClipRef ref(start);
  if (dot == std::string_view::npos || !ref) return ref;
  return ref.at(path.substr(dot + 1));
}

namespace {
Clip* hitAt(Clip& clip, double px, double py) {
  if (!clip.visible) return nullptr;
  for (auto it = clip.children.rbegin(); it != clip.children.rend(); ++it) {
    if (Clip* hit = hitAt(**it, px, py)) return hit;
  }
  if (clip.takesInput() && clip.clipClass->box) {
    const Box& box = *clip.clipClass->box;
    const double left = clip.rootX() + box.x;
    const double top = clip.rootY() + box.y;
    Bounds own{left, top, left + box.width, top + box.height, false};
    if (own.contains(px, py)) return &clip;
  }
  return nullptr;
}

void collectTargets(Clip& clip, std::vector<ClipRef>& out) {
  if (!clip.visible) return;
  if (clip.takesInput() && clip.clipClass->box) out.emplace_back(&clip);
  for (const auto& child : clip.children) collectTargets(*child, out);
}

void dispatch(std::vector<Clip*>& actors, Clip& target, PointerEvent event) {
  std::vector<Clip::PointerHandler> handlers;
  for (const auto& h : target.pointerHandlers) {
    if (h.event == event) handlers.push_back(h);
  }
  for (const auto& h : handlers) {
    if (target.removed) return;
    std::shared_ptr<Clip> owner = h.owner.lock();
    if (!owner || owner->removed) continue;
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
  std::erase_if(pointers_, [pointer](const PointerState& p) { return p.pointer == pointer; });
  Clip* target = root_ ? hitAt(*root_, x, y) : nullptr;
  if (!target) return;
  dispatch(actors_, *target, PointerEvent::Release);
  if (pressed.get() == target && !target->removed) dispatch(actors_, *target, PointerEvent::Tap);
}

void Runtime::lifecycle(Lifecycle event) {
  Scope scope(*this);
  std::vector<LifecycleHandler> handlers;
  for (const auto& h : lifecycleHandlers_) {
    if (h.event == event) handlers.push_back(h);
  }
  for (const auto& h : handlers) {
    std::shared_ptr<Clip> owner = h.owner.lock();
    if (!owner || owner->removed) continue;
    ActorGuard actor(actors_, owner.get());
    (*h.handler)(ClipRef(owner.get()));
  }
  std::erase_if(lifecycleHandlers_, [](const LifecycleHandler& h) {
    auto owner = h.owner.lock();
    return !owner || owner->removed;
  });
}

void Runtime::runHandler(const ClipHandle& owner, const std::function<void(ClipRef)>& handler) {
  Scope scope(*this);
  ClipRef ref = owner.get();
  if (!ref) return;
  ActorGuard actor(actors_, ref.get());
  handler(ref);
}

platform::Services& Runtime::services() const {
  return guarded_->services;
}

int Runtime::frameRate() const {
  return std::max(1, baseFrameRate_ - 16 * slowdowns_);
}

void Runtime::slowdownsChanged(int before) {
  if (frameRateListener_ && frameRate() != before) frameRateListener_(frameRate());
}

void Runtime::setFrameRateListener(std::function<void(int)> listener) {
  frameRateListener_ = std::move(listener);
}

void Runtime::setWarningSink(std::function<void(const std::string&)> sink) {
  warningSink_ = std::move(sink);
}

// ---------------------------------------------------------------------------------------------
// ClipRef

namespace {
bool canAct(Clip* clip) {
  return clip && !clip->removed && !clip->runtime.actorRemoved();
}
}  // namespace

bool ClipRef::exists() const {
  return clip_ && !clip_->removed;
}

ClipRef ClipRef::child(std::string_view instance) const {
  return exists() ? ClipRef(clip_->childNamed(instance)) : ClipRef();
}

ClipRef ClipRef::at(std::string_view path) const {
  ClipRef current = *this;
  while (current && !path.empty()) {
    const auto dot = path.find('.');
    current = current.child(path.substr(0, dot));
    path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
  }
  return current;
}

ClipRef ClipRef::parent() const {
  return exists() ? ClipRef(clip_->parent) : ClipRef();
}

ClipRef ClipRef::up(int levels) const {
  if (levels < 1 || levels > 4) return {};
  ClipRef current = *this;
  for (int i = 0; i < levels; ++i) current = current.parent();
  return current;
}

ClipRef ClipRef::root() const {
  if (!exists()) return {};
  Clip* top = clip_;
  while (top->parent) top = top->parent;
  return ClipRef(top);
}

std::size_t ClipRef::childCount() const {
  return exists() ? clip_->children.size() : 0;
}

ClipRef ClipRef::childAt(std::size_t index) const {
  if (!exists() || index >= clip_->children.size()) return {};
  return ClipRef(clip_->children[index].get());
}

int ClipRef::frameCount() const {
  return exists() ? clip_->clipClass->frameCount : 0;
}

namespace {
// Resolves a frame reference; unknown labels are reported and give nullopt.
std::optional<int> resolve(Clip& clip, const FrameRef& frame) {
  if (!frame.isLabel()) return frame.number();
  if (auto number = clip.clipClass->frameOf(frame.label())) return number;
  clip.runtime.warn("unknown label \"" + frame.label() + "\" on " + clip.clipClass->name);
  return std::nullopt;
}
}  // namespace

void ClipRef::gotoAndPlay(const FrameRef& frame) const {
  if (!canAct(clip_)) return;
  if (auto target = resolve(*clip_, frame)) clip_->enterFrame(*target, true);
}

void ClipRef::gotoAndStop(const FrameRef& frame) const {
  if (!canAct(clip_)) return;
  if (auto target = resolve(*clip_, frame)) clip_->enterFrame(*target, false);
}

void ClipRef::play() const {
  if (canAct(clip_)) clip_->playing = true;
}

void ClipRef::stop() const {
  if (canAct(clip_)) clip_->playing = false;
}

void ClipRef::nextFrame() const {
  if (canAct(clip_) && clip_->frame < clip_->clipClass->frameCount) {
    clip_->enterFrame(clip_->frame + 1, false);
  }
}

void ClipRef::prevFrame() const {
  if (canAct(clip_) && clip_->frame > 1) clip_->enterFrame(clip_->frame - 1, false);
}

int ClipRef::frame() const {
  return exists() ? clip_->frame : 0;
}
bool ClipRef::playing() const {
  return exists() && clip_->playing;
}
std::string_view ClipRef::label() const {
  return exists() ? clip_->clipClass->labelAt(clip_->frame) : std::string_view();
}

double ClipRef::x() const {
  return exists() ? clip_->x : 0;
}
double ClipRef::y() const {
  return exists() ? clip_->y : 0;
}
void ClipRef::setX(double x) const {
  if (canAct(clip_)) clip_->x = x;
}
void ClipRef::setY(double y) const {
  if (canAct(clip_)) clip_->y = y;
}
double ClipRef::rootX() const {
  return exists() ? clip_->rootX() : 0;
}
double ClipRef::rootY() const {
  return exists() ? clip_->rootY() : 0;
}
bool ClipRef::visible() const {
  return exists() && clip_->visible;
}
void ClipRef::setVisible(bool visible) const {
  if (canAct(clip_)) clip_->visible = visible;
}

bool ClipRef::shown() const {
  if (!exists()) return false;
  for (Clip* c = clip_; c; c = c->parent) {
    if (!c->visible) return false;
  }
  return true;
}

Bounds ClipRef::bounds() const {
  return exists() ? clip_->bounds() : Bounds{};
}

bool ClipRef::overlaps(const ClipRef& other) const {
  return exists() && other.exists() && bounds().overlaps(other.bounds());
}

Text ClipRef::text(std::string_view name) const {
  if (!exists()) return {};
  for (const auto& [key, value] : clip_->texts) {
    if (key == name) return value;
  }
  return {};
}

void ClipRef::setText(std::string_view name, Text value) const {
  if (!canAct(clip_)) return;
  for (auto& [key, current] : clip_->texts) {
    if (key == name) {
      current = std::move(value);
      return;
    }
  }
  clip_->texts.emplace_back(std::string(name), std::move(value));
}

void ClipRef::setNumber(std::string_view name, double value) const {
  setText(name, Text::fromNumber(value));
}

void ClipRef::countUp(std::string_view name) const {
  setText(name, text(name).countedUp());
}

namespace {
// Handlers belong to the clip whose script or handler installs them, else to the target: they
// run with that clip as `self` and lapse when it is removed.
Clip* installerOf(Clip* target) {
  const auto& actors = target->runtime.actors();
  return actors.empty() ? target : actors.back();
}
}  // namespace

void ClipRef::on(PointerEvent event, std::string name, Handler handler) const {
  if (!canAct(clip_)) return;
  auto& handlers = clip_->pointerHandlers;
  std::erase_if(handlers, [](const Clip::PointerHandler& h) { return !h.live(); });
  if (hasHandler(event, name)) return;
  handlers.push_back(Clip::PointerHandler{event, std::move(name),
                                          installerOf(clip_)->weak_from_this(),
                                          std::make_shared<const Handler>(std::move(handler))});
}

void ClipRef::off(PointerEvent event, std::string_view name) const {
  if (!canAct(clip_)) return;
  std::erase_if(clip_->pointerHandlers,
                [&](const Clip::PointerHandler& h) { return h.event == event && h.name == name; });
}

bool ClipRef::hasHandler(PointerEvent event, std::string_view name) const {
  if (!exists()) return false;
  return std::any_of(clip_->pointerHandlers.begin(), clip_->pointerHandlers.end(),
                     [&](const Clip::PointerHandler& h) {
                       return h.event == event && h.name == name && h.live();
                     });
}

void ClipRef::onTick(std::string name, Handler handler) const {
  if (!canAct(clip_)) return;
  Clip* owner = installerOf(clip_);
  auto& handlers = clip_->runtime.tickHandlers_;
  for (const auto& h : handlers) {
    if (h.active && h.name == name && h.owner.lock().get() == owner) return;
  }
  handlers.push_back(Runtime::TickHandler{owner->weak_from_this(), std::move(name),
                                          std::make_shared<const Handler>(std::move(handler))});
}

void ClipRef::offTick(std::string_view name) const {
  if (!canAct(clip_)) return;
  Clip* owner = installerOf(clip_);
  for (auto& h : clip_->runtime.tickHandlers_) {
    if (h.name == name && h.owner.lock().get() == owner) h.active = false;
  }
}

void ClipRef::onLifecycle(Lifecycle event, std::string name, Handler handler) const {
  if (!canAct(clip_)) return;
  Clip* owner = installerOf(clip_);
  auto& handlers = clip_->runtime.lifecycleHandlers_;
  for (const auto& h : handlers) {
    if (h.event == event && h.name == name && h.owner.lock().get() == owner) return;
  }
  handlers.push_back(
      Runtime::LifecycleHandler{event, owner->weak_from_this(), std::move(name),
                                std::make_shared<const Handler>(std::move(handler))});
}

void ClipRef::offLifecycle(Lifecycle event, std::string_view name) const {
  if (!canAct(clip_)) return;
  Clip* owner = installerOf(clip_);
  std::erase_if(clip_->runtime.lifecycleHandlers_, [&](const Runtime::LifecycleHandler& h) {
    return h.event == event && h.name == name && h.owner.lock().get() == owner;
  });
}

void ClipRef::onRemove(std::function<void()> release) const {
  if (canAct(clip_)) clip_->releases.push_back(std::move(release));
}

void ClipRef::takeSlowdown() const {
  if (!canAct(clip_) || clip_->holdsSlowdown) return;
  Runtime& runtime = clip_->runtime;
  const int before = runtime.frameRate();
  clip_->holdsSlowdown = true;
  ++runtime.slowdowns_;
  runtime.slowdownsChanged(before);
}

void ClipRef::giveBackSlowdown() const {
  if (!canAct(clip_) || !clip_->holdsSlowdown) return;
  Runtime& runtime = clip_->runtime;
  const int before = runtime.frameRate();
  clip_->holdsSlowdown = false;
  --runtime.slowdowns_;
  runtime.slowdownsChanged(before);
}

const std::string& ClipRef::name() const {
  static const std::string none;
  return exists() ? clip_->instance : none;
}

const ClipClass* ClipRef::clipClass() const {
  return exists() ? clip_->clipClass : nullptr;
}

std::string ClipRef::path() const {
  if (!exists() || !clip_->parent) return {};
  std::string above = ClipRef(clip_->parent).path();
  return above.empty() ? clip_->instance : above + "." + clip_->instance;
}

Runtime* ClipRef::runtime() const {
  return clip_ ? &clip_->runtime : nullptr;
}
platform::Services* ClipRef::services() const {
  return clip_ ? &clip_->runtime.services() : nullptr;
}
double ClipRef::random() const {
  if (!clip_) return 0;
  // Guards the chooser's frame arithmetic against a source that breaks its contract.
  const double value = clip_->runtime.services().random.next();
  if (!(value >= 0)) return 0;
  return value < 1 ? value : std::nextafter(1.0, 0.0);
}

ClipHandle::ClipHandle(const ClipRef& ref) {
  if (ref.exists()) clip_ = ref.get()->weak_from_this();
}

ClipRef ClipHandle::get() const {
  auto clip = clip_.lock();
  return clip && !clip->removed ? ClipRef(clip.get()) : ClipRef();
}

}  // namespace engine
