#pragma once
// Clip classes as data: a class is registered under its name with its frame count, labels,
// frame scripts, child placements and box. Game folders build these; the runtime instantiates
// them.
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Text.h"

namespace engine {

class ClipRef;
using Script = std::function<void(ClipRef self)>;

// A frame addressed by number or by label.
class FrameRef {
 public:
  FrameRef(int number) : target_(number) {}                          // NOLINT
  FrameRef(const char* label) : target_(std::string(label)) {}       // NOLINT
  FrameRef(std::string_view label) : target_(std::string(label)) {}  // NOLINT
  FrameRef(std::string label) : target_(std::move(label)) {}         // NOLINT
  bool isLabel() const { return std::holds_alternative<std::string>(target_); }
  int number() const { return std::get<int>(target_); }
  const std::string& label() const { return std::get<std::string>(target_); }

 private:
  std::variant<int, std::string> target_;
};

// A rectangle in a clip's own coordinates.
struct Box {
  double x = 0, y = 0, width = 0, height = 0;
};

// What a clip does with touches. Buttons and covers take every touch on their box (a cover
// without any handler, so it just swallows touches); other clips take touches only once a
// handler is installed on them.
enum class InputKind { None, Button, Cover };

// A child placed on a span of its parent's frames.
struct Placement {
  std::string instance;
  std::string className;
  int firstFrame = 1;
  int lastFrame = 1;
  double x = 0;
  double y = 0;
  // The class, looked up once on first use (the registry never moves its classes).
  mutable const struct ClipClass* resolvedClass = nullptr;

  bool holds(int frame) const { return frame >= firstFrame && frame <= lastFrame; }
};

// Whether a clip takes a go-to onto `target` (any go-to or step sent to it, by its own scripts or
// by others'); a refused one changes nothing, not even the play state. Runtime::actors() tells
// who sends it.
using Admission = std::function<bool(ClipRef self, int target)>;

struct ClipClass {
  std::string name;
  int frameCount = 1;
  std::vector<std::pair<std::string, int>> labels;
  std::map<int, Script> scripts;
  std::vector<Placement> placements;
  std::optional<Box> box;
  InputKind input = InputKind::None;
  bool startsHidden = false;
  // First texts of the clip's text values.
  std::vector<std::pair<std::string, Text>> texts;
  // Empty: every go-to is taken.
  Admission admits;
  // What the runtime looks up on every frame change, by frame number; filled by Registry::add
  // (index()) from the definition above.
  //   frameScripts[f]: the script of frame f, if any;
  //   stepChanges[f]: the placements (in order) whose span holds f or the frame play comes
  //   from (f - 1, or the last frame for f = 1) but not both: all a step of play can change.
  std::vector<Script> frameScripts;
  std::vector<std::vector<int>> stepChanges;

  std::optional<int> frameOf(std::string_view label) const;
  // The label at or before the frame (the label a reader of the timeline sees there).
  std::string_view labelAt(int frame) const;
  const Script* scriptAt(int frame) const {
    if (frame >= 0 && frame < static_cast<int>(frameScripts.size())) {
      return frameScripts[frame] ? &frameScripts[frame] : nullptr;
    }
    return scriptInDefinition(frame);
  }
  // True when some placement of the class holds the instance name, on any frame.
  bool places(std::string_view instance) const;
  // The frame play comes from to reach `frame`.
  int frameBefore(int frame) const { return frame == 1 ? frameCount : frame - 1; }
  void index();

 private:
  const Script* scriptInDefinition(int frame) const;
};

// Fluent construction of a class:
//   ClassBuilder("Save_Data_5").frames(16).label("loadData", 6).script(6, load).build()
class ClassBuilder {
 public:
  explicit ClassBuilder(std::string name);
  ClassBuilder& frames(int count);
  ClassBuilder& label(std::string label, int frame);
  // Adds the script to the frame; a second script on the same frame runs after the first.
  ClassBuilder& script(int frame, Script script);
  ClassBuilder& script(std::string_view label, Script script);
  ClassBuilder& child(std::string instance, std::string className, int firstFrame, int lastFrame,
                      double x = 0, double y = 0);
  ClassBuilder& box(double x, double y, double width, double height);
  ClassBuilder& button();
  ClassBuilder& cover();
  ClassBuilder& hidden();
  ClassBuilder& text(std::string name, Text first);
  ClassBuilder& admits(Admission admission);
  ClipClass build();

 private:
  ClipClass class_;
};

// All classes of a game, by name. Not global: each runtime is given its registry.
class Registry {
 public:
  // Returns false (and keeps the first) when the name is taken; validate() reports it.
  bool add(ClipClass clipClass);
  const ClipClass* find(std::string_view name) const;
  std::size_t size() const { return classes_.size(); }
  // Problems that would make a class unusable: a name registered twice, unknown child classes,
  // spans outside the parent's frames, labels outside the frames, scripts on missing frames.
  std::vector<std::string> validate() const;

  // Registers a family: one template applied to each row of its member table.
  template <typename Row, typename Make>
  void addFamily(std::span<const Row> rows, Make&& make) {
    for (const Row& row : rows) add(make(row));
  }

 private:
  std::map<std::string, ClipClass, std::less<>> classes_;
  std::vector<std::string> duplicates_;  // names added again, in the order they came
};

}  // namespace engine
