#include "desktop/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>
#include <variant>

namespace desktop {

namespace {

constexpr std::uint64_t kTextKeptFrames = 120;           // a text unused this long is dropped
constexpr double kStillWidth = 800, kStillHeight = 480;  // the logical screen

SDL_Color sdlColor(const art::Color& c) {
  return SDL_Color{c.r, c.g, c.b, c.a};
}

std::uint32_t packed(const art::Color& c) {
  return (std::uint32_t{c.r} << 24) | (std::uint32_t{c.g} << 16) | (std::uint32_t{c.b} << 8) | c.a;
}

int segmentsFor(double radius) {
  return std::clamp(static_cast<int>(radius * 0.8), 8, 48);
}

}  // namespace

std::filesystem::path regularFontPath() {
  return std::filesystem::path(FIGHTGAME_FONT_DIR) / "DejaVuSans.ttf";
}
std::filesystem::path boldFontPath() {
  return std::filesystem::path(FIGHTGAME_FONT_DIR) / "DejaVuSans-Bold.ttf";
}

bool Fonts::open(const std::filesystem::path& regular, const std::filesystem::path& bold,
                 std::string& error) {
  regular_ = regular;
  bold_ = bold;
  // Opening one size of each proves the files are there and readable.
  if (get(16, art::Weight::Regular) == nullptr || get(16, art::Weight::Bold) == nullptr) {
    error = std::string("cannot open the game's font: ") + TTF_GetError();
    return false;
  }
  return true;
}

TTF_Font* Fonts::get(int pixelSize, art::Weight weight) {
  const auto key = std::make_pair(pixelSize, weight);
  if (auto found = open_.find(key); found != open_.end()) return found->second.get();
  const std::filesystem::path& path = weight == art::Weight::Bold ? bold_ : regular_;
  TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
  if (font == nullptr) return nullptr;
  open_.emplace(key, std::unique_ptr<TTF_Font, Closer>(font));
  return font;
}

namespace {
int cornerSteps(double radius) {
  return std::clamp(static_cast<int>(radius / 2), 3, 10);
}
}  // namespace

std::vector<art::Point> roundRectOutline(const art::Rect& rect, double radius, int steps) {
  const double r = std::clamp(radius, 0.0, std::max(0.0, std::min(rect.width, rect.height) / 2));
  const std::array<art::Point, 4> centres{{{rect.right() - r, rect.y + r},
                                           {rect.right() - r, rect.bottom() - r},
                                           {rect.x + r, rect.bottom() - r},
                                           {rect.x + r, rect.y + r}}};
  std::vector<art::Point> points;
  points.reserve(4 * (static_cast<std::size_t>(steps) + 1));
  for (std::size_t corner = 0; corner < 4; ++corner) {
    const double start = -std::numbers::pi / 2 + static_cast<double>(corner) * std::numbers::pi / 2;
    for (int i = 0; i <= steps; ++i) {
      const double a = start + (std::numbers::pi / 2) * i / steps;
      points.push_back({centres[corner].x + r * std::cos(a), centres[corner].y + r * std::sin(a)});
    }
  }
  return points;
}

std::vector<art::Point> ellipseOutline(art::Point centre, double radiusX, double radiusY) {
  const int segments = segmentsFor(std::max(radiusX, radiusY));
  std::vector<art::Point> points;
  points.reserve(static_cast<std::size_t>(segments));
  for (int i = 0; i < segments; ++i) {
    const double a = 2 * std::numbers::pi * i / segments;
    points.push_back({centre.x + radiusX * std::cos(a), centre.y + radiusY * std::sin(a)});
  }
  return points;
}

Painter::Painter(SDL_Renderer* renderer, bool reuseStillLayers)
    : renderer_(renderer), reuseStillLayers_(reuseStillLayers) {
  spans_.reserve(4096);
  // The software renderer scales a rectangle and truncates it to whole pixels: half a pixel in,
  // it lands exactly on the pixels meant. The others fill the pixels whose centres it covers.
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.name != nullptr &&
      std::string_view(info.name) == "software") {
    pixelNudge_ = 0.5f;
  }
}

