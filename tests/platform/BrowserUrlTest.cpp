// The one check of the addresses the game takes: those it opens and the site it is given.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/BrowserUrl.h"
#include "shell/Game.h"

namespace {

TEST(BrowserUrl, TakesHttpAndHttpsWithAHostAndNoBlanks) {
  const std::pair<const char*, bool> cases[] = {
      {"https://x.example/a?b=c&d", true},
      {"http://x.example", true},
      {"HTTPS://X.EXAMPLE/", true},
      {"HtTp://x.example/", true},
      {"https://", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://x", false},
      {"", false},
      {" https://x.example/", false},
      {"https://x.example/\nsecond line", false},
      {"httpsx://x.example/", false},
      {"HTTP://EXAMPLE.ORG", true},
      {"https://example.org:8443/games/?page=2#top", true},
      {"http://user:secret@example.org/", true},
      {"http://[::1]:8000/", true},
      {"http://", false},
      {"https:///path", false},
      {"http://?query", false},
      {"http://#top", false},
      {"http://:8080/", false},
      {"http://user@/", false},
      {"http://[]/", false},
      {"http://[::1/", false},
      {"http://a b", false},
      {"https://example.org/a page", false},
      {"https://example.org/\ttab", false},
      {"https://example.org/\x7f", false},
  };
  for (const auto& [url, browsable] : cases) {
    EXPECT_EQ(platform::isBrowsableUrl(url), browsable) << url;
  }
}

TEST(BrowserUrl, PassesEveryAddressTheGameOpens) {
  const shell::Settings settings = shell::builtInSettings();
  for (const std::string& url :
       {settings.siteUrl, settings.advert1Url(), settings.advert2Url(), settings.socialUrl}) {
    EXPECT_TRUE(platform::isBrowsableUrl(url)) << url;
  }
}

}  // namespace
