#include "desktop/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string_view>
#include <variant>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace desktop {

namespace {

constexpr std::uint64_t kTextKeptFrames = 120;           // a text unused this long is dropped
constexpr double kStillWidth = 800, kStillHeight = 480;  // the logical screen

SDL_Color sdlColor(const art::Color& c) {
  return SDL_Color{c.r, c.g, c.b, c.a};
}

// Red in the top byte and alpha in the lowest: this order serves as a cache key and is not the
// ARGB order of the canvas pixels.
std::uint32_t packed(const art::Color& c) {
  return (std::uint32_t{c.r} << 24) | (std::uint32_t{c.g} << 16) | (std::uint32_t{c.b} << 8) | c.a;
}

// Larger circles get more points: radius 5 gives the least, 8, radius 30 gives 24, and from 60 up
// it stays at 48. The upper limit must not pass kMostSegments, because circleTurns indexes its
// table with this number unchecked.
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

void Fonts::closeAll() {
  open_.clear();
}

// Opens each size and weight at first use and keeps it in open_, which owns the font; callers only
// borrow the pointer. A failed opening is not remembered, so the next call tries again.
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
// One step for every two units of radius, so 12 gives 6, held between 3 and 10. The upper limit
// equals kMostCornerSteps, which keeps these outlines on the precomputed table.
int cornerSteps(double radius) {
  return std::clamp(static_cast<int>(radius / 2), 3, 10);
}
}  // namespace

namespace {

struct Turn {
  double cos = 0, sin = 0;
};

// The cosines and sines an outline is made from, worked out once for each number of points (the
// same angles, so the same values, as working them out for every shape).
constexpr int kMostSegments = 48, kMostCornerSteps = 10;

// `segments` must lie between 1 and kMostSegments to give a usable outline; the index is not
// checked. The tables are static, so the returned reference stays valid.
const std::vector<Turn>& circleTurns(int segments) {
  static const std::array<std::vector<Turn>, kMostSegments + 1> tables = [] {
    std::array<std::vector<Turn>, kMostSegments + 1> all;
    for (int n = 1; n <= kMostSegments; ++n) {
      for (int i = 0; i < n; ++i) {
        const double a = 2 * std::numbers::pi * i / n;
        all[static_cast<std::size_t>(n)].push_back({std::cos(a), std::sin(a)});
      }
    }
    return all;
  }();
  return tables[static_cast<std::size_t>(segments)];
}

// Corner after corner, steps + 1 turns each.
const std::vector<Turn>& cornerTurns(int steps) {
  static const std::array<std::vector<Turn>, kMostCornerSteps + 1> tables = [] {
    std::array<std::vector<Turn>, kMostCornerSteps + 1> all;
    for (int n = 1; n <= kMostCornerSteps; ++n) {
      for (std::size_t corner = 0; corner < 4; ++corner) {
        // The first corner starts at -90 degrees, straight up, and the angle grows clockwise
        // because y points down. That gives top right, bottom right, bottom left, top left, the
        // order in which roundRectOutline lists its centres.
        const double start =
            -std::numbers::pi / 2 + static_cast<double>(corner) * std::numbers::pi / 2;
        for (int i = 0; i <= n; ++i) {
          const double a = start + (std::numbers::pi / 2) * i / n;
          all[static_cast<std::size_t>(n)].push_back({std::cos(a), std::sin(a)});
        }
      }
    }
    return all;
  }();
  return tables[static_cast<std::size_t>(steps)];
}

}  // namespace

