#pragma once
// Paints an art::Scene with an SDL renderer: shapes as triangle geometry, text with SDL_ttf.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "art/Scene.h"

namespace desktop {

// The fonts of the game (DejaVu Sans, regular and bold), opened per pixel size on demand.
class Fonts {
 public:
  // False (with `error`) when a font file cannot be opened.
  bool open(const std::filesystem::path& regular, const std::filesystem::path& bold,
            std::string& error);
  TTF_Font* get(int pixelSize, art::Weight weight);
  // Closes every size opened so far; get() opens them again.
  void closeAll();

 private:
  struct Closer {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
  };
  std::filesystem::path regular_, bold_;
  std::map<std::pair<int, art::Weight>, std::unique_ptr<TTF_Font, Closer>> open_;
};

// Where the game's fonts are installed.
std::filesystem::path regularFontPath();
std::filesystem::path boldFontPath();

// Paints shapes as runs of whole pixels along the target's rows, filled with SDL's rectangle fill
// (SDL's software triangles are many times slower). A pixel belongs to a shape when its centre
// lies inside, so shapes that share an edge neither overlap nor leave a gap. On SDL's software
// renderer the frame is painted into a canvas of the painter's own: shapes are written straight
// into its pixels (as SDL's own fill and blend would write them, without its cost per rectangle),
// texts are copied by a software renderer of its own, and the canvas goes to the target as one
// copy.
class Painter {
 public:
  // The renderer must outlive the painter. Call ready() before painting. With
  // `reuseStillLayers`, the run of commands a frame shares with the one before is kept in a
  // picture of its own and copied instead of painted again (a screen at rest costs one copy).
  explicit Painter(SDL_Renderer* renderer, bool reuseStillLayers = true);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Opens the fonts; false (with `error`) when they are missing.
  bool ready(std::string& error);
  // Clears the target and paints the scene in its order.
  void paint(const art::Scene& scene);

 private:
  struct CachedText {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    std::uint64_t lastUsed = 0;
  };
  using TextKey = std::tuple<std::string, int, art::Weight, std::uint32_t>;

  void paintCommands(const art::Scene& scene, std::size_t from, std::size_t to);
  // Brings the still layer up to the first `shared` commands; false when it cannot be used.
  bool updateStillLayer(const art::Scene& scene, std::size_t shared);
  // Makes the layer's texture, or a larger one when the layer has outgrown it.
  bool readyStillTexture();
  // The layer's size for a window filling its display; 0 by 0 when that is not known.
  std::pair<int, int> stillSizeOnDisplay() const;
  void dropStillLayer();

  void add(const art::FillRect& c);
  void add(const art::FillGradient& c);
  void add(const art::FillRoundRect& c);
  void add(const art::StrokeRoundRect& c);
  void add(const art::FillEllipse& c);
  void add(const art::StrokeEllipse& c);
  void add(const art::FillPolygon& c);
  void add(const art::Line& c);
  void add(const art::Text& c);

  // Shapes in logical coordinates.
  void fillRect(const art::Rect& rect, const art::Color& color);
  void fillConvex(std::span<const art::Point> points, const art::Color& color);
  void fillRing(const std::vector<art::Point>& outer, const std::vector<art::Point>& inner,
                const art::Color& color);
  // Pixels of the target, from (x, y), `width` by `height`.
  void span(int x, int y, int width, int height, const art::Color& color);
  // The same, written into the canvas where SDL's renderer would have put them.
  void spanOnCanvas(int x, int y, int width, int height, const art::Color& color);
  void flush();
  // The renderer that paints texts: the canvas's own, or the target's.
  SDL_Renderer* textRenderer() const {
    return canvasRenderer_ != nullptr ? canvasRenderer_ : renderer_;
  }
  // Sizes the canvas to the target's scale; false when it cannot be made.
  bool readyCanvas(int width, int height);
  void dropCanvas();
  void paintOnCanvas(const art::Scene& scene, std::size_t shared);
  // Lets the canvas renderer finish what it has queued before the pixels are touched.
  void settleCanvas();
  const CachedText* textTexture(const art::Text& text, int pixelSize);
  // Drops the texts and fonts of another text scale than the target's.
  void followTextScale();
  void dropTexts();
  void dropUnusedText();

  SDL_Renderer* renderer_;
  Fonts fonts_;
  float scaleX_ = 1, scaleY_ = 1;  // target pixels per logical pixel
  float textScale_ = 0;            // text pixels per logical pixel, never below 1
  float pixelNudge_ = 0;           // added to span edges so that whole pixels are filled
  std::vector<SDL_FRect> spans_;   // waiting to be filled in spanColor_
  art::Color spanColor_;
  std::vector<double> rowLeft_, rowRight_;  // a polygon's extent on each row it covers
  std::map<TextKey, CachedText> texts_;
  std::uint64_t frame_ = 0;

  bool reuseStillLayers_;
  bool software_ = false;                   // the target is SDL's software renderer
  SDL_Surface* canvas_ = nullptr;           // the frame being painted, in target pixels
  SDL_Renderer* canvasRenderer_ = nullptr;  // copies texts onto the canvas
  SDL_Texture* canvasCopy_ = nullptr;       // the canvas as the target's renderer sees it
  bool canvasQueued_ = false;               // the canvas renderer has work queued
  std::vector<std::uint32_t> stillPixels_;  // the canvas after the first stillCommands_
  art::Scene previous_;                     // the last frame painted
  SDL_Texture* still_ = nullptr;            // the first stillCommands_ of it, painted
  std::size_t stillCommands_ = 0;
  int stillWidth_ = 0, stillHeight_ = 0;  // the layer, at the top left of its texture
  int stillTextureWidth_ = 0, stillTextureHeight_ = 0;
};

// Outline points of a rounded rectangle (`steps` segments per corner; a radius of 0 repeats the
// corner point) and of an ellipse, clockwise.
std::vector<art::Point> roundRectOutline(const art::Rect& rect, double radius, int steps);
std::vector<art::Point> ellipseOutline(art::Point centre, double radiusX, double radiusY);

}  // namespace desktop
