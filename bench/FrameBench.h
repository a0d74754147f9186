#pragma once
// Drawing frames with SDL's software renderer, as the desktop's loop draws them: between two
// frames the game in motion takes a step (a tick and its player's input), then the art composes
// the frame and the painter paints it, with or without the copy of the still layer (the leading
// commands a frame shares with the last). Only with the desktop front end.
//   motion.step(): the game's next tick; motion.runtime(): the runtime to draw.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "art/Scene.h"
#include "desktop/Frame.h"
#include "desktop/Painter.h"

namespace framebench {

// How many leading commands a frame shares with the one before: what the still layer saves.
inline std::size_t sharedLead(const art::Scene& before, const art::Scene& now) {
  const auto end = std::mismatch(now.commands.begin(), now.commands.end(), before.commands.begin(),
                                 before.commands.end())
                       .first;
  return static_cast<std::size_t>(end - now.commands.begin());
}

template <typename Motion>
void drawFrames(benchmark::State& state, Motion& motion, bool reuseStillLayers) {
  TTF_Init();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
      0, desktop::kLogicalWidth, desktop::kLogicalHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    desktop::Painter painter(renderer, reuseStillLayers);
    std::string error;
    if (!painter.ready(error)) {
      state.SkipWithError(error.c_str());
    } else {
      art::Scene scene;
      art::Scene previous;
      double shared = 0;
      for (auto _ : state) {
        state.PauseTiming();
        motion.step();
        state.ResumeTiming();
        desktop::composeFrame(motion.runtime(), false, scene);
        painter.paint(scene);
        SDL_RenderPresent(renderer);
        benchmark::DoNotOptimize(surface->pixels);
        state.PauseTiming();
        shared += static_cast<double>(sharedLead(previous, scene));
        std::swap(previous, scene);
        state.ResumeTiming();
      }
      state.counters["commands"] = static_cast<double>(previous.commands.size());
      state.counters["stillCommands"] =
          benchmark::Counter(shared, benchmark::Counter::kAvgIterations);
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  TTF_Quit();
}

// The part of a frame that is the art's: the scene's commands, without painting them.
template <typename Motion>
void composeFrames(benchmark::State& state, Motion& motion) {
  art::Scene scene;
  for (auto _ : state) {
    state.PauseTiming();
    motion.step();
    state.ResumeTiming();
    desktop::composeFrame(motion.runtime(), false, scene);
    benchmark::DoNotOptimize(scene.commands.data());
  }
  state.counters["commands"] = static_cast<double>(scene.commands.size());
}

}  // namespace framebench