Painter::~Painter() {
  dropStillLayer();
  for (auto& [key, text] : texts_) SDL_DestroyTexture(text.texture);
}

bool Painter::ready(std::string& error) {
  return fonts_.open(regularFontPath(), boldFontPath(), error);
}

void Painter::paint(const art::Scene& scene) {
  ++frame_;
  SDL_RenderGetScale(renderer_, &scaleX_, &scaleY_);
  const auto mismatch = std::mismatch(previous_.commands.begin(), previous_.commands.end(),
                                      scene.commands.begin(), scene.commands.end());
  const auto shared = static_cast<std::size_t>(mismatch.second - scene.commands.begin());
  const bool still = reuseStillLayers_ && updateStillLayer(scene, shared);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  std::size_t from = 0;
  if (still && stillCommands_ > 0) {
    const SDL_FRect screen{0, 0, static_cast<float>(stillWidth_) / scaleX_,
                           static_cast<float>(stillHeight_) / scaleY_};
    SDL_RenderCopyF(renderer_, still_, nullptr, &screen);
    from = stillCommands_;
  }
  paintCommands(scene, from, scene.commands.size());
  if (reuseStillLayers_) previous_ = scene;
  dropUnusedText();
}

void Painter::paintCommands(const art::Scene& scene, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to; ++i) {
    std::visit([this](const auto& c) { add(c); }, scene.commands[i]);
  }
  flush();
}

bool Painter::updateStillLayer(const art::Scene& scene, std::size_t shared) {
  const int width = static_cast<int>(std::ceil(kStillWidth * scaleX_));
  const int height = static_cast<int>(std::ceil(kStillHeight * scaleY_));
  if (still_ == nullptr || width != stillWidth_ || height != stillHeight_) {
    dropStillLayer();
    if (SDL_RenderTargetSupported(renderer_) == SDL_FALSE) return false;
    still_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width,
                               height);
    if (still_ == nullptr) return false;
    SDL_SetTextureBlendMode(still_, SDL_BLENDMODE_NONE);
    stillWidth_ = width;
    stillHeight_ = height;
  }
  if (shared == stillCommands_) return true;
  // Painting onto the layer goes on from where it stopped, or starts afresh when the frame
  // differs within it.
  const std::size_t from = shared > stillCommands_ ? stillCommands_ : 0;
  SDL_Texture* const screen = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, still_) != 0) return false;
  SDL_RenderSetScale(renderer_, scaleX_, scaleY_);
  if (from == 0) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  paintCommands(scene, from, shared);
  SDL_SetRenderTarget(renderer_, screen);
  stillCommands_ = shared;
  return true;
}

void Painter::dropStillLayer() {
  if (still_ != nullptr) SDL_DestroyTexture(still_);
  still_ = nullptr;
  stillCommands_ = 0;
}

void Painter::span(int x, int y, int width, int height, const art::Color& color) {
  if (width <= 0 || height <= 0 || color.a == 0) return;
  if (!(color == spanColor_)) {
    flush();
    spanColor_ = color;
  }
  const float n = pixelNudge_;
  spans_.push_back(SDL_FRect{
      (static_cast<float>(x) + n) / scaleX_, (static_cast<float>(y) + n) / scaleY_,
      (static_cast<float>(width) + n) / scaleX_, (static_cast<float>(height) + n) / scaleY_});
}

void Painter::flush() {
  if (spans_.empty()) return;
  const art::Color& c = spanColor_;
  SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderFillRectsF(renderer_, spans_.data(), static_cast<int>(spans_.size()));
  spans_.clear();
}

namespace {

// The first pixel whose centre lies at or past `edge`.
int pixelFrom(double edge) {
  return static_cast<int>(std::ceil(edge - 0.5));
}

}  // namespace

void Painter::fillRect(const art::Rect& r, const art::Color& color) {
  const int x0 = pixelFrom(r.x * scaleX_), x1 = pixelFrom(r.right() * scaleX_);
  const int y0 = pixelFrom(r.y * scaleY_), y1 = pixelFrom(r.bottom() * scaleY_);
  span(x0, y0, x1 - x0, y1 - y0, color);
}

