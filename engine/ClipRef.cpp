#include "engine/ClipRef.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/Clip.h"
#include "engine/Runtime.h"

namespace engine {

namespace {
bool canAct(Clip* clip) {
  return clip && !clip->removed && !clip->runtime.actorRemoved();
}
}  // namespace

bool ClipRef::exists() const {
  return clip_ && !clip_->removed;
}

// ---------------------------------------------------------------------------------------------
// Addressing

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

// ---------------------------------------------------------------------------------------------
// Timeline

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

// ---------------------------------------------------------------------------------------------
// Position, visibility and bounds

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

// ---------------------------------------------------------------------------------------------
// Text values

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

// ---------------------------------------------------------------------------------------------
// Handlers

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
  if (canAct(clip_))
    clip_->runtime.addTickHandler(*installerOf(clip_), std::move(name), std::move(handler));
}

void ClipRef::offTick(std::string_view name) const {
  if (canAct(clip_)) clip_->runtime.removeTickHandler(*installerOf(clip_), name);
}

void ClipRef::onLifecycle(Lifecycle event, std::string name, Handler handler) const {
  if (canAct(clip_)) {
    clip_->runtime.addLifecycleHandler(*installerOf(clip_), event, std::move(name),
                                       std::move(handler));
  }
}

void ClipRef::offLifecycle(Lifecycle event, std::string_view name) const {
  if (canAct(clip_)) clip_->runtime.removeLifecycleHandler(*installerOf(clip_), event, name);
}

void ClipRef::onRemove(std::function<void()> release) const {
  if (canAct(clip_)) clip_->releases.push_back(std::move(release));
}

void ClipRef::takeSlowdown() const {
  if (canAct(clip_)) clip_->runtime.takeSlowdown(*clip_);
}

void ClipRef::giveBackSlowdown() const {
  if (canAct(clip_)) clip_->runtime.giveBackSlowdown(*clip_);
}

// ---------------------------------------------------------------------------------------------
// Identity and services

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

// ---------------------------------------------------------------------------------------------
// ClipHandle

ClipHandle::ClipHandle(const ClipRef& ref) {
  if (ref.exists()) clip_ = ref.get()->weak_from_this();
}

ClipRef ClipHandle::get() const {
  auto clip = clip_.lock();
  return clip && !clip->removed ? ClipRef(clip.get()) : ClipRef();
}

}  // namespace engine
