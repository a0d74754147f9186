/*
 * Tests the doubles that stand in for sound, storage, web and app by writing what is asked of them
 * as lines of text, which the tests compare whole and in order. Storage has two layers, a tracing
 * one that passes reads and saves to one in memory. Reachability and location changes are injected
 * by the test and held until deliverPending(), so nothing here waits on a thread or a network. The
 * web tests also pin down who is still called when monitors and views are destroyed before, during
 * or after a delivery.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Recording.h"

namespace {

using platform::PropertyWrite;
using Lines = std::vector<std::string>;

// Every double writing into one trace, as the script driver wires them.
struct Doubles {
  // Members are built in the order written: the trace and the sink must stand before the doubles
  // that take the sink, and the memory before the storage that wraps it.
  Lines trace;
  // The lambda holds this object's address, so a copied or moved Doubles would still write into
  // the first one's trace.
  platform::LineSink sink = [this](const std::string& line) { trace.push_back(line); };
  platform::RecordingSound sound{sink};
  platform::MemoryStorage memory;
  platform::TracingStorage storage{memory, sink};
  platform::RecordingWeb web{sink};
  platform::RecordingApp app{sink, "x86"};
};

TEST(ShortestDecimal, PrintsTheShortestTextThatReadsBack) {
  // Negative zero loses its sign, and still reads back as an equal number. The sum 0.1 + 0.2 is
  // not the double nearest to 0.3, so "0.3" would read back as another value and all 17 digits are
  // needed.
  const std::pair<double, const char*> cases[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {0.6, "0.6"},
      {1.0, "1"},
      {213, "213"},
      {-2.5, "-2.5"},
      {0.1 + 0.2, "0.30000000000000004"},
  };
  for (const auto& [value, expected] : cases) {
    EXPECT_EQ(platform::shortestDecimal(value), expected);
  }
}

TEST(RecordingDoubles, TraceWhatTheGameAskedOfTheWorld) {
  struct Case {
    const char* name;
    std::function<void(Doubles&)> act;
    Lines expected;
  };
  const Case cases[] = {
      {"sounds with their volumes",
       [](Doubles& d) {
         EXPECT_TRUE(d.sound.start("sfClick", 0.0));
         EXPECT_TRUE(d.sound.start("sfHit", 0.6));
         EXPECT_TRUE(d.sound.start("sfWin", 1.0));
       },
       {"sound sfClick 0", "sound sfHit 0.6", "sound sfWin 1"}},
      {"no voice left records nothing",
       [](Doubles& d) {
         d.sound.setVoicesAvailable(false);
         EXPECT_FALSE(d.sound.start("sfClick", 1.0));
       },
       {}},
      {"stop all", [](Doubles& d) { d.sound.stopAll(); }, {"stopall"}},
      {"a save traces each property, quotes escaped",
       [](Doubles& d) {
         // Inside the trace's quotes each quote and backslash gains a backslash, so \o/ is traced
         // as \\o/ and a text containing quotes cannot be taken for the end of the value.
         const PropertyWrite writes[] = {{"PlayerInfo", "gameinfo", R"(say "hi" \o/)"},
                                         {"PlayerInfo", "level", ""}};
         EXPECT_TRUE(d.storage.save(writes));
         // An empty text is a saved value, not the absence of one, which would read as nullopt.
         EXPECT_EQ(d.storage.read("PlayerInfo", "level"), "");
       },
       {R"(save PlayerInfo gameinfo "say \"hi\" \\o/")", R"(save PlayerInfo level "")"}},
      {"a failed save traces nothing and writes nothing",
       [](Doubles& d) {
         // The failure is set in the memory underneath, so the tracing layer has to heed the
         // result of the save and leave no line for a batch that was not written.
         d.memory.setFailWrites(true);
         const PropertyWrite writes[] = {{"PlayerInfo", "gameinfo", "1"}};
         EXPECT_FALSE(d.storage.save(writes));
         EXPECT_EQ(d.storage.read("PlayerInfo", "gameinfo"), std::nullopt);
       },
       {}},
      {"browser opens web addresses only",
       [](Doubles& d) {
         EXPECT_TRUE(d.web.openInBrowser("https://social.example/page"));
         // A refused address leaves a line too, under a word of its own, so a trace tells a
         // refusal from no request.
         EXPECT_FALSE(d.web.openInBrowser("file:///etc/passwd"));
       },
       {"open https://social.example/page", "open-refused file:///etc/passwd"}},
      {"app lifecycle",
       [](Doubles& d) {
         d.app.setKeepAwake(true);
         d.app.setKeepAwake(false);
         d.app.debug("removing advert");
         // The double records the exit and returns, so the test can go on and ask about it.
         d.app.exit();
         EXPECT_TRUE(d.app.exitRequested());
       },
       {"keepawake on", "keepawake off", "debug removing advert", "exit"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Fresh doubles for each case, so that failing writes or missing voices set in one do not
    // carry over.
    Doubles doubles;
    c.act(doubles);
    EXPECT_EQ(doubles.trace, c.expected);
  }
}

class RecordingWebTest : public ::testing::Test {
 protected:
  // The sink drops its lines: these tests look at the callbacks, not at the trace.
  platform::RecordingWeb web{[](const std::string&) {}};
};

TEST_F(RecordingWebTest, ReachabilityArrivesOnlyAtDeliveryAndOnlyToLiveMonitors) {
  std::vector<std::string> reports;
  auto kept = web.monitor("https://site.example/",
                          [&](bool up) { reports.push_back(up ? "kept yes" : "kept no"); });
  auto dropped = web.monitor("https://other.example/", [&](bool) { reports.push_back("dropped"); });
  EXPECT_EQ(web.liveMonitors(), 2u);
  EXPECT_EQ(web.monitoredUrls(), (Lines{"https://site.example/", "https://other.example/"}));

  // Both monitors live at this point, and one is destroyed before the delivery. It gets no call,
  // so being live when the answer was injected is not enough.
  web.injectReachability(false);
  EXPECT_TRUE(reports.empty());
  dropped.reset();
  EXPECT_EQ(web.liveMonitors(), 1u);
  web.deliverPending();
  EXPECT_EQ(reports, (Lines{"kept no"}));

  web.deliverPending();  // nothing twice
  EXPECT_EQ(reports.size(), 1u);
}

TEST_F(RecordingWebTest, AReportMayDestroyItsOwnMonitor) {
  std::unique_ptr<platform::ReachabilityMonitor> monitor;
  int calls = 0;
  monitor = web.monitor("https://site.example/", [&](bool) {
    // Two reports are waiting, and the first destroys the monitor while its callback runs. The
    // count of 1 shows that the second is dropped instead of reaching a dead monitor.
    ++calls;
    monitor.reset();
  });
  web.injectReachability(true);
  web.injectReachability(true);
  web.deliverPending();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(web.liveMonitors(), 0u);
}

TEST_F(RecordingWebTest, LocationChangesReachAttachedLiveViewsOnly) {
  Lines seen;
  auto shown = web.createWebView([&](const std::string& url) { seen.push_back("shown " + url); });
  auto hidden = web.createWebView([&](const std::string& url) { seen.push_back("hidden " + url); });
  auto gone = web.createWebView([&](const std::string& url) { seen.push_back("gone " + url); });
  shown->load("https://site.example/ad.html");
  shown->attach();
  gone->attach();
  shown->setRect({160, 395.2, 480, 80});
  EXPECT_EQ(web.webViews(),
            (std::vector<const platform::WebView*>{shown.get(), hidden.get(), gone.get()}));

  // The injection names no view, so it is meant for the attached ones. Of the two attached here,
  // one is destroyed before delivery and the other alone reports.
  web.injectLocation("https://shop.example/");
  gone.reset();
  web.deliverPending();

  EXPECT_EQ(seen, (Lines{"shown https://shop.example/"}));
  EXPECT_EQ(shown->url(), "https://shop.example/");
  // Exact comparison is fine here, since the number is stored and handed back without arithmetic.
  EXPECT_EQ(shown->rect().y, 395.2);
  EXPECT_EQ(web.webViews(), (std::vector<const platform::WebView*>{shown.get(), hidden.get()}));
}

TEST(RecordingWeb, MonitorsAndViewsMayOutliveTheirWeb) {
  std::unique_ptr<platform::ReachabilityMonitor> monitor;
  std::unique_ptr<platform::WebView> view;
  {
    platform::RecordingWeb web{[](const std::string&) {}};
    monitor = web.monitor("https://site.example/", [](bool) {});
    view = web.createWebView([](const std::string&) {});
  }
  // With the web gone, attaching and then destroying the view and the monitor must not reach back
  // into it.
  view->attach();
  view.reset();
  monitor.reset();
}

}  // namespace