std::vector<art::Point> roundRectOutline(const art::Rect& rect, double radius, int steps) {
  // The radius is held to half the shorter side so that the arcs cannot cross: a 100 by 40
  // rectangle with radius 30 gets 20. A negative size gives radius 0.
  const double r = std::clamp(radius, 0.0, std::max(0.0, std::min(rect.width, rect.height) / 2));
  const std::array<art::Point, 4> centres{{{rect.right() - r, rect.y + r},
                                           {rect.right() - r, rect.bottom() - r},
                                           {rect.x + r, rect.bottom() - r},
                                           {rect.x + r, rect.y + r}}};
  std::vector<art::Point> points;
  points.reserve(4 * (static_cast<std::size_t>(steps) + 1));
  if (steps >= 1 && steps <= kMostCornerSteps) {
    const std::vector<Turn>& turns = cornerTurns(steps);
    for (std::size_t i = 0; i < turns.size(); ++i) {
      // Each corner owns steps + 1 turns in a row: with 3 steps, turns 0 to 3 use the first centre
      // and turn 4 begins the second.
      const art::Point& c = centres[i / (static_cast<std::size_t>(steps) + 1)];
      points.push_back({c.x + r * turns[i].cos, c.y + r * turns[i].sin});
    }
    return points;
  }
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
  for (const Turn& turn : circleTurns(segments)) {
    points.push_back({centre.x + radiusX * turn.cos, centre.y + radiusY * turn.sin});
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
    software_ = true;
  }
}

Painter::~Painter() {
  dropStillLayer();
  dropCanvas();
  dropTexts();
}

bool Painter::ready(std::string& error) {
  return fonts_.open(regularFontPath(), boldFontPath(), error);
}

void Painter::paint(const art::Scene& scene) {
  ++frame_;
  SDL_RenderGetScale(renderer_, &scaleX_, &scaleY_);
  followTextScale();
  const auto mismatch = std::mismatch(previous_.commands.begin(), previous_.commands.end(),
                                      scene.commands.begin(), scene.commands.end());
  const auto shared = static_cast<std::size_t>(mismatch.second - scene.commands.begin());
  if (software_ && readyCanvas(static_cast<int>(std::ceil(kStillWidth * scaleX_)),
                               static_cast<int>(std::ceil(kStillHeight * scaleY_)))) {
    paintOnCanvas(scene, shared);
    if (reuseStillLayers_) previous_ = scene;
    dropUnusedText();
    return;
  }
  const bool still = reuseStillLayers_ && updateStillLayer(scene, shared);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  std::size_t from = 0;
  if (still && stillCommands_ > 0) {
    const SDL_Rect layer{0, 0, stillWidth_, stillHeight_};
    const SDL_FRect screen{0, 0, static_cast<float>(stillWidth_) / scaleX_,
                           static_cast<float>(stillHeight_) / scaleY_};
    SDL_RenderCopyF(renderer_, still_, &layer, &screen);
    from = stillCommands_;
  }
  paintCommands(scene, from, scene.commands.size());
  if (reuseStillLayers_) previous_ = scene;
  dropUnusedText();
}

// Makes or remakes the canvas when the size changes, then locks its texture for this frame. On
// true the texture is left locked, and paintOnCanvas must unlock it before copying it; on false no
// canvas is in use and paint takes the other way.
bool Painter::readyCanvas(int width, int height) {
  if (canvas_ == nullptr || canvas_->w != width || canvas_->h != height) {
    dropCanvas();
    // The canvas is the pixels of a streaming texture, which the software renderer keeps in
    // place from one lock to the next: painted there, the frame reaches the target in one copy.
    canvasCopy_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                    SDL_TEXTUREACCESS_STREAMING, width, height);
    void* pixels = nullptr;
    int pitch = 0;
    if (canvasCopy_ != nullptr && SDL_LockTexture(canvasCopy_, nullptr, &pixels, &pitch) == 0) {
      canvas_ = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch,
                                                   SDL_PIXELFORMAT_ARGB8888);
      // Unlocked again because the lock below is taken every frame and checks that the pixels are
      // still at the address and pitch the canvas was built on.
      SDL_UnlockTexture(canvasCopy_);
    }
    if (canvas_ != nullptr) canvasRenderer_ = SDL_CreateSoftwareRenderer(canvas_);
    if (canvasRenderer_ == nullptr) {
      dropCanvas();
      return false;
    }
    // The finished frame replaces what is on the target instead of being blended with it.
    SDL_SetTextureBlendMode(canvasCopy_, SDL_BLENDMODE_NONE);
  }
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(canvasCopy_, nullptr, &pixels, &pitch) != 0 || pixels != canvas_->pixels ||
      pitch != canvas_->pitch) {
    // Not the renderer this was made for: paint as any other renderer is painted.
    SDL_UnlockTexture(canvasCopy_);
    dropCanvas();
    software_ = false;
    return false;
  }
  return true;
}

