#include "engine/Clip.h"

#include <algorithm>
#include <unordered_map>

#include "engine/Scope.h"

namespace engine {

#ifdef ENGINE_CHECKS_CLIP_REFS
namespace {
// The clips alive now, by address, with their serials.
std::unordered_map<const Clip*, std::uint64_t>& livingClips() {
  static std::unordered_map<const Clip*, std::uint64_t> clips;
  return clips;
}
}  // namespace

std::uint64_t Clip::nextSerial() {
  static std::uint64_t last = 0;
  return ++last;
}

bool Clip::alive(const Clip* clip, std::uint64_t serial) {
  const auto found = livingClips().find(clip);
  return found != livingClips().end() && found->second == serial;
}
#endif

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
      texts(clipClass.texts) {
#ifdef ENGINE_CHECKS_CLIP_REFS
  livingClips()[this] = serial;
#endif
}

Clip::~Clip() {
#ifdef ENGINE_CHECKS_CLIP_REFS
  livingClips().erase(this);
#endif
}

// ---------------------------------------------------------------------------------------------
// Go-to and spans

void Clip::enterFrame(int target, bool play) {
  if (!runtime.takesEffect(this)) return;
  target = std::clamp(target, 1, clipClass->frameCount);
  // The class's admission may refuse the go-to, or remove the clip while it decides.
  const Admission& admits = clipClass->admits;
  if (admits && (!admits(ClipRef(this), target) || !runtime.takesEffect(this))) return;
  Scope scope(runtime);
  playing = play;
  if (target == frame) return;
  std::vector<Clip*> created;
  changeFrame(target, created);
  runFrameScript();
  runtime.runCreated(created);
}

void Clip::changeFrame(int target, std::vector<Clip*>& created) {
  const int previous = frame;
  frame = target;
  ++frameEntries;
  if (!clipClass->placements.empty()) updateSpans(previous, created);
}

void Clip::runFrameScript() {
  const Script* script = clipClass->scriptAt(frame);
  if (!script || removed) return;
  ActorGuard actor(runtime.actors_, this);
  (*script)(ClipRef(this));
}

void Clip::updateSpans(int previousFrame, std::vector<Clip*>& created) {
  // Children stand in placement order, at most one per placement: `next` walks along them.
  std::size_t next = 0;
  const auto settle = [&](int p) {
    const Placement& placement = clipClass->placements[p];
    const bool inSpan = placement.holds(frame);
    if (placement.holds(previousFrame) == inSpan) return;
    while (next < children.size() && children[next]->placementIndex < p) ++next;
    const bool exists = next < children.size() && children[next]->placementIndex == p;
    if (inSpan && !exists) {
      const auto position = children.begin() + static_cast<std::ptrdiff_t>(next);
      if (createChild(p, position, created)) ++next;
    } else if (!inSpan && exists) {
      removeChildAt(next);
    }
  };
  // A step of play can change only the placements indexed for it; a go-to may change any.
  const auto& stepChanges = clipClass->stepChanges;
  if (previousFrame == clipClass->frameBefore(frame) &&
      static_cast<std::size_t>(frame) < stepChanges.size()) {
    for (int p : stepChanges[frame]) settle(p);
  } else {
    for (int p = 0; p < static_cast<int>(clipClass->placements.size()); ++p) settle(p);
  }
}

bool Clip::createChild(int index, Children::iterator position, std::vector<Clip*>& created) {
  const Placement& placement = clipClass->placements[index];
  if (!placement.resolvedClass)
    placement.resolvedClass = runtime.registry().find(placement.className);
  const ClipClass* childClass = placement.resolvedClass;
  if (!childClass) {
    runtime.warn("unknown class " + placement.className + " for " + instance + "." +
                 placement.instance);
    return false;
  }
  auto child = std::make_shared<Clip>(runtime, *childClass, placement.instance, this, index,
                                      placement.x, placement.y);
  Clip* raw = child.get();
  children.insert(position, std::move(child));
  created.push_back(raw);
  raw->updateSpans(0, created);
  return true;
}

void Clip::removeChildAt(std::size_t index) {
  std::shared_ptr<Clip> child = std::move(children[index]);
  children.erase(children.begin() + static_cast<std::ptrdiff_t>(index));
  runtime.markRemoved(*child);
  // While a script or handler runs it may still hold the clip: it waits in the graveyard for the
  // outermost scope to close. Otherwise (the spans of a tick's play, a front end's go-to) nothing
  // can, and it goes at once.
  if (!runtime.actors_.empty()) runtime.graveyard_.push_back(std::move(child));
}

// ---------------------------------------------------------------------------------------------
// Input, position and bounds

bool Clip::takesInput() const {
  if (clipClass->input != InputKind::None) return true;
  return std::any_of(pointerHandlers.begin(), pointerHandlers.end(),
                     [](const PointerHandler& h) { return h.live(); });
}

bool Clip::PointerHandler::live() const {
  return liveClip(owner) != nullptr;
}

double Clip::rootX() const {
  return parent ? parent->rootX() + x : x;
}
double Clip::rootY() const {
  return parent ? parent->rootY() + y : y;
}

namespace {
// The clip's own box with the clip at (ox, oy) in root coordinates.
Bounds ownBoundsAt(const Clip& clip, double ox, double oy) {
  if (!clip.clipClass->box) return {};
  const Box& box = *clip.clipClass->box;
  const double left = ox + box.x;
  const double top = oy + box.y;
  return Bounds{left, top, left + box.width, top + box.height, false};
}

Bounds boundsAt(const Clip& clip, double originX, double originY) {
  const double ox = originX + clip.x;
  const double oy = originY + clip.y;
  Bounds result = ownBoundsAt(clip, ox, oy);
  for (const auto& child : clip.children) result.join(boundsAt(*child, ox, oy));
  return result;
}
}  // namespace

Bounds Clip::ownBounds() const {
  return ownBoundsAt(*this, rootX(), rootY());
}

Bounds Clip::bounds() const {
  return boundsAt(*this, parent ? parent->rootX() : 0, parent ? parent->rootY() : 0);
}

std::string Clip::path() const {
  if (!parent) return {};
  std::string above = parent->path();
  return above.empty() ? instance : above + "." + instance;
}

Clip* Clip::childNamed(std::string_view name) const {
  for (const auto& child : children) {
    if (child->instance == name) return child.get();
  }
  return nullptr;
}

}  // namespace engine
