#include "platform/app/FrameLoop.h"

#include <SDL.h>

#include "platform/app/DesktopWindow.h"

namespace engine {

void ShowGameWindow(const GameWindow& window) {
  AdoptDesktopWindow(window.window, window.wantedWidth, window.wantedHeight, window.iconPng);
}

// Frames at the display's rate, paced by the clock (vsync, where the driver has it, makes
// the present wait as well).
int RunFrames(const GameWindow& window, FrameHooks hooks) {
  FramePacer pacer(1.0 / window.refreshRate);
  for (;;) {
    hooks.waitWhileUnseen();
    if (!hooks.frame()) break;
    KeepDesktopWindowFitted();
    pacer.Wait();
  }
  int code = hooks.close();
  ReleaseDesktopWindow();
  SDL_Quit();
  return code;
}

}  // namespace engine
