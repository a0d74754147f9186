// The engine's rules, one table: each case registers a small tree of classes whose scripts and
// handlers write to a log, drives the runtime, and compares the log line by line.
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/ClipClass.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "tests/engine/TestServices.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

// The script keeps a reference to the log but owns its line, so the log must outlive the runtime
// that runs the script.
Script say(Log& log, std::string line) {
  return [&log, line = std::move(line)](ClipRef /*self*/) { log.push_back(line); };
}

// A class whose scripts on the `scripted` frames write "<name><frame>".
ClassBuilder logged(const std::string& name, int frameCount, Log& log,
                    std::initializer_list<int> scripted) {
  ClassBuilder builder(name);
  builder.frames(frameCount);
  // A script added later for the same frame joins this one and runs after it. On goToWorld's frame
  // 3, "Root3" is logged first and the stop follows.
  for (int frame : scripted) builder.script(frame, say(log, name + std::to_string(frame)));
  return builder;
}

// Gives one comparable line per clip, such as "f2 stopped x40". An absent clip is tested first,
// since it has no state worth printing. shortestDecimal keeps whole positions free of trailing
// zeros.
std::string describe(ClipRef clip) {
  if (!clip) return "absent";
  return "f" + std::to_string(clip.frame()) + (clip.playing() ? " playing" : " stopped") + " x" +
         shortestDecimal(clip.x());
}

// Logs "<instance> press", "<instance> release" and "<instance> tap".
void listen(ClipRef clip, Log& log) {
  // The instance name is used, not the class name, so two buttons of class "Btn" log as "a" and
  // "b". The same handler name serves three events without a clash, because a name is held per
  // event.
  const std::string& name = clip.name();
  clip.on(PointerEvent::Press, "listen", say(log, name + " press"));
  clip.on(PointerEvent::Release, "listen", say(log, name + " release"));
  clip.on(PointerEvent::Tap, "listen", say(log, name + " tap"));
}

// Press and release use one pointer id and one point, which is what makes them a tap. Cases that
// need two places or two pointers call the runtime directly.
void tap(Runtime& rt, double x, double y) {
  rt.pointerDown(1, x, y);
  rt.pointerUp(1, x, y);
}

void markedTick(Runtime& rt, Log& log) {
  // The marker goes in before the tick, so the lines that follow it in the expected log belong to
  // that tick.
  log.push_back("tick");
  rt.tick();
}

void logRate(Runtime& rt, Log& log) {
  // "now" is the rate read on demand; "rate" lines come from the listener. Keeping the words apart
  // lets a case show that the rate was checked but no change was announced.
  log.push_back("now " + std::to_string(rt.frameRate()));
}

// ---------------------------------------------------------------------------------------------
// Worlds: the class trees the cases run on. The root class is always "Root".

// Go-to: frame 3 rests, frame 4 plays, frame 7 sends the root to frame 7 again, frame 9 loops
// back to 6; `kid` lives on every frame.
void goToWorld(Registry& r, Log& log) {
  // Frames 8 and 10 have no script, so landing there adds no line. `kid` has three frames and
  // would log "Kid1" again on the third tick after its creation; a case that ticks that often must
  // expect it.
  r.add(logged("Root", 10, log, {1, 2, 3, 4, 5, 6, 7, 9})
            .label("fight", 5)
            .script(3, [](ClipRef self) { self.stop(); })
            .script(4, [](ClipRef self) { self.play(); })
            .script(7, [](ClipRef self) { self.gotoAndPlay(7); })
            .script(9, [](ClipRef self) { self.gotoAndPlay(6); })
            .child("kid", "Kid", 1, 10)
            .build());
  r.add(logged("Kid", 3, log, {1}).build());
}

// `gate` (4 frames, each with a script) takes no go-to onto its frame 3 and, while the root shows
// frame 2, none but the root's own.
void admissionWorld(Registry& r, Log& log) {
  r.add(logged("Root", 4, log, {}).child("gate", "Gate", 1, 4).child("other", "Kid", 1, 4).build());
  r.add(logged("Gate", 4, log, {2, 3, 4})
            .admits([](ClipRef self, int target) {
              // Decided before the sender is looked at, so frame 3 is closed to the root as well.
              if (target == 3) return false;
              const auto& actors = self.runtime()->actors();
              // The last actor is the clip whose script or handler is running now. The list is
              // empty when a test calls the engine directly, so such a call does not count as the
              // root's.
              const bool byRoot = !actors.empty() && ClipRef(actors.back()) == self.root();
              return self.root().frame() != 2 || byRoot;
            })
            .build());
  r.add(logged("Kid", 3, log, {}).build());
}

// Spans: `flash` on frame 2 alone, `kid` on frames 3-5.
void spanWorld(Registry& r, Log& log) {
  // The two spans touch but do not overlap: a step from frame 2 to 3 removes `flash` and creates
  // `kid` in one move, and frames 1 and 6 show neither.
  r.add(logged("Root", 6, log, {1, 2, 3, 4, 5, 6})
            .child("flash", "Flash", 2, 2)
            .child("kid", "Kid", 3, 5)
            .build());
  r.add(logged("Flash", 4, log, {1}).build());
  r.add(logged("Kid", 4, log, {1}).build());
}

// The root's frame 2 sends its new child straight to frame 6.
void skipWorld(Registry& r, Log& log) {
  r.add(logged("Root", 3, log, {2})
            .script(2, [](ClipRef self) { self.child("kid").gotoAndPlay(6); })
            .child("kid", "Kid", 2, 3)
            .build());
  r.add(logged("Kid", 8, log, {1, 6}).build());
}

// A resting root with a button on every frame and `kid` on frames 3-4.
void inputWorld(Registry& r, Log& log) {
  // Frame 1 rests so that a later change of frame can come from the handler under test alone.
  r.add(logged("Root", 4, log, {1, 3})
            .script(1, [](ClipRef self) { self.stop(); })
            .child("btn", "Btn", 1, 4)
            .child("kid", "Kid", 3, 4)
            .build());
  r.add(ClassBuilder("Btn").box(0, 0, 50, 50).button().build());
  r.add(logged("Kid", 2, log, {1}).build());
}

// Handlers, releases and slow-downs: `kid` lives on the root's frames 1-2; `btn` at x 0 and a
// plain clip `pad` over the button `padUnder` at x 100 on every frame.
void handlerWorld(Registry& r, Log& log) {
  // Frame 1 is left unlogged, so the cases start with an empty log, and a go-to frame 3 is their
  // way to remove `kid`. The root is not at rest here: a case that wants ticks without "Root2" and
  // "Root3" must stop it first.
  r.add(logged("Root", 3, log, {2, 3})
            .child("kid", "Kid", 1, 2)
            .child("btn", "Btn", 1, 3)
            .child("padUnder", "Btn", 1, 3, 100, 0)
            .child("pad", "Pad", 1, 3, 100, 0)
            .build());
  r.add(ClassBuilder("Kid").build());
  r.add(ClassBuilder("Btn").box(0, 0, 50, 50).button().build());
  r.add(ClassBuilder("Pad").box(0, 0, 50, 50).build());
}

