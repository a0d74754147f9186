#pragma once
// State tables: a clip's states laid out from a table of rows, with facing twins.
//
// A state is a run of frames that begins at its label: the first frame runs the state's set-up,
// the move clip of the state is placed on every frame of the run (created at its frame 1 when the
// clip enters the run from outside, removed when it leaves), and the last frame rests unless the
// row says otherwise. A row of a table is one state, or one state and its facing twin:
//
//   StateRow field   what it holds
//   first            the state in the section's first half: its label, the frame the table
//                    fixes for it, its move clip's class and, for an uneven twin, its own run
//   twin             the twin in the other facing, `twinOffset` frames later (none: no twin)
//   run              the run length of both sides (kStateBlockLength unless given)
//   instance         the move clip's instance name, the same on both sides
//   setUp            the first frame's script
//   last             the last frame's script (clipkit::rest unless given; nullptr: none)
//   scripts          further frame scripts, by frame of the run (1 is the first frame)
//   twinOffset       this row's twin offset, where it differs from its section's
//
// Every script may take the side's facing: `void(ClipRef self)` or
// `void(ClipRef self, Facing facing)`. On a frame, the set-up runs first, then `scripts` in the
// order given, then `last`.
//
// The builder derives every frame. Rows follow one another from their section's first frame,
// each first side taking the frames of its run; a twin stands at its first side's frame plus the
// twin offset; `gap(n)` leaves n frames of the first half without a state. A side's `frame` is
// the frame the table fixes for it: the builder checks it against the frame it derives. The
// clip's frame count is the last frame of the table, or the count the table fixes (checked).
// A side that is absent (`Side::none()`) takes no frames, but its row still keeps its place.
//
// The builder refuses (std::invalid_argument, with a message naming the clip and the row) a
// table in which a fixed frame disagrees with the derived one, two states share a frame, a
// state leaves the clip's frames, a label stands twice, a run is shorter than one frame, a
// script stands outside its run, or the last frame disagrees with a fixed frame count.
//
// A facing-paired clip, left twins 190 frames after the right states, the stance excepted:
//
//   clipkit::StateTable fighter("FighterClip", 453);
//   fighter.section(1, 190)
//       .row({.first = {"RightStance1", 1}, .twin = clipkit::Side{"LeftStance1", 190, "", 6},
//             .setUp = stanceReset, .last = idle, .twinOffset = 189})
//       .gap(14)
//       .row({.first = {"RightArmour", 21, "RightArmourMovie"},
//             .twin = clipkit::Side{"LeftArmour", 211, "LeftArmourMovie"},
//             .instance = "move", .setUp = armour});
//   engine::ClassBuilder builder("FighterClip");
//   fighter.addTo(builder);  // frames, labels, scripts, move clips
//
// A row table without twins (a controller's blocks) is one section with a twin offset of 0.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "clipkit/Facing.h"
#include "clipkit/StateBlock.h"
#include "engine/ClipClass.h"
#include "engine/Runtime.h"

namespace clipkit {

// A frame script of a state: `void(ClipRef)` or `void(ClipRef, Facing)`; empty: no script.
class StateScript {
 public:
  StateScript() = default;
  StateScript(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)

  template <typename F>
  requires std::is_invocable_v<const F&, engine::ClipRef, Facing> StateScript(
      F script) {  // NOLINT(google-explicit-constructor)
    if (isEmpty(script)) return;
    script_ = std::move(script);
  }

  template <typename F>
  requires(std::is_invocable_v<const F&, engine::ClipRef> &&
           !std::is_invocable_v<const F&, engine::ClipRef, Facing>)
      StateScript(F script) {  // NOLINT(google-explicit-constructor)
    if (isEmpty(script)) return;
    script_ = [script = std::move(script)](engine::ClipRef self, Facing /*facing*/) {
      script(self);
    };
  }

  explicit operator bool() const { return static_cast<bool>(script_); }
  void operator()(engine::ClipRef self, Facing facing) const { script_(self, facing); }

 private:
  // An empty std::function or a null function pointer is no script.
  template <typename F>
  static bool isEmpty(const F& script) {
    if constexpr (std::is_pointer_v<F> || std::is_constructible_v<bool, const F&>) {
      return !static_cast<bool>(script);
    } else {
      return false;
    }
  }

  std::function<void(engine::ClipRef, Facing)> script_;
};

// A frame script within a run: frame 1 is the run's first frame.
struct RunScript {
  int frame = 0;
  StateScript script{};
};

// One side of a row.
struct Side {
  std::string label{};      // on the run's first frame; empty: entered by frame number only
  int frame = 0;            // the first frame the table fixes for this side; 0: not fixed
  std::string clipClass{};  // the move clip shown over the run; empty: none
  int run = 0;              // this side's run length; 0: the row's
  bool present = true;

  // A side the row does not have (a state on one side only).
  static Side none() { return Side{.present = false}; }
};

struct StateRow {
  Side first{};
  std::optional<Side> twin{};
  int run = kStateBlockLength;
  std::string instance{};
  StateScript setUp{};
  StateScript last = rest;
  std::vector<RunScript> scripts{};
  int twinOffset = 0;
};

// Where the builder put one side of a row.
struct PlacedState {
  std::size_t row = 0;  // index of its row among the table's rows, gaps not counted
  bool twin = false;    // the row's twin side
  Facing facing = Facing::Right;
  std::string label;
  int first = 0;
  int last = 0;
};

class StateLayout {
 public:
  int frameCount() const { return frameCount_; }
  const std::vector<PlacedState>& states() const { return states_; }
  // The first frame of the state with this label.
  std::optional<int> frameOf(std::string_view label) const;
  // The state whose run holds the frame; none on a frame without a state.
  const PlacedState* stateAt(int frame) const;

 private:
  friend class StateTable;
  int frameCount_ = 0;
  std::vector<PlacedState> states_;
};

class StateTable {
 public:
  // `frameCount`: the count the clip's frames must come to; 0 derives it from the table.
  explicit StateTable(std::string clipClass, int frameCount = 0);

  // The rows after this call stand from frame `first` on, their twins `twinOffset` frames after
  // them (0: rows without twins). The first half faces `firstFacing`, the twins the other way.
  // A table without a section call starts at frame 1, without twins, facing right.
  StateTable& section(int first, int twinOffset = 0, Facing firstFacing = Facing::Right);
  StateTable& row(StateRow row);
  // Leaves `frames` frames of the section's first half without a state.
  StateTable& gap(int frames);

  // The frames of every state; throws std::invalid_argument for a table the builder refuses.
  StateLayout layOut() const;
  // Lays the table out and writes it into `builder`: the frame count, each state's label,
  // scripts and move clip, row by row, the first side before its twin. Other children and
  // scripts of the clip may be added before or after. Throws as layOut().
  StateLayout addTo(engine::ClassBuilder& builder) const;

 private:
  struct Section {
    int first = 1;
    int twinOffset = 0;
    Facing firstFacing = Facing::Right;
  };
  struct Entry {
    std::size_t section = 0;
    std::optional<std::size_t> row;  // none: a gap
    int gap = 0;
  };

  std::string rowName(std::size_t row) const;
  [[noreturn]] void refuse(const std::string& problem) const;
  void place(StateLayout& layout, std::size_t row, bool twin, int first) const;
  void checkLayout(const StateLayout& layout) const;

  std::string clipClass_;
  int fixedFrameCount_;
  std::vector<Section> sections_{Section{}};
  std::vector<StateRow> rows_;
  std::vector<Entry> entries_;
};

}  // namespace clipkit
