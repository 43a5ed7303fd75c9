// The game window as a desktop player meets it: the first window fitted inside the display's
// usable area (portrait kept), the game's icon, whether the window can be seen at all (hidden,
// minimised, fully covered), and a window destroyed by another program, which shuts the game
// down instead of letting the X library end the process. Used by the app shell; the frame
// pacing of windows without vsync lives here too.
// Rule: the shell draws only while WindowState::drawing() and runs frames only while
// WindowState::running(); everything else about the window stays inside this file's .cpp.
#pragma once

#include <chrono>
#include <optional>

union SDL_Event;
struct SDL_Window;

namespace engine {

struct WindowBox {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const WindowBox&, const WindowBox&) = default;
};

/// The frame a decorated window adds around its client area (title bar on top).
struct WindowBorders {
  int top = 0, left = 0, bottom = 0, right = 0;
  friend bool operator==(const WindowBorders&, const WindowBorders&) = default;
};

/// The client area of the first window: the wanted size when it fits inside `usable` with its
/// borders, else scaled down keeping the wanted aspect; centred in the usable area, the title
/// bar inside it.
WindowBox FitWindow(WindowBox usable, int wantedWidth, int wantedHeight, WindowBorders borders);

/// Whether the player can see the window, from window and app events.
class WindowState {
 public:
  /// Updates the state; returns true when running() changed (the game pauses or resumes).
  bool Handle(const SDL_Event& event);
  /// Frames run (game time goes on) unless the app is in the background, minimised or hidden.
  bool running() const { return !background_ && !minimised_ && !hidden_; }
  /// Drawing also stops while another window covers this one entirely.
  bool drawing() const { return running() && !covered_; }
  /// True once the window was destroyed by someone else (another program, the X server).
  bool lost() const;

 private:
  bool background_ = false, minimised_ = false, hidden_ = false, covered_ = false;
};

/// Desktop set-up of the game's window once it exists: its size and place fitted to the
/// display (see FitWindow), the icon from `iconPng`, and, on X11, visibility reports and the
/// handler that turns a destroyed window into WindowState::lost(). Shows the window.
void AdoptDesktopWindow(SDL_Window* window, int wantedWidth, int wantedHeight, const char* iconPng);

/// Call every frame: a window manager tells the size of the frame it puts around the window
/// (title bar, borders) only some time after the window is shown; when it does, in the first
/// seconds, the adopted window is fitted again so that the whole frame is on the display.
void KeepDesktopWindowFitted();

/// Call once the adopted window is destroyed, before SDL shuts down: collects the X server's
/// last answers about it while the game's error handler is still in place (SDL puts the X
/// library's own handler back at shutdown, which ends the process on any error).
void ReleaseDesktopWindow();

/// Paces frames to a fixed period without vsync: sleeps until each frame's deadline
/// (nanosecond sleeps, never rounded to milliseconds), never tries to catch up on frames it
/// missed.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  explicit FramePacer(double periodSeconds);
  /// The deadline after `previous` when it is now `now`: one period later, or `now` when that
  /// has already passed (a late frame does not make the next ones hurry).
  static Clock::time_point Next(Clock::time_point previous, Clock::time_point now, Clock::duration period);
  /// Sleeps until the next deadline.
  void Wait();

 private:
  Clock::duration period_;
  Clock::time_point deadline_;
};

}  // namespace engine