void Painter::dropCanvas() {
  // The cached texts belong to the renderer that made them.
  dropTexts();
  if (canvasRenderer_ != nullptr) SDL_DestroyRenderer(canvasRenderer_);
  if (canvas_ != nullptr) SDL_FreeSurface(canvas_);
  if (canvasCopy_ != nullptr) SDL_DestroyTexture(canvasCopy_);
  canvasCopy_ = nullptr;
  canvasRenderer_ = nullptr;
  canvas_ = nullptr;
  canvasQueued_ = false;
  stillPixels_.clear();
  stillCommands_ = 0;
}

// Builds the frame from the saved still pixels, then the newly still commands, then the changing
// ones. With 10 commands saved and 12 shared, it restores 10, paints two more, saves again and
// paints the rest. With only 8 shared, the saved pixels hold outdated drawing, so it starts from
// black, paints 8 and saves those.
void Painter::paintOnCanvas(const art::Scene& scene, std::size_t shared) {
  SDL_RenderSetScale(canvasRenderer_, scaleX_, scaleY_);
  auto* const pixels = static_cast<std::uint32_t*>(canvas_->pixels);
  const auto count =
      static_cast<std::size_t>(canvas_->pitch / 4) * static_cast<std::size_t>(canvas_->h);
  std::size_t painted = 0;
  if (reuseStillLayers_ && stillCommands_ > 0 && shared >= stillCommands_) {
    std::memcpy(pixels, stillPixels_.data(), count * sizeof(std::uint32_t));
    painted = stillCommands_;
  } else {
    SDL_FillRect(canvas_, nullptr, SDL_MapRGBA(canvas_->format, 0, 0, 0, 255));
  }
  if (reuseStillLayers_) {
    if (shared > painted) {
      paintCommands(scene, painted, shared);
      // Text still queued in the canvas renderer would be missing from the copy saved next.
      settleCanvas();
      stillPixels_.assign(pixels, pixels + count);
    }
    painted = stillCommands_ = shared;
  }
  paintCommands(scene, painted, scene.commands.size());
  settleCanvas();

  SDL_UnlockTexture(canvasCopy_);
  // The bars beside a letterboxed canvas are black.
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width != canvas_->w ||
      height != canvas_->h) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  const SDL_FRect screen{0, 0, static_cast<float>(canvas_->w) / scaleX_,
                         static_cast<float>(canvas_->h) / scaleY_};
  SDL_RenderCopyF(renderer_, canvasCopy_, nullptr, &screen);
}

void Painter::settleCanvas() {
  if (!canvasQueued_) return;
  // Carries out the queued text copies now, so that whatever touches the pixels directly
  // afterwards comes after them.
  SDL_RenderFlush(canvasRenderer_);
  canvasQueued_ = false;
}

void Painter::paintCommands(const art::Scene& scene, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to; ++i) {
    std::visit([this](const auto& c) { add(c); }, scene.commands[i]);
  }
  // No span may wait past this point, because the caller may switch the render target or save the
  // pixels next.
  flush();
}

bool Painter::updateStillLayer(const art::Scene& scene, std::size_t shared) {
  const int width = static_cast<int>(std::ceil(kStillWidth * scaleX_));
  const int height = static_cast<int>(std::ceil(kStillHeight * scaleY_));
  if (width != stillWidth_ || height != stillHeight_) {
    // Another window size: the layer is painted afresh at the new scale.
    stillCommands_ = 0;
    stillWidth_ = width;
    stillHeight_ = height;
  }
  if (!readyStillTexture()) return false;
  if (shared == stillCommands_) return true;
  // Painting onto the layer goes on from where it stopped, or starts afresh when the frame
  // differs within it.
  const std::size_t from = shared > stillCommands_ ? stillCommands_ : 0;
  SDL_Texture* const screen = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, still_) != 0) return false;
  // Drawn through a viewport of the layer's own size, shapes and texts land on the pixels they
  // would take on the screen, whatever the size of the texture around it.
  const SDL_Rect layer{0, 0, stillWidth_, stillHeight_};
  SDL_RenderSetViewport(renderer_, &layer);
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

