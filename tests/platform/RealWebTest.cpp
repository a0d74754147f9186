/*
 * Tests reachability checks against a small HTTP server on loopback, browser launches against
 * shell scripts that stand in for the browser, and followed links against web views. The answers
 * come about on other threads or in other processes, so the tests poll with eventually() and call
 * deliverPending(), which runs the callbacks on the test's own thread. Several tests destroy an
 * object at a chosen moment to pin down lifetimes: monitors, views and browser processes may all
 * outlast the web that made them, and a destroyed monitor or view hears nothing more.
 */
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/RealWeb.h"
#include "tests/platform/TempDir.h"
#include "tests/support/FileText.h"
#include "tests/support/NoticePrinting.h"
#include "tests/support/ScopedEnv.h"

namespace {

using namespace std::chrono_literals;

// A socket bound to 127.0.0.1 on a free port.
int boundLoopbackSocket(int& port) {
  // Close-on-exec keeps programs started by this process from inheriting the socket.
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel pick a free port, so test runs side by side do not collide;
  // getsockname() then tells which one it was.
  address.sin_port = 0;
  if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return -1;
  socklen_t size = sizeof address;
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
  // The port comes in network byte order: on a little-endian machine 8080 (0x1f90) would otherwise
  // read as 36895 (0x901f).
  port = ntohs(address.sin_port);
  return fd;
}

// Answers every request on 127.0.0.1 with an empty response of the given status until destroyed.
class LoopbackHttpServer {
 public:
  explicit LoopbackHttpServer(std::string status = "200 OK") : status_(std::move(status)) {
    // The socket listens before the thread starts, so a request made right after construction
    // waits in the backlog instead of being refused.
    listener_ = boundLoopbackSocket(port_);
    if (listener_ < 0 || listen(listener_, 8) != 0) throw std::runtime_error("no test server");
    thread_ = std::thread([this] { serve(); });
  }
  ~LoopbackHttpServer() {
    // The thread must end before the listener is closed, or it could poll a descriptor number
    // already reused for something else. When idle it sees the flag within one 50 ms poll.
    stop_ = true;
    thread_.join();
    close(listener_);
  }
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

 private:
  void serve() {
    while (!stop_) {
      pollfd waiting{listener_, POLLIN, 0};
      // The time limit brings the loop back to stop_ when nobody connects; a timeout (0) and an
      // error (-1) both go round again.
      if (poll(&waiting, 1, 50) <= 0) continue;
      const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) continue;
      // The request is read before the answer is sent and the socket closed: closing with unread
      // input can make TCP send a reset, and the client could lose the response.
      readRequestHead(client);
      const std::string response =
          "HTTP/1.1 " + status_ + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
      // A client that has already hung up gives an error here; without MSG_NOSIGNAL it could raise
      // SIGPIPE and end the test process.
      send(client, response.data(), response.size(), MSG_NOSIGNAL);
      close(client);
    }
  }
  static void readRequestHead(int client) {
    std::string head;
    char buffer[1024];
    // The blank line that ends the head may be split between two reads, so the search covers
    // everything received so far. A request body would be left unread.
    while (head.find("\r\n\r\n") == std::string::npos) {
      const ssize_t got = recv(client, buffer, sizeof buffer, 0);
      if (got <= 0) return;
      head.append(buffer, static_cast<std::size_t>(got));
    }
  }

