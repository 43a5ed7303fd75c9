#include "platform/app/DesktopWindow.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "platform/core/Log.h"

namespace engine {

namespace {

// Set by the X error handler, which may run inside any X call of SDL or the GL driver.
std::atomic<bool> g_windowLost{false};

#if defined(SDL_VIDEO_DRIVER_X11)
::Display* g_xDisplay = nullptr;
::Window g_xWindow = 0;

// The X library's own handler ends the process on the first error. Errors about our window
// mean it was destroyed by someone else: the game shuts down through its normal quit
// instead (saving what it holds); the errors of that shutdown, about the same window, are
// expected and ignored.
int OnXError(Display*, XErrorEvent* error) {
  if (error->error_code == BadWindow || error->error_code == BadDrawable) g_windowLost = true;
  return 0;
}

void WatchX11Window(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  g_xDisplay = info.info.x11.display;
  g_xWindow = info.info.x11.window;
  XWindowAttributes attributes;
  if (XGetWindowAttributes(g_xDisplay, g_xWindow, &attributes))
    XSelectInput(g_xDisplay, g_xWindow, attributes.your_event_mask | VisibilityChangeMask);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  XSetErrorHandler(OnXError);
}

// Covered (true) / uncovered (false) from an X visibility report about our window.
std::optional<bool> CoveredFrom(const SDL_Event& e) {
  if (!e.syswm.msg || e.syswm.msg->subsystem != SDL_SYSWM_X11) return std::nullopt;
  const XEvent& x = e.syswm.msg->msg.x11.event;
  if (x.type == DestroyNotify && x.xdestroywindow.window == g_xWindow) g_windowLost = true;
  if (x.type != VisibilityNotify || x.xvisibility.window != g_xWindow) return std::nullopt;
  return x.xvisibility.state == VisibilityFullyObscured;
}
void SettleX11Window() {
  if (g_xDisplay) XSync(g_xDisplay, False);
  g_xDisplay = nullptr;
  g_xWindow = 0;
}
#else
void WatchX11Window(SDL_Window*) {}
void SettleX11Window() {}
std::optional<bool> CoveredFrom(const SDL_Event&) { return std::nullopt; }
#endif

void SetIcon(SDL_Window* window, const char* iconPng) {
  SDL_Surface* icon = IMG_Load(iconPng);
  if (!icon) {
    Log::Warning(std::string("DesktopWindow: no window icon: ") + IMG_GetError());
    return;
  }
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

// The window sized and placed so that it and its frame are inside the display's usable area.
void FitToDisplay(SDL_Window* window, int wantedWidth, int wantedHeight, WindowBorders borders) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &usable) != 0) return;
  WindowBox box = FitWindow({usable.x, usable.y, usable.w, usable.h}, wantedWidth, wantedHeight, borders);
  SDL_SetWindowSize(window, box.width, box.height);
  SDL_SetWindowPosition(window, box.x, box.y);
}

// A window manager reparents a new window at once; its frame is known well within this.
constexpr Uint64 kFrameKnownWithinMs = 5000;

// The adopted window while its frame may still become known.
struct PendingFit {
  SDL_Window* window = nullptr;
  int wantedWidth = 0, wantedHeight = 0;
  WindowBorders borders;
  Uint64 until = 0;
};
PendingFit g_fit;

}  // namespace

WindowBox FitWindow(WindowBox usable, int wantedWidth, int wantedHeight, WindowBorders borders) {
  int roomWidth = usable.width - borders.left - borders.right;
  int roomHeight = usable.height - borders.top - borders.bottom;
  double scale = std::min({1.0, static_cast<double>(roomWidth) / wantedWidth,
                           static_cast<double>(roomHeight) / wantedHeight});
  int width = std::max(1, static_cast<int>(std::floor(wantedWidth * scale)));
  int height = std::max(1, static_cast<int>(std::floor(wantedHeight * scale)));
  return {usable.x + borders.left + (roomWidth - width) / 2, usable.y + borders.top + (roomHeight - height) / 2,
          width, height};
}

bool WindowState::Handle(const SDL_Event& e) {
  bool wasRunning = running();
  switch (e.type) {
    // The window going to the background pauses the game, like a phone app sent home.
    case SDL_APP_WILLENTERBACKGROUND: background_ = true; break;
    case SDL_APP_DIDENTERFOREGROUND: background_ = false; break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: minimised_ = false; break;
        case SDL_WINDOWEVENT_HIDDEN: hidden_ = true; break;
        case SDL_WINDOWEVENT_SHOWN: hidden_ = false; break;
        default: break;
      }
      break;
    case SDL_SYSWMEVENT:
      if (auto covered = CoveredFrom(e)) covered_ = *covered;
      break;
    default: break;
  }
  return running() != wasRunning;
}

bool WindowState::lost() const { return g_windowLost; }

void AdoptDesktopWindow(SDL_Window* window, int wantedWidth, int wantedHeight, const char* iconPng) {
  SetIcon(window, iconPng);
  WatchX11Window(window);
  // The frame around the window is known only once it is shown; the first fit left none.
  SDL_ShowWindow(window);
  WindowBorders borders;
  SDL_GetWindowBordersSize(window, &borders.top, &borders.left, &borders.bottom, &borders.right);
  FitToDisplay(window, wantedWidth, wantedHeight, borders);
  g_fit = {window, wantedWidth, wantedHeight, borders, SDL_GetTicks64() + kFrameKnownWithinMs};
}

void KeepDesktopWindowFitted() {
  if (!g_fit.window) return;
  if (SDL_GetTicks64() > g_fit.until) {
    g_fit.window = nullptr;  // the player may move and size it as she likes from now on
    return;
  }
  WindowBorders borders;
  if (SDL_GetWindowBordersSize(g_fit.window, &borders.top, &borders.left, &borders.bottom, &borders.right) != 0 ||
      borders == g_fit.borders)
    return;
  g_fit.borders = borders;
  FitToDisplay(g_fit.window, g_fit.wantedWidth, g_fit.wantedHeight, borders);
  Log::Info("DesktopWindow: fitted again inside the window manager's frame (title bar " +
            std::to_string(borders.top) + " px)");
}

void ReleaseDesktopWindow() {
  g_fit = {};
  SettleX11Window();
}

FramePacer::FramePacer(double periodSeconds)
    : period_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(periodSeconds))),
      deadline_(Clock::now()) {}

FramePacer::Clock::time_point FramePacer::Next(Clock::time_point previous, Clock::time_point now,
                                               Clock::duration period) {
  return std::max(previous + period, now);
}

void FramePacer::Wait() {
  deadline_ = Next(deadline_, Clock::now(), period_);
  std::this_thread::sleep_until(deadline_);
}

}  // namespace engine
