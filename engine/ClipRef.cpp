/*
 * Turns each request of a script into a checked access to a raw clip pointer. The pointer comes
 * from clip(), passes live() for a read or acting() for an effect, and only then is the clip read,
 * changed or handed on to Clip and Runtime, which hold all the state. When a gate gives null, a
 * read answers with a neutral value (0, false, empty text, an absent ClipRef) and an effect is
 * dropped, so calls can be chained without testing each link. Handlers are registered for the clip
 * whose code is running, which may differ from the clip addressed. ClipHandle keeps a weak
 * reference instead and makes a fresh ClipRef on demand.
 */
#include "engine/ClipRef.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "engine/Clip.h"
#include "engine/Runtime.h"
#include "platform/Quoting.h"

namespace engine {

#ifdef ENGINE_CHECKS_CLIP_REFS
ClipRef::ClipRef(Clip* clip) : clip_(clip), serial_(clip ? clip->serial : 0) {}

Clip* ClipRef::clip() const {
  // The address alone can't tell a freed clip from a new one in the same memory, so the serial
  // taken at construction is compared too. The pointer is handed over without being dereferenced
  // here, as it may dangle.
  if (clip_ && !Clip::alive(clip_, serial_)) {
    std::fprintf(stderr,
                 "engine: a ClipRef was used after its clip was freed; keep a ClipHandle to "
                 "remember a clip past the script or handler that found it\n");
    std::abort();
  }
  return clip_;
}
#else
Clip* ClipRef::clip() const {
  return clip_;
}
#endif

// Every operation passes one of these two gates: a read sees the clip while it is in the tree,
// and an operation with an effect needs the runtime's gate of removal too.
Clip* ClipRef::live() const {
  Clip* clip = this->clip();
  // A removed clip can stay in memory until the outermost script returns, so a non-null pointer is
  // not enough: the flag has to be read as well.
  return clip && !clip->removed ? clip : nullptr;
}

Clip* ClipRef::acting() const {
  Clip* clip = this->clip();
  // The runtime also looks at the sender: a script whose own clip has been removed gets null here
  // even when the target is still in the tree.
  return clip && clip->runtime.takesEffect(clip) ? clip : nullptr;
}

bool ClipRef::exists() const {
  return live() != nullptr;
}

// ---------------------------------------------------------------------------------------------
// Addressing

namespace {
// How a warning names a clip: its class and where it stands.
std::string described(const Clip& clip) {
  const std::string path = clip.path();
  return clip.clipClass->name + (path.empty() ? " (the root)" : " at " + path);
}
}  // namespace

// Walks one name per round: "a.b" looks up "a" below this clip, then "b" below the result. An
// empty path returns the clip itself, and the first miss ends the walk with an absent ClipRef.
ClipRef ClipRef::lookUp(std::string_view path, bool reportUnplaced) const {
  Clip* current = live();
  while (current && !path.empty()) {
    const auto dot = path.find('.');
    const std::string_view name = path.substr(0, dot);
    Clip* next = current->childNamed(name);
    // Only a name the class places on no frame is reported; a child that is merely off the current
    // frame misses silently. The test uses the class of the clip reached so far, not that of the
    // starting clip.
    if (!next && reportUnplaced && !current->clipClass->places(name)) {
      current->runtime.warn("unknown child " + platform::quotedWord(name) + " of " +
                            described(*current));
    }
    current = next;
    // The last name has no dot, and npos + 1 would wrap to 0, leaving the path unshortened and
    // looking the same name up again one level down.
    path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
  }
  return ClipRef(current);
}

ClipRef ClipRef::child(std::string_view instance) const {
  return lookUp(instance, true);
}

ClipRef ClipRef::at(std::string_view path) const {
  return lookUp(path, true);
}

ClipRef ClipRef::optionalChild(std::string_view instance) const {
  return lookUp(instance, false);
}

ClipRef ClipRef::optionalAt(std::string_view path) const {
  return lookUp(path, false);
}

ClipRef ClipRef::parent() const {
  Clip* clip = live();
  return clip ? ClipRef(clip->parent) : ClipRef();
}

ClipRef ClipRef::up(int levels) const {
  Clip* self = live();
  if (!self) return {};
  if (levels < 1 || levels > kMostLevelsUp) {
    self->runtime.warn("up(" + std::to_string(levels) + ") from " + described(*self) +
                       " asks for no ancestor (1 to " + std::to_string(kMostLevelsUp) + " levels)");
    return {};
  }
  Clip* ancestor = self;
  // Stops early once it passes the root. From a child of the root, up(2) reaches the root, then
  // its null parent, which is reported below; up(1) returns the root.
  for (int i = 0; i < levels && ancestor; ++i) ancestor = ancestor->parent;
  if (!ancestor) {
    self->runtime.warn("up(" + std::to_string(levels) + ") from " + described(*self) +
                       " goes beyond the root");
  }
  return ClipRef(ancestor);
}

ClipRef ClipRef::root() const {
  Clip* top = live();
  if (!top) return {};
  while (top->parent) top = top->parent;
  return ClipRef(top);
}

std::size_t ClipRef::childCount() const {
  Clip* clip = live();
  return clip ? clip->children.size() : 0;
}

ClipRef ClipRef::childAt(std::size_t index) const {
  Clip* clip = live();
  // Indexes follow the drawing order of the children present now, so an index may mean another
  // child after a frame change.
  if (!clip || index >= clip->children.size()) return {};
  return ClipRef(clip->children[index].get());
}

// ---------------------------------------------------------------------------------------------
// Timeline

int ClipRef::frameCount() const {
  Clip* clip = live();
  return clip ? clip->clipClass->frameCount : 0;
}

namespace {
// Resolves a frame reference; unknown labels are reported and give nullopt.
std::optional<int> resolve(Clip& clip, const FrameRef& frame) {
  // Numbers pass through unchecked because enterFrame clamps them; only labels can fail here.
  if (!frame.isLabel()) return frame.number();
  if (auto number = clip.clipClass->frameOf(frame.label())) return number;
  clip.runtime.warn("unknown label " + platform::quotedWord(frame.label()) + " on " +
                    clip.clipClass->name);
  return std::nullopt;
}
}  // namespace

void ClipRef::go(const FrameRef& frame, bool play) const {
  // The gate comes before the label is resolved, so a go-to that would be dropped anyway gives no
  // warning about its label.
  Clip* clip = acting();
  if (!clip) return;
  if (auto target = resolve(*clip, frame)) clip->enterFrame(*target, play);
}

void ClipRef::step(int by) const {
  Clip* clip = acting();
  if (!clip) return;
  const int target = clip->frame + by;
  // The range is tested here rather than left to the clamp in enterFrame. On frame 16 of 16, a
  // step on would be clamped to 16 and still set the clip to rest; this way a playing clip keeps
  // playing.
  if (target >= 1 && target <= clip->clipClass->frameCount) clip->enterFrame(target, false);
}

void ClipRef::gotoAndPlay(const FrameRef& frame) const {
  go(frame, true);
}

void ClipRef::gotoAndStop(const FrameRef& frame) const {
  go(frame, false);
}

void ClipRef::play() const {
  // Sets only the flag, without enterFrame: the class's admission is not asked and no script runs.
  if (Clip* clip = acting()) clip->playing = true;
}

void ClipRef::stop() const {
  if (Clip* clip = acting()) clip->playing = false;
}

void ClipRef::nextFrame() const {
  step(+1);
}

void ClipRef::prevFrame() const {
  step(-1);
}

int ClipRef::frame() const {
  Clip* clip = live();
  return clip ? clip->frame : 0;
}
bool ClipRef::playing() const {
  Clip* clip = live();
  return clip && clip->playing;
}
std::string_view ClipRef::label() const {
  Clip* clip = live();
  return clip ? clip->clipClass->labelAt(clip->frame) : std::string_view();
}

// ---------------------------------------------------------------------------------------------
// Position, visibility and bounds

double ClipRef::x() const {
  Clip* clip = live();
  return clip ? clip->x : 0;
}
double ClipRef::y() const {
  Clip* clip = live();
  return clip ? clip->y : 0;
}
void ClipRef::setX(double x) const {
  if (Clip* clip = acting()) clip->x = x;
}
void ClipRef::setY(double y) const {
  if (Clip* clip = acting()) clip->y = y;
}
double ClipRef::rootX() const {
  Clip* clip = live();
  return clip ? clip->rootX() : 0;
}
double ClipRef::rootY() const {
  Clip* clip = live();
  return clip ? clip->rootY() : 0;
}
bool ClipRef::visible() const {
  Clip* clip = live();
  return clip && clip->visible;
}
void ClipRef::setVisible(bool visible) const {
  if (Clip* clip = acting()) clip->visible = visible;
}

bool ClipRef::shown() const {
  Clip* clip = live();
  if (!clip) return false;
  // Starts at the clip itself and ends after the root, so one hidden ancestor is enough for false.
  for (Clip* c = clip; c; c = c->parent) {
    if (!c->visible) return false;
  }
  return true;
}

Bounds ClipRef::ownBounds() const {
  Clip* clip = live();
  return clip ? clip->ownBounds() : Bounds{};
}
Bounds ClipRef::bounds() const {
  Clip* clip = live();
  return clip ? clip->bounds() : Bounds{};
}

bool ClipRef::overlaps(const ClipRef& other) const {
  return exists() && other.exists() && bounds().overlaps(other.bounds());
}

// ---------------------------------------------------------------------------------------------
// Text values

Text ClipRef::text(std::string_view name) const {
  Clip* clip = live();
  if (!clip) return {};
  for (const auto& [key, value] : clip->texts) {
    if (key == name) return value;
  }
  return {};
}

void ClipRef::setText(std::string_view name, Text value) const {
  Clip* clip = acting();
  if (!clip) return;
  for (auto& [key, current] : clip->texts) {
    if (key == name) {
      current = std::move(value);
      return;
    }
  }
  // Reached only when no entry has the name, which keeps names unique among entries added here and
  // lets a script create a value the class never declared.
  clip->texts.emplace_back(std::string(name), std::move(value));
}

void ClipRef::setNumber(std::string_view name, double value) const {
  setText(name, Text::fromNumber(value));
}

void ClipRef::countUp(std::string_view name) const {
  // The read needs only a clip in the tree, but the write goes through acting(), so the new count
  // is dropped if the sender has been removed. A name not yet set counts up from a default Text.
  setText(name, text(name).countedUp());
}

// ---------------------------------------------------------------------------------------------
// Handlers

namespace {
// Handlers belong to the clip whose script or handler installs them, else to the target: they
// run with that clip as `self` and lapse when it is removed.
Clip& installerOf(Clip& target) {
  const auto& actors = target.runtime.actors();
  // The innermost running clip is the installer. With nothing running, as in a call from the front
  // end between ticks, the target owns its own handler.
  return actors.empty() ? target : *actors.back();
}
}  // namespace

void ClipRef::on(PointerEvent event, std::string name, Handler handler) const {
  Clip* clip = acting();
  if (!clip) return;
  auto& handlers = clip->pointerHandlers;
  // Lapsed entries go first, so the list doesn't gather handlers of removed installers.
  std::erase_if(handlers, [](const Clip::PointerHandler& h) { return !h.live(); });
  // The first live handler wins and the new one is discarded, even if another clip installed the
  // first: the key is event and name, not installer.
  if (hasHandler(event, name)) return;
  handlers.push_back(Clip::PointerHandler{event, std::move(name),
                                          installerOf(*clip).weak_from_this(),
                                          std::make_shared<const Handler>(std::move(handler))});
}

void ClipRef::off(PointerEvent event, std::string_view name) const {
  Clip* clip = acting();
  if (!clip) return;
  // Matches event and name whoever installed the handler, unlike offTick and offLifecycle, which
  // pass the installer along.
  std::erase_if(clip->pointerHandlers,
                [&](const Clip::PointerHandler& h) { return h.event == event && h.name == name; });
}

bool ClipRef::hasHandler(PointerEvent event, std::string_view name) const {
  Clip* clip = live();
  if (!clip) return false;
  return std::any_of(clip->pointerHandlers.begin(), clip->pointerHandlers.end(),
                     [&](const Clip::PointerHandler& h) {
                       return h.event == event && h.name == name && h.live();
                     });
}

void ClipRef::onTick(std::string name, Handler handler) const {
  // The target serves as gate and as the way to the runtime; the handler is registered for the
  // installer.
  if (Clip* clip = acting())
    clip->runtime.addTickHandler(installerOf(*clip), std::move(name), std::move(handler));
}

void ClipRef::offTick(std::string_view name) const {
  if (Clip* clip = acting()) clip->runtime.removeTickHandler(installerOf(*clip), name);
}

void ClipRef::onLifecycle(Lifecycle event, std::string name, Handler handler) const {
  if (Clip* clip = acting()) {
    clip->runtime.addLifecycleHandler(installerOf(*clip), event, std::move(name),
                                      std::move(handler));
  }
}

void ClipRef::offLifecycle(Lifecycle event, std::string_view name) const {
  if (Clip* clip = acting()) clip->runtime.removeLifecycleHandler(installerOf(*clip), event, name);
}

void ClipRef::onRemove(std::function<void()> release) const {
  // Belongs to the target, not to the installer, and has no name: adding the same callback twice
  // stores it twice.
  if (Clip* clip = acting()) clip->releases.push_back(std::move(release));
}

void ClipRef::takeSlowdown() const {
  if (Clip* clip = acting()) clip->runtime.takeSlowdown(*clip);
}

void ClipRef::giveBackSlowdown() const {
  if (Clip* clip = acting()) clip->runtime.giveBackSlowdown(*clip);
}

// ---------------------------------------------------------------------------------------------
// Identity and services

const std::string& ClipRef::name() const {
  // The function returns a reference, so an absent clip needs a string that outlives the call.
  static const std::string none;
  Clip* clip = live();
  return clip ? clip->instance : none;
}

const ClipClass* ClipRef::clipClass() const {
  Clip* clip = live();
  return clip ? clip->clipClass : nullptr;
}

std::string ClipRef::path() const {
  Clip* clip = live();
  return clip ? clip->path() : std::string();
}

Runtime* ClipRef::runtime() const {
  // Uses clip() rather than live(), so a removed clip whose memory is still valid can reach its
  // runtime.
  Clip* clip = this->clip();
  return clip ? &clip->runtime : nullptr;
}
platform::Services* ClipRef::services() const {
  Clip* clip = this->clip();
  return clip ? &clip->runtime.services() : nullptr;
}
double ClipRef::random() const {
  // A removed clip draws nothing: the shared sequence goes on as if it had never asked.
  Clip* clip = acting();
  if (!clip) return 0;
  // Guards the chooser's frame arithmetic against a source that breaks its contract.
  const double value = clip->runtime.services().random.next();
  // Written as a negation so that NaN, which fails every comparison, gives 0 too.
  if (!(value >= 0)) return 0;
  // Values of 1 or more become the largest double below 1. The result stays in [0, 1), so 1 +
  // floor(r * 6), for example, cannot reach 7.
  return value < 1 ? value : std::nextafter(1.0, 0.0);
}

// ---------------------------------------------------------------------------------------------
// ClipHandle

ClipHandle::ClipHandle(const ClipRef& ref) {
  // exists() must come first: get() returns the raw pointer untested, and weak_from_this() needs a
  // clip to be called on. An absent or removed clip leaves the handle empty.
  if (ref.exists()) clip_ = ref.get()->weak_from_this();
}

ClipRef ClipHandle::get() const {
  const std::shared_ptr<Clip> clip = liveClip(clip_);
  // The shared pointer is released on return, so the ClipRef does not keep the clip alive.
  return clip ? ClipRef(clip.get()) : ClipRef();
}

}  // namespace engine
