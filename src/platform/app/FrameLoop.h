// How the windowed game's frames are driven, which differs by platform: on the desktop a loop
// paced to the display runs in RunFrames until the game ends; in a browser the page's frame
// callback runs each frame, RunFrames returns at once and the game goes on after it.
// Used by the app shell. Rule: everything `frame` and `close` use must outlive RunFrames
// (own it in the hooks' captures), since on the web they run after it has returned.
#pragma once

#include <functional>

struct SDL_Window;

namespace engine {

struct FrameHooks {
  /// One frame; false once the game is over.
  std::function<bool()> frame;
  /// Blocks, handling the window's events, while nobody can see the window (desktop only:
  /// a browser stops calling frames on a hidden page by itself).
  std::function<void()> waitWhileUnseen;
  /// Runs once after the last frame, before SDL shuts down; its result is the run's exit code.
  std::function<int()> close;
};

struct GameWindow {
  SDL_Window* window = nullptr;
  int wantedWidth = 0, wantedHeight = 0;
  const char* iconPng = "";
  int refreshRate = 60;  // frames a second the display shows
};

/// Shows the window the way the platform's players expect it (the desktop fits it to the
/// display and gives it the icon; a page's canvas is placed by the page).
void ShowGameWindow(const GameWindow& window);

/// Drives the frames, then closes and shuts SDL down. Returns the exit code of `close` where
/// the game ran to its end inside, 0 where it goes on after the return (the web).
int RunFrames(const GameWindow& window, FrameHooks hooks);

}  // namespace engine
