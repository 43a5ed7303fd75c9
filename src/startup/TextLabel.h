// Lets framework components that write one line of text (EnvironmentDebug) reach a UI label:
// put it on the object of an engine::Text.
// Rule: does nothing when its object has no Text.
#pragma once

#include <string>
#include <string_view>

#include "framework/TextTarget.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

class TextLabel : public engine::Component, public Kova::TextTarget {
 public:
  void SetText(std::string_view text) override {
    if (auto* label = sceneObject().GetComponent<engine::Text>()) label->text = std::string(text);
  }
};
