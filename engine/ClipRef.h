#pragma once
// How game code reaches clips: ClipRef for the script or handler at hand, ClipHandle to remember
// a clip across ticks. The rules they follow are written in engine/Runtime.h.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Bounds.h"
#include "engine/ClipClass.h"
#include "engine/Text.h"
#include "platform/Services.h"

namespace engine {

class Clip;
class Runtime;

using Handler = std::function<void(ClipRef self)>;

enum class PointerEvent { Press, Release, Tap };
enum class Lifecycle { Activate, Deactivate, Back };

// Debug and sanitizer builds check every ClipRef for staleness (see ClipRef); release builds
// (NDEBUG) carry no check and no cost. Every part of one program is built the same way.
#ifndef NDEBUG
#define ENGINE_CHECKS_CLIP_REFS 1
#endif

// A nullable handle on a clip. Every operation on an absent or removed clip is a no-op, so a
// script may send to a child that is not shown and go on. A ClipRef is valid for the script or
// handler it was obtained in, and beyond it only while its clip is surely alive; keep a
// ClipHandle to remember a clip across ticks. Debug builds stop the program when a ClipRef is used
// after its clip was freed (a generation check: every clip gets a serial number when it is made,
// and a ClipRef whose clip no longer carries the serial it saw is stale, even when a new clip
// has taken the old one's memory).
class ClipRef {
 public:
  ClipRef() = default;
#ifdef ENGINE_CHECKS_CLIP_REFS
  explicit ClipRef(Clip* clip);
#else
  explicit ClipRef(Clip* clip) : clip_(clip) {}
#endif

  // True while the clip is in the tree.
  bool exists() const;
  explicit operator bool() const {
    return exists();
  }
  Clip* get() const {
    return clip_;
  }
  bool operator==(const ClipRef& other) const {
    return clip_ == other.clip_;
  }

  // Addressing. A name that no placement of the clip's class holds is a misspelling and is
  // reported through the warning sink; a placed child that is not on the current frame is
  // absent without a word (a send to it is dropped).
  ClipRef child(std::string_view instance) const;
  // A dotted path of instance names below this clip ("myGameSound.allAttacks"), each step as
  // child() takes it.
  ClipRef at(std::string_view path) const;
  // For a script that addresses a clip which its target may not place at all (one script shared
  // by classes of which only some hold the child): the same lookups, silent when the name is
  // not placed.
  ClipRef optionalChild(std::string_view instance) const;
  ClipRef optionalAt(std::string_view path) const;
  // The parent; the root has none (a walk up the tree ends there without a word).
  ClipRef parent() const;
  // The ancestor `levels` up (1 is the parent), at most kMostLevelsUp; one beyond the root is
  // reported.
  static constexpr int kMostLevelsUp = 4;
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
  // The clip's own box in root coordinates (empty without one); bounds() joins the children's
  // bounds to it.
  Bounds ownBounds() const;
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
  // Runs when the clip leaves the tree: releases what the clip holds of the platform. It runs
  // while the tree is changing, so it touches only what it holds, never a clip.
  void onRemove(std::function<void()> release) const;

  // A frame-rate slow-down held by this clip: taking it twice holds one, giving back one not held
  // does nothing, and removal gives it back.
  void takeSlowdown() const;
  void giveBackSlowdown() const;

  const std::string& name() const;
  const ClipClass* clipClass() const;
  std::string path() const;
  Runtime* runtime() const;
  platform::Services* services() const;
  double random() const;

 private:
  // The gates every operation passes: the clip while it is in the tree (for reads), and the clip
  // while an operation on it takes effect (for everything else; see Runtime::takesEffect).
  Clip* live() const;
  Clip* acting() const;
  // The clip as it was handed out; in debug builds, stops the program if it is stale.
  Clip* clip() const;
  ClipRef lookUp(std::string_view path, bool reportUnplaced) const;
  // A go-to (`frame` resolved; an unknown label is reported and ignored) and a step on (+1) or
  // back (-1), which does nothing past either end; both hand the frame to Clip::enterFrame.
  void go(const FrameRef& frame, bool play) const;
  void step(int by) const;

  Clip* clip_ = nullptr;
#ifdef ENGINE_CHECKS_CLIP_REFS
  std::uint64_t serial_ = 0;  // the clip's serial when the ClipRef was made
#endif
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

}  // namespace engine