// `kid` removes itself (through its parent) in the middle of its frame-2 and frame-3 scripts,
// then still tries to act on clips it reached before.
void removalWorld(Registry& r, Log& log) {
  r.add(logged("Root", 3, log, {3})
            .child("kid", "Kid", 1, 2)
            .child("other", "Other", 1, 3)
            .child("sfx", "Sfx", 1, 3)
            .build());
  r.add(ClassBuilder("Kid")
            .frames(3)
            .script(2,
                    [&log](ClipRef self) {
                      log.push_back("kid before");
                      // These references are fetched while `kid` is still in the tree, so the
                      // calls further down test the refusal to act and not a failed lookup.
                      const ClipRef root = self.root();
                      const ClipRef other = root.child("other");
                      const ClipRef sfx = root.child("sfx");
                      // Takes the root past the span of `kid`. The C++ function still runs to its
                      // end, which is why "kid after" is logged, but the four calls in between
                      // must change nothing.
                      self.parent().gotoAndStop(3);
                      root.setText("v", "written");
                      other.gotoAndPlay(3);
                      sfx.gotoAndPlay("boom");
                      // Looks the root up again after the removal, to cover the path that does not
                      // use a reference fetched earlier.
                      self.root().setText("v", "written");
                      log.push_back("kid after");
                    })
            .script(3,
                    [&log](ClipRef self) {
                      log.push_back("kid before");
                      platform::Services* services = self.services();
                      self.parent().gotoAndStop(3);
                      // The services pointer was obtained before the removal, so this call does
                      // not pass through the clip at all; it must still start nothing.
                      services->sound.start("direct", 1);
                      log.push_back("kid after");
                    })
            .build());
  r.add(logged("Other", 5, log, {3}).build());
  r.add(ClassBuilder("Sfx")
            .frames(3)
            .label("boom", 2)
            .script(1, [](ClipRef self) { self.stop(); })
            .script(2, [](ClipRef self) { self.services()->sound.start("boom", 1); })
            .build());
}

// The root's frame 2 sends to an unknown child, to one not shown, then to two shown ones.
void sendWorld(Registry& r, Log& log) {
  r.add(logged("Root", 3, log, {})
            .script(2,
                    [&log](ClipRef self) {
                      log.push_back("send");
                      // "ghost" has no placement and is reported. "late" is placed on frame 3 but
                      // not shown yet, so its send is dropped silently.
                      self.child("ghost").gotoAndPlay(2);
                      self.child("late").gotoAndPlay(2);
                      // The target's script runs inside the call: "X3" is logged before "b", and
                      // "Y3" before "c".
                      self.child("x").gotoAndStop(3);
                      log.push_back("b");
                      self.child("y").gotoAndStop(3);
                      log.push_back("c");
                    })
            .child("x", "X", 1, 3)
            .child("y", "Y", 1, 3)
            .child("late", "Late", 3, 3)
            .build());
  r.add(logged("X", 3, log, {3}).build());
  r.add(logged("Y", 3, log, {3}).build());
  r.add(logged("Late", 3, log, {1, 2}).build());
}

// Order: siblings a, b (with g, and nb from frame 2), c; from frame 2 the root shows n (with m).
void orderWorld(Registry& r, Log& log) {
  // Within a tick, children that are already there step before their parent. A child the parent's
  // new frame brings in comes after the parent's script, and its own children after it, hence
  // "Root2", "N1", "M1".
  r.add(logged("Root", 3, log, {2})
            .child("a", "A", 1, 3)
            .child("b", "B", 1, 3)
            .child("c", "C", 1, 3)
            .child("n", "N", 2, 3)
            .build());
  r.add(logged("A", 3, log, {2}).build());
  // `nb` appears when `b` reaches frame 2, so "NB1" follows "B2" but still precedes sibling `c`.
  r.add(logged("B", 3, log, {2}).child("g", "G", 1, 3).child("nb", "NB", 2, 3).build());
  r.add(logged("G", 3, log, {2}).build());
  r.add(logged("NB", 3, log, {1}).build());
  r.add(logged("C", 3, log, {2}).build());
  r.add(logged("N", 3, log, {1}).child("m", "M", 1, 3).build());
  r.add(logged("M", 2, log, {1}).build());
}

// A title T whose start button S is its child from frame 1; both script their frame 5.
void titleWorld(Registry& r, Log& log) {
  r.add(ClassBuilder("Root").child("title", "T", 1, 1).build());
  r.add(logged("T", 6, log, {5}).child("start", "S", 1, 6).build());
  r.add(logged("S", 6, log, {5}).build());
}

// Buttons 40 wide: `under` at x 0 below the hidden `holder.inner`; `a` at 100, `b` at 200;
// `covered` at 300 below `cover`.
void buttonWorld(Registry& r, Log& /*log*/) {
  r.add(ClassBuilder("Root")
            .child("under", "Btn", 1, 1)
            .child("holder", "Holder", 1, 1)
            .child("a", "Btn", 1, 1, 100, 0)
            .child("b", "Btn", 1, 1, 200, 0)
            .child("covered", "Btn", 1, 1, 300, 0)
            .child("cover", "Cover", 1, 1, 300, 0)
            .build());
  r.add(ClassBuilder("Btn").box(0, 0, 40, 40).button().build());
  r.add(ClassBuilder("Holder").hidden().child("inner", "Btn", 1, 1).build());
  r.add(ClassBuilder("Cover").box(0, 0, 40, 40).cover().build());
}

// ---------------------------------------------------------------------------------------------
// The cases

struct RuleCase {
  // Also becomes the test's name in GoogleTest, so it has to be unique in the table and made of
  // letters, digits or underscores.
  const char* name;
  // Plain function pointers, so the lambdas in the table cannot capture; whatever they need
  // arrives as an argument.
  void (*world)(Registry&, Log&);
  void (*act)(Runtime&, Log&);
  // The whole log, including what start() writes before `act` is called. In goToWorld that is
  // "Root1" and "Kid1".
  Log expected;
};

// GoogleTest finds this overload through the argument's namespace. Without it a failing case would
// be printed as the raw bytes of the struct.
void PrintTo(const RuleCase& rule, std::ostream* os) {
  *os << rule.name;
}

