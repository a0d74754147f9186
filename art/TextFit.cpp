/*
 * Estimates how wide a text will be painted and uses that to choose font sizes and line breaks.
 * textWidth decodes the UTF-8 text, adds up the characters' advances from tables in font units and
 * converts the sum to pixels with some slack. fittingSize and wrapText test their candidates
 * against textWidth, so a change to the tables or the slack shifts both.
 */
#include "art/TextFit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace art {

namespace {

// Advance widths of the printable ASCII characters (space to tilde) in font units, 2048 to the
// em, of DejaVu Sans and DejaVu Sans Bold.
constexpr double kUnitsPerEm = 2048;
constexpr char32_t kFirstAscii = 32;
// Indexed by character code minus 32, so the order must not change: 'A' is 65, entry 33, 1401
// units.
constexpr std::array<std::uint16_t, 95> kRegular{
    651,  821,  942,  1716, 1303, 1946, 1597, 563,  799,  799,  1024, 1716, 651,  739,  651,  690,
    1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 690,  690,  1716, 1716, 1716, 1087,
    2048, 1401, 1405, 1430, 1577, 1294, 1178, 1587, 1540, 604,  604,  1343, 1141, 1767, 1532, 1612,
    1235, 1612, 1423, 1300, 1251, 1499, 1401, 2025, 1403, 1251, 1403, 799,  690,  799,  1716, 1024,
    1024, 1255, 1300, 1126, 1300, 1260, 721,  1300, 1298, 569,  569,  1186, 569,  1995, 1298, 1253,
    1300, 1300, 842,  1067, 803,  1298, 1212, 1675, 1212, 1212, 1075, 1303, 690,  1303, 1716,
};
constexpr std::array<std::uint16_t, 95> kBold{
    713,  934,  1067, 1716, 1425, 2052, 1786, 627,  936,  936,  1071, 1716, 778,  850,  778,  748,
    1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 819,  819,  1716, 1716, 1716, 1188,
    2048, 1585, 1561, 1503, 1700, 1399, 1399, 1681, 1714, 762,  762,  1587, 1305, 2038, 1714, 1741,
    1501, 1741, 1577, 1475, 1397, 1663, 1585, 2259, 1579, 1483, 1485, 936,  748,  936,  1716, 1024,
    1024, 1382, 1466, 1214, 1466, 1389, 891,  1466, 1458, 702,  702,  1362, 702,  2134, 1458, 1407,
    1466, 1466, 1010, 1219, 979,  1458, 1335, 1892, 1321, 1335, 1192, 1458, 748,  1458, 1716,
};

// The few other characters the game writes: bullet, ellipsis and the two arrowheads.
struct Wide {
  char32_t code;
  std::uint16_t regular, bold;
};
constexpr std::array<Wide, 4> kOthers{{
    {U'\u2022', 1208, 1309},
    {U'\u2026', 2048, 2048},
    {U'\u25B6', 1575, 1575},
    {U'\u25C0', 1575, 1575},
}};

// Hinting at small sizes rounds each glyph's advance, which can widen a line by a few percent.
constexpr double kHintingSlack = 1.07;
constexpr double kEdgeSlack = 1;

// The next character of UTF-8 text from `at`, which it moves past it.
char32_t nextCharacter(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  // The lead byte tells how many bytes follow. The bullet is E2 80 A2: two follow, the mask 0x0F
  // leaves 2, and two six-bit steps give 0x2022.
  const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  char32_t code = lead & (0x3F >> extra);
  // Text that breaks off inside a character ends the loop early, so `at` does not pass the end.
  for (int i = 0; i < extra && at < text.size(); ++i) {
    code = (code << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
  }
  return code;
}

double advanceUnits(char32_t code, Weight weight) {
  const bool bold = weight == Weight::Bold;
  if (code >= kFirstAscii && code < kFirstAscii + kRegular.size()) {
    const std::size_t index = code - kFirstAscii;
    return bold ? kBold.at(index) : kRegular.at(index);
  }
  for (const Wide& other : kOthers) {
    if (other.code == code) return bold ? other.bold : other.regular;
  }
  return kUnitsPerEm;  // anything else: a full em, to be safe
}

}  // namespace

double textWidth(std::string_view text, double size, Weight weight) {
  double units = 0;
  for (std::size_t at = 0; at < text.size();)
    units += advanceUnits(nextCharacter(text, at), weight);
  // The painter draws at a whole pixel size.
  const double pixels = std::max(1.0, std::round(size));
  // A regular 'A' at size 16 is 10.95 pixels by the table and about 12.7 with both slacks; an
  // empty text measures 1.
  return units / kUnitsPerEm * pixels * kHintingSlack + kEdgeSlack;
}

// Tries whole sizes downwards and stops at 1 even if a text is still too wide there, so the result
// alone does not prove a fit. With no texts, the floor of `largest` comes back.
double fittingSize(std::span<const std::string_view> texts, double width, double largest,
                   Weight weight) {
  double size = std::floor(largest);
  const auto fits = [&](double at) {
    return std::all_of(texts.begin(), texts.end(),
                       [&](std::string_view text) { return textWidth(text, at, weight) <= width; });
  };
  while (size > 1 && !fits(size)) size -= 1;
  return size;
}

double fittingSize(std::initializer_list<std::string_view> texts, double width, double largest,
                   Weight weight) {
  return fittingSize(std::span<const std::string_view>(texts.begin(), texts.size()), width, largest,
                     weight);
}

std::vector<std::string> wrapText(std::string_view text, double width, double size, Weight weight) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    const std::string_view word = text.substr(at, end - at);
    at = end + 1;
    // Repeated, leading and trailing spaces give empty words; skipping them leaves single spaces
    // between the words of a line.
    if (word.empty()) continue;
    std::string longer = line.empty() ? std::string(word) : line + ' ' + std::string(word);
    // The first word of a line is taken without a width check, so an overlong word gets its own
    // line and no empty line is pushed before it.
    if (!line.empty() && textWidth(longer, size, weight) > width) {
      lines.push_back(std::move(line));
      line = std::string(word);
    } else {
      line = std::move(longer);
    }
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

}  // namespace art
