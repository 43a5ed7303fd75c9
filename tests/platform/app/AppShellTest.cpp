// The shell's part of the app lifecycle: window and app events become pause, focus and quit
// for Application listeners and components; the start scene falls back to the demo.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "platform/app/AppShell.h"
#include "platform/app/Application.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "support/TestEngine.h"

namespace {

class Lifecycle : public engine::Component {
 public:
  std::vector<std::string> seen;
  void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
  void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
};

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

  for (const SDL_Event& e : {Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_MINIMIZED),
                             Window(SDL_WINDOWEVENT_RESTORED), Window(SDL_WINDOWEVENT_FOCUS_GAINED),
                             Of(SDL_APP_WILLENTERBACKGROUND), Of(SDL_APP_DIDENTERFOREGROUND),
                             Window(SDL_WINDOWEVENT_MOVED)})
    engine::HandleAppEvent(e, test.engine());
  const std::vector<std::string> expected = {"blur", "pause", "resume", "focus", "pause", "resume"};
  EXPECT_EQ(probe->seen, expected);
  EXPECT_EQ(app, expected);
  EXPECT_FALSE(test.engine().QuitRequested());
  engine::HandleAppEvent(Of(SDL_QUIT), test.engine());
  EXPECT_TRUE(test.engine().QuitRequested());

  engine::Application::RemovePauseListener(pauseId);
  engine::Application::RemoveFocusListener(focusId);
}

TEST(AppShell, StartSceneFallsBackToTheDemo) {
  engine::AppOptions options;
  options.startScene = "NoSuchSceneYet";
  EXPECT_EQ(engine::ChooseStartScene(options), "Demo");
  engine::SceneManager::Register("ShellTestScene", [](engine::Scene&) {});
  options.startScene = "ShellTestScene";
  EXPECT_EQ(engine::ChooseStartScene(options), "ShellTestScene");
}

}  // namespace