const RuleCase kRuleCases[] = {
    // Go-to onto the frame already shown: no script, nothing created, the play state as asked.
    {"GotoAndStopOnTheShownFrameHalts",
     goToWorld,
     [](Runtime& rt, Log& log) {
       rt.tick();
       // The odd position marks this instance. Finding x77 and a playing kid afterwards shows that
       // the go-to neither recreated the child nor passed the stop on to it.
       rt.find("kid").setX(77);
       rt.root().gotoAndStop(2);
       log.push_back(describe(rt.root()));
       log.push_back(describe(rt.find("kid")));
     },
     {"Root1", "Kid1", "Root2", "f2 stopped x0", "f2 playing x77"}},
    {"GotoAndPlayOnTheShownFrameStarts",
     goToWorld,
     [](Runtime& rt, Log& log) {
       rt.root().gotoAndStop(2);
       // Sets the play state without a second "Root2"; the next tick then moves on to frame 3.
       rt.root().gotoAndPlay(2);
       log.push_back(describe(rt.root()));
       rt.tick();
     },
     {"Root1", "Kid1", "Root2", "f2 playing x0", "Root3"}},
    {"SelfGotoLoopRunsBothScriptsInOneTick",
     goToWorld,
     [](Runtime& rt, Log& log) {
       rt.root().gotoAndPlay(8);
       // The tick steps from 8 to 9, and the go-to in the script of frame 9 runs at once, so
       // "Root9" and "Root6" fall into the same tick and the clip ends it on frame 6.
       rt.tick();
       log.push_back(describe(rt.root()));
     },
     {"Root1", "Kid1", "Root9", "Root6", "f6 playing x0"}},
    // A script that sends its clip to the frame it shows: the shown frame, so nothing runs
    // again and the loop never hangs; only the play state is set.
    {"ScriptSendingItsClipToItsOwnFrameRunsNothingMore",
     goToWorld,
     [](Runtime& rt, Log& log) {
       // The go-to asks for a stop, but the script of frame 7 sends the clip to 7 and play. That
       // is the shown frame, so "Root7" appears once and the clip is left playing.
       rt.root().gotoAndStop(7);
       log.push_back(describe(rt.root()));
       // Starts one frame earlier to reach frame 7 by a tick as well. The second tick must go on
       // to 8, which shows the clip is not caught on 7.
       rt.root().gotoAndPlay(6);
       rt.tick();
       log.push_back(describe(rt.root()));
       rt.tick();
       log.push_back(describe(rt.root()));
     },
     {"Root1", "Kid1", "Root7", "f7 playing x0", "Root6", "Root7", "f7 playing x0",
      "f8 playing x0"}},
    {"TargetScriptThatRestsDecidesOverGotoAndPlay",
     goToWorld,
     [](Runtime& rt, Log& log) {
       // The play state asked for is set before the target's script runs, so a stop in that script
       // has the last word.
       rt.root().gotoAndPlay(3);
       log.push_back(describe(rt.root()));
     },
     {"Root1", "Kid1", "Root3", "f3 stopped x0"}},
    {"TargetScriptThatPlaysDecidesOverGotoAndStop",
     goToWorld,
     [](Runtime& rt, Log& log) {
       rt.root().gotoAndStop(4);
       log.push_back(describe(rt.root()));
     },
     {"Root1", "Kid1", "Root4", "f4 playing x0"}},
    // Admission: a refused go-to or step changes nothing, not even the play state.
    {"RefusedGotoChangesNothing",
     admissionWorld,
     [](Runtime& rt, Log& log) {
       const ClipRef gate = rt.find("gate");
       // The gate is stopped first so that a play state leaking out of the refused gotoAndPlay
       // would show.
       gate.gotoAndStop(2);
       gate.gotoAndPlay(3);
       log.push_back(describe(gate));
       // A single step from 2 leads to 3 and passes through the same admission rule as a go-to.
       gate.nextFrame();
       log.push_back(describe(gate));
       gate.gotoAndPlay(4);
       log.push_back(describe(gate));
     },
     {"Gate2", "f2 stopped x0", "f2 stopped x0", "Gate4", "f4 playing x0"}},
    {"AdmissionSeesTheSender",
     admissionWorld,
     [](Runtime& rt, Log& log) {
       const ClipRef gate = rt.find("gate");
       // Keeps the tick from moving the gate itself, so that a change could come from a sender
       // alone.
       gate.stop();
       rt.root().gotoAndStop(2);
       // `other` is the actor while its tick handler runs. The root shows frame 2, so this send is
       // refused and no "Gate2" is logged.
       rt.find("other").onTick("send", [gate](ClipRef /*self*/) { gate.gotoAndStop(2); });
       rt.tick();
       log.push_back(describe(gate));
       // Running the go-to as the root's handler makes the root the last actor, and the same kind
       // of request is now admitted.
       rt.runHandler(ClipHandle(rt.root()), [gate](ClipRef /*root*/) { gate.gotoAndStop(4); });
       log.push_back(describe(gate));
     },
     {"f1 stopped x0", "Gate4", "f4 stopped x0"}},
    {"NextFrameStopsAPlayingClip",
     goToWorld,
     [](Runtime& rt, Log& log) {
       rt.root().nextFrame();
       log.push_back(describe(rt.root()));
     },
     {"Root1", "Kid1", "Root2", "f2 stopped x0"}},
    {"PrevFrameStopsAPlayingClip",
     goToWorld,
     [](Runtime& rt, Log& log) {
       rt.root().gotoAndPlay(6);
       rt.root().prevFrame();
       log.push_back(describe(rt.root()));
     },
     {"Root1", "Kid1", "Root6", "Root5", "f5 stopped x0"}},
    {"NextFrameAtTheLastFrameDoesNothing",
     goToWorld,
     [](Runtime& rt, Log& log) {
       rt.root().gotoAndPlay(10);
       // At the end a manual step neither wraps nor stops the clip, unlike playing on, which wraps
       // to frame 1.
       rt.root().nextFrame();
       log.push_back(describe(rt.root()));
     },
     {"Root1", "Kid1", "f10 playing x0"}},
    {"PrevFrameAtFrameOneDoesNothing",
     goToWorld,
     [](Runtime& rt, Log& log) {
       rt.root().prevFrame();
       log.push_back(describe(rt.root()));
     },
     {"Root1", "Kid1", "f1 playing x0"}},
    {"FrameNumbersClampToTheTimeline",
     goToWorld,
     [](Runtime& rt, Log& log) {
       // On the ten-frame timeline 99 becomes 10 and 0 becomes 1, where "Root1" runs again. Then
       // -3 also becomes 1, the frame already shown, so it changes only the play state.
       rt.root().gotoAndStop(99);
       log.push_back(describe(rt.root()));
       rt.root().gotoAndStop(0);
       rt.root().gotoAndPlay(-3);
       log.push_back(describe(rt.root()));
     },
     {"Root1", "Kid1", "f10 stopped x0", "Root1", "f1 playing x0"}},
    {"UnknownLabelIsReportedAndIgnored",
     goToWorld,
     [](Runtime& rt, Log& log) {
       // Frame and play state both stay as they were, as "f1 playing" shows; a known label is
       // tried afterwards to see that the clip still obeys.
       rt.root().gotoAndStop("nowhere");
       log.push_back(describe(rt.root()));
       rt.root().gotoAndStop("fight");
     },
     {"Root1", "Kid1", "warning unknown label \"nowhere\" on Root", "f1 playing x0", "Root5"}},

    // Spans.
    {"SpanEntryCreatesTheChildPlayingRightAfterTheParentScript",
     spanWorld,
     [](Runtime& rt, Log& log) {
       rt.tick();
       rt.tick();
       // Read right after the tick that created the child: it is still on frame 1, because a new
       // child does not step in the tick it appears in.
       log.push_back(describe(rt.find("kid")));
       rt.tick();
       log.push_back(describe(rt.find("kid")));
     },
     {"Root1", "Root2", "Flash1", "Root3", "Kid1", "f1 playing x0", "Root4", "f2 playing x0"}},
    {"PlayWrapsFromTheLastFrameToFrameOne",
     spanWorld,
     [](Runtime& rt, Log& /*log*/) {
       rt.root().gotoAndPlay(5);
       // From 5 to 6, then around to 1. `kid` leaves at frame 6, and frame 1 creates nothing, so
       // the log ends with "Root1".
       rt.tick();
       rt.tick();
     },
     {"Root1", "Root5", "Kid1", "Root6", "Root1"}},
    {"MovingWithinTheSpanKeepsTheChildState",
     spanWorld,
     [](Runtime& rt, Log& log) {
       rt.root().gotoAndStop(3);
       // Frame, play state and position are all moved off their starting values, so a recreated
       // child could not pass for the kept one. The later moves go forwards and backwards within
       // frames 3 to 5.
       rt.find("kid").gotoAndStop(2);
       rt.find("kid").setX(40);
       rt.root().gotoAndStop(5);
       log.push_back(describe(rt.find("kid")));
       rt.root().gotoAndStop(4);
       log.push_back(describe(rt.find("kid")));
     },
     {"Root1", "Root3", "Kid1", "Root5", "f2 stopped x40", "Root4", "f2 stopped x40"}},
    {"LeavingTheSpanRemovesTheChild",
     spanWorld,
     [](Runtime& rt, Log& log) {
       rt.root().gotoAndStop(3);
       // A handle may be kept across a removal: get() then yields an absent reference, the same
       // answer a fresh lookup gives.
       const ClipHandle kid(rt.find("kid"));
       rt.root().gotoAndStop(6);
       log.push_back(describe(rt.find("kid")));
       log.push_back(describe(kid.get()));
       // Frame 5 is inside the span again though not its first frame, and that is enough to create
       // a new `kid`.
       rt.root().gotoAndStop(5);
     },
     {"Root1", "Root3", "Kid1", "Root6", "absent", "absent", "Root5", "Kid1"}},
    {"ChildOnOneFrameIsCreatedAfreshOnReentry",
     spanWorld,
     [](Runtime& rt, Log& log) {
       rt.root().gotoAndStop(2);
       rt.find("flash").setX(9);
       // Going to the shown frame keeps `flash` and its x 9. Leaving to frame 3 and coming back
       // makes a new one at x 0.
       rt.root().gotoAndPlay(2);
       log.push_back(describe(rt.find("flash")));
       rt.root().gotoAndStop(3);
       rt.root().gotoAndStop(2);
       log.push_back(describe(rt.find("flash")));
     },
     {"Root1", "Root2", "Flash1", "f1 playing x9", "Root3", "Kid1", "Root2", "Flash1",
      "f1 playing x0"}},
    {"NewChildSentOnByItsParentInATickSkipsFrameOne",
     skipWorld,
     [](Runtime& rt, Log& log) {
       rt.tick();
       log.push_back(describe(rt.find("kid")));
     },
     {"Root2", "Kid6", "f6 playing x0"}},
    {"NewChildSentOnByItsParentInAGotoSkipsFrameOne",
     skipWorld,
     [](Runtime& rt, Log& log) {
       // The same rule as in a tick, but through a direct go-to, where the new child is started by
       // another route into the engine.
       rt.root().gotoAndStop(2);
       log.push_back(describe(rt.find("kid")));
     },
     {"Root2", "Kid6", "f6 playing x0"}},
    {"ChildCreatedInATapHandlerRunsItsScriptInsideTheHandler",
     inputWorld,
     [](Runtime& rt, Log& log) {
       rt.find("btn").on(PointerEvent::Tap, "go", [&log](ClipRef self) {
         log.push_back("tap");
         // The new child's script must be done before this call returns, so "Kid1" stands ahead of
         // "tap done" rather than after "returned".
         self.parent().gotoAndStop(3);
         log.push_back("tap done");
       });
       tap(rt, 10, 10);
       log.push_back("returned");
     },
     {"Root1", "tap", "Root3", "Kid1", "tap done", "returned"}},
    {"ChildCreatedInALifecycleHandlerRunsItsScriptInsideTheHandler",
     inputWorld,
     [](Runtime& rt, Log& log) {
       rt.root().onLifecycle(Lifecycle::Back, "back", [&log](ClipRef self) {
         log.push_back("back");
         self.gotoAndStop(3);
         log.push_back("back done");
       });
       rt.lifecycle(Lifecycle::Back);
       log.push_back("returned");
     },
     {"Root1", "back", "Root3", "Kid1", "back done", "returned"}},

    // Per-tick handlers.
    {"TickHandlersRunBeforeTheFrameScripts",
     handlerWorld,
     [](Runtime& rt, Log& log) {
       rt.root().onTick("h", say(log, "H"));
       markedTick(rt, log);
     },
     {"tick", "H", "Root2"}},
    {"TickHandlerRegisteredInAHandlerFirstRunsOnTheNextTick",
     handlerWorld,
     [](Runtime& rt, Log& log) {
       // Stops the root so that no frame scripts mix with the handler lines.
       rt.root().stop();
       rt.root().onTick("a", [&log](ClipRef self) {
         log.push_back("A");
         // Runs again on later ticks, but the name "b" is already held, so "B" is still logged
         // once per tick.
         self.onTick("b", say(log, "B"));
       });
       markedTick(rt, log);
       markedTick(rt, log);
       markedTick(rt, log);
     },
     {"tick", "A", "tick", "A", "B", "tick", "A", "B"}},
    {"TickHandlerOfARemovedClipLapses",
     handlerWorld,
     [](Runtime& rt, Log& log) {
       rt.find("kid").onTick("h", say(log, "K"));
       markedTick(rt, log);
       // Removes `kid` and leaves the root stopped, so a bare "tick" as the last line proves that
       // the handler is gone.
       rt.root().gotoAndStop(3);
       markedTick(rt, log);
     },
     {"tick", "K", "Root2", "Root3", "tick"}},
    {"InstallingATickHandlerTwiceKeepsOne",
     handlerWorld,
     [](Runtime& rt, Log& log) {
       rt.root().stop();
       rt.root().onTick("h", say(log, "H1"));
       // The first handler under a name stays and the second is ignored, so "H1" is what runs. To
       // replace a handler, take it off with offTick first.
       rt.root().onTick("h", say(log, "H2"));
       markedTick(rt, log);
       rt.root().offTick("h");
       markedTick(rt, log);
     },
     {"tick", "H1", "tick"}},

    // Handlers belong to the clip whose script installs them, wherever they are installed.
    {"PointerHandlerLapsesWithItsInstaller",
     handlerWorld,
     [](Runtime& rt, Log& log) {
       // runHandler makes `kid` the acting clip, so the handler put on `btn` belongs to `kid`.
       // After `kid` leaves, the button is still there and still touched, yet nothing is logged.
       rt.runHandler(ClipHandle(rt.find("kid")), [&log](ClipRef kid) {
         kid.root().child("btn").on(PointerEvent::Tap, "t", say(log, "tap"));
       });
       tap(rt, 10, 10);
       rt.root().gotoAndStop(3);
       tap(rt, 10, 10);
     },
     {"tap", "Root3"}},
    // A tick handler a clip installs on another clip still belongs to the installer.
    {"TickHandlerLapsesWithItsInstaller",
     handlerWorld,
     [](Runtime& rt, Log& log) {
       rt.runHandler(ClipHandle(rt.find("kid")),
                     [&log](ClipRef kid) { kid.root().onTick("k", say(log, "K")); });
       markedTick(rt, log);
       rt.root().gotoAndStop(3);
       markedTick(rt, log);
     },
     {"tick", "K", "Root2", "Root3", "tick"}},
    // So does a lifecycle handler.
    {"LifecycleHandlerLapsesWithItsInstaller",
     handlerWorld,
     [](Runtime& rt, Log& log) {
       rt.runHandler(ClipHandle(rt.find("kid")), [&log](ClipRef kid) {
         kid.root().onLifecycle(Lifecycle::Back, "b", say(log, "back"));
       });
       rt.lifecycle(Lifecycle::Back);
       rt.root().gotoAndStop(3);
       rt.lifecycle(Lifecycle::Back);
     },
     {"back", "Root3"}},
    // A lapsed handler frees its name: the installer's next instance arms the button again.
    {"LapsedPointerHandlerDoesNotHoldItsName",
     handlerWorld,
     [](Runtime& rt, Log& log) {
       // Shared by both instances, so the second installation uses exactly the same handler name.
       // Were the lapsed handler still holding it, the second tap would be silent.
       const auto arm = [&log](ClipRef kid) {
         kid.root().child("btn").on(PointerEvent::Tap, "go", say(log, "kid tap"));
       };
       rt.runHandler(ClipHandle(rt.find("kid")), arm);
       tap(rt, 10, 10);
       rt.root().gotoAndStop(3);
       // Back inside the span, so a new `kid` exists; the earlier instance stays removed.
       rt.root().gotoAndStop(1);
       rt.runHandler(ClipHandle(rt.find("kid")), arm);
       tap(rt, 10, 10);
     },
     {"kid tap", "Root3", "kid tap"}},
    // A plain clip takes touches only through live handlers.
    {"LapsedPointerHandlerTakesNoTouch",
     handlerWorld,
     [](Runtime& rt, Log& log) {
       listen(rt.find("padUnder"), log);
       rt.runHandler(ClipHandle(rt.find("kid")), [&log](ClipRef kid) {
         kid.root().child("pad").on(PointerEvent::Press, "p", say(log, "pad press"));
       });
       // The point lies on both clips. While its handler is live, `pad` on top takes the touch,
       // and `padUnder` hears neither press nor release.
       tap(rt, 110, 10);
       rt.root().gotoAndStop(3);
       // `pad` is still there but has no live handler and is no button, so the touch reaches the
       // button below.
       tap(rt, 110, 10);
     },
     {"pad press", "Root3", "padUnder press", "padUnder release", "padUnder tap"}},

    // Lifecycle, platform reports and releases.
    {"LifecycleHandlerOfARemovedClipLapses",
     handlerWorld,
     [](Runtime& rt, Log& log) {
       rt.find("kid").onLifecycle(Lifecycle::Back, "back", say(log, "back"));
       rt.lifecycle(Lifecycle::Back);
       rt.root().gotoAndStop(3);
       rt.lifecycle(Lifecycle::Back);
     },
     {"back", "Root3"}},
    {"ReportForARemovedClipIsDropped",
     handlerWorld,
     [](Runtime& rt, Log& log) {
       const ClipHandle kid(rt.find("kid"));
       rt.runHandler(kid, say(log, "report"));
       rt.root().gotoAndStop(3);
       // The handle outlives the clip, as a platform callback's would; a late report finds no clip
       // and is not run.
       rt.runHandler(kid, say(log, "report"));
     },
     {"report", "Root3"}},
    {"ReleaseRunsWhenTheClipLeavesTheTree",
     handlerWorld,
     [](Runtime& rt, Log& log) {
       // "released" comes before "Root3": the leaving child is let go before the script of the new
       // frame runs.
       rt.find("kid").onRemove([&log] { log.push_back("released"); });
       rt.root().gotoAndStop(2);
       rt.root().gotoAndStop(3);
       // Creates a new `kid`, which has no release of its own. Its removal therefore logs "Root3"
       // and no second "released".
       rt.root().gotoAndStop(1);
       rt.root().gotoAndStop(3);
     },
     {"Root2", "released", "Root3", "Root3"}},

    // Frame rate: base - 16 while one or more slow-downs are held, else the base; the listener
    // hears only real changes.
    {"OneSlowdownSlowsTheRateBySixteen",
     handlerWorld,
     [](Runtime& rt, Log& log) {
       // The base is 30, so the rate falls to 14. The listener hears it inside this call, ahead of
       // the "now" line.
       rt.find("kid").takeSlowdown();
       logRate(rt, log);
       rt.find("kid").giveBackSlowdown();
       logRate(rt, log);
     },
     {"rate 14", "now 14", "rate 30", "now 30"}},
    {"OverlappingSlowdownsGiveBackInOrder",
     handlerWorld,
     [](Runtime& rt, Log& log) {
       rt.find("kid").takeSlowdown();
       // A second holder lowers nothing further and causes no "rate" line; slow-downs do not add
       // up.
       rt.find("btn").takeSlowdown();
       logRate(rt, log);
       // One holder is left, so the rate stays at 14 until `btn` gives back too. The reverse order
       // is tested next.
       rt.find("kid").giveBackSlowdown();
       logRate(rt, log);
       rt.find("btn").giveBackSlowdown();
       logRate(rt, log);
     },
     {"rate 14", "now 14", "now 14", "rate 30", "now 30"}},
    {"OverlappingSlowdownsGiveBackInReverse",
     handlerWorld,
     [](Runtime& rt, Log& log) {
       rt.find("kid").takeSlowdown();
       rt.find("btn").takeSlowdown();
       rt.find("btn").giveBackSlowdown();
       logRate(rt, log);
       rt.find("kid").giveBackSlowdown();
       logRate(rt, log);
     },
     {"rate 14", "now 14", "rate 30", "now 30"}},
    // Taken twice, given back twice: the second give-back finds nothing held, so the next
    // holder's slow-down still counts.
    {"SlowdownTakenTwiceIsHeldOnce",
     handlerWorld,
     [](Runtime& rt, Log& log) {
       rt.find("kid").takeSlowdown();
       rt.find("kid").takeSlowdown();
       rt.find("kid").giveBackSlowdown();
       rt.find("kid").giveBackSlowdown();
       logRate(rt, log);
       rt.find("btn").takeSlowdown();
       logRate(rt, log);
     },
     {"rate 14", "rate 30", "now 30", "rate 14", "now 14"}},
    {"GivingBackASlowdownNotHeldDoesNothing",
     handlerWorld,
     [](Runtime& rt, Log& log) {
       rt.find("btn").giveBackSlowdown();
       rt.find("kid").takeSlowdown();
       // `btn` holds nothing, so it cannot release the slow-down of `kid`; a bare counter would
       // drop to zero here and restore the rate.
       rt.find("btn").giveBackSlowdown();
       logRate(rt, log);
     },
     {"rate 14", "now 14"}},
    {"RemovingOneOfTwoHoldersKeepsTheRate",
     handlerWorld,
     [](Runtime& rt, Log& log) {
       rt.find("kid").takeSlowdown();
       rt.find("btn").takeSlowdown();
       // The removal gives back what `kid` held and leaves the share of `btn` alone, so the
       // listener stays silent.
       rt.root().gotoAndStop(3);
       logRate(rt, log);
       rt.find("btn").giveBackSlowdown();
       logRate(rt, log);
     },
     {"rate 14", "Root3", "now 14", "rate 30", "now 30"}},
    {"RemovingTheLastHolderGivesTheSlowdownBack",
     handlerWorld,
     [](Runtime& rt, Log& log) {
       rt.find("kid").takeSlowdown();
       // The slow-down ends during the removal, so "rate 30" is logged before "Root3".
       rt.root().gotoAndStop(3);
       logRate(rt, log);
       rt.root().gotoAndStop(1);
       // This `kid` is a new instance and did not inherit the slow-down, so giving back does
       // nothing.
       rt.find("kid").giveBackSlowdown();
       logRate(rt, log);
     },
     {"rate 14", "rate 30", "Root3", "now 30", "now 30"}},
    // A clip removed by its own script takes no slow-down afterwards.
    {"RemovedClipTakesNoSlowdown",
     handlerWorld,
     [](Runtime& rt, Log& log) {
       const ClipHandle kid(rt.find("kid"));
       rt.runHandler(kid, [](ClipRef self) {
         self.parent().gotoAndStop(3);
         // Had it been taken, nobody would be left to give it back and the rate would stay low. No
         // "rate" line may appear.
         self.takeSlowdown();
       });
       logRate(rt, log);
     },
     {"Root3", "now 30"}},

    // Text values of a clip.
    {"TextValuesOfAClip",
     handlerWorld,
     [](Runtime& rt, Log& log) {
       const ClipRef root = rt.root();
       // A value that was not written reads as empty text and raises no warning.
       log.push_back("never written: \"" + root.text("none").str() + "\"");
       root.setNumber("n", 0.6);
       log.push_back(root.text("n").str());
       // Counting up starts from nothing and gives "1", so a counter needs no initial value.
       root.countUp("count");
       log.push_back(root.text("count").str());
       root.countUp("count");
       log.push_back(root.text("count").str());
       root.setText("word", "abc");
       // Counting up a word does not turn it into a count; the result must still report that it is
       // no number.
       root.countUp("word");
       log.push_back(root.text("word").isNumber() ? "number" : "no number");
     },
     {"never written: \"\"", "0.6", "1", "2", "no number"}},

    // Removal in the middle of a script: the rest of the script has no effect.
    {"ClipRemovedByItsOwnScriptDoesNothingMore",
     removalWorld,
     [](Runtime& rt, Log& log) {
       rt.find("kid").gotoAndPlay(2);
       // Still on frame 1: the dropped send would have put it on 3 and logged "Other3".
       log.push_back(describe(rt.find("other")));
       log.push_back("v \"" + rt.root().text("v").str() + "\"");
     },
     {"kid before", "Root3", "kid after", "f1 playing x0", "v \"\""}},
    {"ClipRemovedByItsOwnScriptInATickDoesNothingMore",
     removalWorld,
     [](Runtime& rt, Log& log) {
       rt.tick();
       // `other` has taken its own step of the tick, to frame 2. The send to 3 was dropped, but
       // the removal of a sibling must not cost it its turn.
       log.push_back(describe(rt.find("other")));
       log.push_back("v \"" + rt.root().text("v").str() + "\"");
     },
     {"kid before", "Root3", "kid after", "f2 playing x0", "v \"\""}},
    // Even through services fetched before its removal.
    {"ClipRemovedByItsOwnScriptStartsNoSound",
     removalWorld,
     [](Runtime& rt, Log& /*log*/) { rt.find("kid").gotoAndStop(3); },
     {"kid before", "Root3", "kid after"}},

    // Sends.
    {"SendsToAbsentChildrenAreDroppedAndTheRestRunInOrder",
     sendWorld,
     [](Runtime& rt, Log& /*log*/) { rt.root().gotoAndStop(2); },
     {"send", "warning unknown child \"ghost\" of Root (the root)", "X3", "b", "Y3", "c"}},

    // Names: what no placement holds is a misspelling, reported; the optional lookups and the
    // front end's search stay silent, and so does a placed child that is not shown.
    {"NamesNoPlacementHoldsAreReported",
     sendWorld,
     [](Runtime& rt, Log& /*log*/) {
       const ClipRef root = rt.root();
       root.at("x.ghost");
       // A path is reported at its first unknown part and not followed further, so this gives one
       // warning that names "ghost", not "x".
       root.at("ghost.x");
       root.child("late");
       root.optionalChild("ghost");
       root.optionalAt("x.ghost");
       rt.find("ghost");
       rt.find("x.ghost");
     },
     {"warning unknown child \"ghost\" of X at x",
      "warning unknown child \"ghost\" of Root (the root)"}},
    {"AncestorBeyondTheRootIsReported",
     sendWorld,
     [](Runtime& rt, Log& log) {
       const ClipRef x = rt.find("x");
       log.push_back(x.up(1) == rt.root() ? "up(1) is the root" : "up(1) is lost");
       // Asking the root for its parent gives an absent clip without a warning, while up() reports
       // going too far.
       log.push_back(describe(rt.root().parent()));
       log.push_back(describe(x.up(2)));
       // Five is outside the accepted range, so the message differs from the one for up(2), which
       // is in range but finds no such ancestor.
       x.up(5);
     },
     {"up(1) is the root", "absent", "warning up(2) from X at x goes beyond the root", "absent",
      "warning up(5) from X at x asks for no ancestor (1 to 4 levels)"}},

    // Order within a tick.
    {"ChildrenFirstNewChildrenAfterTheirParentSiblingsInPlacementOrder",
     orderWorld,
     [](Runtime& rt, Log& /*log*/) { rt.tick(); },
     {"A2", "G2", "B2", "NB1", "C2", "Root2", "N1", "M1"}},
    {"StartButtonDecidesBeforeItsTitle",
     titleWorld,
     [](Runtime& rt, Log& /*log*/) {
       // Four ticks take both clips from frame 1 to frame 5. The child steps first, so its script
       // can act before the title's.
       for (int i = 0; i < 4; ++i) rt.tick();
     },
     {"S5", "T5"}},

    // Touch routing.
    {"TapIsPressAndReleaseOnOneButton",
     buttonWorld,
     [](Runtime& rt, Log& log) {
       listen(rt.find("a"), log);
       tap(rt, 110, 10);
     },
     {"a press", "a release", "a tap"}},
    {"CoverAboveAButtonTakesTheTouch",
     buttonWorld,
     [](Runtime& rt, Log& log) {
       listen(rt.find("covered"), log);
       tap(rt, 310, 10);
       // The empty tap log alone could mean that nothing was hit; the hit test shows that the
       // cover itself was found.
       log.push_back("hit " + rt.hitTest(310, 10).name());
     },
     {"hit cover"}},
    {"ButtonInAHiddenAncestorLetsTheTouchFallThrough",
     buttonWorld,
     [](Runtime& rt, Log& log) {
       listen(rt.find("under"), log);
       // `inner` is on top and not marked hidden itself; its parent is. Listening on both clips
       // shows which of them gets the touch.
       listen(rt.find("holder.inner"), log);
       tap(rt, 10, 10);
     },
     {"under press", "under release", "under tap"}},
    {"ReleaseOnAnotherButtonCountsThereAndTapsNothing",
     buttonWorld,
     [](Runtime& rt, Log& log) {
       listen(rt.find("a"), log);
       listen(rt.find("b"), log);
       rt.pointerDown(1, 110, 10);
       // The release goes to whatever lies under the point where the pointer is lifted. No tap
       // follows on either button, since press and release were on different ones.
       rt.pointerUp(1, 210, 10);
     },
     {"a press", "b release"}},
    {"HiddenButtonTakesNoTouch",
     buttonWorld,
     [](Runtime& rt, Log& log) {
       listen(rt.find("a"), log);
       rt.find("a").setVisible(false);
       tap(rt, 110, 10);
       // An absent clip has an empty name, so the quotes make a miss visible in the log.
       log.push_back("hit \"" + rt.hitTest(110, 10).name() + "\"");
       rt.find("a").setVisible(true);
       // The handlers installed before hiding are still in place; showing the button again is
       // enough.
       tap(rt, 110, 10);
     },
     {"hit \"\"", "a press", "a release", "a tap"}},
    // Hidden or not, a clip counts in overlap tests (a hidden zone still hits).
    {"HiddenClipsStillCountInOverlapTests",
     buttonWorld,
     [](Runtime& rt, Log& log) {
       const auto overlap = [&](const char* a, const char* b) {
         log.push_back(std::string(a) + (rt.find(a).overlaps(rt.find(b)) ? " meets " : " misses ") +
                       b);
       };
       overlap("holder.inner", "under");
       rt.find("a").setVisible(false);
       overlap("a", "b");
       // `b` now spans x 120 to 160 and meets `a` at 100 to 140, although `a` is still hidden. At
       // x 200 it missed.
       rt.find("b").setX(120);
       overlap("a", "b");
     },
     {"holder.inner meets under", "a misses b", "a meets b"}},
    {"TwoPointersTapTheirOwnButtons",
     buttonWorld,
     [](Runtime& rt, Log& log) {
       listen(rt.find("a"), log);
       listen(rt.find("b"), log);
       rt.pointerDown(1, 110, 10);
       // The second press comes before the first release, so the pressed button has to be
       // remembered per pointer for both taps to count.
       rt.pointerDown(2, 210, 10);
       rt.pointerUp(1, 110, 10);
       rt.pointerUp(2, 210, 10);
     },
     {"a press", "b press", "a release", "a tap", "b release", "b tap"}},
    {"InstallingAPointerHandlerTwiceGivesOneCall",
     buttonWorld,
     [](Runtime& rt, Log& log) {
       rt.find("a").on(PointerEvent::Tap, "t", say(log, "first"));
       rt.find("a").on(PointerEvent::Tap, "t", say(log, "second"));
       tap(rt, 110, 10);
     },
     {"first"}},
};

