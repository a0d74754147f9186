// The opponent clip: a left-facing block of sections, its right-facing twin, two pause sections
// and the support clips on every frame. AiP4_672 and AiP1_828 are one template over the rows of
// kOpponentClasses.
#include <algorithm>
#include <span>
#include <string>

#include "brawler/opponents/Common.h"
#include "brawler/opponents/Layout.h"
#include "brawler/opponents/Opponents.h"
#include "brawler/opponents/Parts.h"
#include "clipkit/Boxes.h"
#include "clipkit/StateBlock.h"
#include "clipkit/StateTable.h"

namespace brawler::opponents {

namespace {

using engine::ClassBuilder;

// Turns the shared section, movie and reaction rows into one clip class per opponent, along with
// the small clips it shows. stateTableOf lays the rows out on frames and attaches their set-up and
// rest scripts; opponentTable keeps the results, and the other builders read them through
// sectionLayout and sectionOf to learn which frames a section holds. At run time a label from
// outside first passes takesLabel, then the set-up of the section it reaches moves the zones,
// halts controllers or nudges the opponent. Row order ties these steps together, as sectionOf
// finds a section by its row number alone.
constexpr const char* kSlowMotionClass = "BrawlerOpponentSlowMotion";
constexpr const char* kBulletClass = "BrawlerOpponentBullet";
constexpr const char* kHurtZoneClass = "BrawlerOpponentHurtZone";
constexpr const char* kCounterZoneClass = "BrawlerOpponentCounterZone";
constexpr const char* kAttackZoneClass = "BrawlerOpponentAttackZone";

// Gives the index-th reaction of a pose, counting from 0, in table order. The count goes up only
// on rows of that pose, since && skips found++ on the others. Null past the last match is what
// ends the loops of the callers.
const ReactionRow* reactionShowing(Pose pose, std::size_t index) {
  std::size_t found = 0;
  for (const ReactionRow& reaction : kReactions) {
    if (reaction.section == pose && found++ == index) return &reaction;
  }
  return nullptr;
}

void haltControllers(ClipRef opponent) {
  for (const char* controller : kHaltedControllers) clipkit::halt(opponent.child(controller));
}

// One knock-back nudge away from a player in front: facing left, pushed right.
void nudge(ClipRef opponent, Facing facing) {
  // One frame on from rest is where the controller's own script does the push and stops again, so
  // the wall test of knockBack applies here too.
  opponent.child(facing == Facing::Left ? "MoveLeft" : "MoveRight").nextFrame();
}

// Undoes what other sections did to the zones: a knock-out and a pause leave the hurt zone at
// kOutOfReach, and it stays there until a set-up such as this one brings it back.
void resetZones(ClipRef opponent) {
  opponent.child(kAttackZone).setY(kAttackBoxParked);
  opponent.child(kHurtZone).setY(kHurtLive);
  opponent.child(kCounterZone).setY(kZoneOff);
}

void hitEntry(ClipRef opponent, Facing facing, const OpponentClassRow& opponentClass,
              Pose section) {
  // Halting comes first, so that a run or step-back still under way does not go on moving the
  // opponent during the hit.
  haltControllers(opponent);
  // Only a right-facing block of an OwnStep class takes this branch; the same class facing left,
  // or hit in another section, is nudged through its controller. The step is negative because an
  // opponent facing right has the player on its right and gives way to the left.
  if (section == Pose::Block && facing == Facing::Right &&
      opponentClass.rightBody == RightBodyEntry::OwnStep) {
    moveX(opponent, -kOwnStepPx);  // no wall test
  } else {
    nudge(opponent, facing);
  }
}

void knockOutEntry(ClipRef opponent, Facing facing, const OpponentClassRow& opponentClass) {
  for (const MovieRow& movie : kMovies) clipkit::halt(opponent.child(movie.runControl));
  // The two orders differ in what the nudge precedes: with NudgeFirst it comes before the
  // slow-down, the hurt zone's move and the step-back halts, otherwise after all three. The run
  // controls are halted before it in both.
  const bool nudgeFirst = opponentClass.knockOutOrder == KnockOutOrder::NudgeFirst;
  if (nudgeFirst) nudge(opponent, facing);
  // Taken here and given back by the script of lastOf on the section's last frame. The two must
  // stay paired, which is why takesLabel refuses a second knock-out set-up while one runs.
  if (opponentClass.slowMotionKnockOut) opponent.child(kSlowMotion).takeSlowdown();
  opponent.child(kHurtZone).setY(kOutOfReach);
  for (const MovieRow& movie : kMovies) clipkit::halt(opponent.child(movie.stepBack));
  if (!nudgeFirst) nudge(opponent, facing);
}

clipkit::StateScript setUpOf(const SectionRow& section, const OpponentClassRow& opponentClass) {
  // The script keeps references to both rows, so they must outlive the clip class. They do as long
  // as callers pass elements of the constant tables and not copies.
  return [&section, &opponentClass](ClipRef self, Facing facing) {
    switch (section.entry) {
      case Entry::ZoneReset:
        resetZones(self);
        break;
      case Entry::Hit:
        hitEntry(self, facing, opponentClass, section.pose);
        break;
      case Entry::KnockOut:
        knockOutEntry(self, facing, opponentClass);
        break;
    }
    // The two sides may rest on different frames. A rest on frame 1 has to be made here, because
    // restsOf leaves frame 1 out; any other value lets the section play on to its rest.
    const int restOn = facing == Facing::Left ? section.restOn : section.rightRestOn;
    if (restOn == 1) {
      self.stop();
    } else {
      self.play();
    }
  };
}

// The frames a section rests on before its last: the sweep fall on its first (its set-up), the
// knock-outs one or two frames before the frame that ends their slow motion.
std::vector<clipkit::RunScript> restsOf(const SectionRow& section) {
  std::vector<clipkit::RunScript> rests;
  // A row's scripts serve both the left section and its twin, so each rest checks the facing. With
  // restOn 8 and rightRestOn 9, the left side stops on 8 and runs through 9, and the right side
  // does the reverse.
  const auto restAt = [&rests](int frame, Facing side) {
    rests.push_back({frame, [side](ClipRef self, Facing facing) {
                       if (facing == side) self.stop();
                     }});
  };
  // Frames 1 and run are left out because the set-up and the last-frame script already decide what
  // happens there.
  if (section.restOn > 1 && section.restOn < section.run) restAt(section.restOn, Facing::Left);
  if (section.rightRestOn > 1 && section.rightRestOn < section.rightRun) {
    restAt(section.rightRestOn, Facing::Right);
  }
  return rests;
}

clipkit::StateScript lastOf(const SectionRow& section, const OpponentClassRow& opponentClass) {
  // Classes without the slow-down have no slow-motion child in the section, so their knock-out
  // must end on the plain rest and not reach for it.
  if (section.entry != Entry::KnockOut || !opponentClass.slowMotionKnockOut) return clipkit::rest;
  return [](ClipRef self) {
    self.stop();
    self.child(kSlowMotion).giveBackSlowdown();
  };
}

void pauseEntry(ClipRef self) {
  // Out of reach, the hurt zone cannot be met by a test while the opponent stands paused.
  self.child(kHurtZone).setY(kOutOfReach);
  haltControllers(self);
  self.play();
}

void openingStandSetUp(ClipRef self) {
  resetZones(self);
  self.play();
}

// Rows go in as the opening stand if there is one, then the facing sections in table order, then
// the pause pair. sectionOf counts on exactly this order, so a row added before or among the
// facing sections would shift its answers.
clipkit::StateTable stateTableOf(const OpponentClassRow& opponentClass) {
  clipkit::StateTable table(opponentClass.className);
  const int shift = opponentClass.shift;
  if (opponentClass.openingStand != nullptr) {
    table.section(1).row({.first = {"", 1}, .setUp = openingStandSetUp});
  }
  table.section(1 + shift, kTwinOffset, Facing::Left);
  for (const SectionRow& section : kFacingSections) {
    // One row places two sections. With a shift of 100 and a twin offset of 300, a section at
    // frame 20 would start at 120 facing left and at 420 facing right.
    table.row({.first = {section.left, section.frame + shift, "", section.run},
               .twin = clipkit::Side{section.right, section.frame + shift + kTwinOffset, "",
                                     section.rightRun},
               .setUp = setUpOf(section, opponentClass),
               .last = lastOf(section, opponentClass),
               .scripts = restsOf(section)});
  }
  const PauseRow& left = kPauseSections[0];
  const PauseRow& right = kPauseSections[1];
  // The pause pair has its own distance between the sides, taken from its two rows, and not
  // kTwinOffset.
  table.section(left.frame + shift, right.frame - left.frame, Facing::Left);
  table.row({.first = {left.label, left.frame + shift, "", left.run},
             .twin = clipkit::Side{right.label, right.frame + shift, "", right.run},
             .setUp = pauseEntry});
  return table;
}

// The clips each section shows: the movies on the stance sections, the reactions (in a nameless
// holder where the section has one) and the knock-out's slow-down holder.
void addSectionChildren(ClassBuilder& builder, const OpponentClassRow& opponentClass) {
  for (const clipkit::PlacedState& state : sectionLayout(opponentClass).states()) {
    const SectionRow* section = sectionOf(opponentClass, state);
    // The opening stand and the pause sections have no SectionRow and get no clips here.
    if (section == nullptr) continue;
    const bool left = state.facing == Facing::Left;
    const int first = state.first;
    const int last = state.last;
    if (section->entry == Entry::ZoneReset) {
      // The index matches movieRun in the motion controllers: entry 0 serves the leftward run, so
      // the movie that run sends to its stance is the one the left stance shows.
      const MovieRow& movie = kMovies[left ? 0 : 1];
      builder.child(movie.instance, movie.className, first, last);
      continue;
    }
    if (section->inHolder) {
      builder.child("", holderClass(left ? section->left : section->right), first, last);
      continue;
    }
    for (std::size_t i = 0; const ReactionRow* reaction = reactionShowing(section->pose, i); ++i) {
      builder.child("", left ? reaction->left : reaction->right, first, last);
    }
    // The child must cover the first and the last frame of the section, as the set-up and the
    // last-frame script both look it up by name.
    if (section->entry == Entry::KnockOut && opponentClass.slowMotionKnockOut) {
      builder.child(kSlowMotion, kSlowMotionClass, first, last);
    }
  }
}

void addSupportChildren(ClassBuilder& builder, const OpponentClassRow& opponentClass) {
  const int frames = sectionLayout(opponentClass).frameCount();
  for (std::size_t i = 0; i < kSupportClips.size(); ++i) {
    // The names and the class's support list are parallel: entry i of one belongs to entry i of
    // the other, so both must be reordered together.
    builder.child(kSupportClips[i], opponentClass.support[i], 1, frames);
  }
  // The bar starts where the hit master's first frame puts it, and the zones start at the same
  // heights resetZones gives them, so the opponent is in its neutral state before any set-up has
  // run.
  builder.child(kLifeBar, kLifeBarClass, 1, frames, layout::kLifeBarX, layout::kLifeBarY)
      .child(kBullet, kBulletClass, 1, frames)
      .child(kHurtZone, kHurtZoneClass, 1, frames, 0, kHurtLive)
      .child(kAttackZone, kAttackZoneClass, 1, frames, layout::kAttackZoneStartX, kAttackBoxParked)
      .child(kCounterZone, kCounterZoneClass, 1, frames, 0, kZoneOff);
}

// The knock-out section, left or right, that holds the frame; none on any other frame.
const clipkit::PlacedState* knockOutAt(const OpponentClassRow& opponentClass, int frame) {
  const clipkit::PlacedState* state = sectionLayout(opponentClass).stateAt(frame);
  if (state == nullptr) return nullptr;
  const SectionRow* section = sectionOf(opponentClass, *state);
  return section != nullptr && section->entry == Entry::KnockOut ? state : nullptr;
}

// While the pause menu is open the opponent stands paused behind it and takes no label but the
// pause's and its resume's: no turn of its right decider, no hit of a test still under way. A
// knock-out label that comes while the knock-out runs (a further step of the emptied life bar)
// changes nothing: no second set-up, nudge or slow-down.
engine::Admission takesLabel(const OpponentClassRow& opponentClass) {
  return [&opponentClass](ClipRef self, int target) {
    const clipkit::PlacedState* knockOut = knockOutAt(opponentClass, target);
    // Only a jump to the first frame of a knock-out is refused, and only from inside a knock-out.
    // The side does not matter: a right knock-out label is also refused while the left one runs.
    if (knockOut != nullptr && knockOut->first == target &&
        knockOutAt(opponentClass, self.frame()) != nullptr) {
      return false;
    }
    return !pauseOpen(self) || sentByPause(self);
  };
}

engine::ClipClass opponentClip(const OpponentClassRow& opponentClass) {
  ClassBuilder builder(opponentClass.className);
  clipkit::withBox(builder, layout::kFigure).admits(takesLabel(opponentClass));
  addSupportChildren(builder, opponentClass);
  opponentTable(opponentClass).table.addTo(builder);
  addSectionChildren(builder, opponentClass);
  if (opponentClass.openingStand != nullptr) {
    builder.child("", opponentClass.openingStand, 1, clipkit::kStateBlockLength);
  }
  return builder.build();
}

// The opening stand: it stands for 88 frames, then sends its opponent into the left stance.
engine::ClipClass openingStand(const OpponentClassRow& opponentClass) {
  // Relies on the first facing section being the stance. The frame is looked up once, while the
  // class is built, so the script carries a plain number that already includes the class's shift.
  const int leftStance = sectionLayout(opponentClass).frameOf(kFacingSections[0].left).value();
  return ClassBuilder(opponentClass.openingStand)
      .frames(kOpeningStandFrames)
      .script(kOpeningStandFrames,
              [leftStance](ClipRef self) {
                self.stop();
                self.parent().gotoAndPlay(leftStance);
              })
      .build();
}

// The holder of one section's reactions; the body section's shows the block and the counter
// stance at once.
engine::ClipClass reactionHolder(const SectionRow& section, Facing facing) {
  const bool left = facing == Facing::Left;
  ClassBuilder builder(holderClass(left ? section.left : section.right));
  for (std::size_t i = 0; const ReactionRow* reaction = reactionShowing(section.pose, i); ++i) {
    builder.child("", left ? reaction->left : reaction->right, 1, 1);
  }
  return builder.build();
}

// The bullet rests without a tracer; each label flies a tracer for twelve frames to one side,
// then the frame after them sends the bullet back to rest.
engine::ClipClass bulletClass() {
  const int flights = 2;
  // Twelve flight frames and one return frame make 13, so the clip has 1 + 2 * 13 = 27 frames:
  // rest on 1, left flight on 2 to 13 with its return on 14, right flight on 15 to 26 with its
  // return on 27.
  const int flightRun = layout::kFlightFrames + 1;
  ClassBuilder builder(kBulletClass);
  builder.frames(1 + flights * flightRun).script(1, clipkit::rest);
  const std::array<std::pair<const char*, int>, flights> sides{
      {{"leftBullet", -1}, {"rightBullet", +1}}};
  for (std::size_t flight = 0; flight < sides.size(); ++flight) {
    const auto& [label, direction] = sides[flight];
    const int first = 2 + static_cast<int>(flight) * flightRun;
    builder.label(label, first);
    for (int step = 1; step <= layout::kFlightFrames; ++step) {
      const double head = layout::kMuzzle + layout::kBulletSpeed * step;
      // Holds the tail at the muzzle until the head is more than 160 px past it. Step 2 has its
      // head at 160 and its tail at 40; step 3 has its head at 220 and its tail at 60.
      const double tail = std::max(layout::kMuzzle, head - layout::kTracer.width);
      // The tracer's box extends rightwards from its x, so a left flight is mirrored by its far
      // edge: a tail of 40 gives x -200, covering -200 to -40.
      const double x = direction > 0 ? tail : -tail - layout::kTracer.width;
      builder.child("", kTracerClass, first + step - 1, first + step - 1, x, 0);
    }
    // Without this jump the left flight would play on into the right one.
    builder.script(first + layout::kFlightFrames, [](ClipRef self) { self.gotoAndStop(1); });
  }
  return builder.build();
}

}  // namespace

const OpponentTable& opponentTable(const OpponentClassRow& opponentClass) {
  // Built once, on the first call, and never changed afterwards, so the references handed out stay
  // valid. Nothing that stateTableOf runs while building may call back into this function, since
  // re-entering the initialisation of a static is undefined.
  static const std::vector<OpponentTable> tables = [] {
    std::vector<OpponentTable> built;
    for (const OpponentClassRow& row : kOpponentClasses) {
      clipkit::StateTable table = stateTableOf(row);
      // The layout is taken before the table is moved into the vector, as a moved-from table could
      // no longer supply it.
      clipkit::StateLayout layout = table.layOut();
      built.push_back({std::move(table), std::move(layout)});
    }
    return built;
  }();
  // Rows are matched by address, not by content. A copy of a row is not found, which gives an
  // index one past the end and makes at() throw.
  const auto row = std::find_if(
      kOpponentClasses.begin(), kOpponentClasses.end(),
      [&opponentClass](const OpponentClassRow& candidate) { return &candidate == &opponentClass; });
  return tables.at(static_cast<std::size_t>(row - kOpponentClasses.begin()));
}

const clipkit::StateLayout& sectionLayout(const OpponentClassRow& opponentClass) {
  return opponentTable(opponentClass).layout;
}

const SectionRow* sectionOf(const OpponentClassRow& opponentClass,
                            const clipkit::PlacedState& state) {
  const std::size_t openingRows = opponentClass.openingStand != nullptr ? 1 : 0;
  // The first test also keeps the unsigned subtraction from wrapping below zero. With an opening
  // stand and 10 facing sections, row 0 gives null, rows 1 to 10 give sections 0 to 9, and the
  // pause row 11 gives null; without the stand, row 0 is section 0.
  if (state.row < openingRows || state.row - openingRows >= kFacingSections.size()) return nullptr;
  return &kFacingSections[state.row - openingRows];
}

// Null covers both a frame that no section holds and one in the opening stand or a pause section.
const SectionRow* sectionAt(const OpponentClassRow& opponentClass, int frame) {
  const clipkit::PlacedState* state = sectionLayout(opponentClass).stateAt(frame);
  return state != nullptr ? sectionOf(opponentClass, *state) : nullptr;
}

std::string holderClass(const char* sectionLabel) {
  // The registration and the sections that show a holder both build its class name here, so the
  // two cannot drift apart.
  return std::string("ReactionHolder_") + sectionLabel;
}

void registerOpponentClips(engine::Registry& registry) {
  registry.addFamily(std::span<const OpponentClassRow>(kOpponentClasses), opponentClip);
  for (const OpponentClassRow& opponentClass : kOpponentClasses) {
    if (opponentClass.openingStand != nullptr) {
      registry.add(openingStand(opponentClass));
    }
  }
  // Holders depend on the section alone, so one left and one right class serve all opponent
  // classes.
  for (const SectionRow& section : kFacingSections) {
    if (!section.inHolder) continue;
    registry.add(reactionHolder(section, Facing::Left));
    registry.add(reactionHolder(section, Facing::Right));
  }
  // An empty clip: it draws nothing and runs no script, and serves only as the holder on which the
  // slow-down is taken and given back.
  registry.add(ClassBuilder(kSlowMotionClass).build());
  registry.add(bulletClass());
  registry.add(clipkit::boxClass(kTracerClass, layout::kTracer));
  registry.add(clipkit::boxClass(kHurtZoneClass, layout::kHurtZone));
  registry.add(clipkit::boxClass(kCounterZoneClass, layout::kCounterZone));
  registry.add(clipkit::boxClass(kAttackZoneClass, layout::kAttackZone));
}

}  // namespace brawler::opponents
