/*
 * Builds the environment label and shows it through whichever component `text` refers to, or
 * switches off the label's own scene object when there is nothing to show.
 */
#include "framework/EnvironmentDebug.h"

#include "framework/BuildSettings.h"
#include "framework/TextTarget.h"
#include "platform/app/Application.h"
#include "platform/core/SceneObject.h"

namespace Kova {

std::optional<std::string> EnvironmentDebug::LabelFor(RuntimeEnvironment environment, std::string_view platform,
                                                       std::string_view version) {
  if (environment == RuntimeEnvironment::Production) return std::nullopt;
  return std::string(platform) + "_" + std::string(version) + "_" + std::string(RuntimeEnvironmentName(environment));
}

void EnvironmentDebug::Start() {
  // LabelFor decides between showing and hiding, so Start only acts on whether it got a string.
  auto label = LabelFor(BuildSettings::Instance().runtimeEnvironment, engine::Application::PlatformName(),
                        engine::Application::Version());
  if (!label) {
    sceneObject().SetActive(false);
    return;
  }
  // The cast gives null when `text` is unset or is not a TextTarget, and the label is then
  // skipped.
  if (auto* target = dynamic_cast<TextTarget*>(text.get())) target->SetText(*label);
}

}  // namespace Kova