class EngineRules : public testing::TestWithParam<RuleCase> {};

TEST_P(EngineRules, LogMatches) {
  const RuleCase& rule = GetParam();
  // Declared first and so destroyed last: the sound trace, the scripts and both runtime callbacks
  // refer to it.
  Log log;
  enginetest::TestServices platform;
  platform.sound.trace = &log;
  Registry registry;
  rule.world(registry, log);
  // Stops here when a world is put together wrongly, so a faulty table entry is not mistaken for
  // an engine failure.
  ASSERT_EQ(registry.validate(), std::vector<std::string>{});
  Runtime runtime(registry, platform.services, "Root");
  // Both callbacks are set before start(), so that what happens while the first frame is built is
  // logged too.
  runtime.setWarningSink(
      [&log](const std::string& message) { log.push_back("warning " + message); });
  runtime.setFrameRateListener([&log](int rate) { log.push_back("rate " + std::to_string(rate)); });
  runtime.start();
  rule.act(runtime, log);
  // Compares whole logs, so an extra or misplaced line fails the case just as a missing one does.
  EXPECT_EQ(log, rule.expected);
}

INSTANTIATE_TEST_SUITE_P(Engine, EngineRules, testing::ValuesIn(kRuleCases),
                         [](const testing::TestParamInfo<RuleCase>& info) {
                           return std::string(info.param.name);
                         });