bool Painter::readyStillTexture() {
  if (still_ != nullptr && stillWidth_ <= stillTextureWidth_ &&
      stillHeight_ <= stillTextureHeight_) {
    return true;
  }
  // SDL's OpenGL renderers keep a framebuffer for each size of target texture they are given,
  // and each holds on to the last texture of its size after it is destroyed: a texture for every
  // window size would keep them all. One texture, as large as the window's display needs, takes
  // every smaller size in its top left corner; one that must grow grows by half at least.
  const auto [displayWidth, displayHeight] = stillSizeOnDisplay();
  const int width = std::max({stillWidth_, displayWidth, stillTextureWidth_ * 3 / 2});
  const int height = std::max({stillHeight_, displayHeight, stillTextureHeight_ * 3 / 2});
  dropStillLayer();
  if (SDL_RenderTargetSupported(renderer_) == SDL_FALSE) return false;
  still_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width,
                             height);
  if (still_ == nullptr) return false;
  SDL_SetTextureBlendMode(still_, SDL_BLENDMODE_NONE);
  stillTextureWidth_ = width;
  stillTextureHeight_ = height;
  return true;
}

std::pair<int, int> Painter::stillSizeOnDisplay() const {
  SDL_Window* const window = SDL_RenderGetWindow(renderer_);
  SDL_DisplayMode mode{};
  int windowWidth = 0, windowHeight = 0, pixelWidth = 0, pixelHeight = 0;
  if (window == nullptr ||
      SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) != 0) {
    return {0, 0};
  }
  SDL_GetWindowSize(window, &windowWidth, &windowHeight);
  if (SDL_GetRendererOutputSize(renderer_, &pixelWidth, &pixelHeight) != 0 || windowWidth <= 0) {
    return {0, 0};
  }
  // The display's size in the renderer's pixels, the screen letterboxed in it.
  const double pixelsPerPoint = static_cast<double>(pixelWidth) / windowWidth;
  const double scale =
      std::min(mode.w * pixelsPerPoint / kStillWidth, mode.h * pixelsPerPoint / kStillHeight);
  return {static_cast<int>(std::ceil(kStillWidth * scale)),
          static_cast<int>(std::ceil(kStillHeight * scale))};
}

void Painter::dropStillLayer() {
  if (still_ != nullptr) SDL_DestroyTexture(still_);
  still_ = nullptr;
  stillCommands_ = 0;
}

// Takes target pixels, not logical units. Empty and fully transparent spans are dropped here, so
// callers need not check for them. Spans of one colour pile up until the colour changes, which
// saves SDL calls and keeps the order of painting.
void Painter::span(int x, int y, int width, int height, const art::Color& color) {
  if (width <= 0 || height <= 0 || color.a == 0) return;
  if (canvas_ != nullptr) {
    spanOnCanvas(x, y, width, height, color);
    return;
  }
  if (!(color == spanColor_)) {
    flush();
    spanColor_ = color;
  }
  const float n = pixelNudge_;
  // The nudge is added before dividing by the scale, so SDL's scaling brings back x + 0.5 and
  // truncation yields x; the half pixel on the width likewise guards against rounding down to one
  // pixel less.
  spans_.push_back(SDL_FRect{
      (static_cast<float>(x) + n) / scaleX_, (static_cast<float>(y) + n) / scaleY_,
      (static_cast<float>(width) + n) / scaleX_, (static_cast<float>(height) + n) / scaleY_});
}