  std::string status_;
  int listener_ = -1;
  int port_ = 0;
  // Written by the destructor's thread while the serving thread reads it, hence atomic.
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// A port on which nothing listens.
std::string closedPortUrl() {
  int port = 0;
  // The socket is bound but not put into listening, so the kernel has just shown the port to be
  // free, and once it is closed a connection there is refused.
  const int fd = boundLoopbackSocket(port);
  close(fd);
  return "http://127.0.0.1:" + std::to_string(port) + "/";
}

// Polls until `done` holds, giving up after about ten seconds.
bool eventually(const std::function<bool()>& done) {
  for (int i = 0; i < 1000; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(10ms);
  }
  // One more look, for a condition that came true during the last sleep.
  return done();
}

class RealWebReachability : public ::testing::Test {
 protected:
  // Runs once, before the suite's first test builds its server and web; the variables stay unset
  // for the rest of the process.
  static void SetUpTestSuite() {
    // The checks go straight to the loopback server, whatever proxy the machine sets.
    for (const char* name :
         {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) {
      unsetenv(name);
    }
  }

  // The monitor is a local declared after the variable its callback writes to, so it goes first
  // and no late report reaches a dead variable. If nothing arrives in time the result is empty,
  // which equals neither true nor false, so a timeout cannot pass for "unreachable".
  std::optional<bool> reportFor(const std::string& url) {
    std::optional<bool> reported;
    auto monitor = web.monitor(url, [&](bool reachable) { reported = reachable; });
    eventually([&] {
      web.deliverPending();
      return reported.has_value();
    });
    return reported;
  }

  // Declared before the web, so it is destroyed after it and still answers while the web shuts
  // down.
  LoopbackHttpServer server;
  platform::RealWeb web;
};

TEST_F(RealWebReachability, ReportsWhetherTheAddressAnswers) {
  EXPECT_EQ(reportFor(server.url()), true);
  const LoopbackHttpServer failing("503 Service Unavailable");
  EXPECT_EQ(reportFor(failing.url()), true);  // an error page is still an answer
  EXPECT_EQ(reportFor(closedPortUrl()), false);
  EXPECT_EQ(reportFor("ftp://127.0.0.1/"), false);  // not a protocol the check speaks
}

TEST_F(RealWebReachability, ADestroyedMonitorGetsNoReport) {
  int calls = 0;
  auto goneBeforeAnswer = web.monitor(server.url(), [&](bool) { ++calls; });
  goneBeforeAnswer.reset();
  auto goneBeforeDelivery = web.monitor(server.url(), [&](bool) { ++calls; });
  // With no check in flight the answers are in, but nothing has called deliverPending() yet, so
  // the second monitor is destroyed in the gap between answer and delivery.
  ASSERT_TRUE(eventually([&] { return web.checksInFlight() == 0; }));
  goneBeforeDelivery.reset();

  web.deliverPending();
  EXPECT_EQ(calls, 0);
}

TEST_F(RealWebReachability, TheWebMayGoWhileChecksRunAndMonitorsLive) {
  std::unique_ptr<platform::ReachabilityMonitor> monitor;
  {
    platform::RealWeb shortLived;
    // The web leaves its scope right after this, quite possibly in the middle of the check. A
    // report from then on would fail the test.
    monitor = shortLived.monitor(server.url(), [](bool) { FAIL() << "reported after the end"; });
  }
  monitor.reset();
}

using testsupport::fileText;

class RealWebBrowser : public ::testing::Test {
 protected:
  // A stand-in browser that appends its argument count and first argument to a file.
  RealWebBrowser() : opener(temp.path() / "opener.sh"), opened(temp.path() / "opened.txt") {
    // Quoting "$1" keeps the address whole in the shell, and appending means that a second launch
    // would show up as a second line.
    writeScript(opener, "printf '%s %s\\n' \"$#\" \"$1\" >> '" + opened.string() + "'\n");
  }

  // The stream is a temporary that closes at the end of its statement, so the script is complete
  // before it is run; Linux refuses to execute a file still open for writing.
  static void writeScript(const std::filesystem::path& file, const std::string& body) {
    std::ofstream(file) << "#!/bin/sh\n" << body;
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
  }
  std::string openedText() const { return fileText(opened); }
  // The sink holds the fixture's address, so a web given it must not outlive the test; the tests
  // keep such webs local.
  platform::NoticeSink collectProblems() {
    return [this](const platform::Notice& problem) { problems.push_back(problem); };
  }