// ---------------------------------------------------------------------------------------------
// The registry

// A name registered twice keeps the first class and is reported by validate().
TEST(EngineRegistry, ClassRegisteredTwiceIsReported) {
  Registry registry;
  EXPECT_TRUE(registry.add(ClassBuilder("Root").frames(3).build()));
  // The return value tells the caller at once, and validate() reports it again later. A frame
  // count of 3 rather than 5 shows which class was kept.
  EXPECT_FALSE(registry.add(ClassBuilder("Root").frames(5).build()));
  EXPECT_EQ(registry.find("Root")->frameCount, 3);
  EXPECT_EQ(registry.validate(),
            std::vector<std::string>{"Root: registered twice, the first kept"});
}

// ---------------------------------------------------------------------------------------------
// Clip references kept past their script

// A root tick handler keeps a ClipRef of `kid`, which then leaves; the handler's next use of it
// meets a freed clip, and a debug build stops there rather than touch freed memory.
TEST(EngineClipRefDeathTest, UseAfterItsClipWasFreedStopsADebugBuild) {
#ifndef ENGINE_CHECKS_CLIP_REFS
  GTEST_SKIP() << "release builds carry no check";
#else
  // In this style the child process runs the test binary again from the start instead of
  // continuing from a fork, which is slower but works with other threads present.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The whole setup sits in the lambda, so it is built in the process that is expected to die.
  const auto keepAndUseStale = [] {
    enginetest::TestServices platform;
    Registry registry;
    registry.add(ClassBuilder("Root")
                     .frames(2)
                     .script(1, [](ClipRef self) { self.stop(); })
                     .child("kid", "Kid", 1, 1)
                     .build());
    registry.add(ClassBuilder("Kid").build());
    Runtime runtime(registry, platform.services, "Root");
    runtime.start();
    // Empty until the first tick, which tells the handler whether to store the reference or to use
    // it.
    std::optional<ClipRef> kept;
    runtime.root().onTick("keep", [&kept](ClipRef self) {
      if (!kept) {
        kept = self.child("kid");
      } else {
        kept->setX(1);
      }
    });
    // The first tick stores the reference, the go-to takes `kid` away, and by the second tick the
    // clip has been freed, so setX meets a stale reference.
    runtime.tick();
    runtime.root().gotoAndStop(2);
    runtime.tick();
  };
  EXPECT_DEATH(keepAndUseStale(), "a ClipRef was used after its clip was freed");
#endif
}

