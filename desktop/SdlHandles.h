#pragma once
// Owners of SDL resources, so every window, renderer, surface and library session is released on
// every path out.
#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace desktop {

struct WindowFree {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct RendererFree {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};
struct SurfaceFree {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Window = std::unique_ptr<SDL_Window, WindowFree>;
using Renderer = std::unique_ptr<SDL_Renderer, RendererFree>;
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// SDL_ttf counts its users: each open session is matched by one close.
class TtfSession {
 public:
  TtfSession() : ok_(TTF_Init() == 0) {}
  ~TtfSession() {
    if (ok_) TTF_Quit();
  }
  TtfSession(const TtfSession&) = delete;
  TtfSession& operator=(const TtfSession&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_;
};

}  // namespace desktop