  // Declared first because the constructor builds the two paths below from it.
  TempDir temp;
  std::filesystem::path opener;
  std::filesystem::path opened;
  std::vector<platform::Notice> problems;
};

// The process's own output and errors (file descriptors 1 and 2) go into a file while it stands.
class CaughtOutput {
 public:
  explicit CaughtOutput(const std::filesystem::path& file)
      : output_(dup(STDOUT_FILENO)), errors_(dup(STDERR_FILENO)) {
    // Text already buffered belongs to the real terminal, so it is flushed before the switch; the
    // destructor flushes again so that text printed meanwhile lands in the file.
    std::fflush(stdout);
    std::fflush(stderr);
    const int caught = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // Copies made by dup2() do not carry close-on-exec, so a child that inherits descriptors 1 and
    // 2 writes into the file and is noticed.
    dup2(caught, STDOUT_FILENO);
    dup2(caught, STDERR_FILENO);
    close(caught);
  }
  ~CaughtOutput() {
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(output_, STDOUT_FILENO);
    dup2(errors_, STDERR_FILENO);
    close(output_);
    close(errors_);
  }
  CaughtOutput(const CaughtOutput&) = delete;
  CaughtOutput& operator=(const CaughtOutput&) = delete;

 private:
  int output_;
  int errors_;
};

TEST_F(RealWebBrowser, PassesTheAddressAsOneArgumentAndRefusesOtherSchemes) {
  platform::RealWeb web({}, opener.string());
  for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "ftp://x", ""}) {
    EXPECT_FALSE(web.openInBrowser(refused)) << refused;
  }
  const std::string url = "https://x.example/a?b=c&d";
  ASSERT_TRUE(web.openInBrowser(url));

  // The file must hold this line and no other: the count 1 shows that "?" and "&" did not split
  // the address, and a launch for a refused address would add its own line.
  const std::string expected = "1 " + url + "\n";
  EXPECT_TRUE(eventually([&] { return openedText() == expected; })) << openedText();
}

TEST_F(RealWebBrowser, AMissingBrowserIsReported) {
  platform::RealWeb web({}, (temp.path() / "no-such-browser").string());
  EXPECT_FALSE(web.openInBrowser("https://x.example/"));
}

// A browser that cannot start or ends in failure is said in one line, on the game's thread: at a
// deliverPending() after the open.
TEST_F(RealWebBrowser, ABrowserThatFailsIsReportedAtDelivery) {
  writeScript(temp.path() / "failing.sh", "exit 1\n");
  struct Case {
    const char* name;
    std::string command;  // empty: the system browser, which PATH lacks
    bool started;
    std::string detail;
  };
  const std::string url = "https://x.example/";
  const Case cases[] = {
      {"missing", (temp.path() / "no-such-browser").string(), false,
       (temp.path() / "no-such-browser").string() + " is not installed"},
      {"system browser missing", "", false,
       "xdg-open is not installed (it comes with the xdg-utils package)"},
      {"exits 1", (temp.path() / "failing.sh").string(), true,
       (temp.path() / "failing.sh").string() + " exited with status 1 opening " + url},
  };
  // The folder holds no xdg-open, so the system browser is missing even on a machine that has it.
  // The other commands are full paths and need no PATH.
  const testsupport::ScopedEnv path("PATH", temp.path().c_str());
  for (const Case& c : cases) {
    problems.clear();
    platform::RealWeb web(collectProblems(),
                          c.command.empty() ? platform::kSystemBrowser : c.command);
    EXPECT_EQ(web.openInBrowser(url), c.started) << c.name;
    // The failing script may have ended by now, yet its notice has to wait for deliverPending().
    EXPECT_TRUE(problems.empty()) << c.name << ": reported before delivery";
    EXPECT_TRUE(eventually([&] {
      web.deliverPending();
      return !problems.empty();
    })) << c.name;
    const platform::Notice said{"The browser could not be opened", c.detail};
    EXPECT_EQ(problems, std::vector<platform::Notice>{said}) << c.name;
  }
}

// The thread that waits for a browser may see it fail after the web that started it is gone, and
// still waits for it, so it leaves no zombie.
TEST_F(RealWebBrowser, ABrowserThatFailsAfterItsWebIsGoneIsStillWaitedFor) {
  // The two files are a handshake: the script writes the first to say it runs, and the test
  // creates the second to let it end.
  const std::filesystem::path pidFile = temp.path() / "pid";
  const std::filesystem::path go = temp.path() / "go";
  writeScript(temp.path() / "slow.sh", "echo $$ > '" + pidFile.string() + "'\nwhile [ ! -e '" +
                                           go.string() + "' ]; do sleep 0.01; done\nexit 1\n");
  {
    platform::RealWeb web(collectProblems(), (temp.path() / "slow.sh").string());
    ASSERT_TRUE(web.openInBrowser("https://x.example/"));
    // The closing newline shows that the whole number is written, so stoi() below does not read
    // half a pid.
    ASSERT_TRUE(eventually([&] { return fileText(pidFile).ends_with('\n'); }));
  }
  std::ofstream(go) << "go\n";
  // Signal 0 in the kill() below sends nothing and just asks whether the process exists.
  const pid_t browser = std::stoi(fileText(pidFile));
  // A zombie still takes signals: only a browser that was waited for is gone.
  EXPECT_TRUE(eventually([&] { return kill(browser, 0) == -1 && errno == ESRCH; }))
      << "the browser was not waited for";
}