// Kept past its script, a ClipRef still works while its clip lives, also once removed (then as
// a no-op) until the clip is freed.
TEST(EngineClipRef, KeptWhileItsClipLivesItStillWorks) {
  enginetest::TestServices platform;
  Registry registry;
  registry.add(ClassBuilder("Root").frames(2).child("kid", "Kid", 1, 1).build());
  registry.add(ClassBuilder("Kid").build());
  Runtime runtime(registry, platform.services, "Root");
  runtime.start();
  const ClipRef root = runtime.root();
  // A playing root would reach frame 2 in the tick and remove `kid` before the second half of the
  // test.
  root.stop();
  runtime.tick();
  root.setX(5);
  EXPECT_EQ(root.x(), 5);
  runtime.runHandler(ClipHandle(runtime.find("kid")), [](ClipRef kid) {
    // The clip is out of the tree but not freed while its own handler runs. In that state exists()
    // is false, setX is dropped and x() reads 0, not 3.
    kid.parent().gotoAndStop(2);
    EXPECT_FALSE(kid.exists());
    kid.setX(3);
    EXPECT_EQ(kid.x(), 0);
  });
}

// ---------------------------------------------------------------------------------------------
// Random numbers

// A clip removed by its own script draws nothing more, neither through its handle nor through the
// services it fetched before: the next clip to draw gets the number it would have had.
TEST(EngineRandom, RemovedClipDrawsNothingFromTheSharedSequence) {
  enginetest::TestServices platform;
  // Two different numbers, so the value drawn at the end tells how many were used up before it.
  platform.random.queue(0.25);
  platform.random.queue(0.5);
  std::vector<double> drawnAfterRemoval;
  Registry registry;
  registry.add(ClassBuilder("Root").frames(2).child("kid", "Kid", 1, 1).build());
  registry.add(ClassBuilder("Kid")
                   .frames(2)
                   .script(2,
                           [&](ClipRef self) {
                             // Fetched before the removal, because the second draw has to go
                             // through a pointer the clip already had.
                             platform::Services* services = self.services();
                             self.parent().gotoAndStop(2);
                             drawnAfterRemoval.push_back(self.random());
                             drawnAfterRemoval.push_back(services->random.next());
                           })
                   .build());
  Runtime runtime(registry, platform.services, "Root");
  runtime.start();
  runtime.root().stop();
  // Entering frame 2 runs the script, which removes its own clip and then tries both ways to draw.
  runtime.find("kid").gotoAndStop(2);
  EXPECT_EQ(drawnAfterRemoval, (std::vector<double>{0, 0}));
  // The first queued number is still there. Had one of the refused draws used it up, the root
  // would get 0.5.
  EXPECT_EQ(runtime.root().random(), 0.25);
}