namespace {

// Where SDL's software renderer puts the edge of a span handed to it half a pixel in: it scales
// the edge back to x + 0.5 and truncates that towards zero, which moves a negative edge right.
int landed(int pixel) {
  // For example -3 is handed over as -2.5 and truncated to -2, while 3 becomes 3.5 and lands on 3.
  // Doing the same here keeps canvas shapes where SDL would have drawn them.
  return pixel < 0 ? pixel + 1 : pixel;
}

// Spans narrower than this are filled here; SDL's fill costs more to set up than they take.
constexpr int kShortSpan = 32;

// One channel of SDL's blended fill: the colour, premultiplied, over what the pixel has.
constexpr std::uint32_t blendChannel(std::uint32_t under, std::uint32_t over, std::uint32_t shown) {
  // With alpha 128, a channel of 100 is premultiplied to 50 and 127 of the old pixel stays: over
  // 200 that is 127 * 200 / 255 = 99, plus 50 = 149. The kept part is at most 255 - a and the
  // added part at most a, so the sum never spills into the next channel.
  return shown * under / 255 + over;
}

// SDL's blended fill of ARGB8888 pixels: `a`, `r`, `g`, `b` the colour premultiplied by its
// opacity, `shown` the share of the old pixel that stays (255 - a).
void blendRow(std::uint32_t* p, std::size_t length, std::uint32_t a, std::uint32_t r,
              std::uint32_t g, std::uint32_t b, std::uint32_t shown) {
  std::size_t i = 0;
#if defined(__SSE2__)
  // Four pixels at a time in 16-bit lanes; x / 255 is (x * 0x8081) >> 23 for every x up to
  // 255 * 255.
  const __m128i zero = _mm_setzero_si128();
  const __m128i keep = _mm_set1_epi16(static_cast<short>(shown));
  // The value does not fit a signed short, but only its bits matter, as _mm_mulhi_epu16 reads the
  // lanes as unsigned.
  const __m128i divide = _mm_set1_epi16(static_cast<short>(0x8081));
  const auto lane = [](std::uint32_t v) { return static_cast<short>(v); };
  // The arguments run from the highest lane down, so blue ends up lowest, matching the bytes of an
  // ARGB8888 pixel in little-endian memory.
  const __m128i over =
      _mm_set_epi16(lane(a), lane(r), lane(g), lane(b), lane(a), lane(r), lane(g), lane(b));
  const auto blendHalf = [&](__m128i channels) {
    // The product is at most 65025 and fits 16 bits unsigned; the high half of the multiplication
    // is a shift by 16, and 7 more make the 23.
    const __m128i kept =
        _mm_srli_epi16(_mm_mulhi_epu16(_mm_mullo_epi16(channels, keep), divide), 7);
    return _mm_add_epi16(kept, over);
  };
  for (; i + 4 <= length; i += 4) {
    auto* const at = reinterpret_cast<__m128i*>(p + i);
    const __m128i pixels = _mm_loadu_si128(at);
    _mm_storeu_si128(at, _mm_packus_epi16(blendHalf(_mm_unpacklo_epi8(pixels, zero)),
                                          blendHalf(_mm_unpackhi_epi8(pixels, zero))));
  }
#endif
  // Finishes the up to three pixels left over, or the whole row where SSE2 is not available, with
  // the same rounding as above.
  for (; i < length; ++i) {
    const std::uint32_t d = p[i];
    p[i] = (blendChannel(d >> 24, a, shown) << 24) |
           (blendChannel((d >> 16) & 0xFF, r, shown) << 16) |
           (blendChannel((d >> 8) & 0xFF, g, shown) << 8) | blendChannel(d & 0xFF, b, shown);
  }
}

}  // namespace

