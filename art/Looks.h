#pragma once
// Looks: how each clip class is drawn, registered by class name in one place (GameLooks.cpp).
// drawTree walks the shown tree and asks each clip's look to draw it.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "art/Scene.h"
#include "engine/ClipClass.h"
#include "engine/Runtime.h"

namespace art {

// What a look is given: the clip, a pen whose origin is the clip's root position (seen through
// the view the clip is drawn in), and the clip's class box (in the clip's own coordinates) when
// it has one.
struct LookContext {
  engine::ClipRef clip;
  Pen pen;
  std::optional<engine::Box> box;

  // The class box as a rectangle for the pen, or `fallback` for a class without one.
  Rect boxOr(const Rect& fallback) const;
};

using Look = std::function<void(const LookContext&)>;

class Looks {
 public:
  // All that a class is drawn with.
  struct OfClass {
    Look look;                 // its own look (empty: none)
    Look over;                 // drawn after its children, over them (empty: none)
    std::optional<View> view;  // what it and its subtree are drawn through, within its parent's

    // The view a clip of the class is drawn through when its parent is drawn through `parent`.
    View viewBelow(const View& parent) const { return view ? view->within(parent) : parent; }
  };

  // Registers the look of a class; a second registration of the name replaces the first.
  void add(std::string className, Look look);
  const Look* find(std::string_view className) const;

  // Registers a second look of a class, drawn after the clip's children, over them.
  void addOver(std::string className, Look look);

  // A clip of the class, its look, its zones and its whole subtree are drawn through `view`
  // (within the views of its ancestors). Where a clip stands and takes touches is unchanged.
  void drawThrough(std::string className, View view);
  // The view a clip is drawn through.
  View viewOf(const engine::ClipRef& clip) const;
  // The view of a clip whose parent is drawn through `parent`.
  View viewBelow(const engine::ClipClass& clipClass, const View& parent) const;

  // Everything the class is drawn with, found in one look-up; null when it draws nothing.
  const OfClass* of(std::string_view className) const;

 private:
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
      return std::hash<std::string_view>{}(name);
    }
  };
  std::unordered_map<std::string, OfClass, NameHash, std::equal_to<>> classes_;
};

// The picture of the shown tree, in drawing order: each visible clip's look, then its children,
// then its look over them; a hidden clip hides its whole subtree. Clips whose class has no look
// draw nothing of their own: those with a box are zones (hit areas, button areas), invisible
// unless `showZones`, which outlines the box of every shown clip that has one on top of
// everything.
Scene drawTree(const engine::Runtime& runtime, const Looks& looks, bool showZones);
void drawTree(const engine::Runtime& runtime, const Looks& looks, bool showZones, Scene& scene);

}  // namespace art
