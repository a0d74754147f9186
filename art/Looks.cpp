/*
 * Keeps the table from class name to drawing function and turns a clip tree into drawing commands.
 * drawTree starts a recursive walk at the root, which lets each visible clip's look add to the
 * scene, parents before children, and gathers zones in a list on the side. The outlines are drawn
 * from that list after the walk, so that no clip can cover them.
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

void walk(const engine::ClipRef& clip, const Looks& looks, bool showZones, Scene& scene,
          std::vector<ZoneMark>& zones) {
  if (!clip.visible()) return;
  const engine::ClipClass* clipClass = clip.clipClass();
  // A clip without a class ends the walk here, so its children are not drawn either.
  if (clipClass == nullptr) return;
  const double x = clip.rootX();
  const double y = clip.rootY();
  if (const Look* look = looks.find(clipClass->name)) {
    (*look)(LookContext{clip, Pen(scene, x, y), clipClass->box});
  }
  if (showZones && clipClass->box) {
    const engine::Box& box = *clipClass->box;
    // Class boxes are relative to their clip; adding the root position here lets outlineZones use
    // a pen at 0, 0.
    zones.push_back(ZoneMark{Rect{x + box.x, y + box.y, box.width, box.height},
                             clipClass->input != engine::InputKind::None, clip.name()});
  }
  const std::size_t count = clip.childCount();
  for (std::size_t i = 0; i < count; ++i) walk(clip.childAt(i), looks, showZones, scene, zones);
}

void outlineZones(const std::vector<ZoneMark>& zones, Scene& scene) {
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
  looks_.insert_or_assign(std::move(className), std::move(look));
}

const Look* Looks::find(std::string_view className) const {
  const auto found = looks_.find(className);
  return found == looks_.end() ? nullptr : &found->second;
}

Scene drawTree(const engine::Runtime& runtime, const Looks& looks, bool showZones) {
  Scene scene;
  drawTree(runtime, looks, showZones, scene);
  return scene;
}

// Appends to the scene without clearing it, so whatever it already holds stays underneath.
void drawTree(const engine::Runtime& runtime, const Looks& looks, bool showZones, Scene& scene) {
  std::vector<ZoneMark> zones;
  walk(runtime.root(), looks, showZones, scene, zones);
  if (showZones) outlineZones(zones, scene);
}

}  // namespace art