// What the browser prints of itself (xdg-open has a lot to say) stays off the game's terminal.
TEST_F(RealWebBrowser, TheBrowsersOwnOutputStaysOffTheTerminal) {
  const std::filesystem::path done = temp.path() / "done";
  // The script writes its "done" file last, so once that can be read both lines have been printed.
  writeScript(temp.path() / "chatty.sh",
              "echo 'a line on its output'\necho 'a line on its errors' >&2\n"
              "echo done > '" +
                  done.string() + "'\n");
  const std::filesystem::path terminal = temp.path() / "terminal";
  // The results are kept and asserted after the block, since a failure message printed inside it
  // would go into the caught file.
  bool started = false;
  bool ended = false;
  {
    const CaughtOutput caught(terminal);
    platform::RealWeb web(collectProblems(), (temp.path() / "chatty.sh").string());
    started = web.openInBrowser("https://x.example/");
    ended = eventually([&] { return fileText(done) == "done\n"; });
  }
  ASSERT_TRUE(started);
  ASSERT_TRUE(ended);
  EXPECT_EQ(fileText(terminal), "");
}

TEST(RealWebViews, FollowedLinksArriveAtDeliveryForAttachedLiveViews) {
  platform::RealWeb web;
  std::vector<std::string> seen;
  auto shown = web.createWebView([&](const std::string& url) { seen.push_back("shown " + url); });
  auto hidden = web.createWebView([&](const std::string& url) { seen.push_back("hidden " + url); });
  auto gone = web.createWebView([&](const std::string& url) { seen.push_back("gone " + url); });
  shown->load("https://site.example/ad.html");
  shown->attach();
  gone->attach();
  EXPECT_EQ(web.webViews(),
            (std::vector<const platform::WebView*>{shown.get(), hidden.get(), gone.get()}));

  // An accepted link is queued: until the delivery below, the view keeps its old address and no
  // callback runs.
  EXPECT_TRUE(web.followLink(shown.get(), "https://shop.example/"));
  EXPECT_FALSE(web.followLink(hidden.get(), "https://shop.example/"));
  EXPECT_TRUE(web.followLink(gone.get(), "https://shop.example/"));
  gone.reset();
  // After the reset this passes a null view, which is refused like a detached one.
  EXPECT_FALSE(web.followLink(gone.get(), "https://shop.example/"));
  EXPECT_EQ(shown->url(), "https://site.example/ad.html");
  EXPECT_TRUE(seen.empty());

  web.deliverPending();
  // The link of the third view was accepted while it lived, but the view went before delivery, so
  // its report is dropped.
  EXPECT_EQ(seen, (std::vector<std::string>{"shown https://shop.example/"}));
  EXPECT_EQ(shown->url(), "https://shop.example/");
  EXPECT_EQ(web.webViews(), (std::vector<const platform::WebView*>{shown.get(), hidden.get()}));
}

TEST(RealWebViews, AViewMayDestroyItselfFromItsReportAndOutliveItsWeb) {
  std::unique_ptr<platform::WebView> view;
  {
    platform::RealWeb web;
    // The reset destroys the view while its own callback runs, so the delivery must not touch the
    // view after the call.
    view = web.createWebView([&](const std::string&) { view.reset(); });
    view->attach();
    ASSERT_TRUE(web.followLink(view.get(), "https://shop.example/"));
    web.deliverPending();
    EXPECT_EQ(view, nullptr);
    view = web.createWebView([](const std::string&) {});
  }
  // The web is gone by now; detaching must work without it.
  view->detach();
}

}  // namespace
