#include "art/NoticeBanner.h"

#include "art/TextFit.h"
#include "art/Widgets.h"

namespace art {

namespace {

constexpr double kScreenWidth = 800;
constexpr double kMargin = 12;  // from the screen's edges, and between two banners
constexpr double kPadding = 8;  // from a banner's edge to its text
constexpr double kMarkRadius = 9;
constexpr double kTextLeft = kMargin + kPadding + 2 * kMarkRadius + kPadding;
constexpr double kTextWidth = kScreenWidth - kMargin - kPadding - kTextLeft;
constexpr double kTextSize = 15;
constexpr double kLineHeight = 20;
constexpr std::string_view kEllipsis = "\u2026";

bool fits(std::string_view line) {
  return textWidth(line, kTextSize, Weight::Regular) <= kTextWidth;
}

// Drops whole characters from the end until the line with an ellipsis fits.
std::string cutWithEllipsis(std::string line) {
  while (!line.empty() && !fits(line + std::string(kEllipsis))) {
    line.pop_back();
    while (!line.empty() && (static_cast<unsigned char>(line.back()) & 0xC0) == 0x80) {
      line.pop_back();  // the rest of a character of several bytes
    }
  }
  return line + std::string(kEllipsis);
}

// One banner with its top at `top`; returns its height.
double drawBanner(const Pen& pen, double top, const std::vector<std::string>& lines) {
  const double height = 2 * kPadding + kLineHeight * static_cast<double>(lines.size());
  const Rect band{kMargin, top, kScreenWidth - 2 * kMargin, height};
  pen.fillRoundRect(band, 8, palette::kInk.withAlpha(245));
  pen.strokeRoundRect(band, 8, 2, palette::kGold);
  const Point mark{kMargin + kPadding + kMarkRadius, top + kPadding + kLineHeight / 2};
  pen.fillCircle(mark, kMarkRadius, palette::kGold);
  pen.text({mark.x - kMarkRadius, mark.y - kMarkRadius, 2 * kMarkRadius, 2 * kMarkRadius}, "!", 14,
           palette::kInk, Align::Center, Weight::Bold);
  double lineTop = top + kPadding;
  for (const std::string& line : lines) {
    pen.text({kTextLeft, lineTop, kTextWidth, kLineHeight}, line, kTextSize, palette::kText,
             Align::Left);
    lineTop += kLineHeight;
  }
  return height;
}

}  // namespace

std::vector<std::string> noticeLines(std::string_view notice) {
  std::vector<std::string> lines = wrapText(notice, kTextWidth, kTextSize, Weight::Regular);
  const bool goesOn = lines.size() > kNoticeMaxLines;
  if (goesOn) lines.resize(kNoticeMaxLines);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const bool last = i + 1 == lines.size();
    if (!fits(lines[i]) || (last && goesOn)) lines[i] = cutWithEllipsis(std::move(lines[i]));
  }
  return lines;
}

void drawNoticeBanners(Scene& scene, std::span<const std::string> notices) {
  const Pen pen(scene, 0, 0);
  double top = kMargin;
  for (const std::string& notice : notices) {
    top += drawBanner(pen, top, noticeLines(notice)) + kMargin / 2;
  }
}

}  // namespace art
