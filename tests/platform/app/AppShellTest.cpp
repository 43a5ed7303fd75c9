// The shell's part of the app lifecycle: window and app events become pause, focus, quit and
// the back button for Application listeners and components.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "platform/app/AppShell.h"
#include "platform/app/Application.h"
#include "platform/app/DesktopWindow.h"
#include "platform/core/SceneObject.h"
#include "support/TestEngine.h"

namespace {

// Notes the component side of pause and focus in order of arrival, in the same words as the
// Application listeners below, so that one expected list can check both.
class Lifecycle : public engine::Component {
 public:
  std::vector<std::string> seen;
  void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
  void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
};

// The event starts zeroed and gets just its type and window code, so the handler has to decide
// from these two.
SDL_Event Window(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

SDL_Event Of(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

TEST(AppShell, EventsBecomePauseFocusAndQuit) {
  testing_support::TestEngine test;
  auto* probe = engine::SceneObject::Create("Probe")->AddComponent<Lifecycle>();
  std::vector<std::string> app;
  int pauseId = engine::Application::AddPauseListener([&](bool p) { app.push_back(p ? "pause" : "resume"); });
  int focusId = engine::Application::AddFocusListener([&](bool f) { app.push_back(f ? "focus" : "blur"); });

  // One state object serves the whole sequence. The handler needs that memory to tell that a
  // window hidden while already minimised is no second pause.
  engine::WindowState window;
  // Minimised and then hidden is one pause; the game resumes only once it is shown and restored.
  for (const SDL_Event& e : {Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_MINIMIZED),
                             Window(SDL_WINDOWEVENT_HIDDEN), Window(SDL_WINDOWEVENT_SHOWN),
                             Window(SDL_WINDOWEVENT_RESTORED), Window(SDL_WINDOWEVENT_FOCUS_GAINED),
                             Of(SDL_APP_WILLENTERBACKGROUND), Of(SDL_APP_DIDENTERFOREGROUND),
                             Window(SDL_WINDOWEVENT_MOVED)})
    engine::HandleAppEvent(e, test.engine(), window);
  // Nine events give six entries: HIDDEN adds nothing to MINIMIZED, SHOWN does not resume while
  // the window is still minimised, and MOVED is neither pause nor focus. The last pause and resume
  // come from the two SDL_APP events.
  const std::vector<std::string> expected = {"blur", "pause", "resume", "focus", "pause", "resume"};
  EXPECT_EQ(probe->seen, expected);
  EXPECT_EQ(app, expected);
  EXPECT_FALSE(test.engine().QuitRequested());
  EXPECT_TRUE(window.drawing());
  engine::HandleAppEvent(Of(SDL_QUIT), test.engine(), window);
  EXPECT_TRUE(test.engine().QuitRequested());

  // The listeners hold a reference to the local vector, while Application keeps them beyond this
  // test, so they must go before the vector does.
  engine::Application::RemovePauseListener(pauseId);
  engine::Application::RemoveFocusListener(focusId);
}

SDL_Event Key(SDL_Keycode key, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

TEST(AppShell, EscapeAndTheBackKeyPressTheBackButton) {
  testing_support::TestEngine test;
  engine::WindowState window;
  int presses = 0;
  // The count is raised before it is compared, so the listener returns true each time and thereby
  // claims the press as handled.
  int id = engine::Application::AddBackListener([&] { return ++presses > 0; });
  // The first two keys count. The third is Escape again but marked as a repeat, and Backspace is a
  // different key from SDLK_AC_BACK.
  for (const SDL_Event& e : {Key(SDLK_ESCAPE), Key(SDLK_AC_BACK), Key(SDLK_ESCAPE, true), Key(SDLK_BACKSPACE)})
    engine::HandleAppEvent(e, test.engine(), window);
  EXPECT_EQ(presses, 2) << "a held key's repeats and other keys are not back presses";
  engine::Application::RemoveBackListener(id);
}

}  // namespace
