/*
 * Turns a table's rows into numbered frame runs, checks them and writes them into a class builder.
 * `section`, `row` and `gap` only record entries in call order; their numbers are not tested
 * there. `layOut` walks the entries with a frame cursor, has `place` put down each side, and ends
 * with `checkLayout`. `addTo` runs `layOut` before its first call on the builder, so a refused
 * table leaves the builder untouched.
 */
#include "clipkit/StateTable.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "platform/Quoting.h"

namespace clipkit {

namespace {

// `twin` may be true only for a row that has a twin, since the optional is read unchecked;
// `layOut` tests this before it places one.
const Side& sideOf(const StateRow& row, bool twin) {
  return twin ? *row.twin : row.first;
}

int runOf(const StateRow& row, const Side& side) {
  return side.run != 0 ? side.run : row.run;
}

}  // namespace

std::optional<int> StateLayout::frameOf(std::string_view label) const {
  for (const PlacedState& state : states_) {
    // Without the empty test, a lookup of an empty label would find the first unlabelled state.
    if (!state.label.empty() && state.label == label) return state.first;
  }
  return std::nullopt;
}

// The pointer leads into this layout's own list, so it must not outlive the layout.
const PlacedState* StateLayout::stateAt(int frame) const {
  for (const PlacedState& state : states_) {
    if (state.first <= frame && frame <= state.last) return &state;
  }
  return nullptr;
}

StateTable::StateTable(std::string clipClass, int frameCount)
    : clipClass_(std::move(clipClass)), fixedFrameCount_(frameCount) {}

StateTable& StateTable::section(int first, int twinOffset, Facing firstFacing) {
  sections_.push_back(Section{first, twinOffset, firstFacing});
  return *this;
}

StateTable& StateTable::row(StateRow row) {
  rows_.push_back(std::move(row));
  // `sections_` starts with a default section, so the subtraction cannot wrap, and rows added
  // before a `section` call belong to index 0.
  entries_.push_back(Entry{sections_.size() - 1, rows_.size() - 1, 0});
  return *this;
}

StateTable& StateTable::gap(int frames) {
  entries_.push_back(Entry{sections_.size() - 1, std::nullopt, frames});
  return *this;
}

std::string StateTable::rowName(std::size_t row) const {
  const StateRow& r = rows_.at(row);
  std::string name;
  for (const Side* side : {&r.first, r.twin ? &*r.twin : nullptr}) {
    if (side == nullptr || !side->present || side->label.empty()) continue;
    name += (name.empty() ? "" : " / ") + platform::quotedWord(side->label);
  }
  // Counts from 1 for the reader: an unlabelled row at index 2 is named "row 3 (no label)".
  return name.empty() ? "row " + std::to_string(row + 1) + " (no label)" : "row " + name;
}

void StateTable::refuse(const std::string& problem) const {
  throw std::invalid_argument("state table of " + clipClass_ + ": " + problem);
}

void StateTable::place(StateLayout& layout, std::size_t row, bool twin, int first) const {
  const StateRow& r = rows_.at(row);
  const Side& side = sideOf(r, twin);
  const int run = runOf(r, side);
  if (run < 1) refuse(rowName(row) + ": a run of " + std::to_string(run) + " frames");
  if (side.frame != 0 && side.frame != first) {
    const std::string what = side.label.empty() ? std::string(twin ? "its twin" : "its state")
                                                : platform::quotedWord(side.label);
    refuse(rowName(row) + ": " + what + " starts on frame " + std::to_string(first) +
           ", the table fixes " + std::to_string(side.frame));
  }
  if (!side.clipClass.empty() && r.instance.empty()) {
    refuse(rowName(row) + ": the move clip " + side.clipClass + " has no instance name");
  }
  for (const RunScript& script : r.scripts) {
    if (script.frame < 1 || script.frame > run) {
      refuse(rowName(row) + ": a script on frame " + std::to_string(script.frame) +
             " of a run of " + std::to_string(run));
    }
  }
  // The end is inclusive: a run of 5 from frame 21 ends on 25. Facing::Right only fills the field
  // until `layOut` sets the real facing on this last element.
  layout.states_.push_back(
      PlacedState{row, twin, Facing::Right, side.label, first, first + run - 1});
}

StateLayout StateTable::layOut() const {
  StateLayout layout;
  std::size_t section = 0;
  int cursor = sections_.front().first;
  for (const Entry& entry : entries_) {
    // A new section restarts the cursor at its own first frame, wherever the previous section
    // ended.
    if (entry.section != section) {
      section = entry.section;
      cursor = sections_.at(section).first;
    }
    const Section& s = sections_.at(section);
    if (!entry.row) {
      cursor += entry.gap;
      continue;
    }
    const std::size_t row = *entry.row;
    const StateRow& r = rows_.at(row);
    if (r.first.present) {
      place(layout, row, false, cursor);
      layout.states_.back().facing = s.firstFacing;
    }
    if (r.twin && r.twin->present) {
      // With the cursor on 11, a run of 5 and an offset of 190, the first side takes 11 to 15 and
      // the twin 201 to 205.
      const int offset = r.twinOffset != 0 ? r.twinOffset : s.twinOffset;
      if (offset == 0) refuse(rowName(row) + ": a twin without a twin offset");
      place(layout, row, true, cursor + offset);
      layout.states_.back().facing = opposite(s.firstFacing);
    }
    // The cursor moves by the first side's run even when that side is absent; a twin's own run
    // never shifts later rows.
    cursor += runOf(r, r.first);
  }
  int end = 0;
  // Takes the maximum because the state placed last need not end last once twins are offset. Gaps
  // at the end of the table add no frames.
  for (const PlacedState& state : layout.states_) end = std::max(end, state.last);
  if (fixedFrameCount_ != 0 && end != fixedFrameCount_) {
    refuse("the table ends on frame " + std::to_string(end) + ", the clip has " +
           std::to_string(fixedFrameCount_) + " frames");
  }
  layout.frameCount_ = fixedFrameCount_ != 0 ? fixedFrameCount_ : end;
  checkLayout(layout);
  return layout;
}

void StateTable::checkLayout(const StateLayout& layout) const {
  std::map<int, const PlacedState*> taken;
  std::map<std::string, std::size_t, std::less<>> labels;
  for (const PlacedState& state : layout.states_) {
    if (state.first < 1) {
      refuse(rowName(state.row) + ": a state on frame " + std::to_string(state.first));
    }
    // Claims frames one by one, since a twin can land among any other states: runs 1 to 5 and 5 to
    // 9 clash on frame 5.
    for (int frame = state.first; frame <= state.last; ++frame) {
      const auto [it, fresh] = taken.emplace(frame, &state);
      if (!fresh) {
        refuse(rowName(it->second->row) + " and " + rowName(state.row) + " both take frame " +
               std::to_string(frame));
      }
    }
    if (state.label.empty()) continue;
    const auto [it, fresh] = labels.emplace(state.label, state.row);
    if (!fresh) {
      refuse(rowName(state.row) + ": the label " + platform::quotedWord(state.label) +
             " stands twice");
    }
  }
}

StateLayout StateTable::addTo(engine::ClassBuilder& builder) const {
  StateLayout layout = layOut();
  builder.frames(layout.frameCount());
  for (const PlacedState& state : layout.states()) {
    const StateRow& row = rows_.at(state.row);
    const Side& side = sideOf(row, state.twin);
    const Facing facing = state.facing;
    const auto add = [&builder, facing](int frame, const StateScript& script) {
      if (!script) return;
      // The closure copies the script and the facing, so it does not depend on the table, and one
      // row script can serve both sides.
      builder.script(frame, [script, facing](engine::ClipRef self) { script(self, facing); });
    };
    if (!side.label.empty()) builder.label(side.label, state.first);
    // In a run of one frame all these scripts share that frame, so the order of these calls keeps
    // set-up first and `last` at the end.
    add(state.first, row.setUp);
    for (const RunScript& script : row.scripts) add(state.first + script.frame - 1, script.script);
    add(state.last, row.last);
    if (!side.clipClass.empty()) {
      builder.child(row.instance, side.clipClass, state.first, state.last);
    }
  }
  return layout;
}

}  // namespace clipkit