void Painter::spanOnCanvas(int x, int y, int width, int height, const art::Color& color) {
  // Text queued earlier must reach the pixels first; otherwise it would be drawn later and cover
  // this shape.
  settleCanvas();
  const int left = landed(x), top = landed(y);
  const int x0 = std::max(left, 0), y0 = std::max(top, 0);
  // Clipping is done by hand because rows are written straight into memory. A span at x = -3 of
  // width 10 lands at -2 and fills columns 0 to 7.
  const int x1 = std::min(left + width, canvas_->w), y1 = std::min(top + height, canvas_->h);
  if (x0 >= x1 || y0 >= y1) return;
  const int stride = canvas_->pitch / 4;
  auto* const pixels = static_cast<std::uint32_t*>(canvas_->pixels);
  if (color.a == 255) {
    // ARGB8888, as the canvas is made.
    const std::uint32_t value =
        0xFF000000U | (std::uint32_t{color.r} << 16) | (std::uint32_t{color.g} << 8) | color.b;
    if (x1 - x0 >= kShortSpan) {
      const SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
      SDL_FillRect(canvas_, &rect, value);
      return;
    }
    for (int row = y0; row < y1; ++row) {
      std::fill(pixels + static_cast<std::ptrdiff_t>(row) * stride + x0,
                pixels + static_cast<std::ptrdiff_t>(row) * stride + x1, value);
    }
    return;
  }
  const std::uint32_t a = color.a;
  for (int row = y0; row < y1; ++row) {
    // The colour is premultiplied once for the row, with integer division that rounds down.
    blendRow(pixels + static_cast<std::ptrdiff_t>(row) * stride + x0,
             static_cast<std::size_t>(x1 - x0), a, color.r * a / 255, color.g * a / 255,
             color.b * a / 255, 255 - a);
  }
}

void Painter::flush() {
  if (spans_.empty()) return;
  const art::Color& c = spanColor_;
  // An opaque colour replaces the pixels outright, so blending is only asked for when it changes
  // the result.
  SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderFillRectsF(renderer_, spans_.data(), static_cast<int>(spans_.size()));
  spans_.clear();
}

namespace {

// The first pixel whose centre lies at or past `edge`.
int pixelFrom(double edge) {
  // Pixel 2 has its centre at 2.5, so an edge at 2.5 gives 2 and one at 2.6 gives 3. Used for both
  // ends of a span, the end being left out, it lets shapes that share an edge meet without a gap
  // or a pixel painted twice.
  return static_cast<int>(std::ceil(edge - 0.5));
}

}  // namespace

void Painter::fillRect(const art::Rect& r, const art::Color& color) {
  const int x0 = pixelFrom(r.x * scaleX_), x1 = pixelFrom(r.right() * scaleX_);
  const int y0 = pixelFrom(r.y * scaleY_), y1 = pixelFrom(r.bottom() * scaleY_);
  span(x0, y0, x1 - x0, y1 - y0, color);
}

// Finds the leftmost and rightmost crossing of the outline in every pixel row and fills between
// them. The points may run either way round, but the shape must be convex: a hollow in the side
// would be filled over. Fewer than three points paint nothing.
void Painter::fillConvex(std::span<const art::Point> points, const art::Color& color) {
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
    // Going from top to bottom makes an edge give the same crossings whichever way it is walked,
    // so two quads of a ring that share it round it alike.
    if (a.y > b.y) std::swap(a, b);
    const int from = pixelFrom(a.y), to = pixelFrom(b.y);
    // A level edge divides by zero here, but its two ends give the same row, so the loop below
    // does not run and the slope is not used.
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
    // Skips rows without width, including any still holding the starting values, which would not
    // fit an int.
    if (rowLeft_[index] >= rowRight_[index]) continue;
    const int x0 = pixelFrom(rowLeft_[index]);
    span(x0, firstRow + r, pixelFrom(rowRight_[index]) - x0, 1, color);
  }
}

// Fills the band between two outlines as one quad for each pair of neighbouring points, the last
// pair closing the ring. Point i of one outline must face point i of the other; surplus points of
// the longer one are ignored.
void Painter::fillRing(const std::vector<art::Point>& outer, const std::vector<art::Point>& inner,
                       const art::Color& color) {
  const std::size_t n = std::min(outer.size(), inner.size());
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t next = (i + 1) % n;
    const std::array<art::Point, 4> quad{outer[i], outer[next], inner[next], inner[i]};
    fillConvex(quad, color);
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
    // With 5 rows the bands start at rows 0, 2 and 4, so t is 0, 0.5 and 1, and the last band is
    // one row high. A single row takes the top colour, which avoids dividing by zero.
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
  // Keeps the points of the two upper arcs. The tolerance saves the arcs' end points, which
  // rounding may put just below the line; losing them would make the band too narrow at its foot.
  std::erase_if(band, [&](const art::Point& p) { return p.y > middleTop + kEdge; });
  fillConvex(band, c.color);
  fillRect({r.x, middleTop, r.width, middleBottom - middleTop}, c.color);
  band = roundRectOutline(r, radius, cornerSteps(radius));
  std::erase_if(band, [&](const art::Point& p) { return p.y < middleBottom - kEdge; });
  fillConvex(band, c.color);
}

