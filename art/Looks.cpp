/*
 * Draws a tree of clips into a scene, finding what to paint by each clip's class name in a table
 * of looks. The walk starts at the root and goes depth first: a clip's look, then its children,
 * then its over look, which therefore covers them. Views compose on the way down. Zones are
 * gathered during the walk and outlined after it, so that no later clip paints over them.
 */
#include "art/Looks.h"

#include <utility>
#include <vector>

namespace art {

namespace {

constexpr Color kZoneOutline{255, 0, 200, 230};
constexpr Color kInputOutline{255, 230, 0, 230};

struct ZoneMark {
  Rect rect;
  bool takesInput = false;
  std::string name;
};

struct Walk {
  const Looks& looks;
  bool showZones;
  Scene& scene;
  std::vector<ZoneMark>& zones;
};

// A hidden clip, or one without a class, ends its branch: its children are not visited either.
void walk(const engine::ClipRef& clip, const View& parentView, const Walk& w) {
  if (!clip.visible()) return;
  const engine::ClipClass* clipClass = clip.clipClass();
  if (clipClass == nullptr) return;
  const Looks::OfClass* own = w.looks.of(clipClass->name);
  const View view = own != nullptr ? own->viewBelow(parentView) : parentView;
  const LookContext context{clip, Pen(w.scene, clip.rootX(), clip.rootY(), view), clipClass->box};
  if (own != nullptr && own->look) own->look(context);
  if (w.showZones && clipClass->box) {
    const engine::Box& box = *clipClass->box;
    // A root at (100, 50) with the box (-10, -40, 20, 40) gives (90, 10, 20, 40), before the view
    // maps it.
    const Rect rect{clip.rootX() + box.x, clip.rootY() + box.y, box.width, box.height};
    w.zones.push_back(
        ZoneMark{view.map(rect), clipClass->input != engine::InputKind::None, clip.name()});
  }
  const std::size_t count = clip.childCount();
  for (std::size_t i = 0; i < count; ++i) walk(clip.childAt(i), view, w);
  if (own != nullptr && own->over) own->over(context);
}

void outlineZones(const std::vector<ZoneMark>& zones, Scene& scene) {
  // The rects are already mapped by their views, hence the zero origin here.
  Pen pen(scene, 0, 0);
  for (const ZoneMark& zone : zones) {
    const Color color = zone.takesInput ? kInputOutline : kZoneOutline;
    pen.strokeRoundRect(zone.rect, 0, 1.5, color);
    pen.text(Rect{zone.rect.x + 2, zone.rect.y + 1, 200, 10}, zone.name, 9, color, Align::Left);
  }
}

}  // namespace

Rect LookContext::boxOr(const Rect& fallback) const {
  if (!box) return fallback;
  return Rect{box->x, box->y, box->width, box->height};
}

void Looks::add(std::string className, Look look) {
  // Indexing creates a missing entry, so add, addOver and drawThrough may come in any order for a
  // class; a repeated call replaces only its own part.
  classes_[std::move(className)].look = std::move(look);
}

const Look* Looks::find(std::string_view className) const {
  const OfClass* found = of(className);
  // An entry made only for a view or an over look has an empty look, and gives null too.
  return found != nullptr && found->look ? &found->look : nullptr;
}

void Looks::addOver(std::string className, Look look) {
  classes_[std::move(className)].over = std::move(look);
}

void Looks::drawThrough(std::string className, View view) {
  classes_[std::move(className)].view = view;
}

View Looks::viewBelow(const engine::ClipClass& clipClass, const View& parent) const {
  const OfClass* found = of(clipClass.name);
  return found != nullptr ? found->viewBelow(parent) : parent;
}

const Looks::OfClass* Looks::of(std::string_view className) const {
  const auto found = classes_.find(className);
  return found == classes_.end() ? nullptr : &found->second;
}

// Recurses up to the root, then composes the views downwards, in the same order as walk.
View Looks::viewOf(const engine::ClipRef& clip) const {
  if (!clip || clip.clipClass() == nullptr) return {};
  const View parent = clip.parent() ? viewOf(clip.parent()) : View{};
  return viewBelow(*clip.clipClass(), parent);
}

Scene drawTree(const engine::Runtime& runtime, const Looks& looks, bool showZones) {
  Scene scene;
  drawTree(runtime, looks, showZones, scene);
  return scene;
}

void drawTree(const engine::Runtime& runtime, const Looks& looks, bool showZones, Scene& scene) {
  std::vector<ZoneMark> zones;
  walk(runtime.root(), View{}, Walk{looks, showZones, scene, zones});
  if (showZones) outlineZones(zones, scene);
}

}  // namespace art
