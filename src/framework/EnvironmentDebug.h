// The environment label of development builds ("Linux_0.1.0_Development"); in production
// builds it hides its own scene object on its first frame. Placed in the game's scenes.
// Rule: `text` is set when the scene is built; a component there implements TextTarget.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/RuntimeEnvironment.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Kova {

class EnvironmentDebug : public engine::Component {
 public:
  engine::Ref<engine::Component> text;

  /// "{platform}_{version}_{environment}", or nothing when the label is to be hidden.
  static std::optional<std::string> LabelFor(RuntimeEnvironment environment, std::string_view platform,
                                             std::string_view version);

  void Start() override;
};

}  // namespace Kova