void Painter::add(const art::StrokeRoundRect& c) {
  // The stroke lies half outside and half inside the rectangle's edge: radius 10 and thickness 4
  // give an outer radius of 12 and an inner one of 8. A radius of 0 keeps the outer corners
  // square.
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
  // Chosen from the outer size and used for both outlines, so their points pair up. The inner
  // radii stop at 0, so a stroke thicker than the ellipse fills its middle instead of turning
  // inside out.
  const int segments = segmentsFor(std::max(c.radiusX, c.radiusY) + half);
  std::vector<art::Point> outer, inner;
  for (const Turn& turn : circleTurns(segments)) {
    outer.push_back(
        {c.centre.x + (c.radiusX + half) * turn.cos, c.centre.y + (c.radiusY + half) * turn.sin});
    inner.push_back({c.centre.x + std::max(0.0, c.radiusX - half) * turn.cos,
                     c.centre.y + std::max(0.0, c.radiusY - half) * turn.sin});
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
  // The line's normal, half the thickness long: from (0, 0) to (10, 0) with thickness 4 the band
  // reaches 2 above and 2 below. The ends are cut square at the two points, and a line without
  // length was dropped above, as it has no direction.
  const double nx = -dy / length * c.thickness / 2, ny = dx / length * c.thickness / 2;
  const std::array<art::Point, 4> band{{{c.from.x + nx, c.from.y + ny},
                                        {c.to.x + nx, c.to.y + ny},
                                        {c.to.x - nx, c.to.y - ny},
                                        {c.from.x - nx, c.from.y - ny}}};
  fillConvex(band, c.color);
}

void Painter::add(const art::Text& c) {
  if (c.text.empty() || c.color.a == 0) return;
  const int pixelSize = std::max(4, static_cast<int>(std::lround(c.size * textScale_)));
  const CachedText* text = textTexture(c, pixelSize);
  if (text == nullptr) return;
  flush();
  // Sized in logical pixels; a caption wider than its box is narrowed to fit.
  double width = static_cast<double>(text->width) / textScale_;
  double height = static_cast<double>(text->height) / textScale_;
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
  SDL_RenderCopyF(textRenderer(), text->texture, nullptr, &target);
  canvasQueued_ = canvas_ != nullptr;
}

// Finds or renders the texture for a text, size, weight and opaque colour, and marks it as used in
// this frame. Null means it could not be rendered; nothing is cached then, and the next frame
// tries again. The pointer leads into texts_, so it must not be kept beyond the current command.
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
  SDL_Texture* texture = SDL_CreateTextureFromSurface(textRenderer(), surface);
  const int width = surface->w, height = surface->h;
  SDL_FreeSurface(surface);
  if (texture == nullptr) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  auto [it, inserted] = texts_.emplace(std::move(key), CachedText{texture, width, height, frame_});
  return &it->second;
}

void Painter::followTextScale() {
  const float scale = std::max(1.0f, std::min(scaleX_, scaleY_));
  if (scale == textScale_) return;
  // Texts and fonts are made at pixel sizes of one scale: a window dragged through hundreds of
  // sizes keeps those of the size it has.
  dropTexts();
  fonts_.closeAll();
  textScale_ = scale;
}

void Painter::dropTexts() {
  for (auto& [key, text] : texts_) SDL_DestroyTexture(text.texture);
  texts_.clear();
}

void Painter::dropUnusedText() {
  for (auto it = texts_.begin(); it != texts_.end();) {
    // A text last used in frame 10 survives frame 130 and goes in frame 131. paint calls this
    // after drawing, when the frame's own texts already carry its number.
    if (frame_ - it->second.lastUsed > kTextKeptFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace desktop