// ---------------------------------------------------------------------------------------------
// Bounds and positions

// `z1` and `z2` are 30-wide zones on the root; `holder` (no box of its own, at 100,20) holds a
// hidden zone `inner` at 50,5.
Registry boundsClasses() {
  Registry registry;
  registry.add(ClassBuilder("Root")
                   .child("z1", "Zone", 1, 1, 100, 100)
                   .child("z2", "Zone", 1, 1)
                   .child("holder", "Holder", 1, 1, 100, 20)
                   .build());
  registry.add(ClassBuilder("Zone").box(0, 0, 30, 30).build());
  // The parent has no box, so its bounds can come from the child alone. The child's offset adds to
  // the parent's: 100 + 50 gives x 150 and 20 + 5 gives y 25.
  registry.add(ClassBuilder("Holder").child("inner", "HiddenZone", 1, 1, 50, 5).build());
  registry.add(ClassBuilder("HiddenZone").box(0, 0, 30, 30).hidden().build());
  return registry;
}

class EngineBounds : public testing::Test {
 protected:
  void SetUp() override { runtime_.start(); }

  // Members are built in this order, and the runtime's constructor takes the other two, so it has
  // to stay last.
  enginetest::TestServices platform_;
  Registry registry_ = boundsClasses();
  Runtime runtime_{registry_, platform_.services, "Root"};
};