void Painter::fillConvex(const std::vector<art::Point>& points, const art::Color& color) {
  if (points.size() < 3 || color.a == 0) return;
  double top = 1e18, bottom = -1e18;
  for (const art::Point& p : points) {
    top = std::min(top, p.y * scaleY_);
    bottom = std::max(bottom, p.y * scaleY_);
  }
  const int firstRow = pixelFrom(top);
  const int rows = pixelFrom(bottom) - firstRow;
  if (rows <= 0) return;
  rowLeft_.assign(static_cast<std::size_t>(rows), 1e18);
  rowRight_.assign(static_cast<std::size_t>(rows), -1e18);
  // Each edge marks where it crosses the centre line of every row it spans.
  const std::size_t n = points.size();
  for (std::size_t i = 0; i < n; ++i) {
    art::Point a{points[i].x * scaleX_, points[i].y * scaleY_};
    art::Point b{points[(i + 1) % n].x * scaleX_, points[(i + 1) % n].y * scaleY_};
    if (a.y > b.y) std::swap(a, b);
    const int from = pixelFrom(a.y), to = pixelFrom(b.y);
    const double slope = (b.x - a.x) / (b.y - a.y);
    for (int row = from; row < to; ++row) {
      const double x = a.x + (row + 0.5 - a.y) * slope;
      const auto index = static_cast<std::size_t>(row - firstRow);
      rowLeft_[index] = std::min(rowLeft_[index], x);
      rowRight_[index] = std::max(rowRight_[index], x);
    }
  }
  for (int r = 0; r < rows; ++r) {
    const auto index = static_cast<std::size_t>(r);
    if (rowLeft_[index] >= rowRight_[index]) continue;
    const int x0 = pixelFrom(rowLeft_[index]);
    span(x0, firstRow + r, pixelFrom(rowRight_[index]) - x0, 1, color);
  }
}

void Painter::fillRing(const std::vector<art::Point>& outer, const std::vector<art::Point>& inner,
                       const art::Color& color) {
  const std::size_t n = std::min(outer.size(), inner.size());
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t next = (i + 1) % n;
    fillConvex({outer[i], outer[next], inner[next], inner[i]}, color);
  }
}

void Painter::add(const art::FillRect& c) {
  fillRect(c.rect, c.color);
}

void Painter::add(const art::FillGradient& c) {
  const int y0 = pixelFrom(c.rect.y * scaleY_), y1 = pixelFrom(c.rect.bottom() * scaleY_);
  const int x0 = pixelFrom(c.rect.x * scaleX_), x1 = pixelFrom(c.rect.right() * scaleX_);
  constexpr int kBand = 2;  // target rows of one colour
  for (int y = y0; y < y1; y += kBand) {
    const double t = y1 - y0 > 1 ? static_cast<double>(y - y0) / (y1 - y0 - 1) : 0;
    span(x0, y, x1 - x0, std::min(kBand, y1 - y), c.top.mix(c.bottom, t));
  }
}

void Painter::add(const art::FillRoundRect& c) {
  const art::Rect& r = c.rect;
  const double radius = std::clamp(c.radius, 0.0, std::max(0.0, std::min(r.width, r.height) / 2));
  if (radius < 0.5) {
    fillRect(r, c.color);
    return;
  }
  // The middle band as one rectangle, the rounded top and bottom bands row by row.
  const double middleTop = r.y + radius, middleBottom = r.bottom() - radius;
  constexpr double kEdge = 1e-6;
  std::vector<art::Point> band = roundRectOutline(r, radius, cornerSteps(radius));
  std::erase_if(band, [&](const art::Point& p) { return p.y > middleTop + kEdge; });
  fillConvex(band, c.color);
  fillRect({r.x, middleTop, r.width, middleBottom - middleTop}, c.color);
  band = roundRectOutline(r, radius, cornerSteps(radius));
  std::erase_if(band, [&](const art::Point& p) { return p.y < middleBottom - kEdge; });
  fillConvex(band, c.color);
}

