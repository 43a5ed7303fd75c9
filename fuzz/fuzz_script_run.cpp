// Runs arbitrary scripts that parse against a small screen: a field to type into, a label with
// colour tags, a button and a hidden panel, with every command the driver has (object lookups
// by path, taps, drags, typed text, expected texts read without their tags, prefs, the tree).
// None may crash or hang; each input gets a fresh engine and at most a few hundred frames.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "FuzzOptions.h"
#include "platform/app/ScriptDriver.h"
#include "platform/app/ScriptParser.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"

namespace {

constexpr int kMaxFrames = 300;

void BuildScreen() {
  auto* canvas = engine::CreateUIObject("Canvas", nullptr);
  canvas->Stretch();
  canvas->sceneObject().AddComponent<engine::Canvas>();

  auto* field = engine::CreateUIObject("Name", &canvas->sceneObject());
  field->SetAnchor({0.5f, 0.5f}, {600, 100});
  field->sceneObject().AddComponent<engine::Image>();
  auto* input = field->sceneObject().AddComponent<engine::TextInput>();
  auto* typed = engine::CreateUIObject("Text", &field->sceneObject());
  typed->Stretch();
  input->textComponent = typed->sceneObject().AddComponent<engine::Text>();
  input->characterLimit = 40;

  auto* label = engine::CreateUIObject("Label", &canvas->sceneObject());
  label->SetAnchor({0.5f, 0.8f}, {800, 100});
  label->sceneObject().AddComponent<engine::Text>()->text = "Hearts <color=#FF3366>12</color> <b>new</b>";

  auto* button = engine::CreateUIObject("Button", &canvas->sceneObject());
  button->SetAnchor({0.5f, 0.2f}, {300, 150});
  button->sceneObject().AddComponent<engine::Image>();
  button->sceneObject().AddComponent<engine::Button>();

  auto* hidden = engine::CreateUIObject("Hidden", &canvas->sceneObject());
  engine::CreateUIObject("Inside", &hidden->sceneObject());
  hidden->sceneObject().SetActive(false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (engine::Log::SetEchoToStderr(false), true);
  (void)quiet;
  engine::Script script = engine::ParseScript(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!script.errors.empty()) return 0;
  engine::Prefs::SetMain(engine::Prefs::InMemory());
  engine::Prefs::Main().SetString("greeting", "hello");
  {
    engine::ManualClock clock;
    engine::Engine engine(engine::EngineConfig{&clock, nullptr, 1.0 / 30, 7});
    engine::EventSystem::InstallFrameHook(engine);
    BuildScreen();
    std::ostringstream out, err;
    engine::ScriptDriver driver(std::move(script), "fuzz.txt", out, err);
    for (int frame = 0; frame < kMaxFrames && driver.BeforeFrame(); ++frame) engine.Step(1);
  }
  engine::Input::Reset();
  engine::EventSystem::Reset();
  return 0;
}