TEST_F(EngineBounds, OverlapIsARectangleIntersection) {
  struct Case {
    double apart;
    bool overlaps;
  };
  // With widths of 30, 29 apart leaves one shared pixel column (129 to 130) and 40 apart leaves a
  // gap. Both directions are asked, since the answer must not depend on which clip is asked.
  for (const Case& c : {Case{0, true}, Case{29, true}, Case{40, false}}) {
    const ClipRef z1 = runtime_.find("z1");
    const ClipRef z2 = runtime_.find("z2");
    z2.setX(100 + c.apart);
    z2.setY(100);
    EXPECT_EQ(z1.overlaps(z2), c.overlaps) << c.apart << " pixels apart";
    EXPECT_EQ(z2.overlaps(z1), c.overlaps) << c.apart << " pixels apart";
  }
}

TEST_F(EngineBounds, BoundsJoinHiddenChildrenInRootCoordinates) {
  const ClipRef holder = runtime_.find("holder");
  const ClipRef inner = runtime_.find("holder.inner");
  ASSERT_FALSE(inner.shown());
  // One set of numbers serves both clips: the parent's bounds are exactly the child's, hidden or
  // not, and both are given in the root's coordinates.
  for (const Bounds& b : {holder.bounds(), inner.bounds()}) {
    EXPECT_FALSE(b.empty);
    EXPECT_EQ(b.left, 150);
    EXPECT_EQ(b.top, 25);
    EXPECT_EQ(b.right, 180);
    EXPECT_EQ(b.bottom, 55);
  }
  const ClipRef z2 = runtime_.find("z2");
  // The zone now covers x 160 to 190 and y 40 to 70, which cuts into 150 to 180 and 25 to 55.
  z2.setX(160);
  z2.setY(40);
  EXPECT_TRUE(z2.overlaps(inner));
  EXPECT_TRUE(z2.overlaps(holder));
}

TEST_F(EngineBounds, PositionsReadBackExactly) {
  const ClipRef z2 = runtime_.find("z2");
  // 0.1 + 0.2 is not exactly 0.3 in binary, so rounding or storing at lower precision would show
  // up in the exact comparison.
  for (double x : {213.0, 0.1 + 0.2, -220.0}) {
    z2.setX(x);
    EXPECT_EQ(z2.x(), x);
  }
  // Adds the offsets along the path, 100 + 50, whereas x() reads the clip's own position within
  // its parent.
  EXPECT_EQ(runtime_.find("holder.inner").rootX(), 150);
}

// ---------------------------------------------------------------------------------------------
// Construction

TEST(EngineRuntime, BaseFrameRateMustExceedSixteen) {
  enginetest::TestServices platform;
  Registry registry;
  registry.add(ClassBuilder("Root").build());
  // A slow-down takes 16 off the base, so 16 would leave a rate of zero; 17 still leaves 1 and is
  // accepted. Without the argument the base is 30.
  EXPECT_THROW(Runtime(registry, platform.services, "Root", {16}), std::invalid_argument);
  EXPECT_EQ(Runtime(registry, platform.services, "Root", {17}).frameRate(), 17);
  EXPECT_EQ(Runtime(registry, platform.services, "Root").frameRate(), 30);
  // A root class that was not registered is refused at construction, before start() could try to
  // build it.
  EXPECT_THROW(Runtime(registry, platform.services, "Missing"), std::invalid_argument);
}

}  // namespace
}  // namespace engine
