#include "art/NoticeBanner.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

#include "art/TextFit.h"
#include "art/Widgets.h"

namespace art {

namespace {

constexpr double kScreenWidth = 800;
constexpr double kScreenHeight = 480;
constexpr Point kScreenCentre{kScreenWidth / 2, kScreenHeight / 2};
constexpr double kMargin = 12;   // from the screen's edges and from the controls
constexpr double kStackGap = 6;  // between two bands
constexpr double kPadding = 8;   // from a band's edge to its text
constexpr double kMarkRadius = 9;
constexpr double kTextInset = kPadding + 2 * kMarkRadius + kPadding;  // from the band's left
constexpr double kTextSize = 15;
constexpr double kLineHeight = 20;
constexpr std::string_view kEllipsis = "\u2026";

double textWidthIn(double bandWidth) {
  return bandWidth - kTextInset - kPadding;
}

bool fits(std::string_view line, double width) {
  return textWidth(line, kTextSize, Weight::Regular) <= width;
}

// Drops whole characters from the end until the line with an ellipsis fits.
std::string cutWithEllipsis(std::string line, double width) {
  while (!line.empty() && !fits(line + std::string(kEllipsis), width)) {
    line.pop_back();
    while (!line.empty() && (static_cast<unsigned char>(line.back()) & 0xC0) == 0x80) {
      line.pop_back();  // the rest of a character of several bytes
    }
  }
  return line + std::string(kEllipsis);
}

double bandHeight(std::size_t lines) {
  return 2 * kPadding + kLineHeight * static_cast<double>(lines);
}

// One band at `place` (its height left to the lines); returns its height.
double drawBanner(const Pen& pen, const Rect& place, const std::vector<std::string>& lines) {
  const Rect band{place.x, place.y, place.width, bandHeight(lines.size())};
  pen.fillRoundRect(band, 8, palette::kInk.withAlpha(245));
  pen.strokeRoundRect(band, 8, 2, palette::kGold);
  const Point mark{band.x + kPadding + kMarkRadius, band.y + kPadding + kLineHeight / 2};
  pen.fillCircle(mark, kMarkRadius, palette::kGold);
  pen.text({mark.x - kMarkRadius, mark.y - kMarkRadius, 2 * kMarkRadius, 2 * kMarkRadius}, "!", 14,
           palette::kInk, Align::Center, Weight::Bold);
  const double textWidth = textWidthIn(band.width);
  double lineTop = band.y + kPadding;
  for (const std::string& line : lines) {
    pen.text({band.x + kTextInset, lineTop, textWidth, kLineHeight}, line, kTextSize,
             palette::kText, Align::Left);
    lineTop += kLineHeight;
  }
  return band.height;
}

double stackHeight(std::span<const std::string> notices, double width) {
  double height = 0;
  for (const std::string& notice : notices) {
    height += bandHeight(noticeLines(notice, width).size()) + kStackGap;
  }
  return notices.empty() ? 0 : height - kStackGap;
}

struct Span {
  double from, to;
};

// The stretches of the screen's height, margins kept, that no rectangle of `keepClear` takes
// between `left` and `right`.
std::vector<Span> freeHeights(double left, double right, std::span<const Rect> keepClear) {
  std::vector<Span> taken;
  for (const Rect& r : keepClear) {
    if (r.x - kMargin < right && r.right() + kMargin > left) {
      taken.push_back({r.y - kMargin, r.bottom() + kMargin});
    }
  }
  std::sort(taken.begin(), taken.end(),
            [](const Span& a, const Span& b) { return a.from < b.from; });
  std::vector<Span> free;
  double from = kMargin;
  const double end = kScreenHeight - kMargin;
  for (const Span& span : taken) {
    if (std::min(span.from, end) > from) free.push_back({from, std::min(span.from, end)});
    from = std::max(from, span.to);
  }
  if (end > from) free.push_back({from, end});
  return free;
}

// How far the place stands from the screen's middle line: 0 when it lies across it.
double offTheMiddle(const Rect& r) {
  return std::max({0.0, r.y - kScreenCentre.y, kScreenCentre.y - r.bottom()});
}

// Nearer the middle line first, then wider (fewer lines), then nearer the centre.
bool better(const Rect& a, const Rect& b) {
  const auto rank = [](const Rect& r) {
    return std::tuple(offTheMiddle(r), -r.width, std::abs(r.centre().x - kScreenCentre.x));
  };
  return rank(a) < rank(b);
}

// Where the bands' edges may stand: the screen's sides and the controls' sides, margins kept.
struct Edges {
  std::vector<double> lefts{kMargin};
  std::vector<double> rights{kScreenWidth - kMargin};
};

Edges edgesBeside(std::span<const Rect> keepClear) {
  Edges edges;
  for (const Rect& r : keepClear) {
    if (r.right() + kMargin >= kMargin) edges.lefts.push_back(r.right() + kMargin);
    if (r.x - kMargin <= kScreenWidth - kMargin) edges.rights.push_back(r.x - kMargin);
  }
  return edges;
}

// The best place between `left` and `right` for a stack `height` high, if it fits there.
std::optional<Rect> bestBetween(double left, double right, double height,
                                std::span<const Rect> keepClear) {
  std::optional<Rect> best;
  for (const Span& span : freeHeights(left, right, keepClear)) {
    if (span.to - span.from < height) continue;
    const double top = std::clamp(kScreenCentre.y - height / 2, span.from, span.to - height);
    const Rect place{left, top, right - left, height};
    if (!best || better(place, *best)) best = place;
  }
  return best;
}

}  // namespace

std::vector<std::string> noticeLines(std::string_view notice, double bandWidth) {
  const double width = textWidthIn(bandWidth);
  std::vector<std::string> lines = wrapText(notice, width, kTextSize, Weight::Regular);
  const bool goesOn = lines.size() > kNoticeMaxLines;
  if (goesOn) lines.resize(kNoticeMaxLines);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const bool last = i + 1 == lines.size();
    if (!fits(lines[i], width) || (last && goesOn)) {
      lines[i] = cutWithEllipsis(std::move(lines[i]), width);
    }
  }
  return lines;
}

Rect noticeStackPlace(std::span<const std::string> notices, std::span<const Rect> keepClear) {
  const Edges edges = edgesBeside(keepClear);
  std::map<double, double> heights;  // by width: the stack wraps the same at the same width
  std::optional<Rect> best;
  for (const double left : edges.lefts) {
    for (const double right : edges.rights) {
      const double width = right - left;
      if (width < kNarrowestNotice) continue;
      const auto [known, added] = heights.try_emplace(width, 0);
      if (added) known->second = stackHeight(notices, width);
      const std::optional<Rect> place = bestBetween(left, right, known->second, keepClear);
      if (place && (!best || better(*place, *best))) best = place;
    }
  }
  if (best) return *best;
  const double width = kScreenWidth - 2 * kMargin;
  return {kMargin, kMargin, width, stackHeight(notices, width)};
}

void drawNoticeBanners(Scene& scene, std::span<const std::string> notices,
                       std::span<const Rect> keepClear) {
  if (notices.empty()) return;
  const Rect place = noticeStackPlace(notices, keepClear);
  const Pen pen(scene, 0, 0);
  double top = place.y;
  for (const std::string& notice : notices) {
    top += drawBanner(pen, {place.x, top, place.width, 0}, noticeLines(notice, place.width)) +
           kStackGap;
  }
}

}  // namespace art
