// The benchmarks' floor window: a bare SDL window that draws what the game's loading frame
// draws (the loading background, or for a bare floor only the clear), each frame finished by
// a one-pixel read-back as the game's headless loop finishes its frames. Used by the floors of
// bench_startup, bench_headless and bench_frames.
// Rule: SDL's video is initialised by the caller, who also quits it after the window is gone.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <string>

/// The video set-up of the game's headless runs: offscreen, one rasteriser thread unless the
/// caller chose a number.
inline void UseHeadlessVideo() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("LP_NUM_THREADS", "1", 0);
}

class FloorWindow {
 public:
  explicit FloorWindow(bool withPicture)
      : window_(SDL_CreateWindow("Pinafore", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 540, 960,
                                 SDL_WINDOW_OPENGL)),
        renderer_(SDL_CreateRenderer(window_, -1, 0)) {
    if (!withPicture) return;
    const std::string background = std::string(PINAFORE_BENCH_ASSETS) + "/sprites/ui/loading_background.png";
    picture_ = IMG_LoadTexture(renderer_, background.c_str());
    if (picture_) SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_BLEND);
  }
  ~FloorWindow() {
    if (picture_) SDL_DestroyTexture(picture_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
  }
  FloorWindow(const FloorWindow&) = delete;
  FloorWindow& operator=(const FloorWindow&) = delete;

  void DrawFrame() {
    SDL_SetRenderDrawColor(renderer_, 255, 228, 239, 255);
    SDL_RenderClear(renderer_);
    if (picture_) SDL_RenderCopy(renderer_, picture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    Uint8 pixel[4];
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGBA32, pixel, 4);
  }

 private:
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  SDL_Texture* picture_ = nullptr;
};