void Painter::add(const art::StrokeRoundRect& c) {
  const double half = c.thickness / 2;
  const art::Rect outer{c.rect.x - half, c.rect.y - half, c.rect.width + c.thickness,
                        c.rect.height + c.thickness};
  const art::Rect inner{c.rect.x + half, c.rect.y + half, c.rect.width - c.thickness,
                        c.rect.height - c.thickness};
  // Both outlines take the same number of points so that they pair up into a ring.
  const int steps = cornerSteps(c.radius + half);
  fillRing(roundRectOutline(outer, c.radius > 0 ? c.radius + half : 0, steps),
           roundRectOutline(inner, std::max(0.0, c.radius - half), steps), c.color);
}

void Painter::add(const art::FillEllipse& c) {
  fillConvex(ellipseOutline(c.centre, c.radiusX, c.radiusY), c.color);
}

void Painter::add(const art::StrokeEllipse& c) {
  const double half = c.thickness / 2;
  const int segments = segmentsFor(std::max(c.radiusX, c.radiusY) + half);
  std::vector<art::Point> outer, inner;
  for (int i = 0; i < segments; ++i) {
    const double a = 2 * std::numbers::pi * i / segments;
    outer.push_back({c.centre.x + (c.radiusX + half) * std::cos(a),
                     c.centre.y + (c.radiusY + half) * std::sin(a)});
    inner.push_back({c.centre.x + std::max(0.0, c.radiusX - half) * std::cos(a),
                     c.centre.y + std::max(0.0, c.radiusY - half) * std::sin(a)});
  }
  fillRing(outer, inner, c.color);
}

void Painter::add(const art::FillPolygon& c) {
  fillConvex(c.points, c.color);
}

void Painter::add(const art::Line& c) {
  const double dx = c.to.x - c.from.x, dy = c.to.y - c.from.y;
  const double length = std::hypot(dx, dy);
  if (length <= 0) return;
  const double nx = -dy / length * c.thickness / 2, ny = dx / length * c.thickness / 2;
  fillConvex({{c.from.x + nx, c.from.y + ny},
              {c.to.x + nx, c.to.y + ny},
              {c.to.x - nx, c.to.y - ny},
              {c.from.x - nx, c.from.y - ny}},
             c.color);
}

void Painter::add(const art::Text& c) {
  if (c.text.empty() || c.color.a == 0) return;
  const float textScale = std::max(1.0f, std::min(scaleX_, scaleY_));
  const int pixelSize = std::max(4, static_cast<int>(std::lround(c.size * textScale)));
  const CachedText* text = textTexture(c, pixelSize);
  if (text == nullptr) return;
  flush();
  // Sized in logical pixels; a caption wider than its box is narrowed to fit.
  double width = static_cast<double>(text->width) / textScale;
  double height = static_cast<double>(text->height) / textScale;
  if (c.box.width > 0 && width > c.box.width) {
    height *= c.box.width / width;
    width = c.box.width;
  }
  double x = c.box.x;
  if (c.align == art::Align::Center) x += (c.box.width - width) / 2;
  if (c.align == art::Align::Right) x += c.box.width - width;
  const double y = c.box.y + (c.box.height - height) / 2;
  const SDL_FRect target{static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                         static_cast<float>(height)};
  SDL_SetTextureAlphaMod(text->texture, c.color.a);
  SDL_RenderCopyF(renderer_, text->texture, nullptr, &target);
}

const Painter::CachedText* Painter::textTexture(const art::Text& text, int pixelSize) {
  const art::Color opaque = text.color.withAlpha(255);
  TextKey key{text.text, pixelSize, text.weight, packed(opaque)};
  if (auto found = texts_.find(key); found != texts_.end()) {
    found->second.lastUsed = frame_;
    return &found->second;
  }
  TTF_Font* font = fonts_.get(pixelSize, text.weight);
  if (font == nullptr) return nullptr;
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.text.c_str(), sdlColor(opaque));
  if (surface == nullptr) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  const int width = surface->w, height = surface->h;
  SDL_FreeSurface(surface);
  if (texture == nullptr) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  auto [it, inserted] = texts_.emplace(std::move(key), CachedText{texture, width, height, frame_});
  return &it->second;
}

void Painter::dropUnusedText() {
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (frame_ - it->second.lastUsed > kTextKeptFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace desktop
