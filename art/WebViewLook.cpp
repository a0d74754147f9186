#include "art/WebViewLook.h"

#include <string_view>

#include "art/Widgets.h"

namespace art {

namespace {

// "https://host/path/Page.html" -> "https://host/".
std::string siteOf(const std::string& url) {
  // Without a scheme the host is taken to start at 0, so "host/a" gives "host/".
  const std::size_t scheme = url.find("://");
  const std::size_t hostStart = scheme == std::string::npos ? 0 : scheme + 3;
  const std::size_t path = url.find('/', hostStart);
  return (path == std::string::npos ? url : url.substr(0, path)) + "/";
}

// The page's own name, from the last part of its path without the extension.
std::string pageTitle(const std::string& url) {
  std::string_view name(url);
  // The query or fragment is cut first, since it may hold slashes and dots: "a/Page.html?v=1.5"
  // gives "Page".
  if (const std::size_t query = name.find_first_of("?#"); query != std::string_view::npos) {
    name = name.substr(0, query);
  }
  if (const std::size_t slash = name.rfind('/'); slash != std::string_view::npos) {
    name = name.substr(slash + 1);
  }
  if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos) {
    name = name.substr(0, dot);
  }
  return name.empty() ? std::string("The maker's page") : std::string(name);
}

void drawView(const Pen& pen, const platform::WebView& view) {
  const platform::Rect& r = view.rect();
  const Rect frame{r.x, r.y, r.width, r.height};
  pen.fillRect(frame, Color{246, 246, 250});
  pen.fillRect({frame.x, frame.y, frame.width, 18}, Color{220, 222, 232});
  pen.text({frame.x + 8, frame.y, frame.width - 16, 18}, view.url(), 11, Color{70, 74, 96},
           Align::Left);
  pen.text({frame.x + 12, frame.y + 20, frame.width * 0.6, frame.height - 22},
           pageTitle(view.url()), 20, Color{30, 34, 60}, Align::Left, Weight::Bold);
  // The button starts 170 from the right edge and the title box ends at 12 plus 60% of the width,
  // so they overlap in frames narrower than 455.
  const Rect link{frame.right() - 170, frame.y + 30, 156, 36};
  pen.fillRoundRect(link, 8, palette::kSteel);
  pen.text(link, "Visit the site \u25B6", 14, palette::kText, Align::Center, Weight::Bold);
  pen.strokeRoundRect(frame, 0, 2, Color{120, 124, 150});
}

}  // namespace

std::string webViewLink(const std::string& pageUrl) {
  return siteOf(pageUrl);
}

void drawWebViews(Scene& scene, std::span<const platform::WebView* const> views) {
  // With its origin at 0, 0 the pen takes the views' rectangles as screen coordinates.
  const Pen pen(scene, 0, 0);
  for (const platform::WebView* view : views) {
    if (view != nullptr && view->attached()) drawView(pen, *view);
  }
}

}  // namespace art
