/*
 * Builds clip class definitions step by step and keeps them by name for the clips that play them.
 * A ClassBuilder gathers one definition and build() moves it out; Registry::add then derives the
 * per-frame tables before storing it, so later changes to a definition would not reach them.
 * Nothing is rejected while building: bad frames, unknown child classes and repeated names come
 * out of validate() as messages.
 */
#include "engine/ClipClass.h"

#include <algorithm>
#include <utility>

#include "engine/Runtime.h"

namespace engine {

std::optional<int> ClipClass::frameOf(std::string_view label) const {
  for (const auto& [name, frame] : labels) {
    if (name == label) return frame;
  }
  return std::nullopt;
}

// The nearest label at or before the frame: with labels on 1 and 10, frame 9 gives the first and
// frame 10 the second. Of two labels on one frame the one added first wins, and the result is
// empty when none has been reached.
std::string_view ClipClass::labelAt(int frame) const {
  std::string_view best;
  int bestFrame = 0;
  for (const auto& [name, labelFrame] : labels) {
    if (labelFrame <= frame && labelFrame > bestFrame) {
      best = name;
      bestFrame = labelFrame;
    }
  }
  return best;
}

bool ClipClass::places(std::string_view instance) const {
  return std::any_of(placements.begin(), placements.end(),
                     [instance](const Placement& p) { return p.instance == instance; });
}

const Script* ClipClass::scriptInDefinition(int frame) const {
  auto it = scripts.find(frame);
  return it == scripts.end() ? nullptr : &it->second;
}

void ClipClass::index() {
  // One slot more than there are frames, so a frame number indexes directly and slot 0 stays
  // empty.
  frameScripts.assign(frameCount + 1, {});
  for (const auto& [frame, script] : scripts) {
    // Scripts off the frames are left out here but stay in the definition, where validate() finds
    // them.
    if (frame >= 1 && frame <= frameCount) frameScripts[frame] = script;
  }
  stepChanges.assign(frameCount + 1, {});
  for (int frame = 1; frame <= frameCount; ++frame) {
    // Indices go in ascending, which Clip::updateSpans relies on: it walks the children forward
    // only once.
    for (int p = 0; p < static_cast<int>(placements.size()); ++p) {
      if (placements[p].holds(frame) != placements[p].holds(frameBefore(frame))) {
        stepChanges[frame].push_back(p);
      }
    }
  }
}

ClassBuilder::ClassBuilder(std::string name) {
  class_.name = std::move(name);
}

ClassBuilder& ClassBuilder::frames(int count) {
  // At least one frame, so that the clamp to 1..frameCount in Clip::enterFrame has a valid range.
  class_.frameCount = std::max(1, count);
  return *this;
}

ClassBuilder& ClassBuilder::label(std::string label, int frame) {
  class_.labels.emplace_back(std::move(label), frame);
  return *this;
}

ClassBuilder& ClassBuilder::script(int frame, Script script) {
  // Passed as a copy, so the script is still whole for chaining below when the frame already has
  // one.
  auto [it, inserted] = class_.scripts.try_emplace(frame, script);
  if (!inserted) {
    // Two scripts on one frame run in the order they were added.
    it->second = [first = std::move(it->second), second = std::move(script)](ClipRef self) {
      first(self);
      second(self);
    };
  }
  return *this;
}

ClassBuilder& ClassBuilder::script(std::string_view label, Script script) {
  // Only labels added so far are seen, so a label must be declared before its script.
  auto frame = class_.frameOf(label);
  // A script for an undeclared label lands on frame 0, which validate() reports.
  return this->script(frame.value_or(0), std::move(script));
}

ClassBuilder& ClassBuilder::child(std::string instance, std::string className, int firstFrame,
                                  int lastFrame, double x, double y) {
  class_.placements.push_back(
      Placement{std::move(instance), std::move(className), firstFrame, lastFrame, x, y});
  return *this;
}

ClassBuilder& ClassBuilder::admits(Admission admission) {
  class_.admits = std::move(admission);
  return *this;
}

ClassBuilder& ClassBuilder::box(double x, double y, double width, double height) {
  class_.box = Box{x, y, width, height};
  return *this;
}

ClassBuilder& ClassBuilder::button() {
  class_.input = InputKind::Button;
  return *this;
}

ClassBuilder& ClassBuilder::cover() {
  class_.input = InputKind::Cover;
  return *this;
}

ClassBuilder& ClassBuilder::hidden() {
  class_.startsHidden = true;
  return *this;
}

ClassBuilder& ClassBuilder::text(std::string name, Text first) {
  class_.texts.emplace_back(std::move(name), std::move(first));
  return *this;
}

ClipClass ClassBuilder::build() {
  // Leaves the builder's definition moved from, so build() is for one use.
  return std::move(class_);
}

bool Registry::add(ClipClass clipClass) {
  clipClass.index();
  // Copied out first, because the class is moved away below and the name is still needed to report
  // a duplicate.
  std::string name = clipClass.name;
  if (classes_.emplace(name, std::move(clipClass)).second) return true;
  duplicates_.push_back(std::move(name));
  return false;
}

const ClipClass* Registry::find(std::string_view name) const {
  auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : &it->second;
}

// Worth calling only once every class is added, since a child may name a class registered after
// its parent.
std::vector<std::string> Registry::validate() const {
  std::vector<std::string> problems;
  for (const std::string& name : duplicates_) {
    problems.push_back(name + ": registered twice, the first kept");
  }
  for (const auto& [name, clipClass] : classes_) {
    const int last = clipClass.frameCount;
    for (const auto& placement : clipClass.placements) {
      if (!find(placement.className)) {
        problems.push_back(name + ": child " + placement.instance + " has unknown class " +
                           placement.className);
      }
      // A span of one frame is fine, but 3-5 in a class of 4 frames is reported.
      if (placement.firstFrame < 1 || placement.lastFrame > last ||
          placement.firstFrame > placement.lastFrame) {
        problems.push_back(name + ": child " + placement.instance + " spans frames outside 1-" +
                           std::to_string(last));
      }
    }
    for (const auto& [label, frame] : clipClass.labels) {
      if (frame < 1 || frame > last)
        problems.push_back(name + ": label " + std::string(label) + " is off the frames");
    }
    for (const auto& [frame, script] : clipClass.scripts) {
      if (frame < 1 || frame > last) {
        problems.push_back(name + ": script on missing frame " + std::to_string(frame));
      }
    }
  }
  return problems;
}

}  // namespace engine
