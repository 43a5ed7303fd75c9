#include "platform/app/FrameLoop.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <memory>

namespace engine {

namespace {

std::unique_ptr<FrameHooks> g_hooks;

void OneFrame() {
  if (g_hooks->frame()) return;
  emscripten_cancel_main_loop();
  g_hooks->close();
  SDL_Quit();
  g_hooks.reset();
}

}  // namespace

}  // namespace engine

// The browser's back gesture (or button) presses the game's back button, as the phone's back
// key does: web/pre.js keeps one history entry ahead and calls this when it is popped.
extern "C" EMSCRIPTEN_KEEPALIVE void pinafore_press_back() {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_AC_BACK;
  e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
  SDL_PushEvent(&e);
}

namespace engine {

// The page places and sizes the canvas (web/index.html); SDL follows its size.
void ShowGameWindow(const GameWindow&) {}

// The browser calls each frame when it is about to paint (at the display's rate, never on a
// hidden page); this returns at once and the game goes on after main has returned.
int RunFrames(const GameWindow&, FrameHooks hooks) {
  g_hooks = std::make_unique<FrameHooks>(std::move(hooks));
  emscripten_set_main_loop(OneFrame, 0, 0);
  return 0;
}

}  // namespace engine
