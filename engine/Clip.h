#pragma once
// Inside the engine: the node of the display tree. Game code never sees it: scripts work through
// ClipRef, which checks for absence and removal on every call.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ClipClass.h"
#include "engine/Runtime.h"
#include "engine/Text.h"

namespace engine {

class Clip : public std::enable_shared_from_this<Clip> {
 public:
  Clip(Runtime& runtime, const ClipClass& clipClass, std::string instance, Clip* parent,
       int placementIndex, double x, double y);
  ~Clip();
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;

  // The one go-to: every gotoAnd* and step of ClipRef ends here. Clamps `target` into the
  // frames, asks the class's admission, sets the play state and, onto another frame, changes it
  // and runs the scripts it reaches.
  void enterFrame(int target, bool play);
  // Shows another frame than the current one: the frame changes and the spans follow it. Created
  // clips (and their own new children, parent first) are appended to `created`.
  void changeFrame(int target, std::vector<Clip*>& created);
  // Brings the children in line with the current frame's spans, coming from `previousFrame`
  // (0 for a clip just made, which shows no child yet).
  void updateSpans(int previousFrame, std::vector<Clip*>& created);
  void runFrameScript();
  bool takesInput() const;
  double rootX() const;
  double rootY() const;
  // The clip's own box in root coordinates (empty without one); bounds() joins the children's to
  // it.
  Bounds ownBounds() const;
  Bounds bounds() const;
  Clip* childNamed(std::string_view name) const;
  // Instance names from the root's child down, joined by dots; empty for the root.
  std::string path() const;

#ifdef ENGINE_CHECKS_CLIP_REFS
  // True while the clip made with `serial` still lives at `clip` (see ClipRef).
  static bool alive(const Clip* clip, std::uint64_t serial);
  static std::uint64_t nextSerial();
  const std::uint64_t serial = nextSerial();  // unique among all clips ever made
#endif

  struct PointerHandler {
    PointerEvent event;
    std::string name;
    std::weak_ptr<Clip> owner;
    std::shared_ptr<const Handler> handler;
    // False once the installing clip has been removed.
    bool live() const;
  };

  Runtime& runtime;
  const ClipClass* clipClass;
  std::string instance;
  Clip* parent;
  int placementIndex;  // index into the parent's placements; -1 for the root
  using Children = std::vector<std::shared_ptr<Clip>>;
  Children children;  // drawing order, bottom first
  int frame = 1;
  bool playing = true;
  double x = 0;
  double y = 0;
  bool visible = true;
  bool removed = false;
  bool holdsSlowdown = false;
  std::uint64_t frameEntries = 0;  // bumped on every frame change; stale queued scripts skip
  std::uint64_t bornTick = 0;
  std::vector<std::pair<std::string, Text>> texts;
  std::vector<PointerHandler> pointerHandlers;
  std::vector<std::function<void()>> releases;

 private:
  // Creates the child of a placement at `position` among the children; false when the
  // placement's class is unknown (reported).
  bool createChild(int placementIndex, Children::iterator position, std::vector<Clip*>& created);
  void removeChildAt(std::size_t index);
};

// The clip `clip` names while it is still in the tree: null once it is gone or removed.
inline std::shared_ptr<Clip> liveClip(const std::weak_ptr<Clip>& clip) {
  std::shared_ptr<Clip> held = clip.lock();
  return held && !held->removed ? held : nullptr;
}

}  // namespace engine
